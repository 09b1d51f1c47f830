// Printable text drawings of the board: the three menu commands. The drawing is composed by
// core/Printout from the board and the settings of sudoku.ini, read again before every
// drawing; the file is written safely, and a failure is reported.
#include "window/Sudoku.h"

#include "core/Printout.h"
#include "window/GetIniValue.h"
#include "window/Dialogs.h"

namespace {
// A drawing changes nothing of the game: never refused, never a move.
void printKind(Fl_Widget* w, const char* title, int kind) {
  Sudoku* game = Sudoku::gameOf(w);
  const char* name = ui::fileChooser(title, "*.txt", ".", 0);
  if (!name) return;
  std::string chosen = name;
  game->printGame(&chosen[0], kind);
}
}  // namespace

void Sudoku::printpuzzle_cb(Fl_Widget* w, void*) {
  printKind(w, "save printable puzzle", core::kPrintPuzzle);
}

void Sudoku::printpuzzlehints_cb(Fl_Widget* w, void*) {
  printKind(w, "save printable puzzle with hints", core::kPrintPuzzleHints);
}

void Sudoku::printgame_cb(Fl_Widget* w, void*) {
  printKind(w, "save printable game", core::kPrintGame);
}

void Sudoku::read_offlineIni() { core::readOfflineIni(print_, iniFileText("sudoku.ini")); }

void Sudoku::printGame(char* name, int kind) {
  read_offlineIni();
  writeOrTell(name, core::printout(session_.model.board, kind, print_));
}
