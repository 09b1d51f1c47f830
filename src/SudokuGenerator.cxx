// New puzzles: a random solution grid, then the givens revealed pass by pass with a tone for
// every row visited. With sound on, every tone lets the toolkit repaint, so the givens show
// up one by one.
#include "Sudoku.h"

#include "SudokuCell.h"
#include "SudokuSound.h"
#include "core/Generator.h"

void Sudoku::new_game(long seed) {
  BusyScope busy(this);
  rng_.srand(seed);
  core::fillSolution(grid_values_, rng_);

  for (auto& line : grid_cells_) {
    for (SudokuCell* cell : line) {
      cell->valueSet(0);
      cell->readonlySet(false);
      cell->color(FL_LIGHT3);
      cell->resetHints();
    }
  }
  if (hassound_) redraw();

  if (difficulty_ == 4) {
    userdif_ = read_userdifIni();
    updateUserDifStrings();
  }
  bool given[9][9];
  core::revealGivens(grid_values_, given, core::givensForLevel(difficulty_, userdif_), rng_,
                     [this](int row, int value, int col) {
                       if (col >= 0) {
                         SudokuCell* cell = grid_cells_[row][col];
                         cell->valueSet(value);
                         cell->readonlySet(true);
                         cell->color(FL_GRAY);
                         if (hassound_) cell->redraw();
                       }
                       sound_->play(static_cast<char>(value + 64));
                     });

  if (autohints_) hints();

  // Recount, so that a title naming the number of givens names those of this puzzle.
  puzzlecells_ = calcDifficulty();
  updateUserDifStrings();
  set_title();
}
