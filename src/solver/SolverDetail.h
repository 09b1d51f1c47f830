// What the solver's technique files share and nobody else needs: the survey of a position
// that every finder reads, the finders themselves, and helpers for the sentences.
// A finder fills `out` with one step of its technique that concludes something and returns
// true; finders whose steps vary in score return their lowest-scoring step below `bound`.
#pragma once

#include <memory>
#include <string>

#include "solver/CellSet.h"
#include "solver/Solver.h"

namespace solver::detail {

inline int bitCount(unsigned m) { return __builtin_popcount(m); }
inline int lowestBit(unsigned m) { return __builtin_ctz(m); }

// The largest subset a finder walks: a quad, a jellyfish.
constexpr int kMaxChoice = 4;

// Calls f(chosen) for every choice of k of the indexes 0..n-1 (1 <= k <= kMaxChoice), each
// in increasing order and the choices in lexicographic order, until f returns true; returns
// whether it did.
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

struct ForcingResults;

struct Survey {
  explicit Survey(const Position& position);

  const Position& p;
  CellSet digitCells[10];  // cells holding candidate d
  CellSet empty;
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

using Finder = bool (*)(const FinderArgs&, Step& out);

inline bool stopped(const SolverOptions& options) {
  return options.stop && options.stop->load(std::memory_order_relaxed);
}

bool findFullHouse(const FinderArgs&, Step&);
bool findHiddenSingle(const FinderArgs&, Step&);
bool findNakedSingle(const FinderArgs&, Step&);
bool findLockedPointing(const FinderArgs&, Step&);
bool findLockedClaiming(const FinderArgs&, Step&);
bool findNakedPair(const FinderArgs&, Step&);
bool findNakedTriple(const FinderArgs&, Step&);
bool findNakedQuad(const FinderArgs&, Step&);
bool findHiddenPair(const FinderArgs&, Step&);
bool findHiddenTriple(const FinderArgs&, Step&);
bool findHiddenQuad(const FinderArgs&, Step&);
bool findXWing(const FinderArgs&, Step&);
bool findSwordfish(const FinderArgs&, Step&);
bool findJellyfish(const FinderArgs&, Step&);
bool findSkyscraper(const FinderArgs&, Step&);
bool findTwoStringKite(const FinderArgs&, Step&);
bool findXYWing(const FinderArgs&, Step&);
bool findXYZWing(const FinderArgs&, Step&);
bool findWWing(const FinderArgs&, Step&);
bool findSimpleColouring(const FinderArgs&, Step&);
bool findUniqueRectangle1(const FinderArgs&, Step&);
bool findUniqueRectangle2(const FinderArgs&, Step&);
bool findUniqueRectangle3(const FinderArgs&, Step&);
bool findUniqueRectangle4(const FinderArgs&, Step&);
bool findBugPlusOne(const FinderArgs&, Step&);
bool findXChain(const FinderArgs&, Step&);
bool findXYChain(const FinderArgs&, Step&);
bool findAic(const FinderArgs&, Step&);
bool findAlsXz(const FinderArgs&, Step&);
bool findForcingChain(const FinderArgs&, Step&);
bool findUnitForcingChain(const FinderArgs&, Step&);
bool findCellForcingChain(const FinderArgs&, Step&);
bool findDynamicForcingChain(const FinderArgs&, Step&);
bool findDynamicForcingChainPlus(const FinderArgs&, Step&);
bool findNestedForcingChain(const FinderArgs&, Step&);

// The extra tenths a chain of `nodes` candidates scores over its technique's base: one more
// for each band it passes (more than 4, 6, 8, 12, 16, 24, 32, ... nodes).
int lengthBonus(int nodes);

// ---- sentences ----
std::string unitName(int unit);           // "row 4", "column 4", "box 4"
std::string digitList(unsigned mask, const char* last = " and ");  // "1, 5 and 7"
std::string cellList(const CellSet& cells, const char* last = " and ");  // "r1c2, r1c5 and r3c4"
// Starts a step of `t` with its table score.
void startStep(Step& out, Technique t);
// Adds removal of `digits` from every cell of `cells` that still has one; returns whether any.
bool removeFrom(const Survey& s, Step& out, const CellSet& cells, unsigned digits);
void addPattern(Step& out, const CellSet& cells, unsigned digits, const Survey& s, Role role = Role::Pattern);

}  // namespace solver::detail
