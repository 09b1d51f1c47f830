// The solution counter: whether a board has no, one, or more than one solution, and how many
// rule checks the game's row-by-row search spends finding that out. The checks are part of
// what the player sees (the result message, and the line printed at each solution), so they
// are reproduced exactly, although most of them are accounted for arithmetically rather than
// made: the search itself fills whole rows from fixed candidates before checking, which on a
// board with few values would take hours.
#pragma once

#include "core/Board.h"

#include <atomic>
#include <cstdint>

namespace core {

// What a count may be told from outside while it runs, and what it tells. The count looks at
// it every few thousand search steps, that is within a fraction of a millisecond.
struct CountControl {
  const std::atomic<bool>* cancel = nullptr;     // set (by another thread) to stop the count
  std::atomic<uint64_t>* checksSoFar = nullptr;  // where the count publishes its checks
  uint64_t maxNodes = 0;                         // stop after about this many steps; 0: never
};

struct CountResult {
  int solutions = 0;            // 0, 1 or 2: the search stops at the second solution
  uint64_t checks = 0;          // rule checks of the whole count
  bool checksOverflow = false;  // the true number passed 2^64-1; checks then holds UINT64_MAX
  struct Found {
    uint64_t checks;  // checks made up to and including the one that accepted this solution
    int grid[N][N];
  } found[2] = {};    // in the order found
  uint64_t nodes = 0;  // search steps taken: a measure of work, not part of the result
  // The count was cancelled or ran out of steps: solutions and checks are no answer.
  bool stopped = false;
};

// Counts the solutions of `board` (values 0..9, 0 empty; every value is fixed for the count).
CountResult countSolutions(const int board[N][N]);
CountResult countSolutions(const int board[N][N], const CountControl& control);

namespace detail {
// The same count, with the check counter starting at `checksBefore` instead of 0: lets a test
// reach the top of the counter's range without a board that would take years.
CountResult countSolutionsFrom(const int board[N][N], uint64_t checksBefore,
                               const CountControl& control = CountControl());
}  // namespace detail

}  // namespace core
