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

// The links of `step`'s chains that it could do without, or nothing: a chain shows only the
// links its conclusion rests on, so with any one link taken out (of any branch, nested ones
// too) the step must no longer replay to its conclusion (chainFaults finds something). Each
// link it could drop is named by its branch, its place and where it leads ("branch 0 link 7
// (r1c2<>5)", "branch 0 nested 2 link 3 (r4c4=1)": the third link of the branch's third
// nested branch). Meant for steps chainFaults passes.
std::string unneededLinks(const solver::Position& p, const solver::Step& step);

}  // namespace testsupport
