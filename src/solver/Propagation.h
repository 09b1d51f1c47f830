// What one assumption implies, for the forcing chains: "this candidate is true" (or false)
// is followed through the position until nothing more follows or a contradiction shows.
// Two strengths of following:
//   Static: only along the position's strong links (bivalue cells, digits with two places in
//     a unit), each implication resting on one earlier one.
//   Dynamic: also a cell left with one candidate, or a digit left with one place in a unit,
//     by everything implied so far.
// Every implied candidate remembers how many implications it rests on (its weight), which
// is how long its chain is: the search for the shortest step reads it. The chains of the
// step found are recorded for the reader afterwards (ChainRecord.h).
#pragma once

#include <cstdint>

#include "solver/CellSet.h"
#include "solver/Position.h"

namespace solver::detail {

enum class Follow : std::uint8_t { Static, Dynamic };


class Propagation {
 public:
  Propagation(const Position& p, Follow follow);

  // Follows the assumption that candidate `cand` is true (`on`) or false; false when it leads
  // to a contradiction.
  bool run(int cand, bool on);

  // After run: 1 the candidate is implied true, 2 false, 0 neither.
  std::uint8_t status(int cand) const { return status_[cand]; }
  int weight(int cand) const { return weight_[cand]; }
  int contradictionWeight() const { return contradictionWeight_; }
  // Sets of implied candidates by digit.
  void collect(CellSet (&on)[10], CellSet (&off)[10]) const;

 private:
  static constexpr int kWords = (kCandidates + 63) / 64;
  struct Ancestors {
    std::uint64_t w[kWords];
  };

  bool derive(int cand, bool on, const int* parents, int count);
  bool fail(const int* parents, int count);
  bool process(int cand);
  int offParents(int cell, int* out) const;
  int offParentsInUnit(int unit, int digit, int* out) const;

  const Position& p_;
  Follow follow_;
  HintMask cand_[kCells];
  std::uint8_t fixed_[kCells];
  unsigned unitFixed_[kUnits];
  std::uint8_t status_[kCandidates];
  std::uint8_t weight_[kCandidates];
  Ancestors anc_[kCandidates];
  int events_[kCandidates];
  int eventCount_ = 0;
  int contradictionWeight_ = 0;
};

}  // namespace solver::detail
