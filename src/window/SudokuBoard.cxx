// The board's operations: what a cell asks for, checking, showing the solution, undo and
// redo, behind the hint, check, solution, spoil and restart commands of the command table.
// The session carries them out on the model and its colours; here they are animated row by
// row (or cell by cell) with a tone for each, and their messages shown.
#include "window/Sudoku.h"

#include "core/Rules.h"
#include "window/Dialogs.h"
#include "window/SudokuCell.h"
#include "window/SudokuSound.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

// ---- the cells ----

void Sudoku::cell_callback(Fl_Widget* w, void*) {
  SudokuCell* cell = static_cast<SudokuCell*>(w);
  Sudoku* game = gameOf(w);
  game->applyCellRequest(cell->row(), cell->col(), cell->request());
  // A key the focused cell takes never reaches the window's own handling: what it changed
  // reaches the disk from here.
  game->storeSoon();
}

void Sudoku::applyCellRequest(int row, int col, const CellRequest& request) {
  if (request.kind == CellRequest::kNone) return;
  if (request.kind == CellRequest::kFocus) {
    setFocusCell(row, col);
    return;
  }
  // Whatever the player does to a cell takes an explanation away first.
  dismissExplanation();
  // Nothing changes the board while an animation runs.
  if (refuseWhileBusy()) return;
  if (request.kind == CellRequest::kClick || request.kind == CellRequest::kMultiClick) {
    setFocusCell(row, col);
    // Only a shown window has a keyboard focus to give.
    if (shown()) Fl::focus(grid_cells_[row][col]);
  }
  switch (session_.applyCellRequest(row, col, request)) {
    case GameSession::Outcome::Refused:
      ui::beep(FL_BEEP_ERROR);
      return;
    case GameSession::Outcome::Solved:
      animateSolved();
      break;
    default:
      break;
  }
  // A cleared cell changes only itself.
  if (request.kind == CellRequest::kClear)
    grid_cells_[row][col]->redraw();
  else
    redraw();
}

void Sudoku::followUp(const GameSession::FollowUp& f) {
  if (session_.followUp(f)) animateSolved();
}

void Sudoku::animateSolved() {
  BusyScope busy(this);
  for (int r = 0; r < 9; ++r) {
    const int value = session_.solvedRow(r);
    if (session_.settings.hassound)
      for (SudokuCell* cell : grid_cells_[r]) cell->redraw();
    sound_->play(static_cast<char>(value + 64));
  }
}

// ---- hints ----

void Sudoku::testcell(SudokuCell* cell, int* table, int pos) {
  const int index = cell->row() * 9 + cell->col();
  const core::Cell& model = session_.model.board.cells[cell->row()][cell->col()];
  signed char single = session_.singles()[index];
  core::surveyCell(model.value, model.hints, table, pos, single);
}

// ---- check, solution, spoil, restart ----

void Sudoku::check_game(bool explicit_check) {
  if (session_.check(explicit_check)) animateSolved();
}

void Sudoku::showSolution_game() {
  if (!session_.model.hasSolution) {
    ui::message(
        "NO Solution Exists!\nDue to imported game.\nFind a solution using \"Calculate number of "
        "solutions\"\n");
    return;
  }
  BusyScope busy(this);
  if (session_.settings.hassound) redraw();
  for (int r = 0; r < 9; ++r) {
    const int value = session_.solutionRow(r);
    if (session_.settings.hassound)
      for (SudokuCell* cell : grid_cells_[r])
        if (!cell->readonlyGet()) cell->redraw();
    sound_->play(static_cast<char>(value + 64));
  }
}

void Sudoku::helpme() {
  switch (session_.spoil(rng_)) {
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

void Sudoku::restart() {
  BusyScope busy(this);
  cleanBackgrounds();
  core::restart(session_.model.board, [this](int row, int col, int noted) {
    grid_cells_[row][col]->redraw();
    sound_->play(static_cast<char>(noted + 64));
  });
  GameSession::FollowUp f;
  f.hints = GameSession::FollowUp::Hints::WholeBoard;
  f.unique = f.promote = f.check = true;
  followUp(f);
}

// ---- undo and redo ----

bool Sudoku::undo() { return historyStep(&GameSession::undo); }

bool Sudoku::redo() { return historyStep(&GameSession::redo); }

bool Sudoku::historyStep(bool (GameSession::*step)()) {
  if (refuseWhileBusy()) return false;
  const int level = session_.level;
  if (!(session_.*step)()) return false;
  // A promotion or degradation undone brings back the level it changed, with its menu mark
  // and title, and the count of givens the title shows.
  if (session_.level != level) {
    prefs_.set("difficulty", session_.level);
    if (!session_.model.imported) menuItem(levelCommand(session_.level))->setonly();
  }
  recountGivens();
  check_game(false);
  redraw();
  return true;
}
