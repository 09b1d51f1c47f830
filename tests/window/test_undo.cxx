// Undo and redo: the plain history against a reference that keeps every state whole, and
// every kind of move in the window undone and redone exactly.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include <functional>
#include <random>

#include "window/SudokuSound.h"
#include "core/History.h"
#include "core/Rules.h"
#include "support/Boards.h"

using testgame::GameTest;
using namespace testboards;

TEST(History, LongRandomSequenceMatchesWholeSnapshots) {
  std::mt19937 random(2026);
  core::Board board = testboards::board("9.....5.." + empties(72));
  core::History history;
  // The reference: every state the player can step through, and where the board is.
  std::vector<core::Board> states{board};
  size_t at = 0;

  for (int step = 0; step < 5000; ++step) {
    const int op = static_cast<int>(random() % 10);
    if (op < 2) {
      const bool done = history.undo(board);
      EXPECT_EQ(done, at > 0);
      if (at > 0) --at;
    } else if (op < 4) {
      const bool done = history.redo(board);
      EXPECT_EQ(done, at + 1 < states.size());
      if (at + 1 < states.size()) ++at;
    } else {
      const core::Board before = board;
      const int r = static_cast<int>(random() % 9), c = static_cast<int>(random() % 9);
      const int v = static_cast<int>(random() % 10);
      switch (op) {
        case 4: if (!board.cells[r][c].given) board.cells[r][c].setValue(v); break;
        case 5: if (v) board.cells[r][c].setHint(v); break;
        case 6: core::fillHints(board); break;
        case 7: {
          int marks[9][9];
          signed char single[81];
          core::findUniqueHints(board, marks, single);
          if (v < 5) core::promoteUniqueHints(board, marks, v < 2);
          break;
        }
        case 8: core::checkBoard(board); break;  // finds, changes nothing: no move
        default: core::removeHints(board); break;
      }
      history.record(before, board);
      if (before == (board)) {
        states[at] = board;
      } else {
        states.resize(at + 1);
        states.push_back(board);
        ++at;
      }
    }
    ASSERT_EQ(board, states[at]) << "step " << step;
    ASSERT_EQ(history.canUndo(), at > 0);
    ASSERT_EQ(history.canRedo(), at + 1 < states.size());
  }
}

TEST(History, OldestMovesGoPastTheLimit) {
  core::History history;
  core::Board board;
  for (size_t i = 0; i < core::History::kLimit + 5; ++i) {
    const core::Board before = board;
    board.cells[0][0].setValue(static_cast<int>(i % 9) + 1);
    board.cells[0][1].setValue(static_cast<int>(i / 9 % 9) + 1);
    board.cells[0][2].setValue(static_cast<int>(i / 81 % 9) + 1);
    history.record(before, board);
  }
  size_t undone = 0;
  while (history.undo(board)) ++undone;
  EXPECT_EQ(undone, core::History::kLimit);
}

class Undo : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    rebuild();
    startBoard();
  }
  // 27 givens, a player's 4 at (3, 0), a hint 2 at (8, 8); a new history.
  void startBoard() {
    loadBoard(std::string(kSolution).substr(0, 27) + empties(54), kSolution, empties(27) + "4");
    cell(8, 8)->hintsSet(2);
    game->setFocusCell(3, 0);
  }
  int key(int row, int col, int keysym, int state = 0) {
    Fl::e_keysym = keysym;
    Fl::e_state = state;
    return static_cast<Fl_Widget*>(cell(row, col))->handle(FL_KEYBOARD);
  }
};

