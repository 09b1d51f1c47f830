// The board's layout at any window size: square cells, the board centred under the menu bar,
// the natural layout at the natural size.
#include "window/GameFixture.h"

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
