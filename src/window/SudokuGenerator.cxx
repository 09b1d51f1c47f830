// New puzzles: a random solution grid, then the givens revealed pass by pass with a tone for
// every row visited. With sound on, every tone lets the toolkit repaint, so the givens show
// up one by one.
#include "window/Sudoku.h"

#include "window/SudokuCell.h"
#include "window/SudokuSound.h"
#include "core/Generator.h"

#include <ctime>

long Sudoku::nextSeed() {
  long seed = static_cast<long>(std::time(nullptr));
  if (seed <= last_seed_) seed = last_seed_ + 1;
  last_seed_ = seed;
  return seed;
}

void Sudoku::clearForNewPuzzle() {
  history_.clear();
  model_.board.forEach([](core::Cell& cell, int, int) {
    cell.setValue(0);
    cell.given = false;
    cell.toBase();
    cell.resetHints();
  });
  if (hassound_) redraw();
}

// With graded puzzles on, a seed of 0 takes the level's prepared puzzle if there is one.
void Sudoku::new_game(long seed) {
  if (gradedSetting()) {
    solver::GradedPuzzle puzzle;
    long used = seed;
    if (obtainGraded(difficulty_, seed, puzzle, used)) {
      new_graded_game(used, puzzle);
      return;
    }
    // Cancelled: a game that is quitting starts nothing; else a puzzle as without the setting.
    if (closing_ || quit_pending_) return;
  }
  if (seed == 0) seed = nextSeed();
  BusyScope busy(this);
  rng_.srand(seed);
  core::fillSolution(model_.solution, rng_);
  clearForNewPuzzle();

  if (difficulty_ == 4) {
    userdif_ = read_userdifIni();
    updateUserDifStrings();
  }
  bool given[9][9];
  core::revealGivens(model_.solution, given, core::givensForLevel(difficulty_, userdif_), rng_,
                     [this](int row, int value, int col) {
                       if (col >= 0) {
                         core::Cell& cell = model_.board.cells[row][col];
                         cell.setValue(value);
                         cell.given = true;
                         cell.toBase();
                         if (hassound_) grid_cells_[row][col]->redraw();
                       }
                       sound_->play(static_cast<char>(value + 64));
                     });

  if (autohints_) hints();

  // Recount, so that a title naming the number of givens names those of this puzzle.
  recountGivens();
}
