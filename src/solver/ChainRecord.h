// Recording the chains of one assumption as a reader replays them (Chain.h): the assumption
// is followed again, this time remembering what every implication rests on, and the branch
// keeps only the links its contradiction needs. Nested branches are found with the fast
// search (NestedSearch.h) and recorded only for the candidates it rules out.
#pragma once

#include <atomic>

#include "solver/Chain.h"
#include "solver/Position.h"

namespace solver::detail {

// How a branch follows its assumption: Static takes only the strong links of the position
// itself (a cell with two candidates, a digit with two places in a unit); Dynamic takes any
// cell or unit left with one at that point of the branch.
enum class Following { Static, Dynamic };

// Follows `assumption` from `p` at nesting `level` and, when it ends in a contradiction, puts
// the branch into `out` and returns true. `stop` as for leadsToContradiction. `implications`,
// when given, gets how many implications the branch rests on, nested ones counted: more than
// its links, as a candidate a true one takes from its peers is no link of its own.
bool recordContradiction(const Position& p, const Node& assumption, int level, Branch& out,
                         const std::atomic<bool>* stop = nullptr, Following following = Following::Dynamic,
                         int* implications = nullptr);
// Follows `assumption` from `p` (no nesting) until `target` follows, and puts the branch of
// the links `target` rests on, ending open at `target`, into `out`; or, when the assumption
// ends in a contradiction first, the branch of that contradiction (from which anything
// follows). False when neither happens.
bool recordImplication(const Position& p, const Node& assumption, const Node& target, Following following,
                       Branch& out);

// Links of the branch, those of its nested branches included.
int linkCount(const Branch& b);
// The deepest nesting the branch uses: 0 for none.
int nestingDepth(const Branch& b);

}  // namespace solver::detail
