// Levels and the settings toggles: choosing a level, "&New Puzzle", the five toggles and the
// rule that keeps the automatic settings consistent, the user-defined level from sudoku.ini
// and the texts that name the level.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "core/Rules.h"
#include "window/Dialogs.h"
#include "window/GetIniValue.h"
#include "window/SudokuSound.h"

#include <FL/fl_ask.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int Sudoku::read_userdifIni() { return core::userDefinedGivens(iniFileText("sudoku.ini")); }

void Sudoku::levelTexts(int givens) {
  // Counts of cells: two digits at most, which the buffers are sized for.
  givens = std::clamp(givens, 0, 81);
  std::snprintf(userdif_label_, sizeof userdif_label_, "User defined(%d)", userdif_);
  std::snprintf(userdif_title_, sizeof userdif_title_, "Sudoku - User defined difficulty(%d)", givens);
  std::snprintf(imported_title_, sizeof imported_title_, "Sudoku - !!Imported(%d)!!", givens);
}

void Sudoku::updateUserDifStrings() { levelTexts(calcDifficulty()); }

// The design's name for the move of a generated game to User defined once its puzzle was
// edited: the session's promote and degrade do it.
void Sudoku::updateDiffSetting() {}

void Sudoku::importClearDiffRadios() { items[kMenuFirstLevel + session_.level].clear(); }

void Sudoku::markLevel() {
  for (int level = 0; level <= 4; ++level) items[kMenuFirstLevel + level].clear();
  if (!session_.model.imported) items[kMenuFirstLevel + session_.level].set();
}

void Sudoku::diff_cb(Fl_Widget* w, void* data) {
  Sudoku* game = gameOf(w);
  const int v = std::atoi(static_cast<const char*>(data));
  // The toolkit has moved the radio mark already: refused or cancelled, it goes back to the
  // running level, or to none in an imported game.
  if (game->refuseWhileBusy()) {
    game->markLevel();
    return;
  }
  if (game->session_.model.imported == 0 && v == game->session_.level) {
    game->showOutcome(game->session_.keepLevel());
    return;
  }
  game->startNewPuzzle(v, 0, false, true, [game](bool started) {
    if (!started) game->markLevel();
  });
}

void Sudoku::new_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  game->command([game] {
    // Only a finished game goes without asking: a full board that breaks no rule.
    if (!core::isSolved(game->session_.model.board)) {
      const int answer =
          ui::choice("Are you sure you want to change the difficulty level and discard the current game?",
                     "Keep Current Game", "Start New Game", nullptr);
      if (answer == 0) return;
    }
    game->startNewPuzzle(game->session_.level, 0, true, false);
  });
}

namespace {
// 1 when the picked toggle entry now carries its mark (the toolkit flipped it already).
int pickedState(Fl_Widget* w) {
  const Fl_Menu_Item* item = static_cast<Fl_Menu_*>(w)->mvalue();
  return item && item->value() ? 1 : 0;
}
}  // namespace

// The toggles change no board: never refused, never a move.
void Sudoku::hassound_cb(Fl_Widget* w, void*) { gameOf(w)->changeSetting(Setting::HasSound, pickedState(w)); }
void Sudoku::autohints_cb(Fl_Widget* w, void*) { gameOf(w)->changeSetting(Setting::AutoHints, pickedState(w)); }
void Sudoku::autounique_cb(Fl_Widget* w, void*) { gameOf(w)->changeSetting(Setting::AutoUnique, pickedState(w)); }
void Sudoku::autopromoteunique_cb(Fl_Widget* w, void*) {
  gameOf(w)->changeSetting(Setting::PromoteUnique, pickedState(w));
}
void Sudoku::autonumbersol_cb(Fl_Widget* w, void*) {
  gameOf(w)->changeSetting(Setting::AutoCheckUnique, pickedState(w));
}

void Sudoku::changeSetting(Setting which, int on) {
  const Settings before = session_.settings;
  const Settings after = withSetting(before, which, on);
  // The design reports on standard output when switching the promotion on switches on what
  // it needs.
  if (which == Setting::PromoteUnique && on) {
    if (!before.autohints) {
      std::printf("item[%d] = %s\n", kMenuAutoHints, items[kMenuAutoHints].label());
      std::printf("switch ON autohints TOO \n");
      std::fflush(stdout);
    }
    if (!before.autounique) {
      std::printf("item[%d] = %s\n", kMenuAutoUnique, items[kMenuAutoUnique].label());
      std::printf("switch ON autounique TOO \n");
      std::fflush(stdout);
    }
  }
  session_.settings = after;
  // Each setting is stored in the same step as it changes.
  storeSetting("hassound", before.hassound, after.hassound);
  storeSetting("autohints", before.autohints, after.autohints);
  storeSetting("autounique", before.autounique, after.autounique);
  storeSetting("promoteunique", before.promoteunique, after.promoteunique);
  storeSetting("autocheckunique", before.autocheckunique, after.autocheckunique);
  applySettings(after);
}

void Sudoku::storeSetting(const char* key, int before, int after) {
  if (after != before) prefs_.set(key, after);
}

void Sudoku::applySettings(const Settings& s) {
  const struct {
    int value;
    int entry;
  } marks[] = {{s.hassound, kMenuHasSound},
               {s.autohints, kMenuAutoHints},
               {s.autounique, kMenuAutoUnique},
               {s.promoteunique, kMenuPromoteUnique},
               {s.autocheckunique, kMenuAutoCheckUnique}};
  for (const auto& mark : marks) {
    if (mark.value)
      items[mark.entry].set();
    else
      items[mark.entry].clear();
  }
  sound_->soundon(s.hassound);
  if (menubar_) menubar_->redraw();
}
