// Pencil-mark hints: computing them, removing a placed value from its peers, unique hints
// and their promotion, and the background highlights.
#include "Sudoku.h"

void Sudoku::hints_cb(Fl_Widget*, void*) {}
void Sudoku::hintthis_cb(Fl_Widget*, void*) {}
void Sudoku::updatehintsfromthis_cb(Fl_Widget*, void*) {}
void Sudoku::showuniquehints_cb(Fl_Widget*, void*) {}
void Sudoku::promoteunique_cb(Fl_Widget*, void*) {}
void Sudoku::removehints_cb(Fl_Widget*, void*) {}
void Sudoku::showthisvalue_cb(Fl_Widget*, void*) {}
void Sudoku::removebckgrnds_cb(Fl_Widget*, void*) {}
void Sudoku::hints() {}
void Sudoku::removehints() {}
void Sudoku::hintthiscell(int, int) {}
void Sudoku::updatehintsfromthis(int, int) {}
void Sudoku::showthisvalue(int, int) {}
void Sudoku::cleanBackgrounds() {}
void Sudoku::showuniquehints() {}
void Sudoku::promoteuniquehints() {}
void Sudoku::testcell(SudokuCell*, int*, int) {}
