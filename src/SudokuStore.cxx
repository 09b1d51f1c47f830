// The game in the preferences store: every cell's solution, value, given flag and hint slots
// are written when the game quits and read back at the next start. Settings are not written
// here; each is stored the moment it changes.
#include "Sudoku.h"

#include "SudokuSound.h"
#include "core/StoreCodec.h"

#include <ctime>

void Sudoku::loadSettings() {
  prefs_.get("difficulty", difficulty_, 0);
  // A level outside the menu (a damaged store) is taken as Easy.
  if (difficulty_ < 0 || difficulty_ > 4) difficulty_ = 0;
  prefs_.get("hassound", hassound_, 1);
  sound_->soundon(hassound_);
  prefs_.get("autohints", autohints_, 0);
  prefs_.get("autounique", autounique_, 0);
  prefs_.get("promoteunique", promoteunique_, 0);
  prefs_.get("hassolution", model_.hasSolution, 1);
  prefs_.get("imported", model_.imported, 0);
  prefs_.get("autocheckunique", autocheckunique_, 0);
}

void Sudoku::save_pref_game() {
  core::saveBoard(model_, [](const char* key, int v) { prefs_.set(key, v); });
}

void Sudoku::load_pref_game() {
  const core::RestoredBoard restored =
      core::restoreBoard(model_, [](const char* key, int& v) { return prefs_.get(key, v, 0) != 0; });
  history_.clear();
  loadSettings();

  model_.givens = calcDifficulty();
  updateUserDifStrings();
  set_title();

  if (restored.noUserCell)
    new_game(static_cast<long>(std::time(nullptr)));
  else
    check_game(false);
  if (!restored.hintsRestored && autohints_) hints();
  if (autounique_) showuniquehints();
}
