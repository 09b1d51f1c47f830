// The state of one game, as plain data: per cell the value, the given flag and the
// pencil-mark hints; the remembered solution and whether it is valid; whether the puzzle was
// imported. What the window paints over the board (highlights, unique-hint marks) is the
// window's, drawn from what the rules return; counts are worked out when they are needed.
#pragma once

#include <cstdint>

#include "core/Board.h"
#include "core/Hints.h"

namespace core {

struct Cell {
  int value = 0;       // 0 empty, else 1..9
  bool given = false;  // a puzzle cell: the keyboard cannot change it
  HintMask hints = 0;  // bit v set: hint v is pencilled in

  // Setting a value clears the hints.
  void setValue(int v) {
    value = v;
    hints = 0;
  }
  bool hasHint(int v) const { return (hints >> v) & 1u; }
  void setHint(int v) { hints = static_cast<HintMask>(hints | (1u << v)); }
  void removeHint(int v) { hints = static_cast<HintMask>(hints & ~(1u << v)); }
  // All hints go; the value stays.
  void resetHints() { hints = 0; }

  bool operator==(const Cell& o) const { return value == o.value && given == o.given && hints == o.hints; }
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
  // Values, givens and hints alike: what a move of the player changes.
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
};

}  // namespace core
