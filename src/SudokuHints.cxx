// Pencil-mark hints: computing them, removing a placed value from its peers, unique hints
// and their promotion, and the background highlights. None of these redraws; the menu
// callbacks redraw the window and the cell relies on its own callback.
#include "Sudoku.h"

#include "SudokuCell.h"
#include "core/Hints.h"

namespace {
// Bit v stands for digit v and bit 0 stays clear: hints 1 and 3 give binary 1010, or 10.
core::HintMask hintMaskOf(const SudokuCell* cell) {
  core::HintMask mask = 0;
  for (int v = 1; v <= 9; ++v)
    if (cell->hintsGet(v)) mask |= static_cast<core::HintMask>(1u << v);
  return mask;
}

// Writes all nine digits, so marks missing from the mask are removed and not merged with the new
// ones.
void setHints(SudokuCell* cell, core::HintMask mask) {
  for (int v = 1; v <= 9; ++v) {
    if (mask & (1u << v))
      cell->hintsSet(v);
    else
      cell->hintsRemove(v);
  }
}

Fl_Color baseColour(const SudokuCell* cell) { return cell->readonlyGet() ? FL_GRAY : FL_LIGHT3; }
}  // namespace

void Sudoku::readValues(core::Grid& values) const {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) values[r][c] = grid_cells_[r][c]->valueGet();
}

void Sudoku::hints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->hints();
  game->redraw();
}

void Sudoku::hintthis_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  if (game->hasFocusCell()) game->hintthiscell(game->focus_row_, game->focus_col_);
  game->redraw();
}

void Sudoku::updatehintsfromthis_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  if (game->hasFocusCell()) game->updatehintsfromthis(game->focus_row_, game->focus_col_);
  game->redraw();
}

void Sudoku::showuniquehints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->showuniquehints();
  // Promotion works from the marks just set, and the check follows because promotion may have
  // filled the last empty cell.
  if (game->getpromoteunique()) game->promoteuniquehints();
  game->check_game(false);
  game->redraw();
}

void Sudoku::promoteunique_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->promoteuniquehints();
  game->check_game(false);
  game->redraw();
}

void Sudoku::removehints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->removehints();
  game->redraw();
}

void Sudoku::showthisvalue_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  if (game->hasFocusCell()) game->showthisvalue(game->focus_row_, game->focus_col_);
  game->redraw();
}

void Sudoku::removebckgrnds_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->refuseWhileBusy()) return;
  game->cleanBackgrounds();
  game->redraw();
}

// Recomputes the marks of every empty cell from the current values, which overwrites marks the
// player edited by hand. Filled cells are left alone.
void Sudoku::hints() {
  core::Grid values;
  readValues(values);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (values[r][c] == 0) setHints(grid_cells_[r][c], core::candidates(values, r, c));
}

void Sudoku::hintthiscell(int row, int col) {
  if (grid_cells_[row][col]->valueGet() != 0) return;
  core::Grid values;
  readValues(values);
  setHints(grid_cells_[row][col], core::candidates(values, row, col));
}

// The value must already be in the cell, since it is read from there; an empty cell changes
// nothing. The walk also passes through the cell itself, which only takes the digit out of its own
// marks.
void Sudoku::updatehintsfromthis(int row, int col) {
  const int v = grid_cells_[row][col]->valueGet();
  if (v == 0) return;
  core::forEachPeerWalk(row, col, [&](int r, int c) { grid_cells_[r][c]->hintsRemove(v); });
}

void Sudoku::removehints() {
  for (auto& line : grid_cells_) {
    for (SudokuCell* cell : line) {
      cell->resetHints();
      cell->color(baseColour(cell));
    }
  }
}

// Pencil marks survive, but the unique-hint mark goes with its colour; otherwise
// promoteuniquehints() would still fill a cell that no longer looks marked.
void Sudoku::cleanBackgrounds() {
  for (auto& line : grid_cells_) {
    for (SudokuCell* cell : line) {
      cell->color(baseColour(cell));
      if (cell->uniquehintGet() != 0) cell->uniquehintSet(0);
    }
  }
}

void Sudoku::showthisvalue(int row, int col) {
  const int v = grid_cells_[row][col]->valueGet();
  if (v == 0) return;
  for (auto& line : grid_cells_) {
    for (SudokuCell* cell : line) {
      // Only magenta left from an earlier call is reset, so other highlights survive. After
      // showing 5 and then 7, the 5s return to their base colour while a yellow conflict stays,
      // unless that cell holds a 7.
      if (cell->valueGet() == v)
        cell->color(FL_MAGENTA);
      else if (cell->color() == FL_MAGENTA)
        cell->color(baseColour(cell));
    }
  }
}

void Sudoku::testcell(SudokuCell* cell, int* table, int pos) {
  // Same row-by-row numbering as the survey results copied in showuniquehints(): row 2, column 4
  // is index 22.
  const int index = cell->row() * 9 + cell->col();
  core::surveyCell(cell->valueGet(), hintMaskOf(cell), table, pos, uniquehints_[index]);
}

void Sudoku::showuniquehints() {
  for (auto& line : grid_cells_) {
    for (SudokuCell* cell : line) {
      // Marks of an earlier search are removed first, since the loop at the end only adds marks
      // and would leave outdated ones standing.
      if (cell->uniquehintGet() != 0) {
        cell->uniquehintSet(0);
        cell->color(FL_LIGHT3);
      }
    }
  }

  // Values and pencil marks are copied before the search, so it depends on the hints currently
  // noted in the cells: without pencil marks there is little for it to work on.
  core::Grid values;
  core::HintMask masks[9][9];
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      values[r][c] = grid_cells_[r][c]->valueGet();
      masks[r][c] = hintMaskOf(grid_cells_[r][c]);
    }
  }
  core::UniqueSurvey survey;
  int marks[9][9];
  core::findUniqueHints(values, masks, survey, marks);
  for (int i = 0; i < 81; ++i) uniquehints_[i] = survey.single[i];

  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (marks[r][c] == 0) continue;
      grid_cells_[r][c]->uniquehintSet(marks[r][c]);
      grid_cells_[r][c]->color(FL_CYAN);
    }
  }
}

// Places the marked digits of the last search and does not look for new ones, so unique hints that
// arise from these placements need another showuniquehints().
void Sudoku::promoteuniquehints() {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      SudokuCell* cell = grid_cells_[r][c];
      const int h = cell->uniquehintGet();
      if (h == 0) continue;
      cell->valueSet(h);
      // Setting the value keeps the unique-hint mark, so it is cleared here; otherwise a later
      // promotion would write the digit again.
      cell->uniquehintSet(0);
      cell->color(FL_LIGHT3);
      // Has to follow valueSet(), because the digit to remove from the peers is read back from
      // this cell.
      if (autohints_) updatehintsfromthis(r, c);
    }
  }
}
