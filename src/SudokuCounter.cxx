// The solution counter, promoting and degrading cells, and the focus-cell services the
// cell widget uses.
#include "Sudoku.h"

#include "SudokuCell.h"

void Sudoku::NumberOfSolutions_cb(Fl_Widget*, void*) {}
void Sudoku::numberOfSolutions() {}
void Sudoku::solveGrid(int, int*) {}
int Sudoku::checkGrid() { return 0; }
void Sudoku::printGrid() {}
void Sudoku::printGridcell(int, int) {}
void Sudoku::printHints(int*) {}
void Sudoku::toPuzzleCell() {}
void Sudoku::toUserCell() {}
void Sudoku::ToPuzzleCell_cb(Fl_Widget*, void*) {}
void Sudoku::ToUserCell_cb(Fl_Widget*, void*) {}

void Sudoku::setFocusCell(int row, int col) {
  focus_row_ = row;
  focus_col_ = col;
}

// Proposes the lowest digit not found in the cell's row, column or box. The cell's own value
// counts as used: with 1, 2 and 4 around it, an empty cell gets 3, and a cell holding 3 gets 5.
int Sudoku::next_value(int row, int col) {
  core::Grid values;
  readValues(values);
  const unsigned used = core::peerValueMask(values, row, col);
  for (int v = 1; v <= 9; ++v)
    if (!(used & (1u << v))) return v;
  // All nine digits are taken, so 1 is returned although it conflicts.
  return 1;
}
