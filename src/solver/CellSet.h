// Sets of cells as 81-bit masks, and the board's unit tables (core/Units.h) with their units
// and peers as such sets, for the solver.
#pragma once

#include <cstdint>

#include "core/Units.h"

namespace solver {

using core::kCells;
using core::kUnits;

// The number of bits set. The game is built for every x86-64 processor, and the first of them
// lack a population-count instruction, so the compiler's built-in becomes a call into its
// support library: a quarter of the solver's instructions went there. This sum of bit fields
// is a dozen instructions in line; a build for processors that have the instruction uses it.
constexpr int bitsIn(std::uint64_t x) {
#ifdef __POPCNT__
  return __builtin_popcountll(x);
#else
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#endif
}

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
  constexpr int count() const { return bitsIn(lo) + bitsIn(hi); }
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
