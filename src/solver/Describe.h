// The sentence of a step, made from what the step carries: the one place that puts the
// solver's reasoning into words. Each technique's form is named in the technique table; the
// finders build no words, and grading makes none. Every form is one whole template of the
// player's text with named places (core/Template.h); a variant (one cell or several, a chain
// that concludes or one that ends in a contradiction) is a template of its own.
#pragma once

#include <string>

#include "core/Template.h"
#include "solver/Solver.h"

namespace solver {

// "Technique name: why it holds, and what it concludes."
std::string describe(const Step& step);

// How the sentences' lists read: "1, 5 and 7", "r1c2 or r3c4".
core::ListForm andList();
core::ListForm orList();

// The words the sentences are made of.
std::string unitName(int unit);                                                   // "row 4", "column 4", "box 4"
std::string digitList(unsigned mask, const core::ListForm& form = andList());     // "1, 5 and 7"
std::string cellList(const std::vector<std::uint8_t>& cells,
                     const core::ListForm& form = andList());                     // "r1c2 and r3c4"
std::string nodeText(const Node& n);                                              // "r1c2 is 5", "r1c2 is not 5"

}  // namespace solver
