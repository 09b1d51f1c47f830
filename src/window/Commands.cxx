// The table of the window's commands, the menu built from it, the keys looked up in it, and
// the one path a menu entry, a key or one of the design's callbacks takes to its command.
// The menu keeps the order, labels, shortcuts and dividers players know; a command's mark
// and label are reached through its name.
#include "window/Commands.h"

#include "core/GameFiles.h"
#include "core/Template.h"
#include "core/Printout.h"
#include "window/Dialogs.h"
#include "window/Sudoku.h"

#include <FL/Fl.H>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {
// Saves and printable drawings change nothing of the game: they are never refused and are
// no move.
void saveChosen(Sudoku& game, const char* title, const char* pattern, std::string (*text)(const core::Board&)) {
  const char* name = ui::fileChooser(title, pattern, ".", 0);
  if (!name) return;
  game.writeOrTell(name, text(game.model().board));
}

// The design's text drawings come first; a name ending in .pdf gets a page instead.
void printChosen(Sudoku& game, const char* title, int kind) {
  const char* name = ui::fileChooser(title, "*.txt\t*.pdf", ".", 0);
  if (!name) return;
  std::string chosen = name;
  game.printGame(&chosen[0], kind);
}

// A toggle's setting follows the entry's mark, which the toolkit has flipped already. The
// toggles change no board: never refused, never a move.
void toggled(Sudoku& game, Command name, Setting which) {
  game.changeSetting(which, Sudoku::menuItem(name)->value() ? 1 : 0);
}

constexpr bool kDivider = true;
constexpr bool kMove = true;
using Row = CommandRow;
}  // namespace

