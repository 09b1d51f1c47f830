// Checking the board, showing the remembered solution, spoiling a cell and restarting.
#include "Sudoku.h"

void Sudoku::check_cb(Fl_Widget*, void*) {}
void Sudoku::check_game(bool) {}
void Sudoku::restart_cb(Fl_Widget*, void*) {}
void Sudoku::showSolution_cb(Fl_Widget*, void*) {}
void Sudoku::showSolution_game() {}
void Sudoku::helpme_cb(Fl_Widget*, void*) {}
void Sudoku::helpme() {}
void Sudoku::cell_callback(Fl_Widget* w, void*) { gameOf(w)->redraw(); }
