// The game in the preferences store: every cell's solution, value, given flag and hint slots
// are written when the game quits and read back at the next start. Settings are not written
// here; each is stored the moment it changes.
#include "window/Sudoku.h"

#include "window/SudokuSound.h"
#include "core/StoreCodec.h"
#include "window/Dialogs.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr const char* kStoreNotKept =
    "The game could not be kept for the next start:\nthe file %s cannot be written.\n";
constexpr const char* kStoreDamaged =
    "The saved game could not be read back: the file %s is damaged.\nIt is kept as %s, and a "
    "new game starts.\n";
constexpr const char* kStoreDamagedNotKept =
    "The saved game could not be read back: the file %s is damaged.\nA new game starts.\n";
}  // namespace


void Sudoku::loadSettings() {
  int level;
  prefs_.get("difficulty", level, 0);
  // A level outside the menu (a damaged store) is taken as Easy.
  session_.level = level < 0 || level > 4 ? 0 : level;
  Settings& s = session_.settings;
  prefs_.get("hassound", s.hassound, 1);
  sound_->soundon(s.hassound);
  prefs_.get("autohints", s.autohints, 0);
  prefs_.get("autounique", s.autounique, 0);
  prefs_.get("promoteunique", s.promoteunique, 0);
  prefs_.get("hassolution", session_.model.hasSolution, 1);
  prefs_.get("imported", session_.model.imported, 0);
  prefs_.get("autocheckunique", s.autocheckunique, 0);
}

void Sudoku::save_pref_game() {
  core::saveBoard(session_.model, [](const char* key, int v) { prefs_.set(key, v); });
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
      ui::message(kStoreDamagedNotKept, ui::shortName(storePath()).c_str());
    else
      ui::message(kStoreDamaged, ui::shortName(storePath()).c_str(), ui::shortName(kept).c_str());
  }
  const core::RestoredBoard restored =
      core::restoreBoard(session_.model, [](const char* key, int& v) { return prefs_.get(key, v, 0) != 0; });
  session_.forgetMoves();
  clearPaint(session_.paint);
  loadSettings();

  updateUserDifStrings();
  set_title();

  // With graded puzzles on, a first start shows the one made ahead for the level, if any.
  if (restored.noUserCell) new_game(0);
  // The follow-ups of the game now on the board: fresh hints when none came back, the
  // unique-hint search, and for a restored game the quiet check.
  GameSession::FollowUp f;
  if (!restored.hintsRestored) f.hints = GameSession::FollowUp::Hints::WholeBoard;
  f.unique = true;
  f.check = !restored.noUserCell;
  followUp(f);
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
    std::fprintf(stderr, kStoreNotKept, path.c_str());
  } else {
    ui::message(kStoreNotKept, ui::shortName(path).c_str());
  }
  return false;
}

namespace {
void storeNowCb(void* game) { static_cast<Sudoku*>(game)->storeNow(); }
}  // namespace

void Sudoku::storeSoon() {
  if (!Fl::has_timeout(storeNowCb, this)) Fl::add_timeout(kStoreAfterSeconds, storeNowCb, this);
}

void Sudoku::cancelStoreSoon() { Fl::remove_timeout(storeNowCb, this); }

void Sudoku::storeNow() {
  cancelStoreSoon();
  // Halfway through an animation the board is half drawn: the finished one is stored.
  if (busy()) {
    storeSoon();
    return;
  }
  save_pref_game();
  prefs_.flush();
}
