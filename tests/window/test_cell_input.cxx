// The cell's keyboard handling inside the game window: what each key does to a user cell and
// to a given, which keys are left to the menu, and the follow-ups it runs. (Clicks need a
// display; the end-to-end tests click.)
#include "window/GameFixture.h"

#include <FL/Fl.H>
#include <FL/Enumerations.H>

using testgame::GameTest;

namespace {
const std::string kSolution =
    "976814532182653947435972681364798215719325468528146793653289174291437856847561329";

int key(SudokuCell* cell, int keysym, int state = 0) {
  Fl::e_keysym = keysym;
  Fl::e_state = state;
  return static_cast<Fl_Widget*>(cell)->handle(FL_KEYBOARD);
}

}  // namespace

class CellInput : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Row 0 empty except the given 9 at (0, 0); the rest of the grid filled with givens.
    loadBoard("9........" + kSolution.substr(9), kSolution);
  }
};

TEST_F(CellInput, KeysOnAUserCell) {
  const struct {
    int keysym, state;
    int consumed, value;
    int hint;  // the hint expected set afterwards, 0 for none
  } cases[] = {
      {'5', 0, 1, 5, 0},
      {FL_KP + '7', 0, 1, 7, 0},         // keypad digits count as digits
      {'5', FL_ALT, 1, 5, 0},            // Alt is not looked at
      {'5', FL_SHIFT, 1, 0, 5},          // Shift toggles a hint
      {'6', FL_CAPS_LOCK, 1, 0, 6},      // and so does Caps Lock
      {'5', FL_CTRL, 0, 0, 0},           // left to the menu's Ctrl shortcuts
      {'1', FL_CTRL, 0, 0, 0},
      {'v', 0, 0, 0, 0},                 // letters reach the menu
      {' ', 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keysym);
    SudokuCell* cl = cell(0, 4);
    cl->valueSet(0);
    EXPECT_EQ(key(cl, c.keysym, c.state), c.consumed);
    EXPECT_EQ(cl->valueGet(), c.value);
    for (int v = 1; v <= 9; ++v) EXPECT_EQ(cl->hintsGet(v), v == c.hint ? v : 0);
  }
}

TEST_F(CellInput, HintsToggleOnAFilledCellAndClearingClearsBoth) {
  SudokuCell* cl = cell(0, 4);
  key(cl, '4');
  key(cl, '3', FL_SHIFT);
  EXPECT_EQ(cl->valueGet(), 4);
  EXPECT_EQ(cl->hintsGet(3), 3);
  key(cl, '3', FL_SHIFT);
  EXPECT_EQ(cl->hintsGet(3), 0);
  for (int clearKey : {int{'0'}, FL_KP + '0', FL_BackSpace, FL_Delete}) {
    key(cl, '4');
    key(cl, '2', FL_SHIFT);
    EXPECT_EQ(key(cl, clearKey, clearKey == FL_Delete ? FL_SHIFT : 0), 1);
    EXPECT_EQ(cl->valueGet(), 0);
    EXPECT_EQ(cl->hintsGet(2), 0);
  }
}

TEST_F(CellInput, AGivenRefusesEveryChangeFromTheKeyboard) {
  SudokuCell* given = cell(0, 0);
  for (int k : {int{'5'}, int{'0'}, FL_BackSpace, FL_Delete}) {
    for (int state : {0, FL_SHIFT}) {
      EXPECT_EQ(key(given, k, state), 1);
    }
  }
  EXPECT_EQ(answers.beeps, 8);
  EXPECT_EQ(given->valueGet(), 9);
  for (int v = 1; v <= 9; ++v) EXPECT_EQ(given->hintsGet(v), 0);
}

TEST_F(CellInput, FollowUpsRunWithTheirSettings) {
  Sudoku::prefs_.set("autohints", 1);
  rebuild();
  loadBoard("9........" + kSolution.substr(9), kSolution);
  game->hints();
  EXPECT_EQ(cell(0, 8)->hintsGet(2), 2);
  key(cell(0, 4), '2');  // removes 2 from the hints of its row, column and box
  EXPECT_EQ(cell(0, 8)->hintsGet(2), 0);
  key(cell(0, 4), FL_BackSpace);  // and clearing recomputes the cell's own hints
  EXPECT_EQ(cell(0, 4)->hintsGet(1), 1);
  EXPECT_EQ(cell(0, 4)->hintsGet(9), 0);
}
