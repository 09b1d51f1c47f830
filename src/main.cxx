// Entry point: one game window, shown, its stored game restored, then the event loop.
#include "window/Sudoku.h"
#include "core/Template.h"
#include "platform/FileLock.h"
#include "core/Scale.h"
#include "platform/Language.h"
#include "platform/SafeFile.h"
#include "platform/Screen.h"
#include "platform/Signals.h"
#include "window/Dialogs.h"
#include "window/GetIniValue.h"
#include "window/Scaling.h"
#include "window/Text.h"

#include <FL/Fl.H>

#include <cstdio>


int main(int argc, char** argv) {
  // Before any text is looked up: the window's texts, the toolkit's words and the message of
  // a second copy all read the player's language.
  platform::usePlayerLanguage(core::kTextDomain, platform::catalogueFolder(SUDOKU_LOCALE_DIR));
  // Before the tone player opens its device in the game's constructor.
  platform::survivePipeErrors();
  // The toolkit's options first (-display among them), then the scale, once, from the
  // display and sudoku.ini: every window and dialog is made at it.
  Fl::args(argc, argv);
  ui::useScale(core::chooseScale(platform::screenDpi(), iniFileText("sudoku.ini")));
  // Two copies on one store would each play their own game, and the last to quit would
  // lose the other's without a word: a second copy says so and leaves the store alone.
  const std::string store = Sudoku::storePath();
  platform::makeFolders(store.substr(0, store.rfind('/')));
  platform::FileLock running(store + ".running", false);
  if (running.heldElsewhere()) {
    Sudoku::prefs_.neverWrite();
    std::fputs(core::fillTemplate(text::alreadyOpen(), {{"file", store}}).c_str(), stderr);
    ui::message("%s", core::fillTemplate(text::alreadyOpen(), {{"file", ui::shortName(store)}}).c_str());
    return 1;
  }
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
