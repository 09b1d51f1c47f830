// The player's moves: what a cell asks for, carried out on the model with the automatic
// follow-ups and the quiet check, and undo and redo of whole moves.
#include "window/Sudoku.h"

#include "window/SudokuCell.h"
#include "core/Rules.h"
#include "window/Dialogs.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

void Sudoku::cell_callback(Fl_Widget* w, void*) {
  SudokuCell* cell = static_cast<SudokuCell*>(w);
  Sudoku* game = gameOf(w);
  game->applyCellRequest(cell->row(), cell->col(), cell->request());
  // A key the focused cell takes never reaches the window's own handling: what it changed
  // reaches the disk from here.
  game->storeSoon();
}

void Sudoku::applyCellRequest(int row, int col, const CellRequest& request) {
  core::Cell& cell = model_.board.cells[row][col];
  SudokuCell* view = grid_cells_[row][col];
  if (request.kind == CellRequest::kNone) return;
  if (request.kind == CellRequest::kFocus) {
    setFocusCell(row, col);
    return;
  }
  // Whatever the player does to a cell takes an explanation away first.
  dismissExplanation();
  const bool fromKeyboard = request.kind != CellRequest::kClick && request.kind != CellRequest::kMultiClick;
  // The keyboard never changes a given; nothing changes the board while an animation runs.
  if ((fromKeyboard && cell.given) || busy()) {
    ui::beep(FL_BEEP_ERROR);
    return;
  }

  const bool typed = request.kind == CellRequest::kValue || request.kind == CellRequest::kHint ||
                     request.kind == CellRequest::kClear;
  MoveScope move(this, typed ? row * 9 + col : -1);
  bool updateHints = true;
  switch (request.kind) {
    case CellRequest::kMultiClick:
      // A multiple click steps a given's value too; it stays a given.
      cell.setValue(core::clickStep(model_.board, row, col));
      [[fallthrough]];
    case CellRequest::kClick:
      move.offerJoin(row * 9 + col);
      setFocusCell(row, col);
      // Only a shown window has a keyboard focus to give.
      if (shown()) Fl::focus(view);
      break;
    case CellRequest::kValue:
      cell.setValue(request.digit);
      break;
    case CellRequest::kHint:
      if (cell.hasHint(request.digit))
        cell.removeHint(request.digit);
      else
        cell.setHint(request.digit);
      // A pencil mark is no placed value: the peers keep their hints.
      updateHints = false;
      break;
    case CellRequest::kClear:
      // Clearing runs neither the unique-hint follow-ups nor the check.
      cell.setValue(0);
      if (autohints_) hintthiscell(row, col);
      view->redraw();
      return;
    default:
      return;
  }
  if (updateHints && autohints_) updatehintsfromthis(row, col);
  afterValuesChanged();
  redraw();
}

void Sudoku::afterValuesChanged() {
  if (autounique_) showuniquehints();
  if (promoteunique_) promoteuniquehints();
  check_game(false);
}

Sudoku::MoveScope::MoveScope(Sudoku* game, int cell)
    : game_(game), outermost_(game->moving_++ == 0) {
  if (!outermost_) return;
  before_ = game_->moveState();
  join_ = cell >= 0 && cell == game_->join_cell_;
  game_->join_cell_ = -1;
}

Sudoku::MoveScope::~MoveScope() {
  --game_->moving_;
  if (!outermost_) return;
  const bool recorded = game_->history_.record(before_, game_->moveState(), join_);
  if (recorded && offer_ >= 0) game_->join_cell_ = offer_;
}

bool Sudoku::undo() { return historyStep(&GameHistory::undo); }

bool Sudoku::redo() { return historyStep(&GameHistory::redo); }

bool Sudoku::historyStep(bool (GameHistory::*step)(core::MoveState&)) {
  if (refuseWhileBusy()) return false;
  join_cell_ = -1;
  core::MoveState state = moveState();
  if (!(history_.*step)(state)) return false;
  model_.board = state.board;
  // A promotion or degradation undone brings back the level it changed, with its menu mark
  // and title, and the count of givens the title shows.
  if (state.level != difficulty_) {
    difficulty_ = state.level;
    prefs_.set("difficulty", difficulty_);
    if (!model_.imported) items[kMenuFirstLevel + difficulty_].setonly();
  }
  recountGivens();
  check_game(false);
  redraw();
  return true;
}

namespace {
// Keys that are only held with another: pressing one alone is no key of its own.
bool modifierKey(int key) {
  return key == FL_Shift_L || key == FL_Shift_R || key == FL_Control_L || key == FL_Control_R ||
         key == FL_Alt_L || key == FL_Alt_R || key == FL_Meta_L || key == FL_Meta_R ||
         key == FL_Caps_Lock || key == FL_Num_Lock || key == FL_Scroll_Lock;
}

bool ctrlE() {
  const int state = Fl::event_state();
  return Fl::event_key() == 'e' && (state & FL_CTRL) && !(state & (FL_ALT | FL_META));
}
}  // namespace

int Sudoku::handle(int event) {
  const int used = dispatch(event);
  // Whatever the player did may have changed the game: it reaches the disk a moment later.
  // Asked for once the event is handled, so that a menu entry picked in the menu's own loop,
  // or a dialog answered, is in the write, however long it took.
  if (event == FL_PUSH || event == FL_KEYBOARD || event == FL_SHORTCUT || event == FL_PASTE)
    storeSoon();
  return used;
}

int Sudoku::dispatch(int event) {
  // Ctrl+E explains the next step, and again applies it. A click or any other key takes the
  // explanation away and then does what it always does; Escape does nothing more. (The keys
  // a cell takes reach the game through the cell's request, which dismisses too.)
  if (event == FL_KEYBOARD && ctrlE()) {
    if (explaining_)
      applyExplanation();
    else
      explainNext();
    return 1;
  }
  if (explaining_ && event == FL_PUSH) dismissExplanation();
  if (explaining_ && event == FL_KEYBOARD && !modifierKey(Fl::event_key())) {
    dismissExplanation();
    if (Fl::event_key() == FL_Escape) return 1;
  }
  const int used = Fl_Window::handle(event);
  if (used || event != FL_SHORTCUT) return used;
  const int key = Fl::event_key();
  // The toolkit would close the window on Escape; the game quits only when asked to.
  if (key == FL_Escape) return 1;
  const int state = Fl::event_state();
  if (!(state & FL_CTRL) || (state & FL_ALT)) return 0;
  if (key == 'z') {
    if (state & FL_SHIFT)
      redo();
    else
      undo();
    return 1;
  }
  if (key == 'y') {
    redo();
    return 1;
  }
  return 0;
}
