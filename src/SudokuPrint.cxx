// Printable text drawings of the board. Not built yet: the menu entries are wired and do
// nothing.
#include "Sudoku.h"

void Sudoku::printpuzzle_cb(Fl_Widget*, void*) {}
void Sudoku::printpuzzlehints_cb(Fl_Widget*, void*) {}
void Sudoku::printgame_cb(Fl_Widget*, void*) {}
void Sudoku::printGame(char*, int) {}
void Sudoku::read_offlineIni() {}
