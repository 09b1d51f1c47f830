// "Explain the next step" without a window: mistakes come before steps, the player's marks
// are candidates but not trusted, a puzzle with several solutions gets no step that rests on
// one solution and ends with a value offered, and following the explanations solves.
#include "solver/Explain.h"

#include <gtest/gtest.h>

#include "core/FastSolver.h"
#include "support/Boards.h"

namespace {

using solver::ExplainKind;
using testboards::board;

// Rated 3.2: an X-Wing is the hardest step.
const char* const kPuzzle =
    "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5";
const char* const kSolution =
    "934157826765248931218369457649582713127634598583971264371495682852716349496823175";

core::Game gameOf(const std::string& puzzle, const std::string& values = "") {
  core::Game g;
  g.board = board(puzzle, values);
  return g;
}

TEST(Explain, MistakesComeFirstAndSayWhatIsWrong) {
  const std::string puzzle = kPuzzle;
  // r1c2 is empty; its value is 3. A 2 there breaks no rule but leaves no solution.
  std::string wrong(81, '.');
  wrong[1] = '2';
  // A 9 in r1c2 repeats the given 9 of r1c1.
  std::string clash(81, '.');
  clash[1] = '9';
  // Two of the player's 3s in row 1 break the rule with each other: both are cleared, so both
  // are named.
  std::string clashingPair(81, '.');
  clashingPair[1] = clashingPair[2] = '3';
  // Givens that clash, and givens that cannot be completed.
  std::string clashingGivens = puzzle;
  clashingGivens[1] = '9';
  const std::string unsolvable = "12345678." + std::string(8, '.') + "9" + std::string(63, '.');
  const struct {
    const char* name;
    std::string puzzle, values;
    ExplainKind kind;
    std::vector<std::uint8_t> cells;
    const char* sentence;
  } cases[] = {
      {"a wrong value", puzzle, wrong, ExplainKind::Mistake, {1},
       "Mistake: the 2 in r1c2 cannot be right: with it the puzzle has no solution."},
      {"a value that breaks a rule", puzzle, clash, ExplainKind::Mistake, {1},
       "Mistake: the 9 in r1c2 breaks a rule: its row, column or box holds 9 twice."},
      {"two values that break a rule", puzzle, clashingPair, ExplainKind::Mistake, {1, 2},
       "Mistake: the 3 in r1c2 and the 3 in r1c3 break a rule: each shares its row, column or box with the same "
       "value."},
      {"givens that clash", clashingGivens, "", ExplainKind::NoSolution, {0, 1},
       "This puzzle has no solution: r1c1 and r1c2 both hold 9."},
      {"givens that leave no solution", unsolvable, "", ExplainKind::NoSolution, {},
       "This puzzle has no solution: its givens cannot all be kept in a full board."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const solver::Explanation e = solver::explainNext(gameOf(c.puzzle, c.values));
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.cells, c.cells);
    EXPECT_EQ(e.sentence, c.sentence);
    // Nothing placed; a mistake's mend clears exactly the cells it names.
    core::Board b = board(c.puzzle, c.values);
    EXPECT_TRUE(core::applyMove(b, solver::moveOf(e)).empty());
    EXPECT_EQ(e.mendMove.cleared, e.kind == ExplainKind::Mistake ? c.cells : std::vector<std::uint8_t>{});
  }
}

TEST(Explain, MarksAreCandidatesButNotTakenOnTrust) {
  core::Game g = gameOf(kPuzzle);
  // Marks on r1c2 that leave out its 3: a mistake on that cell, before any step.
  g.board.cells[0][1].setHint(2);
  g.board.cells[0][1].setHint(7);
  solver::Explanation e = solver::explainNext(g);
  EXPECT_EQ(e.kind, ExplainKind::Mistake);
  EXPECT_EQ(e.cells, std::vector<std::uint8_t>{1});
  EXPECT_EQ(e.sentence, "Mistake: the pencil marks of r1c2 leave out the value this cell needs.");

  // Marks that hold the 3 are the cell's candidates, less what its peers hold; a cell
  // without marks has every value its peers allow.
  g.board.cells[0][1].hints = 0;
  g.board.cells[0][1].setHint(3);
  g.board.cells[0][1].setHint(9);  // r1c1 holds 9
  e = solver::explainNext(g);
  ASSERT_EQ(e.kind, ExplainKind::Step);
  EXPECT_EQ(e.position.cand[1], 1u << 3);
  EXPECT_EQ(e.position.cand[2], (1u << 2) | (1u << 4) | (1u << 7));
}

TEST(Explain, FollowingTheExplanationsSolvesAndEachStepIsSound) {
  core::Game g = gameOf(kPuzzle);
  int steps = 0;
  bool removedAny = false;
  for (; steps < 200; ++steps) {
    const solver::Explanation e = solver::explainNext(g);
    if (e.kind == ExplainKind::Solved) break;
    ASSERT_EQ(e.kind, ExplainKind::Step) << e.sentence;
    for (const solver::StepCandidate& p : e.step.placed) EXPECT_EQ(kSolution[p.cell] - '0', p.digit);
    for (const solver::StepCandidate& p : e.step.removed) EXPECT_NE(kSolution[p.cell] - '0', p.digit);
    const core::Board before = g.board;
    core::applyMove(g.board, solver::moveOf(e));
    // Every step changes what the player sees: a value, or marks.
    EXPECT_FALSE(before == (g.board)) << e.sentence;
    for (const solver::StepCandidate& p : e.step.removed) {
      removedAny = true;
      const core::Cell& cell = g.board.cells[p.cell / 9][p.cell % 9];
      if (cell.value == 0) {
        EXPECT_FALSE(cell.hasHint(p.digit));
      }
    }
  }
  EXPECT_TRUE(removedAny);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(g.board.cells[i / 9][i % 9].value, kSolution[i] - '0');
}

TEST(Explain, SeveralSolutionsGetNoUniquenessStepAndEndWithAnOffer) {
  // The rated puzzle without three givens has several solutions.
  std::string puzzle = kPuzzle;
  for (int i : {0, 4, 8}) puzzle[static_cast<std::size_t>(i)] = '.';
  core::Grid values;
  board(puzzle).values(values);
  ASSERT_EQ(core::countFast(values).solutions, 2);
  // The remembered solution is the one an offer takes its value from; a typed-in puzzle
  // remembers none, and the offer says its value comes from a solution the search found.
  for (const bool remembered : {true, false}) {
    SCOPED_TRACE(remembered ? "remembered" : "typed in");
    core::Game g = gameOf(puzzle);
    if (remembered) {
      for (int i = 0; i < 81; ++i) g.solution[i / 9][i % 9] = static_cast<signed char>(kSolution[i] - '0');
      g.hasSolution = 1;
    }
    bool offered = false;
    for (int steps = 0; steps < 200 && !offered; ++steps) {
      const solver::Explanation e = solver::explainNext(g);
      ASSERT_NE(e.kind, ExplainKind::Mistake) << e.sentence;
      if (e.kind == ExplainKind::Solved) break;
      if (e.kind == ExplainKind::Offer) {
        offered = true;
        EXPECT_NE(e.sentence.find("more than one solution"), std::string::npos) << e.sentence;
        EXPECT_NE(e.sentence.find(remembered ? ", from the remembered solution." : ", from a solution found by search."),
                  std::string::npos)
            << e.sentence;
        ASSERT_EQ(e.step.placed.size(), 1u);
        if (remembered) {
          EXPECT_EQ(e.step.placed[0].digit, kSolution[e.step.placed[0].cell] - '0');
        }
      } else {
        EXPECT_FALSE(solver::techniqueInfo(e.step.technique).needsUnique) << e.sentence;
      }
      core::applyMove(g.board, solver::moveOf(e));
    }
    EXPECT_TRUE(offered);
  }
}

TEST(Explain, TheGradeOfThePuzzleComesFromItsGivens) {
  EXPECT_EQ(solver::puzzleGradeText(board(kPuzzle)), "Puzzle grade: Hard (3.2), hardest step: X-Wing.");
  // The player's values do not change the grade.
  EXPECT_EQ(solver::puzzleGradeText(board(kPuzzle, std::string(1, '.') + "3")),
            "Puzzle grade: Hard (3.2), hardest step: X-Wing.");
  EXPECT_EQ(solver::puzzleGradeText(board(std::string(81, '.'))),
            "Puzzle grade: none, the puzzle has more than one solution.");
  EXPECT_EQ(solver::puzzleGradeText(board("11" + std::string(79, '.'))),
            "Puzzle grade: none, the puzzle has no solution.");
}

TEST(Explain, TheGradeIsAValueWordedByOneRenderer) {
  using Kind = solver::GivensGrade::Kind;
  const solver::GivensGrade rated = solver::puzzleGrade(board(kPuzzle));
  EXPECT_EQ(rated.kind, Kind::Graded);
  EXPECT_EQ(rated.grade.tier, solver::Tier::Hard);
  EXPECT_EQ(rated.grade.score, 32);
  EXPECT_EQ(rated.grade.hardest, solver::Technique::XWing);
  // A full board needs no step; a grading asked to stop says nothing.
  const solver::GivensGrade full = solver::puzzleGrade(board(kSolution));
  EXPECT_EQ(full.kind, Kind::Graded);
  EXPECT_EQ(full.grade.hardest, solver::Technique::Count);
  const std::atomic<bool> stop{true};
  EXPECT_EQ(solver::puzzleGrade(board(kPuzzle), &stop).kind, Kind::Stopped);

  auto value = [](Kind kind, solver::Tier tier, int score, solver::Technique hardest, bool solved) {
    solver::GivensGrade g;
    g.kind = kind;
    g.grade.tier = tier;
    g.grade.score = score;
    g.grade.hardest = hardest;
    g.grade.solved = solved;
    return g;
  };
  using solver::Technique;
  using solver::Tier;
  const struct {
    solver::GivensGrade grade;
    const char* text;
  } cases[] = {
      {rated, "Puzzle grade: Hard (3.2), hardest step: X-Wing."},
      {full, "Puzzle grade: Easy."},
      {value(Kind::Graded, Tier::Extreme, 107, Technique::NestedForcingChain, true),
       "Puzzle grade: Extreme (10.7), hardest step: Nested Forcing Chain."},
      {value(Kind::Graded, Tier::Beyond, solver::kStuckScore, Technique::Count, false),
       "Puzzle grade: Beyond Impossible: the techniques cannot finish it."},
      {value(Kind::NoSolution, Tier::Easy, 0, Technique::Count, false),
       "Puzzle grade: none, the puzzle has no solution."},
      {value(Kind::SeveralSolutions, Tier::Easy, 0, Technique::Count, false),
       "Puzzle grade: none, the puzzle has more than one solution."},
      {value(Kind::Stopped, Tier::Hard, 32, Technique::XWing, true), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(solver::gradeText(c.grade), c.text);
}

}  // namespace
