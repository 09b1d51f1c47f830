// The game's rules on the plain model, without a window: hints, unique hints and their
// promotion, the check, spoiling, restarting, the solution, promoting and degrading, and the
// proposed value. The colours the window paints from what they return: window/test_paint.
#include <gtest/gtest.h>

#include "core/Rules.h"

#include <cstdint>
#include <vector>
#include "support/Boards.h"

using namespace testboards;

TEST(RulesHints, HintsAreTheValuesMissingFromRowColumnAndBox) {
  core::Board b = board("12345678." + empties(72));
  b.cells[0][0].setHint(5);  // a filled cell keeps its hints as they are
  core::fillHints(b);
  EXPECT_EQ(hints(b.cells[0][8]), "9");
  EXPECT_EQ(hints(b.cells[1][0]), "456789");  // box 0 holds 1, 2, 3
  EXPECT_EQ(hints(b.cells[8][8]), "123456789");
  EXPECT_EQ(hints(b.cells[0][0]), "5");

  // A removed hint comes back; a board without values gives every cell all nine.
  b.cells[8][8].removeHint(1);
  core::fillHints(b);
  EXPECT_EQ(hints(b.cells[8][8]), "123456789");
  core::Board empty = board(empties(81));
  core::fillHints(empty);
  for (const auto& line : empty.cells)
    for (const core::Cell& cell : line) EXPECT_EQ(hints(cell), "123456789");
}

TEST(RulesHints, OneCellFilledCellsAndPeers) {
  core::Board b = board("12345678." + empties(72));
  core::hintCell(b, 0, 8);
  EXPECT_EQ(hints(b.cells[0][8]), "9");
  EXPECT_EQ(hints(b.cells[1][8]), "");  // only the one cell
  b.cells[0][0].setHint(7);
  core::hintCell(b, 0, 0);  // a filled cell is left alone: no marks drawn over a value
  EXPECT_EQ(hints(b.cells[0][0]), "7");

  // A placed value leaves the hints of its twenty peers, filled ones included, and of no
  // other cell; an empty cell changes nothing.
  core::Board all = board(empties(81));
  core::fillHints(all);
  all.cells[4][4].setValue(5);
  all.cells[4][0].setValue(3);
  all.cells[4][0].setHint(5);
  core::removeFromPeers(all, 4, 4);
  core::removeFromPeers(all, 0, 0);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (r == 4 && c == 4) continue;
      const bool peer = r == 4 || c == 4 || (r / 3 == 1 && c / 3 == 1);
      EXPECT_EQ(all.cells[r][c].hasHint(5), !peer) << r << "," << c;
      EXPECT_TRUE(all.cells[r][c].hasHint(1) || (r == 4 && c == 0)) << r << "," << c;
    }
}

TEST(RulesHints, RemovingThemLeavesTheValues) {
  core::Board b = board("3.......8" + empties(63) + "3.......8");
  b.cells[4][5].setHint(2);
  core::removeHints(b);
  EXPECT_EQ(hints(b.cells[4][5]), "");
  EXPECT_EQ(values(b), "3.......8" + empties(63) + "3.......8");
}

TEST(RulesUniqueHints, EachKindOfUniqueHintAndTheOrderOfMarks) {
  core::Board b = board(empties(81));
  auto pencil = [&b](int r, int c, const char* digits) {
    for (const char* d = digits; *d; ++d) b.cells[r][c].setHint(*d - '0');
  };
  pencil(4, 4, "7");   // the only hint of a cell
  pencil(2, 1, "45");  // the only cell of row 2 (and column 1) with hint 4
  pencil(2, 6, "5");   // 5 is shared in row 2, but the cell has no other hint
  for (int r : {6, 7})
    for (int c : {6, 7}) pencil(r, c, "18");  // a 2 x 2 block sharing 1 and 8: nothing stands out
  pencil(0, 0, "23");  // row 0 singles out 2, column 0 then 3: the column's mark wins
  pencil(0, 5, "3");
  // Hint 6 of (7, 0) is shared in row 7 and in column 0 but alone in box 6, where 9 is
  // shared: only the box survey finds it.
  pencil(7, 0, "69");
  pencil(7, 1, "9");
  pencil(8, 0, "9");
  pencil(8, 1, "9");
  pencil(7, 4, "69");
  pencil(3, 0, "6");
  b.cells[1][8].setValue(6);  // a filled cell is never surveyed, whatever its hints
  b.cells[1][8].setHint(9);
  int marks[9][9];
  signed char single[81];
  core::findUniqueHints(b, marks, single);

  const struct {
    int r, c, mark;
  } expect[] = {{4, 4, 7}, {2, 1, 4}, {2, 6, 5}, {6, 6, 0}, {7, 7, 0}, {0, 0, 3}, {0, 5, 3},
                {7, 0, 6}, {7, 4, 9}, {3, 0, 6}, {7, 1, 9}, {1, 8, 0}, {8, 8, 0}};
  for (const auto& e : expect) {
    SCOPED_TRACE(std::to_string(e.r) + "," + std::to_string(e.c));
    EXPECT_EQ(marks[e.r][e.c], e.mark);
  }
  int marked = 0;
  for (const auto& line : marks)
    for (int m : line) marked += m != 0;
  EXPECT_EQ(marked, 11);
  EXPECT_EQ(single[4 * 9 + 4], 7);
  EXPECT_EQ(single[2 * 9 + 1], -1);

  // Without hints nothing is marked.
  b.forEach([](core::Cell& cell, int, int) { cell.hints = 0; });
  core::findUniqueHints(b, marks, single);
  for (const auto& line : marks)
    for (int m : line) EXPECT_EQ(m, 0);
}

