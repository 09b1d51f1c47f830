// The solver's position: the values on the board and the candidates of every empty cell, a
// value of its own so that the game, sudoku-core and the tests can hand it whatever board
// they hold. Cells are numbered 0..80 row by row; a candidate set has bit d for digit d
// (1..9), as the game's pencil marks do. A filled cell has no candidates.
#pragma once

#include <cstdint>
#include <string>

#include "core/Board.h"
#include "core/Hints.h"
#include "core/Model.h"
#include "core/Units.h"

namespace solver {

// The game's board and geometry, as the solver reads them.
using core::Board;
using core::Cell;
using core::cellOf;
using core::colOf;
using core::Game;
using core::Grid;
using core::HintMask;
using core::kAllHints;
using core::kCells;
using core::kUnits;
using core::N;
using core::rowOf;

struct Position {
  std::uint8_t value[kCells] = {};  // 0 empty, else 1..9
  HintMask cand[kCells] = {};       // candidates of an empty cell, 0 for a filled one

  bool full() const;
  // Places `digit` in `cell` and takes it from the candidates of the cell's peers.
  void place(int cell, int digit);
  // True when some empty cell has no candidate left, or some row, column or box holds a
  // digit twice or has no place left for a digit it lacks: no solution can follow.
  bool broken() const;
  bool operator==(const Position& o) const;
  bool operator!=(const Position& o) const { return !(*this == o); }
};

// Every empty cell gets each digit that no peer holds.
Position positionFromValues(const Grid& values);
// The values with the caller's candidate masks, less the digits a peer of the cell holds.
// Marks the player pencilled in may be wrong or missing: an empty cell without any candidate
// makes a broken position, on which the solver finds no step.
Position positionFromMarks(const Grid& values, const HintMask (&marks)[N][N]);
// The game's board: a cell's hints when it has some (less the digits its peers hold), else
// every digit its peers allow.
Position positionFromBoard(const Board& board);

// 81 characters, '1'-'9' a value and '.' or '0' an empty cell; false on anything else.
bool positionFromText(const std::string& text, Position& out);
// The candidate grid written as 81 words separated by spaces: a filled cell is its digit
// alone, an empty cell its candidates behind a '.' (".357"); tests pin positions with it.
std::string candidateText(const Position& p);
// Reads what candidateText writes (any white space between words); false on anything else.
bool positionFromCandidateText(const std::string& text, Position& out);

}  // namespace solver
