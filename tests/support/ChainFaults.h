// What a reader replaying a step's chains would find wrong with them, for the tests and the
// benchmarks that walk whole puzzles.
#pragma once

#include <string>

#include "solver/Solver.h"

namespace testsupport {

// What is wrong with the chains `step` states from `p`, or nothing: every branch replays link
// by link from the position, two branches of a step differ, and the branches conclude what
// the step concludes. A step without chains has nothing wrong.
std::string chainFaults(const solver::Position& p, const solver::Step& step);

}  // namespace testsupport
