// Puzzles and games as text: the typed puzzle string, the puzzle file (81 characters, no
// line end) and the game file (the puzzle line, then one "r,c:v" line per cell with its
// hints). Reading a game file checks the whole file first and yields either the board to
// show or what went wrong; the window applies the board or reports the failure.
#pragma once

#include "core/Template.h"

#include <cstddef>
#include <string>

#include "core/Model.h"

namespace core {

// ---- the typed puzzle string ----

// The value the puzzle string holds at `position`: 1..9 for a given, 0 for any other
// character. Meeting the terminator sets `inputEnded`; once it is set the text is not read
// at all, so positions must be asked in increasing order from 0 and nothing at or after the
// terminator is read again.
int nextPuzzleValue(const char* text, int position, bool& inputEnded);

// How the typed string's length compares with 81: the window tells the player.
enum class ImportLength { TooShort, Exact, TooLong };

// Puts the puzzle of `text` (not null) on the board, cell by cell row by row: a given with
// its value, or an empty user cell; the solution holds the givens and 0 elsewhere. Every
// cell loses its hints. The flags (imported, hasSolution) are the caller's. Returns how the length (strlen) compares with 81.
ImportLength importPuzzle(Game& game, const char* text);

// ---- writing ----

// The puzzle file: row by row the digit of each given and "." for every other cell.
std::string puzzleFileText(const Board& board);
// The game file: the puzzle line and "\n", then for each cell row by row "r,c:v", its hints
// in increasing order (whatever its value) and "\n".
std::string gameFileText(const Board& board);

// ---- reading ----

// Reports of a failed load in the game's words. The window prints the standard-output lines
// (kWrongFormat, then kQuitReading) and words its own messages (window/Text.h); the command-
// line twin prints all of them as its output. Fixed texts: scripts read them.
constexpr const char* kInvalidCharacter = FIXED_TEXT("Invalid character on position %d, cell(%d,%d). Quitting input.\n");
constexpr const char* kWrongFormat = FIXED_TEXT("wrong format in line %d: [%s]\n");  // standard output
constexpr const char* kQuitReading = FIXED_TEXT("quited reading file");              // no line end
constexpr const char* kUnableToOpen = FIXED_TEXT("Unable to open file (%s)\n");

enum class LoadFailure { NoFailure, InvalidCharacter, WrongFormat };

struct GameFileLoad {
  LoadFailure failure = LoadFailure::NoFailure;
  // With no failure: the board to show. Its cells start empty, as user cells without hints,
  // then take the puzzle line and the cell lines.
  Board board;
  // InvalidCharacter: the position 0..80 in the puzzle line and its cell.
  int position = 0, row = 0, col = 0;
  // WrongFormat: the cell line's number (1 is the line after the puzzle line) and its text
  // as read, without its line end. A NUL byte in it cuts what "%s" shows.
  int line = 0;
  std::string text;

  bool ok() const { return failure == LoadFailure::NoFailure; }
};

// Longest line the reader takes; a longer one is cut to this and every read after it finds
// nothing.
constexpr std::size_t kMaxLineLength = 84;

// Reads a game file, or a puzzle file, from its bytes. Lines end at "\n"; a "\r" right before
// it or right before the end of the file belongs to the line end, so files written with
// "\r\n" load alike. A read that finds nothing yields an empty line. Reading stops cleanly
// after a line that ran into the end of the file (so a puzzle file without line end loads as
// a puzzle alone) or after the 81st cell line.
//   Puzzle line, positions 0..80: "1".."9" a given, "0" or "." empty; anything else,
// a NUL byte or the end of a short line included, is an invalid character.
//   Cell line: row digit 0..8, ",", column digit 0..8, ":", then the value digit. A value
// other than "0" is set on a user cell (clearing its hints) and ignored on a given; the rest
// of the line is not looked at. After a "0" every further character is a hint digit, set on
// the cell even on a given or a filled cell ("0" sets nothing); the "0" leaves an earlier
// value of the cell alone. Lines may come in any order and repeat.
//   A cell line fails as a wrong format when its first four characters are wrong, when the
// fifth is missing or not a digit, or when a hint character is not a digit (a NUL byte
// included): a cell holds no other value or hint, and nothing of a failed line is stored.
GameFileLoad parseGameFile(const std::string& bytes);

// How much of a game or puzzle file a caller reads (a bounded read of a regular file only: a
// pipe or a device would stall the game): more than the reader can ever take, 82 lines of
// kMaxLineLength characters with "\r\n", or one cut line. What lies beyond it cannot change
// the result, so a large or endless file costs no more than this.
constexpr std::size_t kGameFileReadCap = 64 * 1024;
static_assert(kGameFileReadCap > 82 * (kMaxLineLength + 2), "the cap must hold a whole game");

}  // namespace core
