// New puzzles: a random solution grid, then the givens revealed pass by pass with a tone
// for every row visited.
#include "Sudoku.h"

void Sudoku::new_game(long) {}