TEST(RulesUniqueHints, PromotionPlacesEveryMarkInOnePass) {
  for (bool autoHints : {false, true}) {
    SCOPED_TRACE(autoHints);
    core::Board b = board(empties(81));
    core::fillHints(b);
    int marks[9][9] = {};
    marks[0][0] = 3;
    marks[8][8] = 5;
    b.cells[8][8].setValue(2);  // a filled cell with a mark takes the mark as its value
    marks[4][4] = 6;
    b.cells[4][4].setValue(2);  // a given keeps its value
    b.cells[4][4].given = true;
    core::promoteUniqueHints(b, marks, autoHints);
    EXPECT_EQ(b.cells[0][0].value, 3);
    EXPECT_EQ(b.cells[8][8].value, 5);
    EXPECT_EQ(b.cells[4][4].value, 2);
    // With auto hints the promoted values leave their peers' hints.
    EXPECT_EQ(b.cells[0][5].hasHint(3), !autoHints);
    EXPECT_EQ(b.cells[8][0].hasHint(5), !autoHints);
    EXPECT_TRUE(b.cells[0][5].hasHint(4));
    EXPECT_TRUE(b.cells[4][0].hasHint(6));
  }
}

TEST(RulesCheck, TheCellsInConflictAndTheSolvedBoard) {
  const std::string solution = kSolution;
  std::string wrong = solution;
  std::swap(wrong[0], wrong[1]);  // two user cells swapped: both conflict in their columns
  std::string incomplete = wrong;
  incomplete[80] = '.';
  // Givens 7 at (0, 0), (0, 1) and (4, 0) clash with each other, but no user cell clashes.
  std::string givensClash = solution;
  givensClash[0] = '7';
  const std::string clashPuzzle = "77" + empties(34) + "7" + empties(44);
  // A given 5 at (0, 0), repeated by the player in its row, box and column.
  std::string repeatsGiven = empties(81);
  for (int cell : {8, 20, 72}) repeatsGiven[cell] = '5';
  const struct {
    const char* name;
    std::string puzzle, values;
    bool complete, solved;
    std::vector<std::uint8_t> conflicts;
  } cases[] = {
      {"full and right", solution.substr(0, 9) + empties(72), solution, true, true, {}},
      {"another valid grid", empties(81), relabelled(solution), true, true, {}},
      {"one empty cell", empties(81), solution.substr(0, 80) + ".", false, false, {}},
      {"conflict, not full", empties(81), incomplete, false, false, {0, 1, 36, 64}},
      {"full and wrong", empties(81), wrong, true, false, {0, 1, 36, 64}},
      // A puzzle that breaks a rule is never solved: its clashing givens are in conflict.
      {"clashing givens, full", clashPuzzle, givensClash, true, false, {0, 1, 36}},
      {"clashing givens, not full", "11" + empties(79), empties(79) + "5.", false, false, {0, 1}},
      // The player's value is the mistake, not the given it repeats: only it is in conflict.
      {"user values repeat a given", "5" + empties(80), repeatsGiven, false, false, {8, 20, 72}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Board b = board(c.puzzle, c.values);
    // Solved is a fact of the values.
    EXPECT_EQ(core::isSolved(b), c.solved);
    const core::CheckResult check = core::checkBoard(b);
    EXPECT_EQ(check.solved, c.solved);
    EXPECT_EQ(check.complete, c.complete);
    EXPECT_EQ(check.conflicts, c.conflicts);
  }
}

TEST(RulesSolution, ShowSpoilAndRestart) {
  const std::string puzzle = std::string(kSolution).substr(0, 27) + empties(54);
  core::Game g = game(puzzle, kSolution, empties(27) + "5");
  g.board.cells[5][5].setHint(4);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(core::solutionRow(g, r), kSolution[9 * r + 8] - '0');
  EXPECT_EQ(values(g.board), kSolution);
  EXPECT_EQ(hints(g.board.cells[5][5]), "");

  // Restart empties the user cells in board order, reporting each that held a value.
  g.board.cells[8][8].setHint(2);
  g.board.cells[6][0].setValue(0);
  std::string cleared;
  core::restart(g.board, [&](int r, int c, int v) {
    EXPECT_EQ(g.board.cells[r][c].value, 0);
    cleared += static_cast<char>('0' + v);
  });
  EXPECT_EQ(values(g.board), puzzle);
  EXPECT_EQ(cleared, std::string(kSolution).substr(27, 27) + std::string(kSolution).substr(55));
  EXPECT_EQ(hints(g.board.cells[8][8]), "");
  EXPECT_EQ(g.solution[8][8], kSolution[80] - '0');

  // Spoiling fills an empty cell with its solution value, one draw per spoil.
  core::Rng rng(5);
  core::Game one = game(empties(81), kSolution, std::string(kSolution).substr(0, 40) + "." +
                                                     std::string(kSolution).substr(41));
  int row = -1, col = -1;
  EXPECT_EQ(core::spoil(one, rng, row, col), core::SpoilResult::Spoiled);
  EXPECT_EQ(row * 9 + col, 40);
  EXPECT_EQ(one.board.cells[4][4].value, kSolution[40] - '0');
  EXPECT_EQ(core::spoil(one, rng, row, col), core::SpoilResult::NoEmptyCell);
  core::Game none = game(empties(81), "", "");
  EXPECT_EQ(core::spoil(none, rng, row, col), core::SpoilResult::NoSolution);
  EXPECT_EQ(values(none.board), empties(81));
  // A wrong value is never corrected: only empty cells are spoiled.
  core::Game wrongOne = game(empties(81), kSolution, relabelled(kSolution).substr(0, 80) + ".");
  EXPECT_EQ(core::spoil(wrongOne, rng, row, col), core::SpoilResult::Spoiled);
  EXPECT_EQ(values(wrongOne.board), relabelled(kSolution).substr(0, 80) + kSolution[80]);
}

TEST(RulesEditing, PromoteDegradeAndTheProposedValue) {
  core::Board b = board("9" + empties(80), ".5");
  EXPECT_FALSE(core::promoteCell(b, 0, 2));  // empty
  EXPECT_FALSE(core::promoteCell(b, 0, 0));  // a given already
  EXPECT_TRUE(core::promoteCell(b, 0, 1));
  EXPECT_TRUE(b.cells[0][1].given);
  EXPECT_EQ(b.cells[0][1].value, 5);
  EXPECT_EQ(b.countGivens(), 2);

  EXPECT_FALSE(core::degradeCell(b, 0, 2, true));  // a user cell
  EXPECT_TRUE(core::degradeCell(b, 0, 0, false));
  EXPECT_EQ(hints(b.cells[0][0]), "");
  EXPECT_TRUE(core::degradeCell(b, 0, 1, true));  // fresh hints with auto hints
  EXPECT_FALSE(b.cells[0][1].given);
  EXPECT_EQ(b.cells[0][1].value, 0);
  EXPECT_EQ(hints(b.cells[0][1]), "123456789");

  // Row, column and box hold 1, 2 and 4: 3; all nine: 1. A multiple click steps 9 to 1.
  core::Board p = board("1.......2" + empties(9) + "..4" + empties(63));
  EXPECT_EQ(core::nextValue(p, 0, 1), 3);
  EXPECT_EQ(core::clickStep(p, 0, 1), 3);
  EXPECT_EQ(core::clickStep(p, 0, 0), 2);
  EXPECT_EQ(core::clickStep(board("9"), 0, 0), 1);
  EXPECT_EQ(core::nextValue(board(std::string(kSolution).substr(0, 80) + "."), 8, 8), 9);
  EXPECT_EQ(core::nextValue(board(kSolution), 4, 4), 1);
}
