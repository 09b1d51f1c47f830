// Puzzle strings, puzzle files and game files. Not built yet: the menu entries are wired
// and do nothing.
#include "Sudoku.h"

void Sudoku::input_cb(Fl_Widget*, void*) {}
void Sudoku::input_game(char*) {}
int Sudoku::getNextValue(char*, int) { return 0; }
void Sudoku::savepuzzle_cb(Fl_Widget*, void*) {}
void Sudoku::savegame_cb(Fl_Widget*, void*) {}
void Sudoku::loadgame_cb(Fl_Widget*, void*) {}
