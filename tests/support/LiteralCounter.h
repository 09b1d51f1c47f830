// A literal rendering of the game's solution search: the work grid with its candidate flags,
// a whole row filled before each full-board rule check, and a stop at the second solution.
// It is the reference that the fast counter is measured against, in tests and benchmarks.
#pragma once

#include "core/Counter.h"

#include <cstdint>

namespace testsupport {

struct LiteralLimit {
  uint64_t maxChecks = 0;   // 0: no limit
  double maxSeconds = 0.0;  // 0: no limit
};

struct LiteralResult {
  core::CountResult count;  // nodes = calls of the search
  bool finished = true;     // false when a limit stopped it; count then holds what it had so far
};

LiteralResult countSolutionsLiteral(const int board[core::N][core::N], LiteralLimit limit = {});

}  // namespace testsupport
