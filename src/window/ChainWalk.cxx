// The walk's moves. A move is worked out on a copy of the stack and kept only when it lands
// on a link, so a Right at the very end leaves the walk where it was.
#include "window/ChainWalk.h"

#include <utility>

ChainWalk::ChainWalk(std::vector<solver::Branch> branches) : branches_(std::move(branches)) {}

bool ChainWalk::enterBranch(int from) {
  for (int b = from; b < branchCount(); ++b) {
    if (branches_[static_cast<std::size_t>(b)].links.empty()) continue;
    branch_ = b;
    stack_ = {{&branches_[static_cast<std::size_t>(b)], 0}};
    return true;
  }
  return false;
}

bool ChainWalk::enterNested(std::vector<Frame>& stack) const {
  const Frame& f = stack.back();
  const solver::Link& l = f.branch->links[static_cast<std::size_t>(f.link)];
  if (l.kind != solver::LinkKind::Nested || l.nested < 0 || l.nested >= static_cast<int>(f.branch->nested.size()))
    return false;
  const solver::Branch& inner = f.branch->nested[static_cast<std::size_t>(l.nested)];
  // A nested branch without links (a contradiction at once) has nothing to walk into.
  if (inner.links.empty()) return false;
  stack.push_back({&inner, 0});
  return true;
}

bool ChainWalk::next() {
  if (stack_.empty()) return enterBranch(0);
  std::vector<Frame> s = stack_;
  if (enterNested(s)) {
    stack_ = std::move(s);
    return true;
  }
  for (;;) {
    Frame& f = s.back();
    if (f.link + 1 < static_cast<int>(f.branch->links.size())) {
      ++f.link;
      stack_ = std::move(s);
      return true;
    }
    if (s.size() == 1) break;
    // The end of a nested branch: on with the link after the one that opened it.
    s.pop_back();
  }
  const int at = branch_;
  if (enterBranch(at + 1)) return true;
  branch_ = at;
  return false;
}

bool ChainWalk::prev() {
  if (stack_.empty()) return false;
  Frame& f = stack_.back();
  if (f.link > 0) {
    --f.link;
    return true;
  }
  if (stack_.size() > 1) {
    stack_.pop_back();
    return true;
  }
  for (int b = branch_ - 1; b >= 0; --b) {
    const solver::Branch& before = branches_[static_cast<std::size_t>(b)];
    if (before.links.empty()) continue;
    branch_ = b;
    stack_ = {{&before, static_cast<int>(before.links.size()) - 1}};
    return true;
  }
  stack_.clear();
  branch_ = 0;
  return true;
}

std::vector<solver::Node> ChainWalk::assumed() const {
  std::vector<solver::Node> nodes;
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    const Frame& f = stack_[i];
    nodes.push_back(f.branch->assumption);
    // A nested branch starts from its branch as it stands before the link it opens: that
    // link's own conclusion is what the nested branch disproves.
    const int last = i + 1 == stack_.size() ? f.link : f.link - 1;
    for (int k = 0; k <= last; ++k) nodes.push_back(f.branch->links[static_cast<std::size_t>(k)].to);
  }
  return nodes;
}

void ChainWalk::emphasise(std::vector<ChainLine>& lines) const {
  for (ChainLine& line : lines) {
    if (atSummary()) {
      line.emphasis = ChainLine::kNormal;
      continue;
    }
    const solver::Link& l = link();
    const bool current = l.kind != solver::LinkKind::Nested && line.branch == branch_ &&
                         line.nested == (depth() > 0) && line.fromCell == l.from.cell &&
                         line.fromDigit == l.from.digit && line.toCell == l.to.cell && line.toDigit == l.to.digit;
    line.emphasis = current ? ChainLine::kCurrent : ChainLine::kFaint;
  }
}

void ChainWalk::markAssumed(const solver::Position& p, CellOverlay (&out)[9][9]) const {
  for (auto& line : out)
    for (CellOverlay& o : line) o.assumedValue = 0, o.assumedOff = 0;
  for (const solver::Node& n : assumed()) {
    CellOverlay& o = out[n.cell / 9][n.cell % 9];
    if (p.value[n.cell]) continue;
    if (n.on)
      o.assumedValue = n.digit;
    else
      o.assumedOff |= static_cast<core::HintMask>(1u << n.digit);
    if (o.role < CellOverlay::kRestsOn) o.role = CellOverlay::kRestsOn;
    if (!o.candidates) o.candidates = p.cand[n.cell];
  }
}
