// Following assumptions fast, for the nested forcing chains: the position as one set of cells
// per digit, singles followed sweep by sweep, and nested branches tried when the singles
// stall. Nothing is recorded here: this only answers whether an assumption leads to a
// contradiction, so that the step's chains are recorded (ChainRecord.h) for the one found.
//
// Level 0 follows singles alone: a placed candidate takes its digit from its peers and the
// other candidates from its cell; a cell left with one candidate, or a digit left with one
// place in a unit, is placed. Level d does that, and when it stalls tries every candidate
// still open, assumed true with level d-1: one that leads to a contradiction is ruled out,
// and the singles go on.
#pragma once

#include <atomic>
#include <cstdint>

#include "solver/CellSet.h"
#include "solver/Position.h"

namespace solver::detail {

inline constexpr CellSet kAllCells{~0ull, (1ull << (kCells - 64)) - 1};

struct Bits {
  CellSet open[10];  // digit d: the cells where d is still a candidate
  CellSet on[10];    // digit d: the cells holding d, given or placed by the branch
  CellSet filled;    // cells holding a value
  std::uint16_t held[kUnits] = {};  // bit d: the unit holds d

  static Bits of(const Position& p);

  // Places `digit` in `cell`; false when it was no longer a candidate there.
  bool place(int cell, int digit) {
    if (!open[digit].has(cell)) return false;
    for (int d = 1; d <= 9; ++d) open[d].remove(cell);
    open[digit] = open[digit].minus(kTables.peerSet[cell]);
    on[digit].add(cell);
    filled.add(cell);
    for (int k = 0; k < 3; ++k) held[kTables.cellUnits[cell][k]] |= static_cast<std::uint16_t>(1u << digit);
    return true;
  }
  void drop(int cell, int digit) { open[digit].remove(cell); }
};

// Follows singles until nothing more follows; false on a contradiction (a cell without a
// candidate, a digit without a place in a unit it lacks, a candidate placed that was gone).
bool followSingles(Bits& b);

// Whether the state, with its assumption already made, leads to a contradiction when
// followed at `level`. On false, `b` is everything that follows (closed under the level's
// rules). `stop` is looked at between nested assumptions; once set, the answer is false.
// `drops` (when given) counts the candidates nested branches ruled out on the way, at this
// level only: a rough measure of how long the chain is.
bool leadsToContradiction(Bits& b, int level, const std::atomic<bool>* stop, int* drops = nullptr);

}  // namespace solver::detail
