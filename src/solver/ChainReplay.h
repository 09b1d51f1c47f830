// Replaying a chain as a reader would: from the position, the branch's assumption, then each
// link checked against the state the links before it left, then how the branch ends. Nothing
// but the position and the branch is read, so a replayed branch shows its conclusion holds.
#pragma once

#include <string>

#include "solver/Chain.h"
#include "solver/Position.h"

namespace solver {

// True when, from `p`, the branch's assumption is an open candidate, every link holds at its
// point of the branch (the position with the assumption and every earlier link applied, a
// candidate taken as true taking the other candidates of its cell and its digit from its
// peers):
//   - each link starts from the assumption or from where an earlier link led;
//   - a weak link: `from` on, `to` off, a candidate of the same cell or of the same digit in
//     `unit`;
//   - a strong link: `from` off, `to` on and open, and the cell (or the digit's places in
//     `unit`) had exactly `from` and `to` left;
//   - a single: `to` on and open, and the only candidate of its cell (the only place of its
//     digit in `unit`) left;
//   - a nested link: `to` off and open, its nested branch assumes `to` on and, replayed from
//     the state at that point, ends in a contradiction;
// and the branch ends as it says (a candidate the branch made both true and false, a cell
// without candidates or a digit without a place in a unit that lacks it); a strong link or a
// single whose end the branch took out before is that contradiction. On false, `why` says
// where and why.
bool replayBranch(const Position& p, const Branch& b, std::string* why = nullptr);

// A candidate as the replay names it: "r1c2=5" taken as true, "r1c2<>5" as false.
std::string shortNodeText(const Node& n);

// Takes out of `b` (a branch that replays from `p`) every link it can do without, those of
// its nested branches too: a candidate two true ones take from their peers needs only one of
// them. A single then starts from the last link that took one of its rivals, so the line a
// reader follows leads from what made it single.
void trimBranch(const Position& p, Branch& b);

}  // namespace solver
