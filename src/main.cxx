// Entry point: one game window, shown, its stored game restored, then the event loop.
#include "Sudoku.h"
#include "platform/Signals.h"

#include <FL/Fl.H>

int main(int argc, char** argv) {
  // Before the tone player opens its device in the game's constructor.
  platform::survivePipeErrors();
  Sudoku game;
  // Ctrl+C in the terminal, SIGTERM or a hang-up at logout end the game as "&Quit" does,
  // so the board is saved and the store reaches the disk.
  platform::onTerminationRequest(Sudoku::quitRequested, &game);
  game.fitOnScreen();
  game.show(argc, argv);
  // Sends the request to map the window now, so that the display shows it while the stored
  // game is read; the first frame drawn after that holds the restored board.
  Fl::flush();
  game.load_pref_game();
  game.openSoundSoon();
  return Fl::run();
}
