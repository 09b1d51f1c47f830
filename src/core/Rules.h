// The game's rules as plain functions over the model: hints, unique hints and their
// promotion, the highlights, the board check, spoiling, restarting, showing the solution,
// promoting and degrading cells, and the value a multiple click proposes. Nothing here
// draws or plays: operations that animate report each step to the caller, which paints it
// and plays its tone.
#pragma once

#include "core/Generator.h"
#include "core/Model.h"

namespace core {

// ---- pencil-mark hints ----

// Every empty cell gets exactly the values missing from its row, column and box; hints the
// player had removed come back. Filled cells and unique marks are left alone.
void fillHints(Board& board);
// The same for one cell; a filled cell is left alone.
void hintCell(Board& board, int row, int col);
// Removes the value of (row, col) from the hints of its row, column and box, filled cells
// included; an empty cell changes nothing.
void removeFromPeers(Board& board, int row, int col);
// Every hint and unique mark goes, and every cell returns to its base colour.
void removeHints(Board& board);
// Every cell returns to its base colour and loses its unique mark; hints and values stay.
void cleanBackgrounds(Board& board);
// Highlights every cell holding the value of (row, col) and moves an earlier highlight of
// another value back to the base colour; an empty cell changes nothing.
void showThisValue(Board& board, int row, int col);

// The unique-hint search: clears the previous marks (their cells turn light), then marks
// every unique hint of the current hints. `single` receives, per cell, the only hint of an
// empty cell with exactly one hint, else -1.
void showUniqueHints(Board& board, signed char (&single)[N * N]);
// Turns every marked user cell's unique hint into its value, in one pass; with `autoHints`
// the value then leaves the hints of the cell's peers. A given keeps its value and loses
// its mark.
void promoteUniqueHints(Board& board, bool autoHints);

// ---- checking ----

// Colours the user cells whose value breaks a rule, and the givens that break one with
// another given (always on an explicit check, on a quiet one only once the board is full);
// an explicit check also turns the others back to their base colour. Returns true when no
// user cell is empty or in conflict and no givens clash: the board is solved, and the
// caller turns it green row by row with solvedRow.
bool checkBoard(Board& board, bool explicitCheck);
// True when the given at (row, col) holds the value of another given among its peers.
bool givenClashes(const Board& board, int row, int col);
// The first two givens, in row order, that break a rule with each other; false when none do.
bool findGivenClash(const Board& board, int& row1, int& col1, int& row2, int& col2);
// The board is full and breaks no rule: a fact of the values, whatever the colours say.
bool isSolved(const Board& board);
// One row of a solved board turns green. Returns the value whose tone the row plays.
int solvedRow(Board& board, int row);

// ---- the remembered solution ----

// One row takes its solution values (the hints go); its user cells turn dark yellow.
// Returns the value whose tone the row plays.
int solutionRow(Game& game, int row);

enum class SpoilResult { NoSolution, NoEmptyCell, Spoiled };
// Fills one random empty cell with its solution value and turns it green: one draw from
// `rng`, and only when there is a solution and an empty cell. The cell is reported through
// `row` and `col`.
SpoilResult spoil(Game& game, Rng& rng, int& row, int& col);

// Empties every user cell, row by row, on its base colour; `onCleared(row, col, value)` is
// called for each cell that held a value, right after it was emptied.
template <class OnCleared>
void restart(Board& board, OnCleared&& onCleared) {
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      Cell& cell = board.cells[r][c];
      if (cell.given) continue;
      const int noted = cell.value;
      cell.setValue(0);
      cell.toBase();
      if (noted != 0) onCleared(r, c, noted);
    }
  }
}

// ---- editing the puzzle ----

// A filled user cell becomes a given on grey. False (and nothing changes) otherwise.
bool promoteCell(Board& board, int row, int col);
// A given becomes an empty user cell on the light colour, with fresh hints when
// `autoHints`. False (and nothing changes) for a user cell.
bool degradeCell(Board& board, int row, int col, bool autoHints);

// The lowest value found neither in the cell's box, row nor column (the cell itself
// included); 1 when all nine are there.
int nextValue(const Board& board, int row, int col);
// The value a multiple click gives the cell: one more (9 wraps to 1), or nextValue for an
// empty cell.
int clickStep(const Board& board, int row, int col);

}  // namespace core
