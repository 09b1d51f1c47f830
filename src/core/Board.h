// Board geometry and the rule-conflict test: the one definition that the check, the hints,
// the solution counter and the value proposal all use.
// Rows and columns are 0..8; grids are indexed [row][column] and scanned row by row.
// A box walk k = 0..8 goes down the box's columns first: row offset k % 3, column offset k / 3.
#pragma once

namespace core {

constexpr int N = 9;

using Grid = int[N][N];

constexpr int boxTop(int row) { return 3 * (row / 3); }
constexpr int boxLeft(int col) { return 3 * (col / 3); }
// Box u (0..8) is numbered row by row.
constexpr int boxIndex(int row, int col) { return 3 * (row / 3) + col / 3; }
constexpr int boxTopOf(int box) { return 3 * (box / 3); }
constexpr int boxLeftOf(int box) { return 3 * (box % 3); }

// Cell k of the walk through the box that holds (row, col).
constexpr int boxWalkRow(int row, int k) { return boxTop(row) + k % 3; }
constexpr int boxWalkCol(int col, int k) { return boxLeft(col) + k / 3; }
// Cell p of the walk through box u.
constexpr int boxCellRow(int box, int p) { return boxTopOf(box) + p % 3; }
constexpr int boxCellCol(int box, int p) { return boxLeftOf(box) + p / 3; }

// Calls f(r, c) for every peer of (row, col) in the game's walk order: for k = 0..8 the
// cell (k, col), the cell (row, k) and box cell k. The cell itself is visited too (three
// times) and box cells in its row or column are visited twice; callers that only remove
// or test values are not affected by that.
template <class F>
inline void forEachPeerWalk(int row, int col, F&& f) {
  for (int k = 0; k < N; ++k) {
    f(k, col);
    f(row, k);
    f(boxWalkRow(row, k), boxWalkCol(col, k));
  }
}

// True when the value at (row, col) is non-zero and another cell of its row, of its column,
// or of its box outside that row and column holds the same value. `value(r, c)` reads a cell.
template <class Value>
inline bool conflictsBy(Value&& value, int row, int col) {
  const int v = value(row, col);
  if (v == 0) return false;
  for (int k = 0; k < N; ++k) {
    if (k != row && value(k, col) == v) return true;
    if (k != col && value(row, k) == v) return true;
    const int br = boxWalkRow(row, k), bc = boxWalkCol(col, k);
    if (br != row && bc != col && value(br, bc) == v) return true;
  }
  return false;
}

inline bool conflicts(const Grid& g, int row, int col) {
  return conflictsBy([&g](int r, int c) { return g[r][c]; }, row, col);
}

// Bit v (1..9) set for every value found among the peers of (row, col), the cell included.
inline unsigned peerValueMask(const Grid& g, int row, int col) {
  unsigned mask = 0;
  forEachPeerWalk(row, col, [&](int r, int c) { mask |= 1u << g[r][c]; });
  return mask & 0x3FEu;
}

// True when no non-zero value of the grid conflicts with another.
inline bool obeysRules(const Grid& g) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c)
      if (conflicts(g, r, c)) return false;
  return true;
}

}  // namespace core
