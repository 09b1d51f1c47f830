// The replay of a branch: a state of every candidate (open, on or off) that the links change
// one at a time, each checked against it first.
#include "solver/ChainReplay.h"

#include "solver/Describe.h"

#include <cstring>

#include "solver/CellSet.h"
#include "solver/SolverDetail.h"

namespace solver {

namespace {

enum : std::uint8_t { kOpen = 0, kOn = 1, kOff = 2 };

// Candidates open, on or off, by cell and digit.
struct State {
  std::uint8_t s[kCells][10];
  std::uint8_t& at(const Node& n) { return s[n.cell][n.digit]; }
};

// Nested branches may nest this deep at most: the replay of a malformed tree ends.
constexpr int kDeepest = 16;

bool fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

bool valid(const Node& n) { return n.cell < kCells && n.digit >= 1 && n.digit <= 9; }
bool inUnit(int cell, int unit) { return unit < kUnits && kTables.unitSet[unit].has(cell); }
Node opposite(Node n) {
  n.on = !n.on;
  return n;
}

// Why `link` does not hold in `st`, or "" when it does (its nested branch aside).
std::string linkFault(State& st, const Link& l) {
  const Node& f = l.from;
  const Node& t = l.to;
  switch (l.kind) {
    case LinkKind::CellWeak:
      if (!f.on || t.on) return "a weak link leads from a true candidate to a false one";
      if (f.cell != t.cell || f.digit == t.digit) return "the candidates are not two of one cell";
      return "";
    case LinkKind::UnitWeak:
      if (!f.on || t.on) return "a weak link leads from a true candidate to a false one";
      if (f.digit != t.digit || f.cell == t.cell || !inUnit(f.cell, l.unit) || !inUnit(t.cell, l.unit))
        return "the candidates are not two places of one digit in " + (l.unit < kUnits ? unitName(l.unit) : "a unit");
      return "";
    case LinkKind::CellStrong: {
      if (f.on || !t.on) return "a strong link leads from a false candidate to a true one";
      if (f.cell != t.cell || f.digit == t.digit) return "the candidates are not two of one cell";
      if (st.at(t) != kOpen) return "its end is not an open candidate";
      for (int d = 1; d <= 9; ++d)
        if (d != f.digit && d != t.digit && st.s[f.cell][d] != kOff)
          return "the cell has more than the two candidates left (" + std::to_string(d) + " too)";
      return "";
    }
    case LinkKind::UnitStrong: {
      if (f.on || !t.on) return "a strong link leads from a false candidate to a true one";
      if (f.digit != t.digit || f.cell == t.cell || !inUnit(f.cell, l.unit) || !inUnit(t.cell, l.unit))
        return "the candidates are not two places of one digit in one unit";
      if (st.at(t) != kOpen) return "its end is not an open candidate";
      for (int q : kTables.unitCells[l.unit])
        if (q != f.cell && q != t.cell && st.s[q][f.digit] != kOff)
          return "the unit has more than the two places left (" + cellName(q) + " too)";
      return "";
    }
    case LinkKind::Nested:
      if (t.on) return "a nested link leads to a false candidate";
      if (st.at(t) != kOpen) return "its end is not an open candidate";
      return "";
  }
  return "an unknown kind of link";
}

bool replay(State st, const Branch& b, std::string* why, int depth) {
  if (depth > kDeepest) return fail(why, "nested branches nest too deep");
  const Node& a = b.assumption;
  if (!valid(a)) return fail(why, "the assumption is no candidate");
  if (st.at(a) != kOpen) return fail(why, "the assumption " + shortNodeText(a) + " is not an open candidate");
  bool derived[kCells][10][2] = {};
  st.at(a) = a.on ? kOn : kOff;
  derived[a.cell][a.digit][a.on] = true;
  bool clash = false;
  for (std::size_t i = 0; i < b.links.size(); ++i) {
    const Link& l = b.links[i];
    const std::string where = "link " + std::to_string(i + 1) + " (" +
                              (valid(l.from) ? shortNodeText(l.from) : "?") + " to " +
                              (valid(l.to) ? shortNodeText(l.to) : "?") + "): ";
    if (!valid(l.from) || !valid(l.to)) return fail(why, where + "a node is no candidate");
    if (clash) return fail(why, where + "it comes after the contradiction");
    if (!derived[l.from.cell][l.from.digit][l.from.on])
      return fail(why, where + "it starts neither from the assumption nor from where an earlier link led");
    const std::string fault = linkFault(st, l);
    if (!fault.empty()) return fail(why, where + fault);
    if (l.kind == LinkKind::Nested) {
      if (l.nested < 0 || l.nested >= static_cast<int>(b.nested.size()))
        return fail(why, where + "it names no nested branch");
      const Branch& n = b.nested[l.nested];
      if (n.assumption != Node{l.to.cell, l.to.digit, true})
        return fail(why, where + "its nested branch assumes " + shortNodeText(n.assumption) + ", not " +
                             shortNodeText(opposite(l.to)));
      if (n.end == BranchEnd::Open) return fail(why, where + "its nested branch ends in no contradiction");
      std::string inner;
      if (!replay(st, n, &inner, depth + 1)) return fail(why, where + "its nested branch: " + inner);
    }
    std::uint8_t& now = st.at(l.to);
    const std::uint8_t want = l.to.on ? kOn : kOff;
    if (now == kOpen) {
      now = want;
    } else if (now != want) {
      if (b.end != BranchEnd::BothWays || b.contradiction != l.to || !derived[l.to.cell][l.to.digit][!l.to.on])
        return fail(why, where + "it contradicts what came before, and the branch does not end there");
      clash = true;
    }
    derived[l.to.cell][l.to.digit][l.to.on] = true;
  }
  switch (b.end) {
    case BranchEnd::Open:
      return true;
    case BranchEnd::BothWays:
      if (!clash) return fail(why, "the branch ends on " + (valid(b.contradiction) ? shortNodeText(b.contradiction) : "?") +
                                       ", but its last link does not lead there against an earlier one");
      return true;
    case BranchEnd::NoCandidate:
      if (b.cell >= kCells) return fail(why, "the branch ends in no cell");
      for (int d = 1; d <= 9; ++d)
        if (st.s[b.cell][d] != kOff)
          return fail(why, "the branch ends with " + cellName(b.cell) + " empty, but " + std::to_string(d) + " is left");
      return true;
    case BranchEnd::NoPlace:
      if (b.unit >= kUnits || b.digit < 1 || b.digit > 9) return fail(why, "the branch ends in no unit or digit");
      for (int q : kTables.unitCells[b.unit])
        if (st.s[q][b.digit] != kOff)
          return fail(why, "the branch ends with no place for " + std::to_string(b.digit) + " in " +
                               unitName(b.unit) + ", but " + cellName(q) + " is left");
      return true;
  }
  return fail(why, "the branch ends in an unknown way");
}

}  // namespace

bool replayBranch(const Position& p, const Branch& b, std::string* why) {
  State st;
  for (int c = 0; c < kCells; ++c)
    for (int d = 0; d < 10; ++d)
      st.s[c][d] = p.value[c] ? (p.value[c] == d ? kOn : kOff) : (d && (p.cand[c] & (1u << d))) ? kOpen : kOff;
  return replay(st, b, why, 0);
}

std::string shortNodeText(const Node& n) { return cellName(n.cell) + (n.on ? "=" : "<>") + std::to_string(n.digit); }

}  // namespace solver
