// Printable output of the board, as the three menu commands write it into the file the player
// chose: a PDF page when the name ends in ".pdf" (any case), drawn by paper/ on the paper of
// sudoku.ini or the locale, and the text drawing of core/Printout for any other name, from the
// settings of sudoku.ini read again before every drawing. Either is written safely, and a
// failure is reported.
#include "window/Sudoku.h"

#include <optional>

#include "core/Printout.h"
#include "paper/Paper.h"
#include "platform/PaperLocale.h"
#include "window/Dialogs.h"
#include "window/GetIniValue.h"
#include "window/Text.h"

void Sudoku::read_offlineIni() { core::readOfflineIni(print_, iniFileText("sudoku.ini")); }

void Sudoku::printGame(char* name, int kind) {
  if (!paper::isPdfName(name)) {
    read_offlineIni();
    writeOrTell(name, core::printout(session_.model.board, kind, print_));
    return;
  }
  int width = 0, height = 0;
  const std::optional<paper::Millimetres> locale =
      platform::localePaperMillimetres(width, height) ? std::optional<paper::Millimetres>({width, height})
                                                      : std::nullopt;
  const core::Game& game = session_.model;
  paper::Heading heading;
  heading.level = session_.level;
  heading.imported = game.imported != 0;
  heading.givens = game.board.countGivens();
  const std::string page = paper::pagePdf(game.board, kind, paper::choosePaper(iniFileText("sudoku.ini"), locale),
                                          paper::pageTitle(heading));
  // A page cairo could not draw is a save that could not be written.
  if (page.empty())
    ui::message("%s", core::fillTemplate(text::unableToWrite(), {{"file", ui::shortName(name)}}).c_str());
  else
    writeOrTell(name, page);
}
