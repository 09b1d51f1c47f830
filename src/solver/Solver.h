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

#include "core/Template.h"
#include "solver/Chain.h"
#include "solver/Position.h"

namespace solver {

// The game's level names, and the tier above them: Extreme is what only nested forcing
// chains finish (graded puzzles never need it); Beyond is a puzzle the techniques cannot
// finish.
enum class Tier : std::uint8_t { Easy, Medium, Hard, Impossible, Extreme, Beyond };
// As sudoku-core prints and reads it; the window translates it where it shows it.
const char* tierName(Tier tier);

// Every technique, one row each, in the order the solver tries them (lowest score first):
// its id, the standard name players look up, its tier, its score in tenths (chains add to
// it by their length), whether it rests on the puzzle having exactly one solution, its
// finder, and the form of its sentence. Nothing else lists the techniques. The names are
// also what sudoku-core prints and reads, so they stay as written here; the window shows them
// translated (core::playerText).
#define SOLVER_TECHNIQUES(X)                                                                                        \
  X(FullHouse, PLAYER_TEXT_NOOP("Full House"), Easy, 10, false, findFullHouse, fullHouseSentence)                   \
  X(HiddenSingle, PLAYER_TEXT_NOOP("Hidden Single"), Easy, 12, false, findHiddenSingle, hiddenSingleSentence)       \
  X(NakedSingle, PLAYER_TEXT_NOOP("Naked Single"), Easy, 23, false, findNakedSingle, nakedSingleSentence)           \
  X(LockedPointing, PLAYER_TEXT_NOOP("Locked Candidates (Pointing)"), Medium, 26, false, findLockedPointing,        \
    lockedSentence)                                                                                                 \
  X(LockedClaiming, PLAYER_TEXT_NOOP("Locked Candidates (Claiming)"), Medium, 28, false, findLockedClaiming,        \
    lockedSentence)                                                                                                 \
  X(NakedPair, PLAYER_TEXT_NOOP("Naked Pair"), Medium, 30, false, findNakedPair, nakedSubsetSentence)               \
  X(XWing, PLAYER_TEXT_NOOP("X-Wing"), Hard, 32, false, findXWing, fishSentence)                                    \
  X(HiddenPair, PLAYER_TEXT_NOOP("Hidden Pair"), Medium, 34, false, findHiddenPair, hiddenSubsetSentence)           \
  X(NakedTriple, PLAYER_TEXT_NOOP("Naked Triple"), Medium, 36, false, findNakedTriple, nakedSubsetSentence)         \
  X(Swordfish, PLAYER_TEXT_NOOP("Swordfish"), Hard, 38, false, findSwordfish, fishSentence)                         \
  X(HiddenTriple, PLAYER_TEXT_NOOP("Hidden Triple"), Medium, 40, false, findHiddenTriple, hiddenSubsetSentence)     \
  X(Skyscraper, PLAYER_TEXT_NOOP("Skyscraper"), Hard, 40, false, findSkyscraper, conjugatePairsSentence)            \
  X(TwoStringKite, PLAYER_TEXT_NOOP("Two-String Kite"), Hard, 41, false, findTwoStringKite, conjugatePairsSentence) \
  X(XYWing, PLAYER_TEXT_NOOP("XY-Wing"), Hard, 42, false, findXYWing, xyWingSentence)                               \
  X(XYZWing, PLAYER_TEXT_NOOP("XYZ-Wing"), Hard, 44, false, findXYZWing, xyzWingSentence)                           \
  X(UniqueRectangle1, PLAYER_TEXT_NOOP("Unique Rectangle Type 1"), Hard, 45, true, findUniqueRectangle1,            \
    rectangle1Sentence)                                                                                             \
  X(UniqueRectangle2, PLAYER_TEXT_NOOP("Unique Rectangle Type 2"), Hard, 46, true, findUniqueRectangle2,            \
    rectangle2Sentence)                                                                                             \
  X(UniqueRectangle4, PLAYER_TEXT_NOOP("Unique Rectangle Type 4"), Hard, 46, true, findUniqueRectangle4,            \
    rectangle4Sentence)                                                                                             \
  /* a cell past two in the set adds one each */                                                                    \
  X(UniqueRectangle3, PLAYER_TEXT_NOOP("Unique Rectangle Type 3"), Hard, 47, true, findUniqueRectangle3,            \
    rectangle3Sentence)                                                                                             \
  X(NakedQuad, PLAYER_TEXT_NOOP("Naked Quad"), Hard, 50, false, findNakedQuad, nakedSubsetSentence)                 \
  X(Jellyfish, PLAYER_TEXT_NOOP("Jellyfish"), Hard, 52, false, findJellyfish, fishSentence)                         \
  X(HiddenQuad, PLAYER_TEXT_NOOP("Hidden Quad"), Hard, 54, false, findHiddenQuad, hiddenSubsetSentence)             \
  X(BugPlusOne, PLAYER_TEXT_NOOP("BUG+1"), Hard, 56, true, findBugPlusOne, bugSentence)                             \
  X(WWing, PLAYER_TEXT_NOOP("W-Wing"), Hard, 58, false, findWWing, wWingSentence)                                   \
  X(SimpleColouring, PLAYER_TEXT_NOOP("Simple Colouring"), Hard, 60, false, findSimpleColouring, colouringSentence) \
  X(XChain, PLAYER_TEXT_NOOP("X-Chain"), Impossible, 65, false, findXChain, chainSentence)                          \
  X(XYChain, PLAYER_TEXT_NOOP("XY-Chain"), Impossible, 66, false, findXYChain, chainSentence)                       \
  X(Aic, PLAYER_TEXT_NOOP("Alternating Inference Chain"), Impossible, 70, false, findAic, chainSentence)            \
  X(AlsXz, PLAYER_TEXT_NOOP("ALS-XZ"), Impossible, 70, false, findAlsXz, alsXzSentence)                             \
  X(ForcingChain, PLAYER_TEXT_NOOP("Forcing Chain"), Impossible, 75, false, findForcingChain, forcingSentence)      \
  X(UnitForcingChain, PLAYER_TEXT_NOOP("Unit Forcing Chain"), Impossible, 80, false, findUnitForcingChain,          \
    forcingSentence)                                                                                                \
  X(CellForcingChain, PLAYER_TEXT_NOOP("Cell Forcing Chain"), Impossible, 80, false, findCellForcingChain,          \
    forcingSentence)                                                                                                \
  X(DynamicForcingChain, PLAYER_TEXT_NOOP("Dynamic Forcing Chain"), Impossible, 85, false, findDynamicForcingChain, \
    forcingSentence)                                                                                                \
  X(NestedForcingChain, PLAYER_TEXT_NOOP("Nested Forcing Chain"), Extreme, 95, false, findNestedForcingChain,       \
    forcingSentence)

enum class Technique : std::uint8_t {
#define SOLVER_TECHNIQUE_ID(id, name, tier, score, unique, finder, sentence) id,
  SOLVER_TECHNIQUES(SOLVER_TECHNIQUE_ID)
#undef SOLVER_TECHNIQUE_ID
  Count
};
constexpr int kTechniqueCount = static_cast<int>(Technique::Count);

struct Step;
namespace detail {
struct FinderArgs;
}
// A finder fills its step and returns true when its technique concludes something.
using Finder = bool (*)(const detail::FinderArgs&, Step& out);
// A sentence form: the words of a step, from what it carries.
using Sentence = std::string (*)(const Step&);

struct TechniqueInfo {
  Technique id;
  const char* name;  // the standard name players look up
  Tier tier;
  int score;         // tenths; steps of chains and forcing chains add to it by their length
  bool needsUnique;  // rests on the puzzle having exactly one solution
  Finder finder;
  Sentence sentence;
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

// Cells a step names as one set, with their digits: an almost locked set, a colour.
struct CellGroup {
  std::vector<std::uint8_t> cells;
  unsigned digits = 0;  // bit d for digit d
  int unit = -1;        // the unit that holds the set, -1 for none
};

// A step carries what its sentence needs, and the sentence is made from it (Describe.h):
// finders build no words, and grading makes none.
struct Step {
  Technique technique = Technique::Count;
  int score = 0;                       // tenths: the table's score plus any length bonus
  std::vector<StepCandidate> placed;   // values it places
  std::vector<StepCandidate> removed;  // candidates it removes
  std::vector<StepCandidate> pattern;  // the candidates it rests on, drawn on the board
  // The cells it rests on, in the technique's order (a wing's pivot then its pincers, a
  // rectangle's floor then its roof, a subset's cells).
  std::vector<std::uint8_t> cells;
  // The units it rests on (0..8 rows, 9..17 columns, 18..26 boxes), in the technique's order
  // (a fish's base lines, a locked set's unit), and those it clears (a fish's cover lines,
  // the unit a locked set or a subset removes from).
  std::vector<std::uint8_t> units;
  std::vector<std::uint8_t> targets;
  unsigned digits = 0;  // the digits of its pattern, bit d for digit d
  // The one digit it turns on: an ALS-XZ's restricted common digit, a W-Wing's linking digit,
  // a Unique Rectangle's roof digit (Type 2) or its locked digit (Type 4).
  int x = 0;
  // Sets of cells: an ALS-XZ's two sets, a colouring's two colours (the false one first where
  // two of its cells see each other), a Type 3 rectangle's roof and the cells it locks with.
  std::vector<CellGroup> groups;
  std::vector<Branch> branches;   // its chains, as a reader replays them (ChainReplay.h)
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

// A stuck puzzle scores above every solved one (a nested chain scores up to about 11).
constexpr int kStuckScore = 120;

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
