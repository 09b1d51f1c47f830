// Playing a game in the window: generating, hints, unique hints, checking, showing the
// solution, spoiling a cell and restarting.
#include "window/GameFixture.h"

#include "core/Board.h"

using testgame::GameTest;

namespace {
// The grid that the check, spoil and restart tests load, 81 digits row by row. Cell (r, c) is at
// index 9 * r + c, so index 40 is (4, 4), a 2, and index 80 is (8, 8), a 9. It breaks no rule,
// which the tests of a solved board rest on.
const std::string kSolution =
    "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
// Another valid grid (digits relabelled), so it differs from kSolution in every cell.
std::string relabelled() {
  // Each digit moves up by one and 9 wraps round: '8' gives '1' + 8 % 9 = '9', and '9' gives '1' +
  // 9 % 9 = '1'. No two digits become the same one, so the grid still obeys the rules.
  std::string s = kSolution;
  for (char& ch : s) ch = static_cast<char>('1' + (ch - '1' + 1) % 9);
  return s;
}
// Dots stand for empty cells. The counts are chosen so that a board comes to 81 characters, as in
// 9 + 72 or 9 + 63 + 9.
std::string empties(int n) { return std::string(static_cast<size_t>(n), '.'); }
}  // namespace

class Generate : public GameTest {};

// Levels 0 to 3 have a fixed count of givens; level 4 takes its count from sudoku.ini and falls
// back to 28 without the file.
TEST_F(Generate, EveryLevelGivesItsCountOfGivensFromTheRememberedSolution) {
  const struct {
    int level;
    const char* ini;
    int givens;
  } cases[] = {{0, nullptr, 50}, {1, nullptr, 40}, {2, nullptr, 30}, {3, nullptr, 20},
               {4, nullptr, 28}, {4, "[user]\nDifficulty=35\n", 35}, {4, "[user]\nDifficulty=80\n", 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // A file written by an earlier case would otherwise still set the count for the next one. File
    // and level are both in place before rebuild(), so the new window starts from them.
    std::remove("sudoku.ini");
    if (c.ini) writeIni(c.ini);
    Sudoku::prefs_.set("difficulty", c.level);
    rebuild();
    game->new_game(1234);
    settle();
    EXPECT_EQ(givens(), c.givens);
    // The solution is read cell by cell and checked as a grid of its own; the loop below then ties
    // the givens to it.
    core::Grid solution;
    for (int r = 0; r < 9; ++r)
      for (int col = 0; col < 9; ++col) solution[r][col] = game->solutionAt(r, col);
    EXPECT_TRUE(core::obeysRules(solution));
    for (int r = 0; r < 9; ++r) {
      for (int col = 0; col < 9; ++col) {
        SudokuCell* cl = cell(r, col);
        EXPECT_NE(solution[r][col], 0);
        if (cl->readonlyGet()) {
          EXPECT_EQ(cl->valueGet(), solution[r][col]);
          EXPECT_EQ(cl->color(), FL_GRAY);
        } else {
          EXPECT_EQ(cl->valueGet(), 0);
          EXPECT_EQ(cl->color(), FL_LIGHT3);
        }
      }
    }
    if (c.level == 4) {
      EXPECT_EQ(game->userdif(), c.givens);
    }
    // One tone per row visited, so at least one per given.
    EXPECT_GE(static_cast<int>(takeTones().size()), c.givens);
  }
}

TEST_F(Generate, SameSeedSamePuzzleAndNothingLeftFromTheGameBefore) {
  game->new_game(99);
  settle();
  const std::string first = values();
  // Marks planted in the game before: seed 99 comes round again two games later, and its board
  // must show neither of them.
  cell(0, 0)->hintsSet(3);
  cell(0, 0)->uniquehintSet(3);
  game->new_game(100);
  settle();
  // Without this, a generator that ignored its seed would pass the comparison below as well.
  EXPECT_NE(values(), first);
  game->new_game(99);
  settle();
  EXPECT_EQ(values(), first);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(cell(r, c)->uniquehintGet(), 0);
      for (int v = 1; v <= 9; ++v) EXPECT_EQ(cell(r, c)->hintsGet(v), 0);
    }
  }
}

TEST_F(Generate, SoundOffPlaysNothingAndAutoHintsFillsTheHints) {
  Sudoku::prefs_.set("hassound", 0);
  Sudoku::prefs_.set("autohints", 1);
  rebuild();
  game->new_game(7);
  settle();
  EXPECT_TRUE(audio.events.empty());
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (cell(r, c)->valueGet() == 0) {
        // hintsGet(v) gives v itself where the hint is set and 0 where it is not. The solution's
        // value clashes with no given, so it has to be among the hints of its empty cell.
        EXPECT_NE(cell(r, c)->hintsGet(game->solutionAt(r, c)), 0);
      }
    }
  }
}

