// The replay of a branch: a state of every candidate (open, on or off) that the links change
// one at a time, each checked against it first.
#include "solver/ChainReplay.h"

#include "solver/Describe.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

State stateOf(const Position& p) {
  State st;
  for (int c = 0; c < kCells; ++c)
    for (int d = 0; d < 10; ++d)
      st.s[c][d] = p.value[c] ? (p.value[c] == d ? kOn : kOff) : (d && (p.cand[c] & (1u << d))) ? kOpen : kOff;
  return st;
}

// A candidate taken as true takes the other candidates of its cell and its digit from its
// peers, as a value does: each of those still open goes, and `taken(cell, digit)` hears of it.
template <class F>
void takeAsTrue(State& st, const Node& n, F&& taken) {
  auto take = [&](int cell, int digit) {
    if (st.s[cell][digit] != kOpen) return;
    st.s[cell][digit] = kOff;
    taken(cell, digit);
  };
  for (int d = 1; d <= 9; ++d)
    if (d != n.digit) take(n.cell, d);
  for (int q : kTables.peers[n.cell]) take(q, n.digit);
}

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
      for (int d = 1; d <= 9; ++d)
        if (d != f.digit && d != t.digit && st.s[f.cell][d] != kOff)
          return "the cell has more than the two candidates left (" + std::to_string(d) + " too)";
      return "";
    }
    case LinkKind::UnitStrong: {
      if (f.on || !t.on) return "a strong link leads from a false candidate to a true one";
      if (f.digit != t.digit || f.cell == t.cell || !inUnit(f.cell, l.unit) || !inUnit(t.cell, l.unit))
        return "the candidates are not two places of one digit in one unit";
      for (int q : kTables.unitCells[l.unit])
        if (q != f.cell && q != t.cell && st.s[q][f.digit] != kOff)
          return "the unit has more than the two places left (" + cellName(q) + " too)";
      return "";
    }
    case LinkKind::Nested:
      if (t.on) return "a nested link leads to a false candidate";
      if (st.at(t) != kOpen) return "its end is not an open candidate";
      return "";
    case LinkKind::CellSingle:
      if (!t.on) return "a single leads to a false candidate";
      for (int d = 1; d <= 9; ++d)
        if (d != t.digit && st.s[t.cell][d] != kOff)
          return "the cell has more than the one candidate left (" + std::to_string(d) + " too)";
      return "";
    case LinkKind::UnitSingle:
      if (!t.on) return "a single leads to a false candidate";
      if (!inUnit(t.cell, l.unit)) return "its end is not in " + (l.unit < kUnits ? unitName(l.unit) : "a unit");
      for (int q : kTables.unitCells[l.unit])
        if (q != t.cell && st.s[q][t.digit] != kOff)
          return "the unit has more than the one place left (" + cellName(q) + " too)";
      return "";
  }
  return "an unknown kind of link";
}

// A link that makes its end true: the end is open when the branch meets it, unless the branch
// took it the other way before, which is the contradiction the branch ends in.
bool makesTrue(const Link& l) {
  return l.kind == LinkKind::CellStrong || l.kind == LinkKind::UnitStrong || l.kind == LinkKind::CellSingle ||
         l.kind == LinkKind::UnitSingle;
}

