// The game in the preferences store: every cell's solution, value, given flag and hint slots
// are written when the game quits and read back at the next start. Settings are not written
// here; each is stored the moment it changes.
#include "Sudoku.h"

#include "SudokuSound.h"
#include "core/StoreCodec.h"
#include "platform/FileLock.h"
#include "ui/Dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr const char* kStoreNotKept =
    "The game could not be kept for the next start:\nthe file %s cannot be written.\n";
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
    new_game(nextSeed());
  else
    check_game(false);
  if (!restored.hintsRestored && autohints_) hints();
  if (autounique_) showuniquehints();
}

bool Sudoku::storeHoldsGame() const {
  // The toolkit's write reports nothing, so the file is read back the way the next start will
  // read it: a HOME that cannot be written, or a full disk, shows as a board that is not there.
  const std::string path = storePath();
  const std::string folder = path.substr(0, path.rfind('/'));
  Fl_Preferences written(folder.c_str(), kVendor, "Sudoku");
  bool same = true;
  core::saveBoard(model_, [&written, &same](const char* key, int v) {
    int got = 0;
    if (!written.get(key, got, 0) || got != v) same = false;
  });
  return same;
}

std::string Sudoku::storePath() {
  // The toolkit keeps a player's store as $HOME/.fltk/<vendor>/<application>.prefs.
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.fltk/" + kVendor + "/Sudoku.prefs";
}

bool Sudoku::keepStore() {
  {
    // Another copy of the game may be quitting at the same moment.
    platform::FileLock lock(storePath() + ".lock");
    prefs_.flush();
  }
  if (storeHoldsGame()) return true;
  static bool told = false;
  if (told) return false;
  told = true;
  const std::string path = storePath();
  if (quit_by_signal_) {
    // Nobody may be there to answer a dialog.
    std::fprintf(stderr, kStoreNotKept, path.c_str());
  } else {
    ui::message(kStoreNotKept, path.c_str());
  }
  return false;
}
