// The solver's plain parts around the techniques: the one table, building positions (from
// values, from the player's marks, from the game's board), the fast solution check, applying
// steps, and the grade of a whole puzzle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/FastSolver.h"
#include "solver/Solver.h"
#include "support/Boards.h"

using namespace testboards;
using solver::Tier;

namespace {

solver::Position fromText(const std::string& text) {
  solver::Position p;
  EXPECT_TRUE(solver::positionFromText(text, p)) << text;
  return p;
}

std::string digits(core::HintMask m) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (m & (1u << d)) s += static_cast<char>('0' + d);
  return s;
}

core::Grid& gridOf(const std::string& text, core::Grid& g) {
  for (int i = 0; i < 81; ++i) g[i / 9][i % 9] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
  return g;
}

// A puzzle of the rated collection whose hardest step is an X-Wing (rated 3.2).
const char* const kXWingPuzzle =
    "900050006060200030008300400000502710100030008083901000001005600050006040400020005";

}  // namespace

TEST(SolverTable, EveryTechniqueOnceByItsStandardNameTierAndScoreOrder) {
  const struct {
    const char* name;
    Tier tier;
  } expected[] = {
      {"Full House", Tier::Easy}, {"Hidden Single", Tier::Easy}, {"Naked Single", Tier::Easy},
      {"Locked Candidates (Pointing)", Tier::Medium}, {"Locked Candidates (Claiming)", Tier::Medium},
      {"Naked Pair", Tier::Medium}, {"X-Wing", Tier::Hard}, {"Hidden Pair", Tier::Medium},
      {"Naked Triple", Tier::Medium}, {"Swordfish", Tier::Hard}, {"Hidden Triple", Tier::Medium},
      {"Skyscraper", Tier::Hard}, {"Two-String Kite", Tier::Hard}, {"XY-Wing", Tier::Hard},
      {"XYZ-Wing", Tier::Hard}, {"Unique Rectangle Type 1", Tier::Hard},
      {"Unique Rectangle Type 2", Tier::Hard}, {"Unique Rectangle Type 4", Tier::Hard},
      {"Unique Rectangle Type 3", Tier::Hard}, {"Naked Quad", Tier::Hard}, {"Jellyfish", Tier::Hard},
      {"Hidden Quad", Tier::Hard}, {"BUG+1", Tier::Hard}, {"W-Wing", Tier::Hard},
      {"Simple Colouring", Tier::Hard}, {"X-Chain", Tier::Impossible}, {"XY-Chain", Tier::Impossible},
      {"Alternating Inference Chain", Tier::Impossible}, {"ALS-XZ", Tier::Impossible},
      {"Forcing Chain", Tier::Impossible}, {"Unit Forcing Chain", Tier::Impossible},
      {"Cell Forcing Chain", Tier::Impossible}, {"Dynamic Forcing Chain", Tier::Impossible},
      {"Nested Forcing Chain", Tier::Extreme},
  };
  ASSERT_EQ(std::size(expected), static_cast<std::size_t>(solver::kTechniqueCount));
  for (int t = 0; t < solver::kTechniqueCount; ++t) {
    const solver::TechniqueInfo& info = solver::kTechniqueTable[t];
    SCOPED_TRACE(info.name);
    EXPECT_EQ(static_cast<int>(info.id), t);  // techniqueInfo() reads the table by id
    EXPECT_STREQ(info.name, expected[t].name);
    EXPECT_EQ(info.tier, expected[t].tier);
    // The walk stops at the first technique that cannot beat the best step so far.
    if (t > 0) {
      EXPECT_LE(solver::kTechniqueTable[t - 1].score, info.score);
    }
    const bool uniqueness = std::strncmp(info.name, "Unique Rectangle", 16) == 0 || std::strcmp(info.name, "BUG+1") == 0;
    EXPECT_EQ(info.needsUnique, uniqueness);
  }
  // The anchors of the published scale.
  EXPECT_EQ(solver::techniqueInfo(solver::Technique::FullHouse).score, 10);
  EXPECT_EQ(solver::techniqueInfo(solver::Technique::HiddenSingle).score, 12);
  EXPECT_EQ(solver::techniqueInfo(solver::Technique::NakedSingle).score, 23);
  EXPECT_EQ(solver::techniqueInfo(solver::Technique::XWing).score, 32);
  EXPECT_EQ(solver::techniqueInfo(solver::Technique::BugPlusOne).score, 56);
  EXPECT_STREQ(solver::tierName(Tier::Extreme), "Extreme");
  EXPECT_STREQ(solver::tierName(Tier::Beyond), "Beyond Impossible");
}

