// The board's layout at any window size: square cells, the board centred under the menu bar,
// the natural layout at the natural size.
#include "window/GameFixture.h"
#include "window/Scaling.h"

#include <FL/Fl.H>

using testgame::GameTest;

class Layout : public GameTest {};

TEST_F(Layout, CellsStaySquareAndTheBoardCentredAtAnySize) {
  const struct {
    int w, h;
  } sizes[] = {{480, 505}, {600, 630}, {3840, 2141}, {1280, 505}, {480, 1400}, {997, 613}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    game->resize(0, 0, s.w, s.h);
    const int side = std::min(s.w, s.h - 25);
    SudokuCell* first = cell(0, 0);
    SudokuCell* last = cell(8, 8);
    // The board's margins (5 pixels at the natural size) are equal on both sides.
    const int left = first->x(), right = s.w - (last->x() + last->w());
    const int top = first->y() - 25, bottom = s.h - (last->y() + last->h());
    EXPECT_LE(std::abs(left - right), 1);
    EXPECT_LE(std::abs(top - bottom), 1);
    EXPECT_EQ(std::min(left + right, top + bottom), 2 * ((5 * side + 240) / 480));
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) EXPECT_LE(std::abs(cell(r, c)->w() - cell(r, c)->h()), 1);
    EXPECT_EQ(game->menubar()->w(), s.w);
  }
  // The natural size is the natural layout.
  game->resize(0, 0, 480, 505);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(cell(r, c)->x(), 5 + 50 * c + 10 * (c / 3));
      EXPECT_EQ(cell(r, c)->y(), 30 + 50 * r + 10 * (r / 3));
      EXPECT_EQ(cell(r, c)->w(), 50);
      EXPECT_EQ(cell(r, c)->h(), 50);
    }
}

// The window at twice the natural scale (a 192-dpi screen): everything the natural layout
// measures, doubled; a stored size below that is raised; the natural scale then gives the
// toolkit its own sizes back.
class ScaledLayout : public GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    ui::useScale(core::Scale());
  }
};

TEST_F(ScaledLayout, TwiceTheNaturalSizesAtScaleTwo) {
  ui::useScale(core::Scale(2));
  Sudoku::prefs_.set("x", 10);
  Sudoku::prefs_.set("y", 10);
  Sudoku::prefs_.set("width", 700);
  Sudoku::prefs_.set("height", 2000);
  rebuild();
  EXPECT_EQ(game->minWidth(), 960);
  EXPECT_EQ(game->minHeight(), 1010);
  // The stored width is raised to the smallest window, the stored height kept.
  EXPECT_EQ(game->w(), 960);
  EXPECT_EQ(game->h(), 2000);
  game->resize(0, 0, 960, 1010);
  EXPECT_EQ(game->menubar()->h(), 50);
  EXPECT_EQ(game->menubar()->textsize(), 28);
  EXPECT_EQ(FL_NORMAL_SIZE, 28);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
      EXPECT_EQ(cell(r, c)->x(), 2 * (5 + 50 * c + 10 * (c / 3)));
      EXPECT_EQ(cell(r, c)->y(), 2 * (30 + 50 * r + 10 * (r / 3)));
      EXPECT_EQ(cell(r, c)->w(), 100);
      EXPECT_EQ(cell(r, c)->h(), 100);
    }
  // The boxes' frame is drawn two pixels wide: not the toolkit's one-pixel border.
  Fl_Widget* box = cell(0, 0)->parent()->child(0);
  EXPECT_NE(box->box(), FL_BORDER_BOX);
  EXPECT_EQ(Fl::box_dx(box->box()), 2);

  ui::useScale(core::Scale());
  rebuild();
  EXPECT_EQ(FL_NORMAL_SIZE, 14);
  EXPECT_EQ(game->minWidth(), 480);
  EXPECT_EQ(game->menubar()->h(), 25);
  EXPECT_EQ(cell(0, 0)->parent()->child(0)->box(), FL_BORDER_BOX);
}

TEST_F(ScaledLayout, SquareCellsAndTheStripAtAQuarterScale) {
  ui::useScale(core::Scale(1.25));
  rebuild();
  EXPECT_EQ(game->w(), 600);
  EXPECT_EQ(game->h(), 631);
  EXPECT_EQ(game->menubar()->h(), 31);
  EXPECT_EQ(Explainer::height(), 120);
  for (const int w : {600, 997, 1400}) {
    game->resize(0, 0, w, 631 + (w - 600) / 3);
    const int side = std::min(game->w(), game->h() - 31);
    EXPECT_EQ(game->boardView()->w(), side);
    EXPECT_EQ(game->boardView()->y(), 31 + (game->h() - 31 - side) / 2);
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) EXPECT_LE(std::abs(cell(r, c)->w() - cell(r, c)->h()), 1);
  }
}