class Hints : public GameTest {};

TEST_F(Hints, HintsAreTheValuesMissingFromRowColumnAndBox) {
  loadBoard("12345678." + empties(72));
  game->hints();
  for (int v = 1; v <= 9; ++v) EXPECT_EQ(cell(0, 8)->hintsGet(v), v == 9 ? 9 : 0) << v;
  // An empty board row below still has every value but those of its column and box.
  EXPECT_EQ(cell(1, 0)->hintsGet(1), 0);
  // The 4 stands in (0, 3), outside the row, column and box of (1, 0), so it stays possible there,
  // while the 1 in (0, 0) shares both column and box.
  EXPECT_EQ(cell(1, 0)->hintsGet(4), 4);
  EXPECT_EQ(cell(8, 8)->hintsGet(1), 1);
  // A filled cell keeps its hints as they are; removed hints come back.
  cell(0, 0)->hintsSet(5);
  cell(8, 8)->hintsRemove(1);
  game->hints();
  EXPECT_EQ(cell(0, 0)->hintsGet(5), 5);
  EXPECT_EQ(cell(8, 8)->hintsGet(1), 1);
}

// On an empty board hints() gives each cell all nine values, so a 5 missing afterwards shows what
// the update removed.
TEST_F(Hints, UpdateFromThisCellClearsTheValueFromItsTwentyPeersOnly) {
  loadBoard(empties(81));
  game->hints();
  cell(4, 4)->valueSet(5);
  game->updatehintsfromthis(4, 4);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      // Row 4 and column 4 give eight peers each and the middle box four more that lie on neither,
      // 20 in all. The cell itself is skipped: nothing is claimed about its own hint.
      const bool peer = r == 4 || c == 4 || (r / 3 == 1 && c / 3 == 1);
      if (r == 4 && c == 4) continue;
      EXPECT_EQ(cell(r, c)->hintsGet(5), peer ? 0 : 5) << r << "," << c;
    }
  }
}

// The callbacks are called directly with the menu bar, the widget a menu pick would pass them. The
// steps build on each other: the focus cell, hints and values set by one are what the next works
// on.
TEST_F(Hints, FunctionsMenuCommandsActOnTheBoardAndTheFocusCell) {
  loadBoard("3.......8" + empties(72), kSolution);
  Sudoku::hintthis_cb(game->menubar(), nullptr);  // no focus cell yet: nothing happens
  EXPECT_EQ(cell(0, 1)->hintsGet(1), 0);
  game->setFocusCell(0, 1);
  Sudoku::hintthis_cb(game->menubar(), nullptr);
  EXPECT_EQ(cell(0, 1)->hintsGet(1), 1);
  EXPECT_EQ(cell(0, 2)->hintsGet(1), 0);
  Sudoku::hints_cb(game->menubar(), nullptr);
  EXPECT_EQ(cell(0, 2)->hintsGet(3), 0);
  EXPECT_EQ(cell(0, 2)->hintsGet(1), 1);
  cell(0, 1)->valueSet(1);
  Sudoku::updatehintsfromthis_cb(game->menubar(), nullptr);
  EXPECT_EQ(cell(0, 2)->hintsGet(1), 0);
  Sudoku::showthisvalue_cb(game->menubar(), nullptr);
  EXPECT_EQ(cell(0, 1)->color(), FL_MAGENTA);
  Sudoku::removebckgrnds_cb(game->menubar(), nullptr);
  EXPECT_EQ(cell(0, 1)->color(), FL_LIGHT3);

  // Unique hints, then their promotion with the setting on, then the quiet check.
  for (int v = 1; v <= 9; ++v) cell(4, 4)->hintsRemove(v);
  // The board holds only 3, 8 and 1, all in row 0 and none in column 4, so (4, 4) had nine hints.
  // With 6 as the only one left it is a unique hint.
  cell(4, 4)->hintsSet(6);
  Sudoku::showuniquehints_cb(game->menubar(), nullptr);
  settle();
  EXPECT_EQ(cell(4, 4)->color(), FL_CYAN);
  EXPECT_EQ(cell(4, 4)->uniquehintGet(), 6);
  Sudoku::promoteunique_cb(game->menubar(), nullptr);
  settle();
  EXPECT_EQ(cell(4, 4)->valueGet(), 6);
  EXPECT_EQ(cell(4, 4)->color(), FL_LIGHT3);
  Sudoku::removehints_cb(game->menubar(), nullptr);
  // 2 was possible in (0, 2), whose row holds only 3, 1 and 8, so hints_cb had set it and its
  // absence is the work of this command.
  EXPECT_EQ(cell(0, 2)->hintsGet(2), 0);
}

