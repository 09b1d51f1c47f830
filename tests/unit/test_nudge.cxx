// The nudge (Ctrl+G) without a window: where to look for the next step and what to look for
// there, as places and as sentences, never naming a value or a digit of the step.
#include "solver/Nudge.h"

#include <gtest/gtest.h>

#include <regex>

#include "solver/Describe.h"
#include "support/Boards.h"
#include "support/TestData.h"

namespace {

using testboards::board;

// Rated 8.3. Its path opens with singles, then two ALS-XZ and a Unit Forcing Chain on the 4s
// of row 1 (see sudoku-core explain).
const char* const kChainPuzzle =
    "100070009026100050008002000500010800030906070001030006000400900010007460200060005";

std::vector<solver::Step> pathOf(const std::string& puzzle) {
  solver::Position p;
  EXPECT_TRUE(solver::positionFromText(puzzle, p));
  solver::SolverOptions options;
  options.unique = true;
  return solver::solve(p, options).steps;
}

// What a sentence says beyond its places and the technique's name: "Look at box 4." keeps
// "Look at .", and any digit left there would be a value told.
std::string withoutPlaces(const std::string& sentence, const solver::Step& step) {
  std::string rest = std::regex_replace(sentence, std::regex("r[1-9]c[1-9]|(row|column|box) [1-9]"), "");
  const std::string name = solver::techniqueInfo(step.technique).name;
  const std::size_t at = rest.find(name);
  if (at != std::string::npos) rest.erase(at, name.size());
  return rest;
}

TEST(Nudge, NamesThePlaceThenTheTechniqueThere) {
  const std::vector<solver::Step> path = pathOf(kChainPuzzle);
  ASSERT_GT(path.size(), 5u);
  const struct {
    std::size_t step;
    solver::Technique technique;
    std::vector<std::uint8_t> units, cells;
    const char* where;
    const char* what;
  } cases[] = {
      // A hidden single: the box it is hidden in, not its cell.
      {0, solver::Technique::HiddenSingle, {18 + 3}, {}, "Look at box 4.", "A Hidden Single in box 4."},
      // A naked single: its cell, which has one candidate left.
      {2, solver::Technique::NakedSingle, {}, {3 * 9 + 5}, "Look at r4c6.", "A Naked Single in r4c6."},
      // A pattern: its cells in board order; a name that starts with a vowel's sound takes "An".
      {3, solver::Technique::AlsXz, {}, {1, 2, 3, 5, 6, 5 * 9 + 5, 5 * 9 + 6},
       "Look at r1c2, r1c3, r1c4, r1c6, r1c7, r6c6 and r6c7.",
       "An ALS-XZ in r1c2, r1c3, r1c4, r1c6, r1c7, r6c6 and r6c7."},
      // A chain: the cells its branches start from, each once.
      {5, solver::Technique::UnitForcingChain, {}, {1, 2, 7}, "Look at r1c2, r1c3 and r1c8.",
       "A Unit Forcing Chain starting at r1c2, r1c3 and r1c8."},
  };
  for (const auto& c : cases) {
    const solver::Step& step = path.at(c.step);
    SCOPED_TRACE(solver::describe(step));
    ASSERT_EQ(step.technique, c.technique);
    const solver::Nudge n = solver::nudgeOf(step);
    EXPECT_EQ(n.units, c.units);
    EXPECT_EQ(n.cells, c.cells);
    EXPECT_EQ(n.where, c.where);
    EXPECT_EQ(n.what, c.what);
  }
}

// Along whole paths of puzzles from every rating, each technique they meet: both sentences
// name places and (the second) the technique, and no digit besides; the first never names the
// technique.
TEST(Nudge, NoSentenceTellsAValueOrADigit) {
  const std::vector<testdata::RatedPuzzle> puzzles = testdata::ratedPuzzles();
  ASSERT_FALSE(puzzles.empty());
  bool seen[solver::kTechniqueCount] = {};
  for (std::size_t i = 0; i < puzzles.size(); i += 7) {
    for (const solver::Step& step : pathOf(puzzles[i].puzzle)) {
      seen[static_cast<int>(step.technique)] = true;
      const solver::Nudge n = solver::nudgeOf(step);
      SCOPED_TRACE(n.what);
      EXPECT_NE(n.units.empty(), n.cells.empty());
      EXPECT_EQ(n.where.find(solver::techniqueInfo(step.technique).name), std::string::npos) << n.where;
      for (const std::string& s : {n.where, n.what}) {
        const std::string rest = withoutPlaces(s, step);
        EXPECT_EQ(rest.find_first_of("0123456789"), std::string::npos) << s;
      }
    }
  }
  // The paths met the shapes the nudge knows: singles, patterns, fish and chains.
  for (solver::Technique t : {solver::Technique::HiddenSingle, solver::Technique::NakedSingle,
                              solver::Technique::NakedPair, solver::Technique::XWing, solver::Technique::XChain})
    EXPECT_TRUE(seen[static_cast<int>(t)]) << solver::techniqueInfo(t).name;
}

// What is no step has no nudge and is shown whole; where no technique goes on, the cell whose
// value Ctrl+E would offer is named, and not its value.
TEST(Nudge, OnlyAStepOrAnOfferHasANudge) {
  const std::string puzzle = "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5";
  std::string wrong(81, '.');
  wrong[1] = '2';  // r1c2 needs 3
  core::Game mistake;
  mistake.board = board(puzzle, wrong);
  EXPECT_EQ(solver::explainNext(mistake).kind, solver::ExplainKind::Mistake);
  EXPECT_FALSE(solver::nudgeOf(solver::explainNext(mistake)));
  core::Game solved;
  solved.board = board(testboards::kSolution);
  EXPECT_FALSE(solver::nudgeOf(solver::explainNext(solved)));

  core::Game empty;
  empty.board = board(std::string(81, '.'));
  const solver::Explanation offer = solver::explainNext(empty);
  ASSERT_EQ(offer.kind, solver::ExplainKind::Offer);
  const std::optional<solver::Nudge> n = solver::nudgeOf(offer);
  ASSERT_TRUE(n);
  const int cell = offer.step.placed.at(0).cell;
  EXPECT_EQ(n->cells, std::vector<std::uint8_t>{static_cast<std::uint8_t>(cell)});
  EXPECT_EQ(n->where, "Look at " + solver::cellName(cell) + ".");
  EXPECT_EQ(n->what, "No technique of this game finds the next step here: Ctrl+E shows a value for " +
                         solver::cellName(cell) + ".");
}

}  // namespace
