// Sets of cells as 81-bit masks, and the board's unit tables (core/Units.h) with their units
// and peers as such sets, for the solver.
#pragma once

#include <cstdint>

#include "core/Units.h"

namespace solver {

using core::kCells;
using core::kUnits;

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

// The unit tables of the board (core/Units.h) with each unit and each cell's peers as sets.
struct SolverTables : core::UnitTables {
  CellSet peerSet[kCells] = {};
  CellSet unitSet[kUnits] = {};
};

constexpr SolverTables makeSolverTables() {
  SolverTables t;
  static_cast<core::UnitTables&>(t) = core::kUnitTables;
  for (int u = 0; u < kUnits; ++u)
    for (int c : core::kUnitTables.unitCells[u]) t.unitSet[u].add(c);
  for (int c = 0; c < kCells; ++c)
    for (int p : core::kUnitTables.peers[c]) t.peerSet[c].add(p);
  return t;
}

inline constexpr SolverTables kTables = makeSolverTables();

// One index for each candidate of the board: cell * 9 + digit - 1.
constexpr int kCandidates = kCells * 9;
constexpr int candOf(int cell, int digit) { return cell * 9 + digit - 1; }
constexpr int cellOfCand(int c) { return c / 9; }
constexpr int digitOfCand(int c) { return c % 9 + 1; }

inline constexpr bool sees(int a, int b) { return kTables.peerSet[a].has(b); }

}  // namespace solver