TEST_F(Undo, EveryKindOfMoveIsOneStepBackAndForth) {
  const struct {
    const char* name;
    std::function<void()> move;
  } moves[] = {
      {"typed value", [this] { key(4, 4, '7'); }},
      {"cleared value", [this] { key(3, 0, FL_BackSpace); }},
      {"hint toggled", [this] { key(4, 4, '3', FL_SHIFT); }},
      {"multiple-click step",
       [this] {
         CellRequest r;
         r.kind = CellRequest::kMultiClick;
         game->applyCellRequest(3, 0, r);
         settle();
       }},
      {"Hints", [this] { Sudoku::hints_cb(game.get(), nullptr); }},
      {"Promote unique to values",
       [this] {
         cell(4, 4)->hintsSet(6);  // a cell's only hint
         game->showuniquehints();
         Sudoku::promoteunique_cb(game.get(), nullptr);
         settle();
       }},
      {"spoil a cell", [this] { Sudoku::helpme_cb(game.get(), nullptr); }},
      {"Restart Game", [this] { Sudoku::restart_cb(game.get(), nullptr); }},
      {"Show solution", [this] { Sudoku::showSolution_cb(game.get(), nullptr); }},
      {"promote a cell", [this] { Sudoku::ToPuzzleCell_cb(game->menubar(), nullptr); }},
      {"degrade a cell",
       [this] {
         game->setFocusCell(0, 0);
         Sudoku::ToUserCell_cb(game->menubar(), nullptr);
         settle();
       }},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    startBoard();
    const int givens = game->puzzlecells();
    m.move();
    const core::Board after = game->model().board;
    ASSERT_TRUE(game->undo());
    const core::Board before = game->model().board;
    EXPECT_FALSE(before == (after));
    EXPECT_EQ(game->puzzlecells(), givens);
    ASSERT_TRUE(game->redo());
    EXPECT_TRUE(game->model().board == (after));
    ASSERT_TRUE(game->undo());
    EXPECT_EQ(game->model().board, before);
    EXPECT_FALSE(game->redo() && game->redo());  // one step only
    game->undo();
    EXPECT_FALSE(game->undo());  // the move was the only one
  }
}

TEST_F(Undo, UndoRestoresMarksExactlyThenChecksQuietly) {
  game->hints();
  cell(6, 6)->resetHints();
  cell(6, 6)->hintsSet(5);  // a cell's only hint
  game->showuniquehints();
  const core::Board marked = game->model().board;
  ASSERT_EQ(cell(6, 6)->uniquehintGet(), 5);
  // A value changes the board the marks were found on: they go, and nothing is left for the
  // promotion to place.
  key(4, 4, kSolution[40]);
  EXPECT_EQ(cell(6, 6)->uniquehintGet(), 0);
  EXPECT_EQ(cell(6, 6)->color(), FL_LIGHT3);
  Sudoku::promoteunique_cb(game.get(), nullptr);
  settle();
  EXPECT_EQ(cell(6, 6)->valueGet(), 0);
  // The undo brings back the board and its marks, colours included.
  ASSERT_TRUE(game->undo());
  EXPECT_EQ(game->model().board, marked);
  EXPECT_EQ(cell(6, 6)->uniquehintGet(), 5);
  EXPECT_EQ(cell(6, 6)->color(), FL_CYAN);

  // Undoing into a full board that obeys the rules turns it green: the quiet check runs.
  Sudoku::showSolution_cb(game.get(), nullptr);
  settle();
  key(8, 8, FL_Delete);
  ASSERT_TRUE(game->undo());
  EXPECT_EQ(countColour(FL_GREEN), 81);
}

TEST_F(Undo, ANewPuzzleOrARestoredGameStartsANewHistory) {
  key(4, 4, '7');
  game->new_game(3);
  settle();
  EXPECT_FALSE(game->undo());
  for (int i = 0; i < 81; ++i)
    if (!cell(i / 9, i % 9)->readonlyGet()) {
      key(i / 9, i % 9, '7');
      break;
    }
  game->save_pref_game();
  game->load_pref_game();
  settle();
  EXPECT_FALSE(game->undo());
}