// The menu in its order; then the commands only keys reach. The labels are the design's,
// translated when the menu is built (the table is made before the language is known).
const CommandRow Sudoku::commands_[] = {
    {Row::kSubmenu, {}, PLAYER_TEXT_NOOP("&Game"), 0, false, false, nullptr},
    {Row::kPlain, Command::NewPuzzle, PLAYER_TEXT_NOOP("&New Puzzle"), FL_CTRL + 'n', kDivider, kMove,
     [](Sudoku& g) { g.newPuzzle(); }},
    {Row::kPlain, Command::CheckGame, PLAYER_TEXT_NOOP("&Check Game"), FL_CTRL + 'c', false, kMove,
     [](Sudoku& g) { g.checkGameCommand(); }},
    {Row::kPlain, Command::RestartGame, PLAYER_TEXT_NOOP("&Restart Game"), FL_CTRL + 'r', false, kMove,
     [](Sudoku& g) { g.restart(); }},
    {Row::kPlain, Command::ShowSolution, PLAYER_TEXT_NOOP("&Show solution"), FL_CTRL + 's', kDivider, kMove,
     [](Sudoku& g) { g.showSolution_game(); }},
    {Row::kPlain, Command::InputPuzzle, PLAYER_TEXT_NOOP("&Input Puzzle"), FL_CTRL + 'i', false, kMove,
     [](Sudoku& g) { g.importPuzzle(); }},
    {Row::kPlain, Command::SavePuzzle, PLAYER_TEXT_NOOP("Save Puzzle"), FL_CTRL + 'x', false, false,
     [](Sudoku& g) { saveChosen(g, PLAYER_TEXT("save puzzle"), "*.sdk", core::puzzleFileText); }},
    {Row::kPlain, Command::SaveGame, PLAYER_TEXT_NOOP("S&ave Game"), FL_CTRL + 'a', false, false,
     [](Sudoku& g) { saveChosen(g, PLAYER_TEXT("save game"), "*.su", core::gameFileText); }},
    {Row::kPlain, Command::LoadGame, PLAYER_TEXT_NOOP("&Load Game"), FL_CTRL + 'l', kDivider, kMove,
     [](Sudoku& g) {
       // The chooser's buffer changes with the next dialog.
       if (const char* chosen = ui::fileChooser(PLAYER_TEXT("load game"), "*.su", ".", 0))
         g.loadGame(std::string(chosen).c_str());
     }},
    {Row::kPlain, Command::PrintPuzzle, PLAYER_TEXT_NOOP("Save offline &Puzzle"), 'p', false, false,
     [](Sudoku& g) { printChosen(g, PLAYER_TEXT("save printable puzzle"), core::kPrintPuzzle); }},
    {Row::kPlain, Command::PrintPuzzleHints, PLAYER_TEXT_NOOP("Save &offline Puzzle with &hints"), 'h', false, false,
     [](Sudoku& g) { printChosen(g, PLAYER_TEXT("save printable puzzle with hints"), core::kPrintPuzzleHints); }},
    {Row::kPlain, Command::PrintGame, PLAYER_TEXT_NOOP("Save &offline Game"), FL_CTRL + 'o', kDivider, false,
     [](Sudoku& g) { printChosen(g, PLAYER_TEXT("save printable game"), core::kPrintGame); }},
    {Row::kPlain, Command::Quit, PLAYER_TEXT_NOOP("&Quit"), FL_CTRL + 'q', false, false, [](Sudoku& g) { g.quit(); }},
    {Row::kEnd, {}, nullptr, 0, false, false, nullptr},

    // A level picked starts its own move: a refused or cancelled pick puts the mark back.
    {Row::kSubmenu, {}, PLAYER_TEXT_NOOP("&Difficulty"), 0, false, false, nullptr},
    {Row::kRadio, Command::LevelEasy, PLAYER_TEXT_NOOP("Easy(50)"), 0, false, false,
     [](Sudoku& g) { g.chooseLevel(0); }},
    {Row::kRadio, Command::LevelMedium, PLAYER_TEXT_NOOP("Medium(40)"), 0, false, false,
     [](Sudoku& g) { g.chooseLevel(1); }},
    {Row::kRadio, Command::LevelHard, PLAYER_TEXT_NOOP("Hard(30)"), 0, false, false,
     [](Sudoku& g) { g.chooseLevel(2); }},
    {Row::kRadio, Command::LevelImpossible, PLAYER_TEXT_NOOP("Impossible(20)"), 0, false, false,
     [](Sudoku& g) { g.chooseLevel(3); }},
    // The label is the window's own, naming the count sudoku.ini gives (levelTexts).
    {Row::kRadio, Command::LevelUser, PLAYER_TEXT_NOOP("User defined(?\?)"), 0, false, false,
     [](Sudoku& g) { g.chooseLevel(4); }},
    {Row::kEnd, {}, nullptr, 0, false, false, nullptr},

    {Row::kSubmenu, {}, PLAYER_TEXT_NOOP("&Settings"), 0, false, false, nullptr},
    {Row::kToggle, Command::HasSound, PLAYER_TEXT_NOOP("Has &Sound"), FL_ALT + 's', kDivider, false,
     [](Sudoku& g) { toggled(g, Command::HasSound, Setting::HasSound); }},
    {Row::kToggle, Command::AutoHints, PLAYER_TEXT_NOOP("Auto hints update"), 0, false, false,
     [](Sudoku& g) { toggled(g, Command::AutoHints, Setting::AutoHints); }},
    {Row::kToggle, Command::AutoUnique, PLAYER_TEXT_NOOP("Auto unique hints"), 0, false, false,
     [](Sudoku& g) { toggled(g, Command::AutoUnique, Setting::AutoUnique); }},
    {Row::kToggle, Command::AutoPromoteUnique, PLAYER_TEXT_NOOP("Auto promote unique to values"), 0, false, false,
     [](Sudoku& g) { toggled(g, Command::AutoPromoteUnique, Setting::PromoteUnique); }},
    {Row::kEnd, {}, nullptr, 0, false, false, nullptr},

    {Row::kSubmenu, {}, PLAYER_TEXT_NOOP("&Functions"), 0, false, false, nullptr},
    {Row::kPlain, Command::Hints, PLAYER_TEXT_NOOP("&Hints"), FL_CTRL + 'h', false, kMove,
     [](Sudoku& g) { g.hints(); }},
    {Row::kPlain, Command::HintThisCell, PLAYER_TEXT_NOOP("&Hint This cell"), FL_ALT + 'h', false, kMove,
     [](Sudoku& g) {
       if (g.hasFocusCell()) g.hintthiscell(g.focus_row_, g.focus_col_);
     }},
    {Row::kPlain, Command::UpdateHintsFromThisCell, PLAYER_TEXT_NOOP("&Update Hints from this cell"), FL_CTRL + 'u',
     false, kMove,
     [](Sudoku& g) {
       if (g.hasFocusCell()) g.updatehintsfromthis(g.focus_row_, g.focus_col_);
     }},
    {Row::kPlain, Command::ShowUniqueHints, PLAYER_TEXT_NOOP("Show unique hints"), FL_CTRL + '1', false, kMove,
     [](Sudoku& g) { g.showuniquehints(); }},
    {Row::kPlain, Command::PromoteUniqueHints, PLAYER_TEXT_NOOP("&Promote unique to values"), FL_CTRL + 'p', false,
     kMove,
     [](Sudoku& g) { g.promoteuniquehints(); }},
    {Row::kPlain, Command::RemoveHints, PLAYER_TEXT_NOOP("&Remove Hints"), FL_ALT + 'r', false, kMove,
     [](Sudoku& g) { g.removehints(); }},
    {Row::kPlain, Command::ShowThisValue, PLAYER_TEXT_NOOP("Show this value"), 'v', false, kMove,
     [](Sudoku& g) {
       if (g.hasFocusCell()) g.showthisvalue(g.focus_row_, g.focus_col_);
     }},
    {Row::kPlain, Command::RemoveBackgrounds, PLAYER_TEXT_NOOP("Remove background colors"), ' ', false, kMove,
     [](Sudoku& g) { g.cleanBackgrounds(); }},
    {Row::kPlain, Command::SpoilCell, PLAYER_TEXT_NOOP("Help me: spoil a cell"), '?', false, kMove,
     [](Sudoku& g) { g.helpme(); }},
    {Row::kEnd, {}, nullptr, 0, false, false, nullptr},

    {Row::kSubmenu, {}, PLAYER_TEXT_NOOP("&Unique Puzzle"), 0, false, false, nullptr},
    {Row::kPlain, Command::CountSolutions, PLAYER_TEXT_NOOP("Calculate number of solutions"), 0, false, kMove,
     [](Sudoku& g) { g.numberOfSolutions(); }},
    {Row::kPlain, Command::ToPuzzleCell, PLAYER_TEXT_NOOP("Promote cell to puzzle"), 0, false, kMove,
     [](Sudoku& g) { g.toPuzzleCell(); }},
    {Row::kPlain, Command::ToUserCell, PLAYER_TEXT_NOOP("Degrade puzzle cell to user cell"), 0, false, kMove,
     [](Sudoku& g) { g.toUserCell(); }},
    {Row::kToggle, Command::AutoCheckUnique, PLAYER_TEXT_NOOP("Auto check number of solutions"), 0, false, false,
     [](Sudoku& g) { toggled(g, Command::AutoCheckUnique, Setting::AutoCheckUnique); }},
    {Row::kEnd, {}, nullptr, 0, false, false, nullptr},

    {Row::kSubmenu, {}, PLAYER_TEXT_NOOP("Help"), 0, false, false, nullptr},
    {Row::kPlain, Command::About, PLAYER_TEXT_NOOP("&About Sudoku"), FL_F + 1, false, false,
     [](Sudoku&) { showHelp(); }},
    {Row::kEnd, {}, nullptr, 0, false, false, nullptr},

    // Ctrl+E explains the next step, and again applies it.
    {Row::kKeyOnly, Command::ExplainNext, nullptr, 0, false, false,
     [](Sudoku& g) { g.explainer().ctrlE(); }},
    // Ctrl+G nudges toward it: where to look, then what to look for.
    {Row::kKeyOnly, Command::NudgeNext, nullptr, 0, false, false,
     [](Sudoku& g) { g.explainer().ctrlG(); }},
    // A history step is refused while an animation runs, and is no move of its own.
    {Row::kKeyOnly, Command::Undo, nullptr, 0, false, false, [](Sudoku& g) { g.undo(); }},
    {Row::kKeyOnly, Command::Redo, nullptr, 0, false, false, [](Sudoku& g) { g.redo(); }},
    // The toolkit would close the window on Escape; the game quits only when asked to.
    {Row::kKeyOnly, Command::StayOpen, nullptr, 0, false, false, [](Sudoku&) {}},
    // The board is covered and the clock stops; a key or a click goes on.
    {Row::kKeyOnly, Command::Pause, nullptr, 0, false, false, [](Sudoku& g) { g.pauseGame(); }},
};

