// Puzzle strings, puzzle files and game files: the import and the load behind the menu's
// commands, and the writer of every save. Parsing and composing the texts is core/GameFiles;
// here they meet the dialogs, the store and the views. Every save goes through the safe
// writer, so a failed save is reported and never costs the old file.
#include "window/Sudoku.h"

#include "core/GameFiles.h"
#include "core/Rules.h"
#include "platform/ReadFile.h"
#include "platform/SafeFile.h"
#include "window/Dialogs.h"
#include "window/Text.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The text the input box offers: a puzzle of 17 givens.
constexpr const char* kExamplePuzzle =
    ".1......9...3..8........6......124..7.3......5........8..6.........4..2....7...5.";
// A line is at most 84 characters; a line of binary noise is shown no longer than this.
constexpr std::size_t kShownLineChars = 84;
}  // namespace

bool Sudoku::writeOrTell(const char* name, const std::string& bytes) {
  // A save never replaces a file the player has without asking first.
  if (platform::pathExists(name)) {
    const std::string question = core::fillTemplate(text::replaceQuestion(), {{"file", ui::shortName(name)}});
    if (ui::choice(question.c_str(), text::cancel(), text::replace(), nullptr) != 1) return false;
  }
  if (platform::writeFileSafely(name, bytes)) return true;
  ui::message("%s", core::fillTemplate(text::unableToWrite(), {{"file", ui::shortName(name)}}).c_str());
  return false;
}

int Sudoku::getNextValue(char* text, int position) {
  return core::nextPuzzleValue(text, position, input_ended_);
}

void Sudoku::input_game(char* text) {
  input_ended_ = false;
  // The board is filled before the player reads what was wrong with the text.
  const Outcome o = session_.importPuzzle(text);
  input_ended_ = o.notice == Outcome::Notice::ImportTooShort;
  showOutcome(o);
}

void Sudoku::importPuzzle() {
  const char* answer = ui::input(text::inputLabel(), kExamplePuzzle);
  if (!answer) return;
  // The box's own buffer changes with the next dialog.
  std::string text = answer;
  std::printf(FIXED_TEXT("import=%s\n"), text.c_str());
  std::fflush(stdout);
  input_game(&text[0]);
  const Outcome imported = session_.afterImported();
  showOutcome(imported);
  // Givens that break a rule are told (above) and shown at once, whether or not the board
  // is full.
  check_game(imported.notice == Outcome::Notice::GivensClash);
}

void Sudoku::loadGame(const char* name) {
  // What the player is told beyond the design's own report, once all of that is done.
  std::string told;
  Outcome loaded;
  std::string bytes;
  // A named pipe, a socket or a device is refused unread: waiting for a writer would freeze
  // the game for good.
  if (platform::readRegularFile(name, core::kGameFileReadCap, bytes) != platform::ReadResult::Read) {
    ui::message("%s", core::fillTemplate(text::unableToOpen(), {{"file", ui::shortName(name)}}).c_str());
  } else {
    // The game as it is goes to the store first: a bad file brings it back from there.
    save_pref_game();
    const core::GameFileLoad load = core::parseGameFile(bytes);
    if (load.ok()) {
      loaded = session_.loadGame(load.board);
    } else {
      if (load.failure == core::LoadFailure::InvalidCharacter) {
        ui::message("%s", core::fillTemplate(text::invalidCharacter(),
                                             {{"position", load.position}, {"row", load.row}, {"col", load.col}})
                              .c_str());
      } else {
        std::printf(core::kWrongFormat, load.line, load.text.c_str());
        std::fflush(stdout);
        // The design reports this on standard output only; the player, who may have started
        // the game from a menu, is told in the window as well.
        told = core::fillTemplate(text::notLoaded(), {{"file", ui::shortName(name)},
                                                      {"line", load.line},
                                                      {"text", ui::shortName(load.text, kShownLineChars)}});
      }
      std::printf("%s", core::kQuitReading);
      std::fflush(stdout);
      // The restore starts a new history; the game it brings back is the one the player had,
      // so their moves stay undoable.
      const GameSession::History kept = session_.moves();
      load_pref_game();
      session_.restoreMoves(kept);
    }
  }
  // Whatever the outcome, the level's mark goes and the title follows the board.
  importClearDiffRadios();
  loaded.relevel = false;
  loaded.retitle = true;
  showOutcome(loaded);
  // A successful load computes no hints and checks nothing: the board shows what the file
  // holds, but givens that break a rule are told (above) and shown.
  if (loaded.notice == Outcome::Notice::GivensClash) check_game(true);
  if (!told.empty()) {
    if (shown()) Fl::flush();
    ui::message("%s", told.c_str());
  }
}