TEST(SolverPosition, CandidatesFromValuesMarksAndTheGameBoard) {
  const solver::Position fresh = fromText("12345678." + empties(72));
  EXPECT_EQ(digits(fresh.cand[8]), "9");
  EXPECT_EQ(digits(fresh.cand[9]), "456789");  // box 1 holds 1, 2, 3
  EXPECT_EQ(digits(fresh.cand[80]), "123456789");
  EXPECT_EQ(fresh.cand[0], 0);  // a filled cell has none

  // The game's board: a cell's hints, less what its peers hold; no hints, every digit allowed.
  core::Board b = board("12345678." + empties(72));
  b.cells[1][0].setHint(1);  // box 1 holds 1 already
  b.cells[1][0].setHint(5);
  b.cells[0][0].setHint(7);  // a filled cell's hints are no candidates
  const solver::Position game = solver::positionFromBoard(b);
  EXPECT_EQ(digits(game.cand[9]), "5");
  EXPECT_EQ(digits(game.cand[10]), "456789");
  EXPECT_EQ(game.cand[0], 0);
  EXPECT_EQ(game.value[0], 1);
  EXPECT_FALSE(game.broken());

  // Marks that leave an empty cell nothing make a broken position, as do clashes and a digit
  // with no place left in a unit.
  core::Grid values;
  gridOf("12345678." + empties(72), values);
  core::HintMask marks[9][9];
  for (auto& row : marks)
    for (core::HintMask& m : row) m = core::kAllHints;
  marks[0][8] = 1u << 5;  // 5 is in row 1 already
  EXPECT_TRUE(solver::positionFromMarks(values, marks).broken());
  EXPECT_TRUE(fromText("11" + empties(79)).broken());
  solver::Position noPlace = fromText(empties(81));
  EXPECT_FALSE(noPlace.broken());
  for (int c = 0; c < 9; ++c) noPlace.cand[c] &= ~(1u << 9);  // 9 has no place in row 1
  EXPECT_TRUE(noPlace.broken());

  // The candidate grid the tests pin positions with reads back what it wrote.
  solver::Position back;
  ASSERT_TRUE(solver::positionFromCandidateText(solver::candidateText(game), back));
  EXPECT_EQ(back, game);
  EXPECT_FALSE(solver::positionFromCandidateText("1 2 3", back));
  EXPECT_FALSE(solver::positionFromCandidateText(solver::candidateText(game) + " 5", back));
  EXPECT_FALSE(solver::positionFromText("1234x" + empties(76), back));
}

TEST(SolverFastCheck, NoneOneOrTwoSolutionsAndTheFirst) {
  const std::string solution = kSolution;
  const struct {
    std::string board;
    int solutions;
  } cases[] = {
      {solution, 1},
      {"." + solution.substr(1), 1},
      {kXWingPuzzle, 1},
      {empties(81), 2},
      // Two digits of a rectangle can swap places.
      {"976.1.5.2.82.5....435.7..8...47...1...9.2.4..52.14.7....3.8..7.2......56847.6.32.", 2},
      {"11" + empties(79), 0},                       // a clash
      {"12345678." + empties(8) + "9" + empties(63), 0},  // r1c9 has no digit left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    core::Grid g;
    const core::FastCount count = core::countFast(gridOf(c.board, g));
    EXPECT_EQ(count.solutions, c.solutions);
    if (count.solutions == 0) continue;
    EXPECT_TRUE(core::obeysRules(count.solution));
    for (int i = 0; i < 81; ++i) {
      EXPECT_NE(count.solution[i / 9][i % 9], 0);
      if (g[i / 9][i % 9]) {
        EXPECT_EQ(count.solution[i / 9][i % 9], g[i / 9][i % 9]);
      }
    }
  }
}