TEST_F(Hints, ShowThisValueRemoveHintsAndCleanBackgrounds) {
  loadBoard("3.......8" + empties(63) + "3.......8", "", "");
  game->showthisvalue(0, 0);
  EXPECT_EQ(cell(0, 0)->color(), FL_MAGENTA);
  EXPECT_EQ(cell(8, 0)->color(), FL_MAGENTA);
  EXPECT_EQ(countColour(FL_MAGENTA), 2);
  game->showthisvalue(8, 8);  // the highlight moves to the 8s
  // A given goes back to gray, not to the light colour of an editable cell.
  EXPECT_EQ(cell(0, 0)->color(), FL_GRAY);
  EXPECT_EQ(cell(0, 8)->color(), FL_MAGENTA);
  game->showthisvalue(4, 4);  // an empty cell changes nothing
  EXPECT_EQ(countColour(FL_MAGENTA), 2);

  cell(4, 4)->hintsSet(2);
  cell(4, 4)->uniquehintSet(2);
  // Gives cleanBackgrounds() a third coloured cell without a search for unique hints. It drops the
  // unique hint along with the colour but leaves the ordinary hint; removehints() below takes
  // both.
  shade(4, 4, Shade::Unique);
  game->cleanBackgrounds();
  EXPECT_EQ(countColour(FL_MAGENTA) + countColour(FL_CYAN), 0);
  EXPECT_EQ(cell(4, 4)->hintsGet(2), 2);
  EXPECT_EQ(cell(4, 4)->uniquehintGet(), 0);
  cell(4, 4)->uniquehintSet(2);
  game->removehints();
  EXPECT_EQ(cell(4, 4)->hintsGet(2), 0);
  EXPECT_EQ(cell(4, 4)->uniquehintGet(), 0);
  EXPECT_EQ(cell(0, 0)->valueGet(), 3);
}

class Check : public GameTest {};

TEST_F(Check, AFullBoardThatObeysTheRulesIsSolvedWhateverTheSolution) {
  loadBoard(kSolution.substr(0, 9) + empties(72), kSolution);
  for (int i = 9; i < 81; ++i) cell(i / 9, i % 9)->valueSet(kSolution[i] - '0');
  // One empty cell keeps the board from being solved: no green, and no tone either, since the
  // tones compared below are just the nine of the second check.
  cell(8, 8)->valueSet(0);
  game->check_game(false);
  settle();
  EXPECT_EQ(countColour(FL_GREEN), 0);
  cell(8, 8)->valueSet(9);
  game->check_game(false);
  settle();
  EXPECT_EQ(countColour(FL_GREEN), 81);
  // Nine tones, one per row, the value of the row's last cell.
  std::vector<int> last;
  // The last column of kSolution read downwards: 2, 7, 1, 5, 8, 3, 4, 6, 9.
  for (int r = 0; r < 9; ++r) last.push_back(kSolution[9 * r + 8] - '0');
  EXPECT_EQ(takeTones(), last);

  // A relabelled grid obeys the rules too, though it matches no cell of the solution.
  loadBoard(empties(81), kSolution, relabelled());
  // No check_game() call comes before this: loading a full, correct board is enough to turn it
  // green.
  EXPECT_EQ(countColour(FL_GREEN), 81);
}

TEST_F(Check, ConflictsAreColouredOnlyOnAFullBoardOrWhenAsked) {
  // Row 0 starts with 9 and 7. Both are emptied and later put back swapped, so the row and its
  // first box still hold different values, but column 0 gets a second 7, at (4, 0), and column 1 a
  // second 9, at (7, 1).
  std::string values = kSolution;
  values[0] = '.';
  values[1] = '.';
  loadBoard(empties(81), kSolution, values);
  cell(0, 0)->valueSet(7);  // conflicts with 7 at (0, 2)... and in column 0
  game->check_game(false);
  settle();
  EXPECT_EQ(countColour(FL_YELLOW), 0);  // not full yet
  game->check_game(true);
  settle();
  EXPECT_EQ(cell(0, 0)->color(), FL_YELLOW);
  EXPECT_EQ(countColour(FL_GREEN), 0);
  // Takes away the yellow of the check that was asked for, so what is yellow below comes from the
  // check of the full board alone.
  game->cleanBackgrounds();
  cell(0, 1)->valueSet(9);  // full now, and wrong
  game->check_game(false);
  settle();
  core::Grid g;
  game->readValues(g);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c)
      EXPECT_EQ(cell(r, c)->color(), core::conflicts(g, r, c) ? FL_YELLOW : FL_LIGHT3) << r << c;
  }
  // Keeps the loop above from passing on a board where nothing conflicts and nothing is coloured.
  EXPECT_GT(countColour(FL_YELLOW), 1);
  EXPECT_TRUE(takeTones().empty());
}

