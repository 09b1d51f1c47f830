// The board's cells and units as numbers, and the one table of which cells make each unit:
// cells 0..80 row by row; units 0..8 the rows, 9..17 the columns, 18..26 the boxes. A box
// lists its cells in the board's box walk (Board.h), so "position 4 of a unit" means the same
// everywhere: in the rules, the solver and the explanation drawn over the board.
#pragma once

#include <cstdint>

#include "core/Board.h"

namespace core {

constexpr int kCells = N * N;
constexpr int kUnits = 3 * N;

constexpr int cellOf(int row, int col) { return row * N + col; }
constexpr int rowOf(int cell) { return cell / N; }
constexpr int colOf(int cell) { return cell % N; }

struct UnitTables {
  std::uint8_t unitCells[kUnits][N] = {};
  std::uint8_t cellUnits[kCells][3] = {};  // row, column and box unit of a cell
  std::uint8_t unitIndex[kCells][3] = {};  // the cell's position within each of those units
  std::uint8_t peers[kCells][20] = {};     // the 20 other cells of its row, column and box
};

constexpr UnitTables makeUnitTables() {
  UnitTables t;
  bool peer[kCells][kCells] = {};
  for (int u = 0; u < N; ++u)
    for (int k = 0; k < N; ++k) {
      const int cells[3] = {u * N + k, k * N + u, boxCellRow(u, k) * N + boxCellCol(u, k)};
      for (int kind = 0; kind < 3; ++kind) {
        const int unit = kind * N + u, c = cells[kind];
        t.unitCells[unit][k] = static_cast<std::uint8_t>(c);
        t.cellUnits[c][kind] = static_cast<std::uint8_t>(unit);
        t.unitIndex[c][kind] = static_cast<std::uint8_t>(k);
      }
    }
  for (int u = 0; u < kUnits; ++u)
    for (int a : t.unitCells[u])
      for (int b : t.unitCells[u])
        if (a != b) peer[a][b] = true;
  for (int c = 0; c < kCells; ++c) {
    int n = 0;
    for (int p = 0; p < kCells; ++p)
      if (peer[c][p]) t.peers[c][n++] = static_cast<std::uint8_t>(p);
  }
  return t;
}

inline constexpr UnitTables kUnitTables = makeUnitTables();

}  // namespace core
