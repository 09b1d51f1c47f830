// The cell's accessors: what the game's operations rely on.
#include "window/SudokuCell.h"

#include <gtest/gtest.h>

TEST(Cell, NewCellIsEmptyUserCell) {
  SudokuCell cell(0, 0, 50, 50);
  EXPECT_EQ(cell.valueGet(), 0);
  EXPECT_FALSE(cell.readonlyGet());
  EXPECT_EQ(cell.uniquehintGet(), 0);
  for (int v = 1; v <= 9; ++v) EXPECT_EQ(cell.hintsGet(v), 0);
}

// Setting a value wipes all nine hints, but the unique hint lasts until resetHints, which in turn
// leaves the value alone.
TEST(Cell, ValueClearsHintsButKeepsUniqueHint) {
  SudokuCell cell(0, 0, 50, 50);
  cell.hintsSet(1);
  cell.hintsSet(5);
  cell.uniquehintSet(5);
  cell.valueSet(5);
  for (int v = 1; v <= 9; ++v) EXPECT_EQ(cell.hintsGet(v), 0) << v;
  EXPECT_EQ(cell.uniquehintGet(), 5);
  cell.resetHints();
  EXPECT_EQ(cell.uniquehintGet(), 0);
  EXPECT_EQ(cell.valueGet(), 5);
}

TEST(Cell, HintsAreIndependentOfValue) {
  SudokuCell cell(0, 0, 50, 50);
  cell.valueSet(4);
  // The hint has to come after the value: valueSet clears hints, so the other order would leave
  // hintsGet(3) at 0.
  cell.hintsSet(3);
  EXPECT_EQ(cell.valueGet(), 4);
  EXPECT_EQ(cell.hintsGet(3), 3);
  EXPECT_EQ(cell.hintsGetChar(3), '3');
  EXPECT_EQ(cell.hintsGetChar(7), '.');
  cell.hintsRemove(3);
  EXPECT_EQ(cell.hintsGet(3), 0);
  EXPECT_EQ(cell.hintsGetChar(3), '.');
}

TEST(Cell, PrintCellLine) {
  SudokuCell cell(0, 0, 50, 50);
  cell.init(3, 7);
  // Value first here too, or the 2 would be missing from the printed line.
  cell.valueSet(6);
  cell.hintsSet(2);
  cell.readonlySet(true);
  testing::internal::CaptureStdout();
  cell.printCell();
  // After the position and the value 6 come nine hint slots, 0 where unset, so hint 2 fills the
  // second; the closing 1 is the read-only flag.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "gridCell (3,7):6:0, 2, 0, 0, 0, 0, 0, 0, 0, : 1\n");
}
