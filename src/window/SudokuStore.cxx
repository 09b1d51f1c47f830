// The game in the preferences store: every cell's solution, value, given flag and hint slots
// are written when the game quits and read back at the next start. Settings are not written
// here; each is stored the moment it changes.
#include "window/Sudoku.h"

#include "window/SudokuSound.h"
#include "core/StoreCodec.h"
#include "window/Dialogs.h"
#include "window/Text.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <string>



namespace {
bool storeGet(const char* key, int& value) { return Sudoku::prefs_.get(key, value, 0) != 0; }
}  // namespace

void Sudoku::loadSettings() {
  session_.restoreSettings(storeGet);
  sound_->soundon(session_.settings.hassound);
}

void Sudoku::save_pref_game() {
  core::saveBoard(session_.model, [](const char* key, int v) { prefs_.set(key, v); });
  // The time goes with the game, so that the next start goes on from it; only with the
  // clock on does the store hold it.
  if (session_.clockOn) session_.keepClock([](const char* key, int v) { prefs_.set(key, v); });
}

void Sudoku::load_pref_game() {
  // A store that holds part of a board was cut off (a full disk, a crash of an older
  // version): restoring it would show a board that never was and write it back for good.
  // The file is kept aside, and the game starts as on an empty store.
  const int keys = core::storedBoardKeys([](const char* key) { return prefs_.entryExists(key) != 0; });
  if (keys > 0 && keys < core::kBoardKeys) {
    const std::string kept = prefs_.keepCopy(".damaged");
    prefs_.clear();
    if (kept.empty())
      ui::message("%s", core::fillTemplate(text::storeDamagedNotKept(), {{"file", ui::shortName(storePath())}}).c_str());
    else
      ui::message("%s", core::fillTemplate(text::storeDamaged(), {{"file", ui::shortName(storePath())},
                                                                 {"kept", ui::shortName(kept)}})
                            .c_str());
  }
  bool noGame = false, hintsRestored = false;
  clockSetting();
  const Outcome restored = session_.restoreGame(storeGet, noGame, hintsRestored);
  sound_->soundon(session_.settings.hassound);
  updateUserDifStrings();
  set_title();

  if (noGame) {
    // No game: a new one (with graded puzzles on, the one made ahead for the level, if any),
    // and once its givens are shown the follow-ups of a restore.
    startNewPuzzle(session_.level, 0, false, 0, [this](bool) { session_.finishRestore(); });
  } else {
    showOutcome(restored);
  }
  prepareAfterStart();
}

std::string Sudoku::storePath() { return prefs_.path(); }

bool Sudoku::keepStore() {
  if (prefs_.flush()) return true;
  static bool told = false;
  if (told) return false;
  told = true;
  const std::string path = storePath();
  if (quit_by_signal_) {
    // Nobody may be there to answer a dialog.
    std::fputs(core::fillTemplate(text::storeNotKept(), {{"file", path}}).c_str(), stderr);
  } else {
    ui::message("%s", core::fillTemplate(text::storeNotKept(), {{"file", ui::shortName(path)}}).c_str());
  }
  return false;
}

void Sudoku::storeSoon() {
  if (!clock_.pending(&prefs_)) clock_.at(&prefs_, kStoreAfterSeconds, [this] { storeNow(); });
}

void Sudoku::cancelStoreSoon() { clock_.cancel(&prefs_); }

void Sudoku::storeNow() {
  cancelStoreSoon();
  // Halfway through an animation the board is half drawn: the finished one is stored.
  if (session_.animating()) {
    storeSoon();
    return;
  }
  save_pref_game();
  prefs_.flush();
}