TEST_F(Undo, KeysAndRefusalDuringAnAnimation) {
  key(4, 4, '7');
  // Ctrl+z and Ctrl+y reach the window once no widget takes them.
  Fl::e_keysym = 'z';
  Fl::e_state = FL_CTRL;
  EXPECT_EQ(game->handle(FL_SHORTCUT), 1);
  EXPECT_EQ(cell(4, 4)->valueGet(), 0);
  Fl::e_keysym = 'y';
  EXPECT_EQ(game->handle(FL_SHORTCUT), 1);
  EXPECT_EQ(cell(4, 4)->valueGet(), 7);
  Fl::e_keysym = 'z';
  EXPECT_EQ(game->handle(FL_SHORTCUT), 1);
  Fl::e_state = FL_CTRL | FL_SHIFT;
  EXPECT_EQ(game->handle(FL_SHORTCUT), 1);
  EXPECT_EQ(cell(4, 4)->valueGet(), 7);
  // Escape no longer ends the game.
  Fl::e_keysym = FL_Escape;
  Fl::e_state = 0;
  EXPECT_EQ(game->handle(FL_SHORTCUT), 1);

  // During a restart's tones an undo is refused like any other command.
  Sudoku::prefs_.set("hassound", 1);
  game->sound()->soundon(1);
  int refused = -1;
  auto tryUndo = [](void* data) {
    auto* self = static_cast<std::pair<Sudoku*, int*>*>(data);
    if (*self->second < 0) *self->second = self->first->undo() ? 0 : 1;
  };
  std::pair<Sudoku*, int*> data{game.get(), &refused};
  Fl::add_check(tryUndo, &data);
  Sudoku::restart_cb(game.get(), nullptr);
  settle();
  Fl::remove_check(tryUndo, &data);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(answers.beeps, 1);
  EXPECT_EQ(cell(4, 4)->valueGet(), 0);
  EXPECT_TRUE(game->undo());  // the restart, once it has ended
  EXPECT_EQ(cell(4, 4)->valueGet(), 7);
}

TEST_F(Undo, SelectingACellAndTypingIntoItIsOneStep) {
  // With auto promote a click runs the unique search and may fill cells; the key typed into
  // the clicked cell then belongs to the same step, so one undo goes back to what the player
  // saw before selecting the cell.
  answers.inputs = {"6...5.918139.82.6...79..23.8425167..3.12.74869763..1.5.6..743.9...62587.7.58.9.4."};
  Sudoku::input_cb(game->menubar(), nullptr);
  settle();
  pick(Command::AutoPromoteUnique);
  auto click = [this](int r, int c) {
    CellRequest q;
    q.kind = CellRequest::kClick;
    game->applyCellRequest(r, c, q);
    settle();
  };
  click(0, 1);
  key(0, 1, '2');
  Sudoku::hints_cb(game->menubar(), nullptr);
  const core::Board hinted = game->model().board;
  click(0, 2);
  ASSERT_FALSE(game->model().board == (hinted));  // the click's promotion
  key(0, 2, '4');
  const core::Board typed = game->model().board;
  ASSERT_TRUE(game->undo());
  EXPECT_TRUE(game->model().board == (hinted));
  ASSERT_TRUE(game->redo());
  EXPECT_TRUE(game->model().board == (typed));

  // A click followed by something else stays a step of its own.
  ASSERT_TRUE(game->undo());
  click(0, 2);
  Sudoku::removehints_cb(game->menubar(), nullptr);
  ASSERT_TRUE(game->undo());
  EXPECT_FALSE(game->model().board == (hinted));
  ASSERT_TRUE(game->undo());
  EXPECT_TRUE(game->model().board == (hinted));
}

TEST_F(Undo, UndoOfAPromotionOrDegradationBringsBackTheLevel) {
  Sudoku::prefs_.set("difficulty", 0);
  rebuild();
  game->new_game(5);
  settle();
  ASSERT_STREQ(game->label(), "Sudoku - Easy");
  int given = 0;
  while (!cell(given / 9, given % 9)->readonlyGet()) ++given;
  game->setFocusCell(given / 9, given % 9);
  Sudoku::ToUserCell_cb(game->menubar(), nullptr);
  settle();
  ASSERT_EQ(game->difficulty(), 4);
  ASSERT_TRUE(marked(Command::LevelUser));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(game->undo());
    EXPECT_EQ(game->difficulty(), 0);
    EXPECT_STREQ(game->label(), "Sudoku - Easy");
    EXPECT_TRUE(marked(Command::LevelEasy));
    EXPECT_FALSE(marked(Command::LevelUser));
    EXPECT_EQ(stored("difficulty"), 0);
    ASSERT_TRUE(game->redo());
    EXPECT_EQ(game->difficulty(), 4);
    EXPECT_STREQ(game->label(), "Sudoku - User defined difficulty(49)");
    EXPECT_TRUE(marked(Command::LevelUser));
    EXPECT_EQ(stored("difficulty"), 4);
  }
  // Undone, a new puzzle is an Easy one again.
  ASSERT_TRUE(game->undo());
  answers.choices = {1};
  Sudoku::new_cb(game->menubar(), nullptr);
  settle();
  EXPECT_EQ(givens(), 50);
}
