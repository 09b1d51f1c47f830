// The game on paper: a PDF page of the board as the three Save offline entries write it when
// the chosen name ends in ".pdf", and a booklet of puzzles with their solutions. Drawn with
// cairo in vector form into memory; writing the bytes is the caller's (the safe writer).
//
// A layer of its own rather than a part of core: it is plain code over the board, but it
// needs cairo, and core stays free of any library (its fuzz targets and the tools that only
// count or solve link nothing else). It uses core alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Model.h"

namespace paper {

enum class Paper { A4, Letter };

// The page in points (1/72 inch).
struct PageSize {
  double width;
  double height;
};
PageSize pageSize(Paper paper);

// "a4" or "letter", in any letter case; nothing for any other name.
std::optional<Paper> paperNamed(const std::string& name);

// A paper size in millimetres, as the C library gives the locale's.
struct Millimetres {
  int width;
  int height;
};
// The paper a page goes on: key Paper of section saveOffline when it names one (a4 or letter),
// else the locale's (Letter for 216 x 279 mm, A4 for any other size), else A4.
Paper choosePaper(const std::string& iniText, std::optional<Millimetres> locale);

// True when `name` ends in ".pdf", in any letter case: such a name gets a page, any other
// the text drawing.
bool isPdfName(const std::string& name);

// What a page's title names: a level of the game (0..3 Easy to Impossible, 4 the player's own
// count of givens), or, for a puzzle typed in or loaded, its count of givens alone.
struct Heading {
  int level = 0;
  bool imported = false;
  int givens = 0;
};
std::string pageTitle(const Heading& heading);

// One page of `board` as a whole PDF file: a title, and the grid with thin cell lines, thick
// box lines, the givens bold and the player's values lighter. `kind` is that of the text
// drawings (core::kPrintPuzzle, kPrintPuzzleHints, kPrintGame) and the page shows what the
// drawing of that kind shows: the puzzle alone; the puzzle with all nine digits small in
// every other cell, in their keypad places, to strike out by hand; or the game, its values
// and, in empty cells, its pencil marks. Empty for a kind outside 1..3, or when cairo fails.
std::string pagePdf(const core::Board& board, int kind, Paper paper, const std::string& title);

// A puzzle of a booklet: its givens and its one solution.
struct BookletPuzzle {
  core::Board puzzle;
  core::Grid solution = {};
};
// The puzzle of a solution and the cells given, as the graded generator makes them.
BookletPuzzle bookletPuzzle(const core::Grid& solution, const bool (&given)[core::N][core::N]);
// The most puzzles a booklet holds: their solutions still fit on its last page.
constexpr int kBookletMax = 60;
// A booklet of puzzles of the level named by `level` (0..3), `perPage` (4 or 6) to a page, each
// numbered, and a last page with every solution small. Empty when there are no puzzles, more
// than kBookletMax, another count to a page, or when cairo fails.
std::string bookletPdf(const std::vector<BookletPuzzle>& puzzles, int level, int perPage, Paper paper);

}  // namespace paper
