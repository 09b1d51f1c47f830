// The game in the preferences store: every cell's solution, value, given flag and hint slots
// are written when the game quits and read back at the next start. Settings are not written
// here; each is stored the moment it changes.
#include "Sudoku.h"

#include "SudokuCell.h"
#include "SudokuSound.h"

#include <cstdio>
#include <ctime>

namespace {
// A damaged or hand-edited store may hold anything; a cell value or a solution digit outside
// 0..9 would index tables and tones, so it is read as an empty cell.
int cellDigit(int v) { return v >= 0 && v <= 9 ? v : 0; }
}  // namespace

void Sudoku::loadSettings() {
  prefs_.get("difficulty", difficulty_, 0);
  // A level outside the menu (a damaged store) is taken as Easy.
  if (difficulty_ < 0 || difficulty_ > 4) difficulty_ = 0;
  prefs_.get("hassound", hassound_, 1);
  sound_->soundon(hassound_);
  prefs_.get("autohints", autohints_, 0);
  prefs_.get("autounique", autounique_, 0);
  prefs_.get("promoteunique", promoteunique_, 0);
  prefs_.get("hassolution", hassolution_, 1);
  prefs_.get("imported", imported_, 0);
  prefs_.get("autocheckunique", autocheckunique_, 0);
}

void Sudoku::save_pref_game() {
  char key[32];
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      SudokuCell* cell = grid_cells_[r][c];
      std::snprintf(key, sizeof key, "value%d.%d", r, c);
      prefs_.set(key, static_cast<int>(grid_values_[r][c]));
      std::snprintf(key, sizeof key, "state%d.%d", r, c);
      prefs_.set(key, cell->valueGet());
      std::snprintf(key, sizeof key, "readonly%d.%d", r, c);
      prefs_.set(key, cell->readonlyGet() ? 1 : 0);
      for (int h = 0; h <= 9; ++h) {
        std::snprintf(key, sizeof key, "test%d%d.%d", h, r, c);
        prefs_.set(key, cell->hintsGet(h));
      }
    }
  }
}

void Sudoku::load_pref_game() {
  for (auto& row : grid_values_)
    for (signed char& v : row) v = 0;
  bool noUserCell = true;
  bool hintsRestored = false;
  char key[32];

  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      int v;
      std::snprintf(key, sizeof key, "value%d.%d", r, c);
      if (!prefs_.get(key, v, 0)) {
        // A store without this cell ends the restore; the cells not reached keep what they hold.
        grid_values_[0][0] = 0;
        goto cells_done;
      }
      grid_values_[r][c] = static_cast<signed char>(cellDigit(v));

      SudokuCell* cell = grid_cells_[r][c];
      std::snprintf(key, sizeof key, "state%d.%d", r, c);
      prefs_.get(key, v, 0);
      cell->valueSet(cellDigit(v));

      std::snprintf(key, sizeof key, "readonly%d.%d", r, c);
      prefs_.get(key, v, 0);
      cell->readonlySet(v != 0);
      if (v != 0) {
        cell->color(FL_GRAY);
      } else {
        cell->color(FL_LIGHT3);
        noUserCell = false;
      }

      for (int h = 0; h <= 9; ++h) {
        std::snprintf(key, sizeof key, "test%d%d.%d", h, r, c);
        prefs_.get(key, v, 0);
        if (v >= 1 && v <= 9) cell->hintsSet(v);
        if (v == h && h != 0) hintsRestored = true;
      }
    }
  }
cells_done:
  loadSettings();

  puzzlecells_ = calcDifficulty();
  updateUserDifStrings();
  set_title();

  if (noUserCell)
    new_game(static_cast<long>(std::time(nullptr)));
  else
    check_game(false);
  if (!hintsRestored && autohints_) hints();
  if (autounique_) showuniquehints();
}
