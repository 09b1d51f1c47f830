// What the view paints over the board: a highlight per cell and the unique-hint marks. The
// rules find cells and return them; these functions turn what they return into colours,
// with the design's rules for which colour a cell keeps or loses. Plain data, kept with the
// board in every undo step so that an undo brings back a spoiled cell's green or a shown
// value's magenta, and never stored.
#pragma once

#include <cstdint>

#include "core/Model.h"
#include "core/Rules.h"

// What a cell's background says. The cell turns each into a toolkit colour.
enum class Shade : std::uint8_t {
  Base,       // the cell's own colour: grey for a given, light for a user cell
  UserBase,   // light even on a given: clearing a unique mark always gives the user colour
  Conflict,   // yellow: a user value that breaks a rule, or a given that clashes
  Solved,     // green: the whole board is solved
  Spoiled,    // green: the cell "Help me: spoil a cell" filled in
  Unique,     // cyan: the cell carries a unique hint
  Solution,   // dark yellow: a user cell showing the remembered solution
  ThisValue,  // magenta: the cell holds the value picked with "Show this value"
};

struct Paint {
  Shade shade[core::N][core::N] = {};
  // The unique hint the last search marked on each cell, 0 for none, and the board it was
  // found on: a mark is only ever shown or promoted on that board.
  int unique[core::N][core::N] = {};
  core::Board markedOn;

  bool anyMark() const;
  bool operator==(const Paint& o) const;
};

// Every cell on its base colour, no mark: a new, typed-in, loaded or restored board.
void clearPaint(Paint& paint);
// "Remove background colors", and "Remove Hints" as well: every cell on its base colour and
// the marks gone.
void paintClean(Paint& paint);
// The cells holding the value of (row, col) turn magenta; an earlier magenta of another
// value goes back to the base colour. An empty cell changes nothing.
void paintThisValue(Paint& paint, const core::Board& board, int row, int col);
// A new unique-hint search: the cells of the old marks turn light, the new marks cyan.
void paintUniqueMarks(Paint& paint, const core::Board& board, const int (&marks)[core::N][core::N]);
// After the marks were promoted: a promoted cell turns light, a marked given goes back to
// its base colour, and the marks go.
void paintPromoted(Paint& paint, const core::Board& board);
// Marks found on another board than `board` go, as a new search clears them: a move has
// left them stale.
void dropStaleMarks(Paint& paint, const core::Board& board);
// The check's colours: the cells in conflict turn yellow (on an explicit check, or a quiet
// one once the board is full); an explicit check turns the other filled user cells, and the
// givens that no longer clash, back to their base colour.
void paintCheck(Paint& paint, const core::Board& board, const core::CheckResult& check, bool explicitCheck);
// One row of a solved board turns green.
void paintSolvedRow(Paint& paint, int row);
// The user cells of a row showing the solution turn dark yellow.
void paintSolutionRow(Paint& paint, const core::Board& board, int row);
