// The solver by human techniques: the one table of techniques (name, tier, score), the step
// it finds, and solving or grading a whole puzzle. Every conclusion follows from the
// position by the technique's own reasoning; nothing is guessed and no search is made to
// find one. Without a step the solver says it is stuck.
// Scores are in tenths of the rating scale puzzle collections publish (23 is 2.3).
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Chain.h"
#include "solver/Position.h"

namespace solver {

// The game's level names; Beyond is a puzzle the techniques cannot finish. Nested is above
// every level the game deals (its graded puzzles never need it).
enum class Tier : std::uint8_t { Easy, Medium, Hard, Impossible, Nested, Beyond };
const char* tierName(Tier tier);

// In the order of the table below.
enum class Technique : std::uint8_t {
  FullHouse, HiddenSingle, NakedSingle,
  LockedPointing, LockedClaiming, NakedPair, XWing, HiddenPair, NakedTriple, Swordfish,
  HiddenTriple, Skyscraper, TwoStringKite, XYWing, XYZWing, UniqueRectangle1, UniqueRectangle2,
  UniqueRectangle4, UniqueRectangle3, NakedQuad, Jellyfish, HiddenQuad, BugPlusOne,
  WWing, SimpleColouring, XChain, XYChain, Aic, AlsXz, ForcingChain, UnitForcingChain,
  CellForcingChain, DynamicForcingChain, DynamicForcingChainPlus, NestedForcingChain,
  Count
};
constexpr int kTechniqueCount = static_cast<int>(Technique::Count);

struct TechniqueInfo {
  Technique id;
  const char* name;  // the standard name players look up
  Tier tier;
  int score;         // tenths; steps of chains and forcing chains add to it by their length
  bool needsUnique;  // rests on the puzzle having exactly one solution
};

// The table, in the order the solver tries the techniques: lowest score first.
extern const TechniqueInfo kTechniqueTable[kTechniqueCount];
inline const TechniqueInfo& techniqueInfo(Technique t) {
  return kTechniqueTable[static_cast<int>(t)];
}

// How a candidate takes part in a step: part of its pattern, or a node of a chain that is
// assumed true (On, also the first colour of a colouring) or false (Off, the second colour).
enum class Role : std::uint8_t { Pattern, On, Off };

struct StepCandidate {
  std::uint8_t cell;   // 0..80, row by row
  std::uint8_t digit;  // 1..9
  Role role = Role::Pattern;
};

struct Step {
  Technique technique = Technique::Count;
  int score = 0;                       // tenths: the table's score plus any length bonus
  std::vector<StepCandidate> pattern;  // the candidates the step rests on
  std::vector<std::uint8_t> cells;     // the cells it rests on
  std::vector<std::uint8_t> units;     // the units it rests on (0..8 rows, 9..17 columns, 18..26 boxes)
  std::vector<StepCandidate> placed;   // values it places
  std::vector<StepCandidate> removed;  // candidates it removes
  std::string text;                    // the sentence the player reads
  std::vector<Branch> branches;        // chains a reader can replay (ChainReplay.h), where the technique states them
};

struct SolverOptions {
  // The puzzle has exactly one solution: the caller knows it from a solution count. Only then
  // are the techniques that rest on it (Unique Rectangles, BUG+1) used.
  bool unique = false;
  // Bit t set: technique t is not used (the game's hint may hold some back).
  std::uint64_t disabled = 0;
  // Work in the background may be abandoned: once `*stop` is set, nextStep finds nothing (a
  // forcing chain search looks at it between its assumptions, as it can take tens of
  // milliseconds), so a solve or grade ends at once with a result that means nothing.
  const std::atomic<bool>* stop = nullptr;
};

// The simplest step (lowest score) that concludes something still open, or nothing when no
// technique applies or the position is broken.
std::optional<Step> nextStep(const Position& position, const SolverOptions& options = {});
// Places the step's values (each leaves its peers' candidates) and removes its candidates.
void applyStep(Position& position, const Step& step);

struct SolveResult {
  std::vector<Step> steps;
  Position end;         // where the steps lead
  bool solved = false;  // the board is full; else the solver is stuck at `end`
};
SolveResult solve(const Position& start, const SolverOptions& options = {});

// A stuck puzzle scores above every solved one.
constexpr int kStuckScore = 100;

struct Grade {
  int score = 0;  // tenths: the highest step score of the run that finished, or kStuckScore
  // The lowest tier whose techniques, with those of the tiers below, finish the puzzle (a
  // run with the Easy ones alone, then with Easy and Medium, and so on); Beyond when stuck.
  Tier tier = Tier::Easy;
  // The hardest step of that tier in that run: the step that set the grade; Count for none.
  Technique hardest = Technique::Count;
  int steps = 0;  // of the run that finished, or of the last run when stuck
  bool solved = false;
};
Grade grade(const Position& start, const SolverOptions& options = {});
// The grade when it is at most `highest`; Beyond (stuck) when the techniques up to `highest`
// cannot finish the puzzle. Cheaper than grade for a puzzle above `highest`.
Grade gradeWithin(const Position& start, Tier highest, const SolverOptions& options = {});

// "r4c7": rows and columns counted from 1.
std::string cellName(int cell);
// "r4c7=7 r4c8-2": the step's placements, then its removals, as sudoku-core explain prints them.
std::string conclusionText(const Step& step);

}  // namespace solver
