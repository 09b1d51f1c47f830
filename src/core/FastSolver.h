// A fast exact check of how many solutions a board has (none, one, or two and more) and the
// first solution found: bit masks, the cell with the fewest candidates first, and digits
// with one place in a unit placed at once. It is a checker for callers and tests (the
// uniqueness option of the solver, sudoku-core, the soundness tests), never a technique:
// no step of the solver comes from it. Unlike countSolutions it reports no rule checks.
#pragma once

#include "core/Board.h"
#include "core/Hints.h"

namespace core {

struct FastCount {
  int solutions = 0;       // 0, 1 or 2 (the search stops at the second)
  int solution[N][N] = {};  // the first solution found, when there is one
};

// Values 0..9, 0 empty. A board whose values break a rule has no solution.
FastCount countFast(const Grid& values);
// The same, with each empty cell's value limited to the digits of `allowed` (bit d for d).
FastCount countFast(const Grid& values, const HintMask (&allowed)[N][N]);

}  // namespace core
