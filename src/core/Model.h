// The state of one game, as plain data: per cell the value, the given flag, the pencil-mark
// hints, the unique-hint mark and what its background highlight means; the remembered
// solution and whether it is valid; whether the puzzle was imported; the count of givens.
// The window draws this and never reads a colour back to learn the state.
#pragma once

#include <cstdint>

#include "core/Board.h"
#include "core/Hints.h"

namespace core {

// What a cell's background says. The window turns each into a toolkit colour.
enum class Shade : std::uint8_t {
  Base,       // the cell's own colour: grey for a given, light for a user cell
  UserBase,   // light even on a given: clearing a unique mark always gives the user colour,
              // and a cell promoted to a given after it was marked keeps that look
  Conflict,   // yellow: a user value that breaks a rule
  Solved,     // green: the whole board is solved
  Spoiled,    // green: the cell "Help me: spoil a cell" filled in
  Unique,     // cyan: the cell carries a unique hint
  Solution,   // dark yellow: a user cell showing the remembered solution
  ThisValue,  // magenta: the cell holds the value picked with "Show this value"
};

struct Cell {
  int value = 0;       // 0 empty, else 1..9
  bool given = false;  // a puzzle cell: the keyboard cannot change it
  HintMask hints = 0;  // bit v set: hint v is pencilled in
  int unique = 0;      // the unique hint the last search marked here, 0 for none
  Shade shade = Shade::Base;

  // Setting a value clears the hints but keeps the unique mark: the mark outlives the value
  // until the next search, a reset or a promotion.
  void setValue(int v) {
    value = v;
    hints = 0;
  }
  bool hasHint(int v) const { return (hints >> v) & 1u; }
  void setHint(int v) { hints = static_cast<HintMask>(hints | (1u << v)); }
  void removeHint(int v) { hints = static_cast<HintMask>(hints & ~(1u << v)); }
  // All hints and the unique mark go; the value stays.
  void resetHints() {
    hints = 0;
    unique = 0;
  }
  // The shade that means "nothing to highlight" for this cell.
  void toBase() { shade = Shade::Base; }

  // Same content as the player sees it apart from the highlight.
  bool sameContent(const Cell& o) const {
    return value == o.value && given == o.given && hints == o.hints && unique == o.unique;
  }
  bool operator==(const Cell& o) const { return sameContent(o) && shade == o.shade; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

struct Board {
  Cell cells[N][N];

  Cell& at(int row, int col) { return cells[row][col]; }
  const Cell& at(int row, int col) const { return cells[row][col]; }

  void values(Grid& out) const {
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) out[r][c] = cells[r][c].value;
  }
  int countGivens() const {
    int n = 0;
    for (const auto& line : cells)
      for (const Cell& cell : line) n += cell.given;
    return n;
  }
  // Values, givens, hints and unique marks alike: what a move of the player changes.
  bool sameContent(const Board& o) const {
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c)
        if (!cells[r][c].sameContent(o.cells[r][c])) return false;
    return true;
  }
  bool operator==(const Board& o) const {
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c)
        if (cells[r][c] != o.cells[r][c]) return false;
    return true;
  }
  bool operator!=(const Board& o) const { return !(*this == o); }

  template <class F>
  void forEach(F&& f) {
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) f(cells[r][c], r, c);
  }
};

struct Game {
  Board board;
  // The remembered solution, 1..9 per cell while hasSolution is 1. After an import it holds
  // the givens and 0 elsewhere, which is no solution; hasSolution says so.
  signed char solution[N][N] = {};
  int hasSolution = 1;
  int imported = 0;  // typed in or loaded from a file rather than generated
  int givens = 0;    // puzzle cells at the last recount; the titles show it
};

}  // namespace core
