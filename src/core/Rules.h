// The game's rules as plain functions over the model: hints, unique hints and their
// promotion, the board check, spoiling, restarting, showing the solution, promoting and
// degrading cells, and the value a multiple click proposes. Nothing here draws, paints or
// plays: a rule that finds cells returns them (the cells in conflict, the unique hints, the
// spoiled cell), and operations that animate report each step to the caller, which paints
// it and plays its tone.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Generator.h"
#include "core/Model.h"

namespace core {

// ---- pencil-mark hints ----

// Every empty cell gets exactly the values missing from its row, column and box; hints the
// player had removed come back. Filled cells are left alone.
void fillHints(Board& board);
// The same for one cell; a filled cell is left alone.
void hintCell(Board& board, int row, int col);
// Removes the value of (row, col) from the hints of its row, column and box, filled cells
// included; an empty cell changes nothing.
void removeFromPeers(Board& board, int row, int col);
// Every hint goes.
void removeHints(Board& board);

// The unique-hint search over the board's values and hints: `marks` receives per cell the
// unique hint found there (0 for none), `single` per cell the only hint of an empty cell
// with exactly one hint, else -1.
void findUniqueHints(const Board& board, int (&marks)[N][N], signed char (&single)[N * N]);
// Turns every marked user cell's unique hint into its value, in one pass; with `autoHints`
// the value then leaves the hints of the cell's peers. A given keeps its value.
void promoteUniqueHints(Board& board, const int (&marks)[N][N], bool autoHints);

// ---- checking ----

// What the check finds: the cells in conflict (user cells whose value breaks a rule, and
// givens that break one with another given), row by row, whether every cell holds a value,
// and whether the board is solved: no user cell empty or in conflict and no givens clashing.
struct CheckResult {
  std::vector<std::uint8_t> conflicts;  // row * 9 + column
  bool complete = false;
  bool solved = false;
};
CheckResult checkBoard(const Board& board);
// True when the given at (row, col) holds the value of another given among its peers.
bool givenClashes(const Board& board, int row, int col);
// The first two givens, in row order, that break a rule with each other; false when none do.
bool findGivenClash(const Board& board, int& row1, int& col1, int& row2, int& col2);
// The board is full and breaks no rule: a fact of the values, whatever the colours say.
bool isSolved(const Board& board);

// ---- the remembered solution ----

// One row takes its solution values (the hints go). Returns the value whose tone the row
// plays.
int solutionRow(Game& game, int row);

enum class SpoilResult { NoSolution, NoEmptyCell, Spoiled };
// Fills one random empty cell with its solution value: one draw from `rng`, and only when
// there is a solution and an empty cell. The cell is reported through `row` and `col`.
SpoilResult spoil(Game& game, Rng& rng, int& row, int& col);

// Empties every user cell, row by row; `onCleared(row, col, value)` is called for each cell
// that held a value, right after it was emptied.
template <class OnCleared>
void restart(Board& board, OnCleared&& onCleared) {
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      Cell& cell = board.cells[r][c];
      if (cell.given) continue;
      const int noted = cell.value;
      cell.setValue(0);
      if (noted != 0) onCleared(r, c, noted);
    }
  }
}

// ---- editing the puzzle ----

// A filled user cell becomes a given. False (and nothing changes) otherwise.
bool promoteCell(Board& board, int row, int col);
// A given becomes an empty user cell, with fresh hints when `autoHints`. False (and nothing
// changes) for a user cell.
bool degradeCell(Board& board, int row, int col, bool autoHints);

// The lowest value found neither in the cell's box, row nor column (the cell itself
// included); 1 when all nine are there.
int nextValue(const Board& board, int row, int col);
// The value a multiple click gives the cell: one more (9 wraps to 1), or nextValue for an
// empty cell.
int clickStep(const Board& board, int row, int col);

}  // namespace core
