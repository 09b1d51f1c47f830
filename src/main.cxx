// Entry point: one game window, shown, its stored game restored, then the event loop.
#include "Sudoku.h"

#include <FL/Fl.H>

int main(int argc, char** argv) {
  Sudoku game;
  game.show(argc, argv);
  game.load_pref_game();
  return Fl::run();
}
