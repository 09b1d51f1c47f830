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
#include <vector>

#include "solver/CellSet.h"
#include "solver/Chain.h"
#include "solver/Position.h"

namespace solver::detail {

inline constexpr CellSet kAllCells{~0ull, (1ull << (kCells - 64)) - 1};

// Bit u for each of the three units of a cell.
struct CellUnitMasks {
  std::uint32_t of[kCells] = {};
};
constexpr CellUnitMasks makeCellUnitMasks() {
  CellUnitMasks m;
  for (int c = 0; c < kCells; ++c)
    for (int k = 0; k < 3; ++k) m.of[c] |= 1u << kTables.cellUnits[c][k];
  return m;
}
inline constexpr CellUnitMasks kCellUnits = makeCellUnitMasks();

struct Bits {
  CellSet open[10];  // digit d: the cells where d is still a candidate
  CellSet on[10];    // digit d: the cells holding d, given or placed by the branch
  CellSet filled;    // cells holding a value
  std::uint32_t held[10] = {};      // digit d: bit u for each unit that holds d
  // Digit d: bit u for each unit whose places of d changed since the singles last looked at
  // it. A try starts from a state the singles have closed, so it looks only at the few units
  // its own placements touched, not at all 243 pairs of unit and digit.
  std::uint32_t dirty[10] = {};

  static Bits of(const Position& p);

  // Places `digit` in `cell`; false when it was no longer a candidate there.
  bool place(int cell, int digit) {
    if (!open[digit].has(cell)) return false;
    const std::uint64_t bit = 1ull << (cell & 63);
    for (int d = 1; d <= 9; ++d) {
      std::uint64_t& word = cell < 64 ? open[d].lo : open[d].hi;
      if (d != digit && (word & bit)) {
        word &= ~bit;
        dirty[d] |= kCellUnits.of[cell];
      }
    }
    const CellSet lost = open[digit] & kTables.peerSet[cell];
    open[digit] = open[digit].minus(lost);
    open[digit].remove(cell);
    std::uint32_t touched = 0;
    lost.forEach([&](int q) { touched |= kCellUnits.of[q]; });
    dirty[digit] |= touched;
    fill(cell, digit);
    return true;
  }
  // `cell` holds `digit`, its candidates aside.
  void fill(int cell, int digit) {
    on[digit].add(cell);
    filled.add(cell);
    held[digit] |= kCellUnits.of[cell];
  }
  void drop(int cell, int digit) {
    if (!open[digit].has(cell)) return;
    open[digit].remove(cell);
    dirty[digit] |= kCellUnits.of[cell];
  }
  // Every unit looked at again: for a state not built by place and drop alone.
  void touchAll() {
    for (std::uint32_t& d : dirty) d = (1u << kUnits) - 1;
  }
};

// Marks every unit as looked at when the singles find nothing in the state, so that tries
// made from copies of it look only at what they touch; a state they change stays as it is.
void settleIfClosed(Bits& b);

// Follows singles until nothing more follows; false on a contradiction (a cell without a
// candidate, a digit without a place in a unit it lacks, a candidate placed that was gone).
bool followSingles(Bits& b);

// Whether the state, with its assumption already made, leads to a contradiction when
// followed at `level`. On false, `b` is everything that follows (closed under the level's
// rules). `stop` is looked at between nested assumptions; once set, the answer is false.
// `drops` (when given) counts the candidates nested branches ruled out on the way, at this
// level only: a rough measure of how long the chain is. Once it reaches `limit` without a
// contradiction the answer is false, and `b` is not all that follows.
bool leadsToContradiction(Bits& b, int level, const std::atomic<bool>* stop, int* drops = nullptr,
                          int limit = 1 << 30);

// An assumption that leads to a contradiction, and the candidates nested branches ruled out
// on the way (its `drops`).
struct NestedHit {
  Node assumption;
  int drops = 0;
};
// Every candidate of the position assumed true, then every one assumed false, each followed at
// `level`: those that lead to a contradiction, in that order. With `fewest`, only those of the
// first `fewest` in the order of their drops (the earlier of two alike first) are sure to be
// there: a search that passes as many drops as the last of those so far is given up. Empty or
// partial once `stop` is set.
std::vector<NestedHit> nestedContradictions(const Position& p, int level, const std::atomic<bool>* stop,
                                            std::size_t fewest = 0);

}  // namespace solver::detail
