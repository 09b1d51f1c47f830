// Sets of cells as 81-bit masks, and the solver's constant tables of units and peers.
// Units are numbered 0..8 rows, 9..17 columns, 18..26 boxes; a box lists its cells in the
// board's box walk (Board.h), so "position 4 of a unit" means the same everywhere.
#pragma once

#include <cstdint>

#include "core/Board.h"

namespace core {

struct CellSet {
  std::uint64_t lo = 0, hi = 0;  // cells 0..63, then 64..80

  constexpr void add(int c) {
    if (c < 64)
      lo |= 1ull << c;
    else
      hi |= 1ull << (c - 64);
  }
  constexpr void remove(int c) {
    if (c < 64)
      lo &= ~(1ull << c);
    else
      hi &= ~(1ull << (c - 64));
  }
  constexpr bool has(int c) const { return c < 64 ? (lo >> c) & 1u : (hi >> (c - 64)) & 1u; }
  constexpr bool empty() const { return (lo | hi) == 0; }
  constexpr int count() const { return __builtin_popcountll(lo) + __builtin_popcountll(hi); }
  constexpr int first() const {
    return lo ? __builtin_ctzll(lo) : hi ? 64 + __builtin_ctzll(hi) : -1;
  }
  template <class F>
  void forEach(F&& f) const {
    for (std::uint64_t m = lo; m; m &= m - 1) f(__builtin_ctzll(m));
    for (std::uint64_t m = hi; m; m &= m - 1) f(64 + __builtin_ctzll(m));
  }
  constexpr CellSet operator&(const CellSet& o) const { return {lo & o.lo, hi & o.hi}; }
  constexpr CellSet operator|(const CellSet& o) const { return {lo | o.lo, hi | o.hi}; }
  constexpr CellSet minus(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
  constexpr CellSet& operator&=(const CellSet& o) { return *this = *this & o; }
  constexpr CellSet& operator|=(const CellSet& o) { return *this = *this | o; }
  constexpr bool operator==(const CellSet& o) const { return lo == o.lo && hi == o.hi; }
  constexpr bool operator!=(const CellSet& o) const { return !(*this == o); }
};

constexpr int kUnits = 27;

struct SolverTables {
  std::uint8_t unitCells[kUnits][N] = {};
  std::uint8_t cellUnits[81][3] = {};  // row, column and box unit of a cell
  std::uint8_t unitIndex[81][3] = {};  // the cell's position within each of those units
  std::uint8_t peers[81][20] = {};
  CellSet peerSet[81] = {};
  CellSet unitSet[kUnits] = {};
};

constexpr SolverTables makeSolverTables() {
  SolverTables t;
  for (int u = 0; u < N; ++u)
    for (int k = 0; k < N; ++k) {
      const int cells[3] = {u * N + k, k * N + u, boxCellRow(u, k) * N + boxCellCol(u, k)};
      for (int kind = 0; kind < 3; ++kind) {
        const int unit = kind * N + u, c = cells[kind];
        t.unitCells[unit][k] = static_cast<std::uint8_t>(c);
        t.cellUnits[c][kind] = static_cast<std::uint8_t>(unit);
        t.unitIndex[c][kind] = static_cast<std::uint8_t>(k);
        t.unitSet[unit].add(c);
      }
    }
  for (int c = 0; c < 81; ++c) {
    for (int kind = 0; kind < 3; ++kind) t.peerSet[c] |= t.unitSet[t.cellUnits[c][kind]];
    t.peerSet[c].remove(c);
    int n = 0;
    for (int p = 0; p < 81; ++p)
      if (t.peerSet[c].has(p)) t.peers[c][n++] = static_cast<std::uint8_t>(p);
  }
  return t;
}

inline constexpr SolverTables kTables = makeSolverTables();

inline constexpr bool sees(int a, int b) { return kTables.peerSet[a].has(b); }

}  // namespace core
