// The walk through a chain step, without a window: forward and back through a branch, into a
// nested branch at its link and out after its end, from one branch to the next, what the
// branch assumes at each link, and which line is drawn as the link at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/Describe.h"
#include "window/ChainWalk.h"

namespace {

using solver::Branch;
using solver::Link;
using solver::LinkKind;
using solver::Node;

Node on(int cell, int digit) { return {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit), true}; }
Node off(int cell, int digit) { return {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit), false}; }
Link link(Node from, Node to, LinkKind kind, int nested = -1) {
  Link l;
  l.from = from;
  l.to = to;
  l.kind = kind;
  l.nested = nested;
  return l;
}

// Branch A (from r1c1=1): a weak link, a nested link whose branch (from r1c3=2) has two links,
// then a strong link. Branch B (from r1c1=2): one link.
std::vector<Branch> twoBranches() {
  Branch inner;
  inner.assumption = on(2, 2);
  inner.links = {link(on(2, 2), off(11, 2), LinkKind::UnitWeak), link(off(11, 2), on(11, 5), LinkKind::CellStrong)};
  Branch a;
  a.assumption = on(0, 1);
  a.nested = {inner};
  a.links = {link(on(0, 1), off(1, 1), LinkKind::UnitWeak), link(off(1, 1), off(2, 2), LinkKind::Nested, 0),
             link(off(2, 2), on(2, 7), LinkKind::CellStrong)};
  Branch b;
  b.assumption = on(0, 2);
  b.links = {link(on(0, 2), off(9, 2), LinkKind::UnitWeak)};
  return {a, b};
}

// Where the walk stands: "summary", or the link's "from>to" names with a '+' per nesting level.
std::string at(const ChainWalk& w) {
  if (w.atSummary()) return "summary";
  return std::string(static_cast<std::size_t>(w.depth()), '+') + std::to_string(w.branchIndex()) + ":" +
         solver::nodeText(w.link().to);
}

TEST(ChainWalk, RightWalksIntoANestedBranchAndOutAndLeftWalksBackToTheSummary) {
  ChainWalk w(twoBranches());
  const std::vector<std::string> forward = {
      "summary",           "0:r1c2 is not 1", "0:r1c3 is not 2", "+0:r2c3 is not 2",
      "+0:r2c3 is 5",      "0:r1c3 is 7",     "1:r2c1 is not 2",
  };
  EXPECT_EQ(at(w), forward[0]);
  for (std::size_t i = 1; i < forward.size(); ++i) {
    EXPECT_TRUE(w.next());
    EXPECT_EQ(at(w), forward[i]) << i;
  }
  // The very end: Right does nothing.
  EXPECT_FALSE(w.next());
  EXPECT_EQ(at(w), forward.back());
  // Back: to the previous branch's last link, past the nested one's opening link (Left leaves
  // a nested branch at its first link), and to the summary.
  const std::vector<std::string> back = {"0:r1c3 is 7", "0:r1c3 is not 2", "0:r1c2 is not 1", "summary"};
  for (const std::string& expected : back) {
    EXPECT_TRUE(w.prev());
    EXPECT_EQ(at(w), expected);
  }
  EXPECT_FALSE(w.prev());
  // Left at a nested branch's first link returns to the link that opened it.
  w.next(), w.next(), w.next();
  EXPECT_EQ(at(w), "+0:r2c3 is not 2");
  EXPECT_TRUE(w.prev());
  EXPECT_EQ(at(w), "0:r1c3 is not 2");
}

TEST(ChainWalk, TheBranchAssumesWhatItsLinksHaveLedToSoFar) {
  ChainWalk w(twoBranches());
  auto assumed = [&w] {
    std::vector<std::string> names;
    for (const Node& n : w.assumed()) names.push_back(solver::nodeText(n));
    return names;
  };
  EXPECT_TRUE(assumed().empty());
  w.next();
  EXPECT_EQ(assumed(), (std::vector<std::string>{"r1c1 is 1", "r1c2 is not 1"}));
  w.next(), w.next();
  // In the nested branch: the outer links before the one that opened it, then its own; not
  // the opening link's conclusion, which the nested branch disproves.
  EXPECT_EQ(assumed(), (std::vector<std::string>{"r1c1 is 1", "r1c2 is not 1", "r1c3 is 2", "r2c3 is not 2"}));
  w.next(), w.next();
  EXPECT_EQ(assumed(), (std::vector<std::string>{"r1c1 is 1", "r1c2 is not 1", "r1c3 is not 2", "r1c3 is 7"}));
  w.next();
  EXPECT_EQ(assumed(), (std::vector<std::string>{"r1c1 is 2", "r2c1 is not 2"}));

  // The overlay: a guess where the branch takes a value, strikes where it takes one out, only
  // in empty cells.
  solver::Position p;
  ASSERT_TRUE(solver::positionFromText("." + std::string(80, '.'), p));
  p.value[9] = 4;
  CellOverlay out[9][9];
  w.markAssumed(p, out);
  EXPECT_EQ(out[0][0].assumedValue, 2);
  EXPECT_EQ(out[0][0].role, CellOverlay::kRestsOn);
  EXPECT_EQ(out[0][0].candidates, p.cand[0]);
  EXPECT_EQ(out[1][0].assumedOff, 0);  // r2c1 holds a value
  w.prev();
  w.markAssumed(p, out);
  EXPECT_EQ(out[0][1].assumedValue, 0);
  EXPECT_EQ(out[0][0].assumedValue, 1);
  EXPECT_EQ(out[0][1].assumedOff, 1u << 1);
  EXPECT_EQ(out[0][2].assumedValue, 7);
  EXPECT_EQ(out[0][2].assumedOff, 1u << 2);
}

TEST(ChainWalk, OnlyTheLinkAtHandIsDrawnCurrentTheOthersFaint) {
  ChainWalk w(twoBranches());
  // As explainLines draws them: branch A's links but the nested one, its nested branch's, B's.
  std::vector<ChainLine> lines = {{0, 1, 1, 1, false, false, 0}, {2, 2, 2, 7, true, false, 0},
                                  {2, 2, 11, 2, false, true, 0}, {11, 2, 11, 5, true, true, 0},
                                  {0, 2, 9, 2, false, false, 1}};
  auto emphases = [&] {
    w.emphasise(lines);
    std::string s;
    for (const ChainLine& l : lines) s += "nCf"[l.emphasis];
    return s;
  };
  EXPECT_EQ(emphases(), "nnnnn");
  w.next();
  EXPECT_EQ(emphases(), "Cffff");
  w.next();  // the nested link has no line of its own
  EXPECT_EQ(emphases(), "fffff");
  w.next(), w.next();
  EXPECT_EQ(emphases(), "fffCf");
  w.next(), w.next();
  EXPECT_EQ(emphases(), "ffffC");
  w.prev(), w.prev(), w.prev(), w.prev(), w.prev(), w.prev();
  EXPECT_EQ(emphases(), "nnnnn");
}

}  // namespace
