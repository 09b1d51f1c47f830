// Printable text drawings of the board: the settings that shape them (size and the character
// patterns around cells, read from the [saveOffline] section of the game's ini file) and the
// composition of a whole drawing file as a string. Writing the file is the window's job.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Model.h"

namespace core {

// What a drawing shows: the puzzle alone, the puzzle with all nine digits in every other cell
// to strike through by hand, or the game in progress.
constexpr int kPrintPuzzle = 1;
constexpr int kPrintPuzzleHints = 2;
constexpr int kPrintGame = 3;

constexpr int kPrintDot = 0;
constexpr int kPrintNormal = 1;
constexpr int kPrintBig = 2;

// The characters of a UTF-8 text, each as its own bytes. A byte that starts no valid
// character (a stray continuation byte, a cut-off sequence) stands for itself, so every
// byte of the text is kept, in order.
std::vector<std::string> utf8Characters(const std::string& text);

// A drawing pattern of L characters, counted as characters, not bytes: box-drawing
// characters print as drawn.
template <std::size_t L>
struct Pattern {
  std::array<std::string, L> chars;

  // Takes the first L characters of `text`; false, changing nothing, when it has fewer.
  bool assign(const std::string& text) {
    const std::vector<std::string> all = utf8Characters(text);
    if (all.size() < L) return false;
    for (std::size_t i = 0; i < L; ++i) chars[i] = all[i];
    return true;
  }
  const std::string& operator[](std::size_t i) const { return chars[i]; }
  std::string text() const {
    std::string out;
    for (const std::string& ch : chars) out += ch;
    return out;
  }
  bool operator==(const Pattern& o) const { return chars == o.chars; }
};

namespace detail {
// A pattern from a string literal of L characters.
template <std::size_t L>
Pattern<L> pattern(const char* text) {
  Pattern<L> out;
  out.assign(text);
  return out;
}
}  // namespace detail

// Patterns are read row by row (three rows of three, or seven of seven). The centre character
// is a placeholder: the cell's digit is printed in its place, so it never shows.
struct PrintSettings {
  int size = kPrintNormal;
  Pattern<9> puzzle9 = detail::pattern<9>("/-\\|v|\\_/");
  Pattern<9> value9 = detail::pattern<9>("---|v|---");
  Pattern<49> bigpuzzle49 =
      detail::pattern<49>("+-----+|+   +|| + + ||  V  || + + ||+   +|+-----+");
  Pattern<49> bigvalue49 =
      detail::pattern<49>("/-----\\|     ||     ||  V  ||     ||     |\\-----/");
};

// Reloads `settings` from section saveOffline of the settings file's text, as before every
// drawing. The size is always recomputed: "dot", "normal" or "big" in any letter case, and
// anything else (also a missing key or file) gives normal. A pattern is replaced only by a
// value of its full length in characters (longer values give their first 9 or 49
// characters); otherwise
// the one already in `settings` stays, so a custom pattern outlives the removal of its key.
void readOfflineIni(PrintSettings& settings, const std::string& iniText);

// The whole drawing file for `board`: the kind line, the size line, the grid, two empty lines
// and the closing line, with "\n" line ends (the caller opens the file in text mode).
// Contract for input outside the game's range, which only a caller's error produces:
// - a kind other than 1..3 gives the empty string: there is no drawing to make;
// - a size other than 0..2 draws the normal size, as an unreadable setting does;
// - a cell value outside 0..9 prints "?" wherever its digit would go; any non-zero value
//   counts as "holding a value";
// - hint bits other than 1..9 are ignored; pattern characters are printed as they are.
std::string printout(const Board& board, int kind, const PrintSettings& settings);

}  // namespace core
