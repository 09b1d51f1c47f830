// Checking the board, showing the remembered solution, spoiling a cell and restarting.
// The solved state lives only in the cell colours: a board whose cells are all green.
#include "Sudoku.h"

#include "SudokuCell.h"
#include "SudokuSound.h"
#include "ui/Dialogs.h"


// Old highlights and unique-hint marks are dropped before the check, so the colours left
// afterwards come from this check alone.
void Sudoku::check_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->cleanBackgrounds();
  game->check_game(true);
  game->redraw();
}

void Sudoku::showSolution_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->cleanBackgrounds();
  game->showSolution_game();
  game->redraw();
}

void Sudoku::helpme_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->helpme();
  game->redraw();
}

void Sudoku::cell_callback(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  game->check_game(false);
  game->redraw();
}

// The board counts as solved when each cell the player may change is filled and breaks no rule;
// the remembered solution is not consulted. Without `explicit_check`, conflicts are coloured only
// on a full board: two 5s in a row with a cell still empty stay unmarked while playing, but turn
// yellow on request.
void Sudoku::check_game(bool explicit_check) {
  core::Grid values;
  readValues(values);
  bool complete = true;
  for (auto& line : values)
    for (int v : line)
      if (v == 0) complete = false;

  bool solved = true;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      SudokuCell* cell = grid_cells_[r][c];
      // Givens keep their colour; a clash between a given and a player's value shows on the
      // player's cell.
      if (cell->readonlyGet()) continue;
      if (values[r][c] == 0) {
        solved = false;
        continue;
      }
      if (core::conflicts(values, r, c)) {
        solved = false;
        if (explicit_check || complete) {
          cell->color(FL_YELLOW);
          cell->redraw();
        }
      } else if (explicit_check) {
        cell->color(FL_LIGHT3);
        cell->redraw();
      }
    }
  }
  if (!solved) return;

  // With sound on, play() runs Fl::check(), which can dispatch events in the middle of this loop,
  // so the busy scope has to cover all of it.
  BusyScope busy(this);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      grid_cells_[r][c]->color(FL_GREEN);
      // The repaint inside play() draws only widgets already marked for redraw, so this makes the
      // rows turn green one after another. With sound off, the caller's redraw shows them
      // together.
      if (hassound_) grid_cells_[r][c]->redraw();
    }
    // The row's last value picks the tone: 1 gives 'A' (65), 9 gives 'I' (73).
    sound_->play(static_cast<char>(grid_cells_[r][8]->valueGet() + 64));
  }
}

void Sudoku::showSolution_game() {
  if (!hassolution_) {
    ui::message(
        "NO Solution Exists!\nDue to imported game.\nFind a solution using \"Calculate number of "
        "solutions\"\n");
    return;
  }
  BusyScope busy(this);
  if (hassound_) redraw();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      SudokuCell* cell = grid_cells_[r][c];
      cell->valueSet(grid_values_[r][c]);
      if (!cell->readonlyGet()) {
        cell->color(FL_DARK_YELLOW);
        if (hassound_) cell->redraw();
      }
    }
    sound_->play(static_cast<char>(grid_cells_[r][8]->valueGet() + 64));
  }
}

// Fills one randomly picked empty cell from the remembered solution. Wrong values already on the
// board stay, and the filled cell does not become a given, so a restart empties it again.
void Sudoku::helpme() {
  if (!hassolution_) {
    ui::message(
        "Helpme not possible because no solution is available.\nUse \"Calculate number of "
        "solutions\" for imported puzzles to create a solution.\n");
    return;
  }
  struct Entry {
    int row, col, value;
  } empty[81];
  int count = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (grid_cells_[r][c]->valueGet() == 0) empty[count++] = {r, c, grid_values_[r][c]};
  if (count == 0) {
    ui::message(
        "No cell to help with found, all cells filled in.\nUse \"Check Game\" to find out the "
        "result of your work.\n");
    return;
  }
  // The return above guarantees a count of at least 1, so the remainder never divides by zero.
  const Entry& pick = empty[rng_.rand() % count];
  SudokuCell* cell = grid_cells_[pick.row][pick.col];
  cell->valueSet(pick.value);
  cell->color(FL_GREEN);
}

void Sudoku::restart_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  {
    BusyScope busy(game);
    game->cleanBackgrounds();
    for (auto& line : game->grid_cells_) {
      for (SudokuCell* cell : line) {
        if (cell->readonlyGet()) continue;
        // Read before the cell is emptied, because the old value picks the tone; cells that were
        // already empty stay silent.
        const int noted = cell->valueGet();
        cell->valueSet(0);
        cell->color(FL_LIGHT3);
        if (noted != 0) {
          cell->redraw();
          game->sound_->play(static_cast<char>(noted + 64));
        }
      }
    }
    // The order matters: the unique-hint search reads the pencil marks, and promotion reads the
    // marks that search leaves.
    if (game->getautohints()) game->hints();
    if (game->getautounique()) game->showuniquehints();
    if (game->getpromoteunique()) game->promoteuniquehints();
    game->check_game(false);
  }
  game->redraw();
}
