// One change of values and candidates on the board, shaped as a step of the solver: a typed
// value, a multiple click and an applied explanation all are one. One function applies it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Model.h"

namespace core {

struct Placement {
  std::uint8_t cell, digit;  // cell row * 9 + column; digit 1..9
};

// A cell's pencil marks, set whole.
struct Marks {
  std::uint8_t cell;
  HintMask hints;
};

struct BoardMove {
  std::vector<std::uint8_t> cleared;  // values taken out: the cells are empty, without marks
  std::vector<Marks> marked;          // pencil marks set whole
  std::vector<Placement> placed;      // values placed as the player's (a given keeps its flag)
  std::vector<Placement> removed;     // candidates taken from the cells' pencil marks
  // For a removal in a cell without marks: the candidates it is taken from (a cell without
  // marks stands for all its candidates), so that the removal shows.
  HintMask seen[N * N] = {};
};

// Applies `m` to `board`: the values cleared, the marks set, the removals (a filled cell keeps
// its value and marks), then the values placed. Returns the cells given a value.
inline std::vector<std::uint8_t> applyMove(Board& board, const BoardMove& m) {
  for (std::uint8_t c : m.cleared) board.cells[c / N][c % N].setValue(0);
  for (const Marks& k : m.marked) board.cells[k.cell / N][k.cell % N].hints = k.hints;
  for (const Placement& p : m.removed) {
    Cell& cell = board.cells[p.cell / N][p.cell % N];
    if (cell.value != 0) continue;
    if (cell.hints == 0) cell.hints = m.seen[p.cell];
    cell.removeHint(p.digit);
  }
  std::vector<std::uint8_t> placed;
  for (const Placement& p : m.placed) {
    board.cells[p.cell / N][p.cell % N].setValue(p.digit);
    placed.push_back(p.cell);
  }
  return placed;
}

}  // namespace core
