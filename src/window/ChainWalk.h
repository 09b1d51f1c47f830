// Walking a chain step link by link (Right and Left while the step is shown): where the walk
// stands, as a stack of branches for the nested ones, what the branch assumes so far and
// which of the drawn lines is the link at hand. Plain state, driven by a test without a
// window; the explainer words it and draws it.
#pragma once

#include <vector>

#include "solver/Chain.h"
#include "window/ExplainOverlay.h"

class ChainWalk {
 public:
  ChainWalk() = default;
  // A walk of `branches` from the summary (no link yet). Copied: the walk outlives no step.
  explicit ChainWalk(std::vector<solver::Branch> branches);
  // The stack points into the branches: moved, never copied.
  ChainWalk(const ChainWalk&) = delete;
  ChainWalk& operator=(const ChainWalk&) = delete;
  ChainWalk(ChainWalk&&) = default;
  ChainWalk& operator=(ChainWalk&&) = default;

  // One link forward: the first link from the summary, into a nested branch at its link, out
  // of a nested branch at its end to the link after the one that opened it, and on to the
  // next branch at a branch's end. False (and nothing moves) at the very end.
  bool next();
  // One link back: out of a nested branch at its first link to the link that opened it, to
  // the previous branch's last link, and to the summary from the first. False at the summary.
  bool prev();

  bool atSummary() const { return stack_.empty(); }
  bool empty() const { return branches_.empty(); }
  // Where the walk stands; only when not at the summary.
  const solver::Branch& branch() const { return *stack_.back().branch; }
  const solver::Link& link() const { return stack_.back().branch->links[static_cast<std::size_t>(stack_.back().link)]; }
  int linkIndex() const { return stack_.back().link; }
  // 0 in a branch of the step, 1 in a branch nested in it, and so on.
  int depth() const { return static_cast<int>(stack_.size()) - 1; }
  // Which of the step's branches the walk is in, and how many there are.
  int branchIndex() const { return branch_; }
  int branchCount() const { return static_cast<int>(branches_.size()); }
  // At the last link of the branch at hand.
  bool atBranchEnd() const { return !atSummary() && linkIndex() + 1 == static_cast<int>(branch().links.size()); }

  // What the branch takes as true and false so far: each branch's assumption on the stack,
  // the links before the one that opened the next, and every link up to the one at hand.
  std::vector<solver::Node> assumed() const;
  // The lines as the walk draws them: the link at hand current, every other faint; at the
  // summary all as they are.
  void emphasise(std::vector<ChainLine>& lines) const;
  // The assumed values over the step's overlay: a cell the branch takes a value for holds it
  // as a guess, a candidate it takes as false is struck; such a cell shows its candidates
  // from `p` and the tint of a cell the step rests on.
  void markAssumed(const solver::Position& p, CellOverlay (&out)[9][9]) const;

 private:
  struct Frame {
    const solver::Branch* branch;
    int link;
  };
  // The first link of branch `from` or a later one with links; false when none has any.
  bool enterBranch(int from);
  bool enterNested(std::vector<Frame>& stack) const;

  std::vector<solver::Branch> branches_;
  std::vector<Frame> stack_;
  int branch_ = 0;
};
