// Boards for tests, written as text: 81 characters row by row, '1'-'9' a value and '.' or
// '0' an empty cell.
#pragma once

#include <string>

#include "core/Model.h"

namespace testboards {

// A valid solution grid, and the same grid with its digits relabelled (1 -> 2, ..., 9 -> 1):
// also valid, and different from the first in every cell.
extern const char* const kSolution;
std::string relabelled(const std::string& grid);
std::string empties(int n);

// Givens from `puzzle`; user values from `values` where the puzzle has none.
core::Board board(const std::string& puzzle, const std::string& values = "");
// A game with that board and `solution` remembered (none when empty).
core::Game game(const std::string& puzzle, const std::string& solution = "",
                const std::string& values = "");
// The values of the board as text, '.' for an empty cell.
std::string values(const core::Board& board);
// Hints of one cell as the digits set, in increasing order ("357").
std::string hints(const core::Cell& cell);

}  // namespace testboards
