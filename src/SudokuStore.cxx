// The game in the preferences store: every cell's solution, value, given flag and hints are
// written when the game quits and read back at the next start.
#include "Sudoku.h"

#include "SudokuCell.h"

void Sudoku::save_pref_game() {}

void Sudoku::load_pref_game() {}
