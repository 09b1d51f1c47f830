// Levels and the settings toggles: choosing a level, "&New Puzzle", the five toggles and the
// rule that keeps the automatic settings consistent, the user-defined level from sudoku.ini
// and the texts that name the level.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "window/GetIniValue.h"
#include "window/SudokuCell.h"
#include "window/SudokuSound.h"
#include "core/Rules.h"
#include "window/Dialogs.h"

#include <FL/fl_ask.H>

#include <cstdio>
#include <cstdlib>

int Sudoku::getautohints() { return autohints_; }
int Sudoku::getautounique() { return autounique_; }
int Sudoku::getpromoteunique() { return promoteunique_; }

int Sudoku::read_userdifIni() { return core::userDefinedGivens(iniFileText("sudoku.ini")); }

void Sudoku::updateUserDifStrings() {
  std::snprintf(userdif_label_, sizeof userdif_label_, "User defined(%d)", userdif_);
  std::snprintf(userdif_title_, sizeof userdif_title_, "Sudoku - User defined difficulty(%d)",
                model_.givens);
  std::snprintf(imported_title_, sizeof imported_title_, "Sudoku - !!Imported(%d)!!", model_.givens);
}

void Sudoku::updateDiffSetting() {
  if (model_.imported == 0 && difficulty_ <= 3) {
    difficulty_ = 4;
    prefs_.set("difficulty", 4);
    items[kMenuUserLevel].setonly();
  }
}

void Sudoku::importClearDiffRadios() { items[kMenuFirstLevel + difficulty_].clear(); }

int Sudoku::calcDifficulty() { return model_.board.countGivens(); }

void Sudoku::diff_cb(Fl_Widget* w, void* data) {
  Sudoku* game = gameOf(w);
  if (game->busy()) {
    ui::beep(FL_BEEP_ERROR);
    // The toolkit already moved the radio mark; put it back: on the running level, or on
    // none in an imported game.
    for (int level = 0; level <= 4; ++level) items[kMenuFirstLevel + level].clear();
    if (!game->model_.imported) items[kMenuFirstLevel + game->difficulty_].set();
    return;
  }
  const int v = std::atoi(static_cast<const char*>(data));
  if (game->model_.imported == 0 && v == game->difficulty_) return;
  // A graded puzzle is found first: when the player cancels its making, nothing changes.
  solver::GradedPuzzle puzzle;
  long seed = 0;
  const bool graded = gradedSetting();
  if (graded && !game->obtainGraded(v, 0, puzzle, seed)) {
    for (int level = 0; level <= 4; ++level) items[kMenuFirstLevel + level].clear();
    if (!game->model_.imported) items[kMenuFirstLevel + game->difficulty_].set();
    return;
  }
  game->difficulty_ = v;
  game->model_.imported = 0;
  prefs_.set("imported", 0);
  game->model_.hasSolution = 1;
  prefs_.set("hassolution", 1);
  if (graded)
    game->new_graded_game(seed, puzzle);
  else
    game->new_game(game->nextSeed());
  game->set_title();
  prefs_.set("difficulty", game->difficulty_);
  game->redraw();
}

void Sudoku::new_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  if (game->busy()) {
    ui::beep(FL_BEEP_ERROR);
    return;
  }
  // Only a finished game goes without asking: a full board that breaks no rule. (A green
  // top-left cell can be a spoiled cell of an unfinished game.)
  if (!core::isSolved(game->model_.board)) {
    const int answer =
        ui::choice("Are you sure you want to change the difficulty level and discard the current game?",
                   "Keep Current Game", "Start New Game", nullptr);
    if (answer == 0) return;
  }
  // A graded puzzle is found first: when the player cancels its making, the game stays.
  solver::GradedPuzzle puzzle;
  long seed = 0;
  const bool graded = gradedSetting();
  if (graded && !game->obtainGraded(game->difficulty_, 0, puzzle, seed)) return;
  game->model_.imported = 0;
  prefs_.set("imported", 0);
  game->model_.hasSolution = 1;
  prefs_.set("hassolution", 1);
  game->set_title();
  if (graded)
    game->new_graded_game(seed, puzzle);
  else
    game->new_game(game->nextSeed());
  game->redraw();
}

namespace {
// 1 when the picked toggle entry now carries its mark (the toolkit flipped it already).
int pickedState(Fl_Widget* w) {
  const Fl_Menu_Item* item = static_cast<Fl_Menu_*>(w)->mvalue();
  return item && item->value() ? 1 : 0;
}
}  // namespace

void Sudoku::hassound_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  const int n = pickedState(w);
  if (n == game->hassound_) return;
  game->hassound_ = n;
  prefs_.set("hassound", n);
  game->sound_->soundon(n);
}

void Sudoku::autohints_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  const int n = pickedState(w);
  if (n == game->autohints_) return;
  game->autohints_ = n;
  prefs_.set("autohints", n);
  if (n == 0) {
    if (game->autounique_) {
      game->autounique_ = 0;
      prefs_.set("autounique", 0);
      items[kMenuAutoUnique].clear();
    }
    if (game->promoteunique_) {
      game->promoteunique_ = 0;
      prefs_.set("promoteunique", 0);
      items[kMenuPromoteUnique].clear();
      game->menubar_->redraw();
    }
  }
}

void Sudoku::autounique_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  const int n = pickedState(w);
  if (n == game->autounique_) return;
  game->autounique_ = n;
  prefs_.set("autounique", n);
  if (n == 1 && game->autohints_ == 0) {
    game->autohints_ = 1;
    prefs_.set("autohints", 1);
    items[kMenuAutoHints].set();
  } else if (n == 0 && game->promoteunique_) {
    game->promoteunique_ = 0;
    prefs_.set("promoteunique", 0);
    items[kMenuPromoteUnique].clear();
    game->menubar_->redraw();
  }
}

void Sudoku::autopromoteunique_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  const int n = pickedState(w);
  if (n == game->promoteunique_) return;
  game->promoteunique_ = n;
  prefs_.set("promoteunique", n);
  if (n == 1) {
    if (game->autohints_ == 0) {
      game->autohints_ = 1;
      prefs_.set("autohints", 1);
      std::printf("item[%d] = %s\n", kMenuAutoHints, items[kMenuAutoHints].label());
      items[kMenuAutoHints].set();
      std::printf("switch ON autohints TOO \n");
      std::fflush(stdout);
    }
    if (game->autounique_ == 0) {
      game->autounique_ = 1;
      prefs_.set("autounique", 1);
      std::printf("item[%d] = %s\n", kMenuAutoUnique, items[kMenuAutoUnique].label());
      items[kMenuAutoUnique].set();
      std::printf("switch ON autounique TOO \n");
      std::fflush(stdout);
    }
  }
}

void Sudoku::autonumbersol_cb(Fl_Widget* w, void*) {
  Sudoku* game = gameOf(w);
  const int n = pickedState(w);
  if (n == game->autocheckunique_) return;
  game->autocheckunique_ = n;
  prefs_.set("autocheckunique", n);
}
