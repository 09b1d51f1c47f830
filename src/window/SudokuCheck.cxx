// Checking the board, showing the remembered solution, spoiling a cell and restarting: the
// rules are core/Rules; here they are animated row by row (or cell by cell) with a tone for
// each, and their messages shown.
#include "window/Sudoku.h"

#include "window/SudokuCell.h"
#include "window/SudokuSound.h"
#include "core/Rules.h"
#include "window/Dialogs.h"

void Sudoku::check_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->cleanBackgrounds();
  game->check_game(true);
  game->redraw();
}

void Sudoku::showSolution_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->cleanBackgrounds();
  game->showSolution_game();
  game->redraw();
}

void Sudoku::helpme_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->helpme();
  game->redraw();
}

void Sudoku::check_game(bool explicit_check) {
  // A board with a coloured conflict is never solved, so no animation follows a colouring:
  // the callers' redraw shows it.
  if (!core::checkBoard(model_.board, explicit_check)) return;

  BusyScope busy(this);
  for (int r = 0; r < 9; ++r) {
    const int value = core::solvedRow(model_.board, r);
    if (hassound_)
      for (SudokuCell* cell : grid_cells_[r]) cell->redraw();
    sound_->play(static_cast<char>(value + 64));
  }
}

void Sudoku::showSolution_game() {
  if (!model_.hasSolution) {
    ui::message(
        "NO Solution Exists!\nDue to imported game.\nFind a solution using \"Calculate number of "
        "solutions\"\n");
    return;
  }
  BusyScope busy(this);
  if (hassound_) redraw();
  for (int r = 0; r < 9; ++r) {
    const int value = core::solutionRow(model_, r);
    if (hassound_)
      for (SudokuCell* cell : grid_cells_[r])
        if (!cell->readonlyGet()) cell->redraw();
    sound_->play(static_cast<char>(value + 64));
  }
}

void Sudoku::helpme() {
  int row = 0, col = 0;
  switch (core::spoil(model_, rng_, row, col)) {
    case core::SpoilResult::NoSolution:
      ui::message(
          "Helpme not possible because no solution is available.\nUse \"Calculate number of "
          "solutions\" for imported puzzles to create a solution.\n");
      break;
    case core::SpoilResult::NoEmptyCell:
      ui::message(
          "No cell to help with found, all cells filled in.\nUse \"Check Game\" to find out the "
          "result of your work.\n");
      break;
    case core::SpoilResult::Spoiled:
      break;
  }
}

void Sudoku::restart_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  {
    BusyScope busy(game);
    game->cleanBackgrounds();
    core::restart(game->model_.board, [game](int row, int col, int noted) {
      game->grid_cells_[row][col]->redraw();
      game->sound_->play(static_cast<char>(noted + 64));
    });
    if (game->getautohints()) game->hints();
    game->afterValuesChanged();
  }
  game->redraw();
}