class SpoilAndRestart : public GameTest {};

TEST_F(SpoilAndRestart, SpoilFillsAnEmptyCellWithItsSolution) {
  std::string values = kSolution;
  // Index 40 is (4, 4). As the only empty cell it is the one helpme() has to fill, and the second
  // call finds none left.
  values[40] = '.';
  loadBoard(empties(81), kSolution, values);
  game->helpme();
  EXPECT_EQ(cell(4, 4)->valueGet(), kSolution[40] - '0');
  EXPECT_EQ(cell(4, 4)->color(), FL_GREEN);
  EXPECT_EQ(countColour(FL_GREEN), 1);  // no check runs
  EXPECT_TRUE(answers.messages.empty());
  game->helpme();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0],
            "No cell to help with found, all cells filled in.\nUse \"Check Game\" to find out the "
            "result of your work.\n");
}

TEST_F(SpoilAndRestart, WithoutARememberedSolutionSpoilAndShowOnlyTellThePlayer) {
  Sudoku::prefs_.set("hassolution", 0);
  // No solution is passed, in line with the preference. The board keeps empty cells, so the
  // message has to be the one about the missing solution and not the one about a full board.
  loadBoard(kSolution.substr(0, 40) + empties(41));
  const std::string before = values();
  game->helpme();
  game->showSolution_game();
  settle();
  EXPECT_EQ(values(), before);
  ASSERT_EQ(answers.messages.size(), 2u);
  EXPECT_EQ(answers.messages[0],
            "Helpme not possible because no solution is available.\nUse \"Calculate number of "
            "solutions\" for imported puzzles to create a solution.\n");
  EXPECT_EQ(answers.messages[1],
            "NO Solution Exists!\nDue to imported game.\nFind a solution using \"Calculate number "
            "of solutions\"\n");
}

TEST_F(SpoilAndRestart, ShowSolutionThenRestart) {
  const std::string puzzle = kSolution.substr(0, 27) + empties(54);
  loadBoard(puzzle, kSolution);
  cell(5, 5)->hintsSet(4);
  game->showSolution_game();
  settle();
  EXPECT_EQ(values(), kSolution);
  EXPECT_EQ(cell(5, 5)->hintsGet(4), 0);
  // Only the 54 cells that were filled in take this colour; the 27 givens do not.
  EXPECT_EQ(countColour(FL_DARK_YELLOW), 54);
  EXPECT_EQ(takeTones().size(), 9u);

  cell(8, 8)->hintsSet(2);
  // Takes out the 54 values just shown and the hint, and leaves the givens. The solution itself
  // stays remembered, as the check on (8, 8) after the tones shows.
  Sudoku::restart_cb(game.get(), nullptr);
  settle();
  EXPECT_EQ(values(), puzzle.substr(0, 27) + empties(54));
  EXPECT_EQ(countColour(FL_GRAY), 27);
  EXPECT_EQ(countColour(FL_LIGHT3), 54);
  EXPECT_EQ(cell(8, 8)->hintsGet(2), 0);
  // One tone per value cleared, in board order.
  std::vector<int> cleared;
  for (int i = 27; i < 81; ++i) cleared.push_back(kSolution[i] - '0');
  EXPECT_EQ(takeTones(), cleared);
  EXPECT_EQ(game->solutionAt(8, 8), kSolution[80] - '0');

  // With auto hints on, the emptied cells get their hints afresh.
  Sudoku::prefs_.set("autohints", 1);
  rebuild();
  loadBoard(puzzle, kSolution);
  // The solution has 9 here, not 5. After the restart 9 must be a hint of the cell: the givens are
  // the top three rows of the solution, so none of them rules it out.
  cell(8, 8)->valueSet(5);
  Sudoku::restart_cb(game.get(), nullptr);
  settle();
  EXPECT_EQ(cell(8, 8)->valueGet(), 0);
  EXPECT_EQ(cell(8, 8)->hintsGet(kSolution[80] - '0'), kSolution[80] - '0');
}