TEST(SolverApply, PlacingTakesTheDigitFromPeersAndRemovalsGoExactly) {
  solver::Position p = fromText(empties(81));
  solver::Step step;
  step.placed = {{40, 5}};                 // r5c5
  step.removed = {{0, 1}, {0, 2}, {80, 9}};
  solver::applyStep(p, step);
  EXPECT_EQ(p.value[40], 5);
  EXPECT_EQ(p.cand[40], 0);
  for (int c = 0; c < 81; ++c) {
    const bool peer = c != 40 && (c / 9 == 4 || c % 9 == 4 || (c / 27 == 1 && c % 9 / 3 == 1));
    EXPECT_EQ((p.cand[c] >> 5) & 1u, (c == 40 || peer) ? 0u : 1u) << c;
  }
  EXPECT_EQ(digits(p.cand[0]), "3456789");
  EXPECT_EQ(digits(p.cand[80]), "12345678");
  EXPECT_EQ(solver::conclusionText(step), "r5c5=5 r1c1-1 r1c1-2 r9c9-9");
  EXPECT_EQ(solver::cellName(80), "r9c9");
}

TEST(SolverWalk, NothingToDoOnAFullOrBrokenPositionAndNoCrashOnWrongMarks) {
  EXPECT_FALSE(solver::nextStep(fromText(kSolution)));
  EXPECT_FALSE(solver::nextStep(fromText("11" + empties(79))));

  // The player's marks leave out r1c2's true value: the solver follows them until they
  // break, and stops there.
  core::Grid values;
  gridOf(kXWingPuzzle, values);
  core::HintMask marks[9][9];
  for (auto& row : marks)
    for (core::HintMask& m : row) m = core::kAllHints;
  core::Grid solution;
  std::memcpy(solution, core::countFast(values).solution, sizeof solution);
  marks[0][1] = static_cast<core::HintMask>(core::kAllHints & ~(1u << solution[0][1]));
  solver::SolverOptions options;
  options.unique = true;
  const solver::SolveResult r = solver::solve(solver::positionFromMarks(values, marks), options);
  EXPECT_FALSE(r.solved);
  EXPECT_TRUE(r.end.broken());
}

TEST(SolverGrade, HardestStepHighestTierAndStuck) {
  solver::SolverOptions options;
  options.unique = true;
  const solver::Grade xwing = solver::grade(fromText(kXWingPuzzle), options);
  EXPECT_TRUE(xwing.solved);
  EXPECT_EQ(xwing.score, 32);
  EXPECT_EQ(xwing.hardest, solver::Technique::XWing);
  EXPECT_EQ(xwing.tier, Tier::Hard);
  EXPECT_GT(xwing.steps, 0);

  // An X-Wing comes first on the simplest path, but the Easy and Medium techniques finish
  // both puzzles alone: they are Medium, and the step named is the Medium run's hardest.
  const struct {
    const char* puzzle;
    int score;
    solver::Technique hardest;
  } medium[] = {
      {"003040900000872000000509000092000860108000204000080000030050080740000052001706400", 36,
       solver::Technique::NakedTriple},
      {"007600050000705360000010090001009007680000019500300400060050000038904000040006100", 36,
       solver::Technique::NakedTriple},
  };
  for (const auto& c : medium) {
    const solver::Grade g = solver::grade(fromText(c.puzzle), options);
    EXPECT_TRUE(g.solved) << c.puzzle;
    EXPECT_EQ(g.tier, Tier::Medium) << c.puzzle;
    EXPECT_EQ(g.score, c.score) << c.puzzle;
    EXPECT_EQ(g.hardest, c.hardest) << c.puzzle;
    EXPECT_EQ(solver::gradeWithin(fromText(c.puzzle), Tier::Easy, options).tier, Tier::Beyond) << c.puzzle;
    EXPECT_EQ(solver::gradeWithin(fromText(c.puzzle), Tier::Medium, options).tier, Tier::Medium) << c.puzzle;
  }

  // With only the singles, the X-Wing puzzle is beyond the solver: it says so.
  options.disabled = ~0ull << static_cast<int>(solver::Technique::LockedPointing);
  const solver::Grade stuck = solver::grade(fromText(kXWingPuzzle), options);
  EXPECT_FALSE(stuck.solved);
  EXPECT_EQ(stuck.score, solver::kStuckScore);
  EXPECT_EQ(stuck.tier, Tier::Beyond);
  const solver::SolveResult path = solver::solve(fromText(kXWingPuzzle), options);
  EXPECT_FALSE(path.solved);
  EXPECT_EQ(static_cast<int>(path.steps.size()), stuck.steps);
  EXPECT_FALSE(solver::nextStep(path.end, options));

  // A full board needs nothing.
  const solver::Grade full = solver::grade(fromText(kSolution));
  EXPECT_TRUE(full.solved);
  EXPECT_EQ(full.score, 0);
  EXPECT_EQ(full.tier, Tier::Easy);
}
