// The sentence of a step, made from what the step carries: the one place that puts the
// solver's reasoning into words. Each technique's form is named in the technique table; the
// finders build no words, and grading makes none.
#pragma once

#include <string>

#include "solver/Solver.h"

namespace solver {

// "Technique name: why it holds, and what it concludes."
std::string describe(const Step& step);

// The words the sentences are made of.
std::string unitName(int unit);                                         // "row 4", "column 4", "box 4"
std::string digitList(unsigned mask, const char* last = " and ");      // "1, 5 and 7"
std::string cellList(const std::vector<std::uint8_t>& cells, const char* last = " and ");  // "r1c2 and r3c4"
std::string nodeText(const Node& n);                                    // "r1c2 is 5", "r1c2 is not 5"

}  // namespace solver
