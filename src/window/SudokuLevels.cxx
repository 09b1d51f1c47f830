// Levels and settings: choosing a level, "&New Puzzle", a setting switched with the ones the
// rule that keeps the automatic settings consistent switches with it, the menu's marks, the
// user-defined level from sudoku.ini and the texts that name the level.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "core/Rules.h"
#include "window/Dialogs.h"
#include "window/Text.h"
#include "window/GetIniValue.h"
#include "window/SudokuSound.h"

#include <FL/fl_ask.H>

#include <algorithm>
#include <cstdio>

int Sudoku::read_userdifIni() { return core::userDefinedGivens(iniFileText("sudoku.ini")); }

void Sudoku::levelTexts(int givens) {
  // Counts of cells: two digits at most, which the buffers are sized for.
  givens = std::clamp(givens, 0, 81);
  std::snprintf(userdif_label_, sizeof userdif_label_, "%s",
                core::fillTemplate(text::userLevelLabel(), {{"count", userdif_}}).c_str());
  std::snprintf(userdif_title_, sizeof userdif_title_, "%s",
                core::fillTemplate(text::userLevelTitle(), {{"count", givens}}).c_str());
  std::snprintf(imported_title_, sizeof imported_title_, "%s",
                core::fillTemplate(text::importedTitle(), {{"count", givens}}).c_str());
}

void Sudoku::updateUserDifStrings() { levelTexts(calcDifficulty()); }

// A generated game whose puzzle was edited is one of the user's own level.
void Sudoku::updateDiffSetting() { showOutcome(session_.toUserLevel()); }

void Sudoku::importClearDiffRadios() { menuItem(levelCommand(session_.level))->clear(); }

void Sudoku::markLevel() {
  for (int level = 0; level <= 4; ++level) menuItem(levelCommand(level))->clear();
  if (!session_.model.imported) menuItem(levelCommand(session_.level))->set();
}

void Sudoku::chooseLevel(int level) {
  // The toolkit has moved the radio mark already: refused or cancelled, it goes back to the
  // running level, or to none in an imported game.
  if (refuseWhileBusy()) {
    markLevel();
    return;
  }
  // The level played, picked again, changes nothing.
  if (session_.model.imported == 0 && level == session_.level) return;
  startNewPuzzle(level, 0, false, Outcome::kImported | Outcome::kHasSolution | Outcome::kLevel, [this](bool started) {
    if (!started) markLevel();
  });
}

void Sudoku::newPuzzle() {
  // Only a finished game goes without asking: a full board that breaks no rule.
  if (!core::isSolved(session_.model.board)) {
    const int answer =
        ui::choice(text::newPuzzleQuestion(), text::keepCurrentGame(), text::startNewGame(), nullptr);
    if (answer == 0) return;
  }
  startNewPuzzle(session_.level, 0, true, Outcome::kImported | Outcome::kHasSolution);
}

void Sudoku::changeSetting(Setting which, int on) {
  const Settings before = session_.changeSetting(which, on);
  const Settings after = session_.settings;
  // The design reports on standard output when switching the promotion on switches on what
  // it needs, naming the entry by its place in the menu and its label as the design writes
  // it, in every language.
  const auto report = [](Command name) {
    const Fl_Menu_Item* item = menuItem(name);
    std::printf(FIXED_TEXT("item[%d] = %s\n"), static_cast<int>(item - items), commandLabel(name));
  };
  if (which == Setting::PromoteUnique && on) {
    if (!before.autohints) {
      report(Command::AutoHints);
      std::printf(FIXED_TEXT("switch ON autohints TOO \n"));
      std::fflush(stdout);
    }
    if (!before.autounique) {
      report(Command::AutoUnique);
      std::printf(FIXED_TEXT("switch ON autounique TOO \n"));
      std::fflush(stdout);
    }
  }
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
    Command entry;
  } marks[] = {{s.hassound, Command::HasSound},
               {s.autohints, Command::AutoHints},
               {s.autounique, Command::AutoUnique},
               {s.promoteunique, Command::AutoPromoteUnique},
               {s.autocheckunique, Command::AutoCheckUnique}};
  for (const auto& mark : marks) {
    if (mark.value)
      menuItem(mark.entry)->set();
    else
      menuItem(mark.entry)->clear();
  }
  sound_->soundon(s.hassound);
  if (menubar_) menubar_->redraw();
}
