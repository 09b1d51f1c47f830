// Pencil-mark hints: the menu commands and the window's names for the rules of core/Rules
// (hints, removing a placed value from its peers, unique hints and their promotion, the
// background highlights). None of these redraws; the callbacks redraw the window.
#include "window/Sudoku.h"

#include "window/SudokuCell.h"
#include "core/Hints.h"
#include "core/Rules.h"

void Sudoku::hints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->hints();
  game->redraw();
}

void Sudoku::hintthis_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  if (game->hasFocusCell()) game->hintthiscell(game->focus_row_, game->focus_col_);
  game->redraw();
}

void Sudoku::updatehintsfromthis_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  if (game->hasFocusCell()) game->updatehintsfromthis(game->focus_row_, game->focus_col_);
  game->redraw();
}

void Sudoku::showuniquehints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->showuniquehints();
  if (game->getpromoteunique()) game->promoteuniquehints();
  game->check_game(false);
  game->redraw();
}

void Sudoku::promoteunique_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->promoteuniquehints();
  game->check_game(false);
  game->redraw();
}

void Sudoku::removehints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->removehints();
  game->redraw();
}

void Sudoku::showthisvalue_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  if (game->hasFocusCell()) game->showthisvalue(game->focus_row_, game->focus_col_);
  game->redraw();
}

void Sudoku::removebckgrnds_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  MoveScope move(game);
  game->cleanBackgrounds();
  game->redraw();
}

void Sudoku::hints() { core::fillHints(model_.board); }

void Sudoku::hintthiscell(int row, int col) { core::hintCell(model_.board, row, col); }

void Sudoku::updatehintsfromthis(int row, int col) { core::removeFromPeers(model_.board, row, col); }

void Sudoku::removehints() { core::removeHints(model_.board); }

void Sudoku::cleanBackgrounds() { core::cleanBackgrounds(model_.board); }

void Sudoku::showthisvalue(int row, int col) { core::showThisValue(model_.board, row, col); }

// What the survey does with one cell: kept under the window's name; the search itself
// surveys the model's cells directly.
void Sudoku::testcell(SudokuCell* cell, int* table, int pos) {
  const int index = cell->row() * 9 + cell->col();
  const core::Cell& model = model_.board.cells[cell->row()][cell->col()];
  core::surveyCell(model.value, model.hints, table, pos, uniquehints_[index]);
}

void Sudoku::showuniquehints() { core::showUniqueHints(model_.board, uniquehints_); }

void Sudoku::promoteuniquehints() { core::promoteUniqueHints(model_.board, autohints_ != 0); }
