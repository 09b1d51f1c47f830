// The board's operations: what a cell asks for, the hint functions, checking, showing the
// solution, spoiling a cell, restarting, undo and redo, behind the commands of the command
// table. Each is one operation of the session; here its outcome is shown (showOutcome):
// redrawn, animated on the clock, told.
#include "window/Sudoku.h"

#include "core/Rules.h"
#include "window/Dialogs.h"
#include "window/SudokuCell.h"
#include "window/SudokuSound.h"
#include "window/Text.h"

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
  // A key a cell takes while the game is paused goes on with the game, and does nothing else.
  if (paused_ && request.kind != CellRequest::kFocus) {
    resumeGame();
    return;
  }
  if (request.kind == CellRequest::kFocus) {
    setFocusCell(row, col);
    return;
  }
  // Whatever the player does to a cell takes an explanation away first.
  dismissExplanation();
  // Nothing changes the board while busy.
  if (refuseWhileBusy()) return;
  if (request.kind == CellRequest::kClick || request.kind == CellRequest::kMultiClick) {
    setFocusCell(row, col);
    // Only a shown window has a keyboard focus to give.
    if (shown()) Fl::focus(grid_cells_[row][col]);
  }
  const Outcome o = session_.applyCellRequest(row, col, request);
  if (o.refused) {
    ui::beep(FL_BEEP_ERROR);
    return;
  }
  // A cleared cell changes only itself.
  if (request.kind == CellRequest::kClear)
    grid_cells_[row][col]->redraw();
  else
    redraw();
  animate();
}

void Sudoku::tell(const Outcome& o) {
  if (o.notice == Outcome::Notice::Nothing) return;
  // The player reads the message over the board it is about: drawn first.
  if (shown()) Fl::flush();
  switch (o.notice) {
    case Outcome::Notice::Nothing:
      break;
    case Outcome::Notice::ImportTooShort:
      ui::message("%s", text::importTooShort());
      break;
    case Outcome::Notice::ImportTooLong:
      ui::message("%s", text::importTooLong());
      break;
    case Outcome::Notice::GivensClash:
      ui::message("%s", core::fillTemplate(text::givensClash(), {{"cell1", text::cell(o.clash.row1, o.clash.col1)},
                                                                {"cell2", text::cell(o.clash.row2, o.clash.col2)},
                                                                {"digit", o.clash.value}})
                            .c_str());
      break;
    case Outcome::Notice::NoSolution:
      ui::message("%s", text::noSolution());
      break;
    case Outcome::Notice::SpoilNoSolution:
      ui::message("%s", text::spoilNoSolution());
      break;
    case Outcome::Notice::SpoilNoEmptyCell:
      ui::message("%s", text::spoilNoEmptyCell());
      break;
  }
}

// ---- hints ----

void Sudoku::hints() { showOutcome(session_.hints()); }
void Sudoku::removehints() { showOutcome(session_.removeHintsCommand()); }
void Sudoku::hintthiscell(int row, int col) { showOutcome(session_.hintThisCell(row, col)); }
void Sudoku::updatehintsfromthis(int row, int col) { showOutcome(session_.updateHintsFromThis(row, col)); }
void Sudoku::showthisvalue(int row, int col) { showOutcome(session_.showThisValueCommand(row, col)); }
void Sudoku::cleanBackgrounds() { showOutcome(session_.cleanBackgroundsCommand()); }
void Sudoku::showuniquehints() { showOutcome(session_.showUniqueHintsAndFollow()); }
void Sudoku::promoteuniquehints() { showOutcome(session_.promoteUniqueAndFollow()); }

void Sudoku::testcell(SudokuCell* cell, int* table, int pos) {
  const int index = cell->row() * 9 + cell->col();
  const core::Cell& model = session_.model.board.cells[cell->row()][cell->col()];
  signed char single = session_.singles()[index];
  core::surveyCell(model.value, model.hints, table, pos, single);
}

// ---- check, solution, spoil, restart ----

void Sudoku::checkGameCommand() { showOutcome(session_.checkGame()); }

void Sudoku::check_game(bool explicit_check) { showOutcome(session_.checkBoard(explicit_check)); }

void Sudoku::showSolution_game() { showOutcome(session_.showSolution()); }

void Sudoku::helpme() { showOutcome(session_.helpMe()); }

void Sudoku::restart() { showOutcome(session_.restart()); }

// ---- undo and redo ----

bool Sudoku::undo() {
  if (refuseWhileBusy()) return false;
  const Outcome o = session_.undoMove();
  showOutcome(o);
  return o.moved;
}

bool Sudoku::redo() {
  if (refuseWhileBusy()) return false;
  const Outcome o = session_.redoMove();
  showOutcome(o);
  return o.moved;
}
