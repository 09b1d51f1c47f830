// sudoku-core signature: a few figures that sum up what the solver does over a file of
// puzzles, so that a change in which step it finds, how long its chains are or how it words
// them shows as a changed line. Kept apart from the tool's other commands, which it shares
// nothing with but the solver.
#pragma once

namespace coretool {

// Runs `sudoku-core signature [--steps N] FILE...` (argv[0] the tool, argv[1] "signature");
// returns the exit status: 0, 2 for a bad argument, a file that cannot be read or a line that
// is no puzzle (after every file is done).
int signature(int argc, char** argv);

}  // namespace coretool