namespace {
// The keys the window takes itself. Ctrl+Shift+Z is redo, Ctrl+Z without Shift undo.
const KeyRow kKeys[] = {
    {KeyStage::First, 'e', FL_CTRL, FL_ALT | FL_META, Command::ExplainNext},
    {KeyStage::First, 'g', FL_CTRL, FL_ALT | FL_META, Command::NudgeNext},
    // The Pause key, and Ctrl+Space (Space alone is Remove background colors).
    {KeyStage::FirstWithClock, FL_Pause, 0, 0, Command::Pause},
    {KeyStage::FirstWithClock, ' ', FL_CTRL, FL_ALT | FL_META, Command::Pause},
    {KeyStage::Shortcut, FL_Escape, 0, 0, Command::StayOpen},
    {KeyStage::Shortcut, 'z', FL_CTRL, FL_ALT | FL_SHIFT, Command::Undo},
    {KeyStage::Shortcut, 'z', FL_CTRL | FL_SHIFT, FL_ALT, Command::Redo},
    {KeyStage::Shortcut, 'y', FL_CTRL, FL_ALT, Command::Redo},
};

void* nameData(Command name) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(name)); }
}  // namespace

void Sudoku::buildMenu() {
  Fl_Menu_Item* item = std::begin(items);
  for (const CommandRow& row : commands_) {
    if (row.kind == Row::kKeyOnly) continue;
    // One place is kept for the menu's own end.
    if (item + 1 >= std::end(items)) break;
    int flags = row.divider ? FL_MENU_DIVIDER : 0;
    if (row.kind == Row::kSubmenu) flags |= FL_SUBMENU;
    if (row.kind == Row::kToggle) flags |= FL_MENU_TOGGLE;
    if (row.kind == Row::kRadio) flags |= FL_MENU_RADIO;
    const bool command = row.kind != Row::kSubmenu && row.kind != Row::kEnd;
    const char* label = row.label ? core::playerText(row.label) : nullptr;
    *item++ = {label, row.shortcut, command ? menu_cb : nullptr, command ? nameData(row.name) : nullptr,
               flags, 0, 0, 0, 0};
  }
  if (item + 1 != std::end(items)) {
    std::fprintf(stderr, "the menu's table does not fill Sudoku::items\n");
    std::abort();
  }
  *item = {nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
}

const char* Sudoku::commandLabel(Command name) {
  for (const CommandRow& row : commands_)
    if (row.run && row.name == name) return row.label;
  return nullptr;
}

Fl_Menu_Item* Sudoku::menuItem(Command name) {
  for (Fl_Menu_Item& item : items)
    if (item.callback() == menu_cb && item.user_data() == nameData(name)) return &item;
  return nullptr;
}

void Sudoku::menu_cb(Fl_Widget* w, void* data) {
  run(w, static_cast<Command>(reinterpret_cast<std::intptr_t>(data)));
}

void Sudoku::run(Fl_Widget* w, Command name) { gameOf(w)->perform(name); }

void Sudoku::perform(Command name) {
  for (const CommandRow& row : commands_) {
    if (!row.run || row.name != name) continue;
    if (row.move)
      command([this, &row] { row.run(*this); });
    else
      row.run(*this);
    return;
  }
}

bool Sudoku::runKey(KeyStage stage) {
  const int key = Fl::event_key();
  const int state = Fl::event_state();
  for (const KeyRow& row : kKeys) {
    if (row.stage != stage || row.key != key || (state & row.needs) != row.needs || (state & row.refuses)) continue;
    perform(row.name);
    return true;
  }
  return false;
}

// The design's callbacks, each the command of its menu entry.
void Sudoku::close_cb(Fl_Widget* w, void*) { run(w, Command::Quit); }
void Sudoku::help_cb(Fl_Widget* w, void*) { run(w, Command::About); }
// The design's user data names the level: "0" (Easy) to "4" (User defined).
void Sudoku::diff_cb(Fl_Widget* w, void* data) { run(w, levelCommand(std::atoi(static_cast<const char*>(data)))); }
void Sudoku::new_cb(Fl_Widget* w, void*) { run(w, Command::NewPuzzle); }
void Sudoku::hassound_cb(Fl_Widget* w, void*) { run(w, Command::HasSound); }
void Sudoku::autohints_cb(Fl_Widget* w, void*) { run(w, Command::AutoHints); }
void Sudoku::autounique_cb(Fl_Widget* w, void*) { run(w, Command::AutoUnique); }
void Sudoku::autopromoteunique_cb(Fl_Widget* w, void*) { run(w, Command::AutoPromoteUnique); }
void Sudoku::autonumbersol_cb(Fl_Widget* w, void*) { run(w, Command::AutoCheckUnique); }
void Sudoku::check_cb(Fl_Widget* w, void*) { run(w, Command::CheckGame); }
void Sudoku::restart_cb(Fl_Widget* w, void*) { run(w, Command::RestartGame); }
void Sudoku::showSolution_cb(Fl_Widget* w, void*) { run(w, Command::ShowSolution); }
void Sudoku::helpme_cb(Fl_Widget* w, void*) { run(w, Command::SpoilCell); }
void Sudoku::NumberOfSolutions_cb(Fl_Widget* w, void*) { run(w, Command::CountSolutions); }
void Sudoku::ToPuzzleCell_cb(Fl_Widget* w, void*) { run(w, Command::ToPuzzleCell); }
void Sudoku::ToUserCell_cb(Fl_Widget* w, void*) { run(w, Command::ToUserCell); }
void Sudoku::hints_cb(Fl_Widget* w, void*) { run(w, Command::Hints); }
void Sudoku::hintthis_cb(Fl_Widget* w, void*) { run(w, Command::HintThisCell); }
void Sudoku::updatehintsfromthis_cb(Fl_Widget* w, void*) { run(w, Command::UpdateHintsFromThisCell); }
void Sudoku::showuniquehints_cb(Fl_Widget* w, void*) { run(w, Command::ShowUniqueHints); }
void Sudoku::promoteunique_cb(Fl_Widget* w, void*) { run(w, Command::PromoteUniqueHints); }
void Sudoku::removehints_cb(Fl_Widget* w, void*) { run(w, Command::RemoveHints); }
void Sudoku::showthisvalue_cb(Fl_Widget* w, void*) { run(w, Command::ShowThisValue); }
void Sudoku::removebckgrnds_cb(Fl_Widget* w, void*) { run(w, Command::RemoveBackgrounds); }
void Sudoku::input_cb(Fl_Widget* w, void*) { run(w, Command::InputPuzzle); }
void Sudoku::savepuzzle_cb(Fl_Widget* w, void*) { run(w, Command::SavePuzzle); }
void Sudoku::savegame_cb(Fl_Widget* w, void*) { run(w, Command::SaveGame); }
void Sudoku::loadgame_cb(Fl_Widget* w, void*) { run(w, Command::LoadGame); }
void Sudoku::printpuzzle_cb(Fl_Widget* w, void*) { run(w, Command::PrintPuzzle); }
void Sudoku::printpuzzlehints_cb(Fl_Widget* w, void*) { run(w, Command::PrintPuzzleHints); }
void Sudoku::printgame_cb(Fl_Widget* w, void*) { run(w, Command::PrintGame); }
