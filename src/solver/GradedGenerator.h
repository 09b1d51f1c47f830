// Graded puzzles: one solution, givens symmetric under a half turn of the board, and a level
// that the technique solver confirms: its grade, the lowest tier whose techniques (with those of
// the tiers below) finish it. Made from the seed alone, so a seed and a level name the same
// puzzle everywhere; the window prepares them in the background and may cancel the work.
#pragma once

#include <atomic>
#include <vector>

#include "core/Board.h"
#include "solver/Solver.h"

namespace solver {

struct GradedPuzzle {
  int solution[N][N] = {};  // the puzzle's one solution
  bool given[N][N] = {};    // the givens
  int givens = 0;           // how many
  Grade grade;              // the givens graded by the solver with options.unique = true
  bool cancelled = false;   // `cancel` was set: nothing else here is meaningful
};

// Level 0..3 (Easy, Medium, Hard, Impossible): grade(...).tier == Tier(level) and the solver
// finishes it. Easy, Medium and Hard puzzles have at most 50, 40, 30 givens (the dig stops at
// its first puzzle of the level within that count; Medium and Hard usually come near 28);
// Impossible puzzles are minimal (no symmetric pair or centre can go without a second solution).
// Level 4 (User defined): `userCount` givens (clamped to 1..80), any grade; an odd count keeps
// the centre given, an even one empties it. Where no puzzle with that count turns up within a
// fixed number of digs (about half a second; counts below 22 or so), the one with the fewest
// givens found is returned. The budget is counted in digs, not time, so that the seed still
// names the puzzle on a slow machine.
// Levels outside 0..4 are clamped. `cancel` is looked at every millisecond or so (the solver
// looks at it too, between the assumptions of a forcing chain).
GradedPuzzle generateGraded(long seed, int level, int userCount, const std::atomic<bool>* cancel = nullptr);

// `count` puzzles of one level (as generateGraded makes them, level 4 with `userCount`
// givens) from one seed, for a booklet: each from the next number of the seed's own stream.
// A seed names the whole series, and a longer series of the same seed starts with the puzzles
// of a shorter one.
std::vector<GradedPuzzle> gradedSeries(long seed, int level, int userCount, int count);

}  // namespace solver
