// Pencil-mark rules without a window: the candidates of a cell and the unique-hint search.
// A hint set is a bit mask, bit v for hint v (1..9).
#pragma once

#include <cstdint>

#include "core/Board.h"

namespace core {

using HintMask = std::uint16_t;
constexpr HintMask kAllHints = 0x3FE;

// The values that occur neither in the cell's row, nor its column, nor its box.
inline HintMask candidates(const Grid& values, int row, int col) {
  return static_cast<HintMask>(kAllHints & ~peerValueMask(values, row, col));
}

// Working tables of one unique-hint search: per unit (row, column or box) and value, -1 when
// no empty cell of the unit has that hint, the position of the one cell that has it, or -2
// when two or more have it. `single` is, per cell (row * 9 + column), the only hint of an
// empty cell with exactly one hint, else -1.
struct UniqueSurvey {
  int row[N][10];
  int col[N][10];
  int box[N][10];
  signed char single[N * N];
};

// Enters one cell into one unit's table at position `pos`; an empty cell with exactly one
// hint also gets that hint as its `single` entry. A cell holding a value is skipped.
inline void surveyCell(int value, HintMask hints, int* table, int pos, signed char& single) {
  if (value != 0) return;
  int n = 0;
  for (int v = 1; v <= N; ++v) {
    if (!(hints & (1u << v))) continue;
    if (n == 0)
      n = v;
    else if (n <= N)
      n = 10;
    if (table[v] == -1)
      table[v] = pos;
    else if (table[v] >= 0)
      table[v] = -2;
  }
  if (n >= 1 && n <= N) single = static_cast<signed char>(n);
}

// The unique-hint search over the board's values and hints. `marks` receives per cell the
// unique hint that the search marks (0 for none). Marks are made unit by unit, u = 0..8, and
// within a unit value by value: row, column, box, then the single hint of cell (u, v - 1);
// a cell marked twice keeps the last mark, so that order is part of the result.
void findUniqueHints(const Grid& values, const HintMask (&hints)[N][N], UniqueSurvey& survey,
                     int (&marks)[N][N]);

}  // namespace core
