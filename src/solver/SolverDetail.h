// What the solver's technique files share and nobody else needs: the survey of a position
// that every finder reads, the finders and the sentence forms of the table, the walks over
// subsets, and small helpers, each once.
// A finder fills `out` with one step of its technique that concludes something and returns
// true; finders whose steps vary in score return their lowest-scoring step below `bound`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "solver/CellSet.h"
#include "solver/Solver.h"

namespace solver::detail {

inline int bitCount(unsigned m) { return bitsIn(m); }
inline int lowestBit(unsigned m) { return __builtin_ctz(m); }
inline std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

// The largest subset a finder walks: a quad, a jellyfish.
constexpr int kMaxChoice = 4;

// The walks over subsets. forEachChoice: f(chosen) for every choice of k of the indexes
// 0..n-1 (1 <= k <= kMaxChoice), each in increasing order and the choices in lexicographic
// order, until f returns true; returns whether it did.
template <class F>
bool forEachChoice(int n, int k, F&& f) {
  if (k < 1 || k > kMaxChoice || k > n) return false;
  int chosen[kMaxChoice];
  for (int i = 0; i < k; ++i) chosen[i] = i;
  while (true) {
    if (f(static_cast<const int*>(chosen))) return true;
    int i = k - 1;
    while (i >= 0 && chosen[i] == n - k + i) --i;
    if (i < 0) return false;
    ++chosen[i];
    for (int j = i + 1; j < k; ++j) chosen[j] = chosen[j - 1] + 1;
  }
}

// forEachSubset: f(mask) for every non-empty subset of the indexes 0..n-1 as a bit mask, in
// increasing order of the mask, until f returns true; returns whether it did.
template <class F>
bool forEachSubset(int n, F&& f) {
  for (unsigned mask = 1; mask < (1u << n); ++mask)
    if (f(mask)) return true;
  return false;
}

struct ForcingResults;

struct Survey {
  explicit Survey(const Position& position);

  const Position& p;
  CellSet digitCells[10];  // cells holding candidate d
  CellSet empty;
  CellSet bivalue;  // empty cells with exactly two candidates
  unsigned unitPos[kUnits][10] = {};  // bit k: position k of the unit holds candidate d
  unsigned unitPlaced[kUnits] = {};   // bit d: the unit holds value d
  // What every assumption implies, by strength of following: worked out once per position
  // and read by each kind of forcing chain.
  mutable std::shared_ptr<ForcingResults> forcing[3];
};

struct FinderArgs {
  const Survey& s;
  const SolverOptions& options;
  int bound;  // only steps scoring below this are of use
};


inline bool stopped(const SolverOptions& options) {
  return options.stop && options.stop->load(std::memory_order_relaxed);
}

#define SOLVER_DECLARE(id, name, tier, score, unique, finder, sentence) \
  bool finder(const FinderArgs&, Step&);                              \
  std::string sentence(const Step&);
SOLVER_TECHNIQUES(SOLVER_DECLARE)
#undef SOLVER_DECLARE

// The extra tenths a chain of `nodes` candidates scores over its technique's base: one more
// for each band it passes (more than 4, 6, 8, 12, 16, 24, 32, ... nodes).
int lengthBonus(int nodes);

// Starts a step of `t` with its table score.
void startStep(Step& out, Technique t);
// Adds removal of `digits` from every cell of `cells` that still has one; returns whether any.
bool removeFrom(const Survey& s, Step& out, const CellSet& cells, unsigned digits);
void addPattern(Step& out, const CellSet& cells, unsigned digits, const Survey& s, Role role = Role::Pattern);
// The cells of a set, in order.
std::vector<std::uint8_t> cellsOf(const CellSet& cells);
// The chain of `nodes` (each the next's `from`) from position `p` as a branch a reader
// replays: each link's kind follows from the two nodes (same cell or same digit; a true node
// makes the next false, a false one the next true), its unit is one they share (for a strong
// link one where the digit has only those two places in `p`).
Branch chainOf(const Position& p, const std::vector<Node>& nodes);

}  // namespace solver::detail