bool replay(State st, const Branch& b, std::string* why, int depth) {
  if (depth > kDeepest) return fail(why, "nested branches nest too deep");
  const Node& a = b.assumption;
  if (!valid(a)) return fail(why, "the assumption is no candidate");
  if (st.at(a) != kOpen) return fail(why, "the assumption " + shortNodeText(a) + " is not an open candidate");
  bool derived[kCells][10][2] = {};
  bool mine[kCells][10] = {};  // made on or off by this branch, by a link or as a true candidate's peer
  bool clash = false;
  // None of the candidates a true one takes is true: each true end was open where the branch
  // met it.
  auto mark = [&](int cell, int digit) { mine[cell][digit] = true; };
  st.at(a) = a.on ? kOn : kOff;
  mine[a.cell][a.digit] = true;
  derived[a.cell][a.digit][a.on] = true;
  if (a.on) takeAsTrue(st, a, mark);
  for (std::size_t i = 0; i < b.links.size(); ++i) {
    const Link& l = b.links[i];
    // Worded only when asked for: the trimming replays branches by the hundred.
    auto where = [&] {
      return why ? "link " + std::to_string(i + 1) + " (" + (valid(l.from) ? shortNodeText(l.from) : "?") + " to " +
                       (valid(l.to) ? shortNodeText(l.to) : "?") + "): "
                 : std::string();
    };
    if (!valid(l.from) || !valid(l.to)) return fail(why, where() + "a node is no candidate");
    if (clash) return fail(why, where() + "it comes after the contradiction");
    if (!derived[l.from.cell][l.from.digit][l.from.on])
      return fail(why, where() + "it starts neither from the assumption nor from where an earlier link led");
    const std::string fault = linkFault(st, l);
    if (!fault.empty()) return fail(why, where() + fault);
    std::uint8_t& now = st.at(l.to);
    const std::uint8_t want = l.to.on ? kOn : kOff;
    if (makesTrue(l) && now == want) return fail(why, where() + "its end is not an open candidate");
    if (l.kind == LinkKind::Nested) {
      if (l.nested < 0 || l.nested >= static_cast<int>(b.nested.size()))
        return fail(why, where() + "it names no nested branch");
      const Branch& n = b.nested[l.nested];
      if (n.assumption != Node{l.to.cell, l.to.digit, true})
        return fail(why, where() + "its nested branch assumes " + shortNodeText(n.assumption) + ", not " +
                             shortNodeText(opposite(l.to)));
      if (n.end == BranchEnd::Open) return fail(why, where() + "its nested branch ends in no contradiction");
      std::string inner;
      if (!replay(st, n, why ? &inner : nullptr, depth + 1)) return fail(why, where() + "its nested branch: " + inner);
    }
    if (now == kOpen) {
      now = want;
      mine[l.to.cell][l.to.digit] = true;
      if (l.to.on) takeAsTrue(st, l.to, mark);
    } else if (now != want) {
      if (b.end != BranchEnd::BothWays || b.contradiction != l.to || !mine[l.to.cell][l.to.digit])
        return fail(why, where() + "it contradicts what came before, and the branch does not end there");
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

bool replayBranch(const Position& p, const Branch& b, std::string* why) { return replay(stateOf(p), b, why, 0); }

namespace {

// The branch at `path` (indexes into `nested`, from `root`).
Branch& branchAt(Branch& root, const std::vector<int>& path) {
  Branch* b = &root;
  for (int i : path) b = &b->nested[static_cast<std::size_t>(i)];
  return *b;
}

// Every single of `b` starts from the last node before it that took one of its rivals out of
// the state, `st` being the state the branch starts from: a node that finds a rival already
// gone did not make the single. The assumption when the branch took none of them.
void retrigger(State st, Branch& b) {
  int taker[kCells][10];  // the link that took the candidate out, -1 the assumption, -2 none of the branch
  for (auto& row : taker)
    for (int& t : row) t = -2;
  auto set = [&](const Node& n, int who) {
    if (st.at(n) != kOpen) return;
    st.at(n) = n.on ? kOn : kOff;
    if (!n.on) {
      taker[n.cell][n.digit] = who;
      return;
    }
    takeAsTrue(st, n, [&](int cell, int digit) { taker[cell][digit] = who; });
  };
  set(b.assumption, -1);
  for (std::size_t k = 0; k < b.links.size(); ++k) {
    Link& l = b.links[k];
    if (l.kind == LinkKind::CellSingle || l.kind == LinkKind::UnitSingle) {
      int last = -2;
      if (l.kind == LinkKind::CellSingle) {
        for (int d = 1; d <= 9; ++d)
          if (d != l.to.digit) last = std::max(last, taker[l.to.cell][d]);
      } else if (l.unit < kUnits) {
        for (int q : kTables.unitCells[l.unit])
          if (q != l.to.cell) last = std::max(last, taker[q][l.to.digit]);
      }
      l.from = last >= 0 ? b.links[static_cast<std::size_t>(last)].to : b.assumption;
    }
    if (l.kind == LinkKind::Nested && l.nested >= 0 && l.nested < static_cast<int>(b.nested.size()))
      retrigger(st, b.nested[static_cast<std::size_t>(l.nested)]);
    set(l.to, static_cast<int>(k));
  }
}

// Tries each link of the branch at `path` without it, the last first; keeps it out when the
// whole still replays. Links that started from it start from the assumption meanwhile (a
// single's start is set again at the end). True when one went.
bool trimOnce(const Position& p, Branch& root, const std::vector<int>& path) {
  bool any = false;
  for (std::size_t i = branchAt(root, path).links.size(); i-- > 0;) {
    // An open branch states its conclusion in its last link, needed or not.
    if (branchAt(root, path).end == BranchEnd::Open && i + 1 == branchAt(root, path).links.size()) continue;
    Branch trial = root;
    Branch& b = branchAt(trial, path);
    const Node gone = b.links[i].to;
    // Only a nested link owns a branch of its own.
    const int nested = b.links[i].kind == LinkKind::Nested ? b.links[i].nested : -1;
    b.links.erase(b.links.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t k = i; k < b.links.size(); ++k)
      if (b.links[k].from == gone) b.links[k].from = b.assumption;
    if (nested >= 0 && nested < static_cast<int>(b.nested.size())) {
      b.nested.erase(b.nested.begin() + nested);
      for (Link& l : b.links)
        if (l.nested > nested) --l.nested;
    }
    if (!replayBranch(p, trial)) continue;
    root = std::move(trial);
    any = true;
  }
  const int count = static_cast<int>(branchAt(root, path).nested.size());
  for (int k = 0; k < count; ++k) {
    std::vector<int> inner = path;
    inner.push_back(k);
    any = trimOnce(p, root, inner) || any;
  }
  return any;
}

}  // namespace

void trimBranch(const Position& p, Branch& b) {
  if (!replayBranch(p, b)) return;
  while (trimOnce(p, b, {})) {
  }
  retrigger(stateOf(p), b);
}

std::string shortNodeText(const Node& n) { return cellName(n.cell) + (n.on ? "=" : "<>") + std::to_string(n.digit); }

}  // namespace solver
