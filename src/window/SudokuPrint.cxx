// Printable text drawings of the board, as the three menu commands write them into the file
// the player chose. The drawing is composed by core/Printout from the board and the settings
// of sudoku.ini, read again before every drawing; the file is written safely, and a failure
// is reported.
#include "window/Sudoku.h"

#include "core/Printout.h"
#include "window/GetIniValue.h"

void Sudoku::read_offlineIni() { core::readOfflineIni(print_, iniFileText("sudoku.ini")); }

void Sudoku::printGame(char* name, int kind) {
  read_offlineIni();
  writeOrTell(name, core::printout(session_.model.board, kind, print_));
}
