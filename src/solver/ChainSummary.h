// A chain step told in parts a player can take in: a summary of the whole (what is assumed,
// how many links, where it ends, what follows) that fits on a line or two, and one link's own
// sentence, for a walk through the chain link by link. The whole sentence (describe) stays
// what sudoku-core prints; these are only for the window.
#pragma once

#include <cstddef>
#include <string>

#include "solver/Solver.h"

namespace solver {

// The most a summary says, in the C locale: what a player reads at a glance.
constexpr std::size_t kSummaryMost = 200;

// Whether `step` is shown as a summary first and walked link by link: a step of the forcing
// chains, or any step with chains whose whole sentence runs past kSummaryMost; a step whose
// chains have no link at all has nothing to walk and is never summarised.
bool summarised(const Step& step, const std::string& sentence);

// "Nested Forcing Chain: if r9c2 is 7, 76 links (3 nested branches) lead to a contradiction
// in column 5, so r9c2 is not 7. Right and Left walk the chain."
std::string chainSummary(const Step& step);

// One link's own sentence: "r5c8 is not 4, because r5c2 is 4 in row 5." For a nested link,
// the candidate it rules out and the size of the branch that does it.
std::string linkSentence(const Branch& branch, const Link& link);

// How a branch ends, as a sentence of its own, for its last link; empty for an open end.
std::string branchEndSentence(const Branch& branch);

// Links of the branch with those of its nested branches, and its nested branches at any depth.
int allLinks(const Branch& branch);
int nestedBranches(const Branch& branch);

}  // namespace solver
