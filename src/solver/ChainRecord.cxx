// Recording a branch: every implication is a fact that remembers the link that made it and
// the facts that link rests on (the `from` node, and for a strong link every other candidate
// of its cell or unit that went before it). A nested branch is recorded from the state its
// link is applied to, and the facts of the outer branches it reads become what that link
// rests on. At the end the branch keeps the facts its contradiction rests on, in the order
// they came.
#include "solver/ChainRecord.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "solver/NestedSearch.h"

namespace solver::detail {

namespace {

constexpr int kSlots = kCandidates;
inline int slot(int cell, int digit) { return candOf(cell, digit); }
inline int slot(const Node& n) { return slot(n.cell, n.digit); }

enum : std::uint8_t { kOpen = 0, kOn = 1, kOff = 2 };

// The state of a branch: each candidate open, on or off, and the fact that made it so (-1 for
// the position's own).
struct Frame {
  std::uint8_t status[kSlots];
  int fact[kSlots];
};

struct Fact {
  Node node;
  LinkKind kind = LinkKind::CellWeak;
  int from = -1;  // the fact of the link's `from`; -1 for an assumption
  std::uint8_t unit = 0;
  int parentsBegin = 0, parentsEnd = 0;  // into Recorder::parents_
  int nested = -1;                       // into Recorder::store_
};

// A candidate a nested branch rules out, and how far the fast search went to rule it out.
struct Ruled {
  Node node;
  int cost = 0;
};

struct Ending {
  BranchEnd end = BranchEnd::Open;
  Node contradiction;
  int cell = 0, unit = 0, digit = 0;
  std::vector<int> parents;
};

std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

class Recorder {
 public:
  Recorder(const Position& p, const std::atomic<bool>* stop, Following following)
      : p_(p), stop_(stop), dynamic_(following == Following::Dynamic) {
    for (int c = 0; c < kCells; ++c)
      for (int d = 1; d <= 9; ++d) {
        const bool open = !p.value[c] && (p.cand[c] & (1u << d));
        root.status[slot(c, d)] = p.value[c] && p.value[c] == d ? kOn : open ? kOpen : kOff;
        root.fact[slot(c, d)] = -1;
      }
  }

  // Follows `assumption` from `f` (changed as it goes) at nesting `level`; true when it ends
  // in a contradiction, described by `end`. The branch's facts start at facts_.size().
  bool run(Frame& f, const Node& assumption, int level, Ending& end) {
    const int start = static_cast<int>(facts_.size());
    if (f.status[slot(assumption)] != kOpen) return false;
    std::vector<int> queue;
    apply(f, queue, addFact(assumption, LinkKind::CellWeak, -1, 0, nullptr, 0, -1));
    std::size_t next = 0;
    std::vector<Ruled> ruled;
    while (true) {
      while (next < queue.size()) {
        if (!process(f, queue, queue[next++], end)) return true;
        if (reached_ >= 0) {
          end.end = BranchEnd::Open;
          end.parents = {reached_};
          return true;
        }
      }
      if (level == 0 || !nestedLink(f, queue, start, level, ruled)) return false;
    }
  }

  // Ends the branch as soon as `target` is derived.
  void aimAt(const Node& target) { target_ = target; }

  // The branch from `start` with only the facts `end` rests on; facts of outer branches it
  // rests on go to `external`. Moves the nested branches it keeps out of store_. A candidate a
  // true one takes from its cell or its peers needs no link of its own (the reader sees it
  // go as a value takes it): what rests on it rests on that true candidate, and a strong link
  // becomes the single it is once every other candidate is gone. The conclusion of an open
  // branch is stated whatever it is. Returns the implications the branch rests on, those of
  // its nested branches counted: what the step's length is scored by.
  int prune(int start, const Ending& end, Branch& out, std::vector<int>& external) {
    const int count = static_cast<int>(facts_.size()) - start;
    std::vector<char> need(count, 0);
    std::vector<int> stack(end.parents);
    stack.push_back(start);
    while (!stack.empty()) {
      const int id = stack.back();
      stack.pop_back();
      if (id < 0) continue;
      if (id < start) {
        if (std::find(external.begin(), external.end(), id) == external.end()) external.push_back(id);
        continue;
      }
      if (need[id - start]) continue;
      need[id - start] = 1;
      const Fact& fact = facts_[id];
      stack.insert(stack.end(), parents_.begin() + fact.parentsBegin, parents_.begin() + fact.parentsEnd);
      stack.push_back(fact.from);
    }
    auto weak = [&](int id) {
      const Fact& f = facts_[id];
      return f.from >= 0 && (f.kind == LinkKind::CellWeak || f.kind == LinkKind::UnitWeak);
    };
    auto source = [&](int id) {
      while (id >= 0 && weak(id)) id = facts_[id].from;
      return id;
    };
    const int stated = end.end == BranchEnd::Open ? end.parents.front() : -1;
    out = Branch();
    out.assumption = facts_[start].node;
    int implications = 0;
    for (int i = 1; i < count; ++i) {
      if (!need[i]) continue;
      const int id = start + i;
      const Fact& fact = facts_[id];
      ++implications;
      if (fact.nested >= 0) implications += storeImplications_[fact.nested];
      if (weak(id) && id != stated) continue;
      Link link;
      link.to = fact.node;
      link.unit = fact.unit;
      switch (fact.kind) {
        case LinkKind::CellStrong:
          link.kind = LinkKind::CellSingle;
          break;
        case LinkKind::UnitStrong:
          link.kind = LinkKind::UnitSingle;
          break;
        default:
          link.kind = fact.kind;
      }
      link.from = facts_[weak(id) ? fact.from : source(fact.from)].node;
      if (fact.nested >= 0) {
        out.nested.push_back(std::move(store_[fact.nested]));
        link.nested = static_cast<int>(out.nested.size()) - 1;
      }
      out.links.push_back(link);
    }
    out.end = end.end;
    out.contradiction = end.contradiction;
    if (end.end == BranchEnd::BothWays) {
      // The two facts that disagree, the later first. When the later is a candidate a true one
      // takes, the reader meets the disagreement at whichever of that true candidate and the
      // earlier fact comes second: the one it took is no longer open there.
      const int later = end.parents[0], earlier = end.parents[1];
      if (weak(later)) out.contradiction = facts_[std::max(source(later), earlier)].node;
    }
    out.cell = u8(end.cell);
    out.unit = u8(end.unit);
    out.digit = u8(end.digit);
    return implications;
  }

  Frame root;

 private:
  struct Marks {
    std::size_t facts, parents, store;
  };
  Marks marks() const { return {facts_.size(), parents_.size(), store_.size()}; }
  void truncate(const Marks& m) {
    facts_.resize(m.facts);
    parents_.resize(m.parents);
    store_.resize(m.store);
    storeImplications_.resize(m.store);
  }

  int addFact(const Node& n, LinkKind kind, int from, int unit, const int* parents, int count, int nested) {
    Fact f;
    f.node = n;
    f.kind = kind;
    f.from = from;
    f.unit = u8(unit);
    f.parentsBegin = static_cast<int>(parents_.size());
    parents_.insert(parents_.end(), parents, parents + count);
    f.parentsEnd = static_cast<int>(parents_.size());
    f.nested = nested;
    facts_.push_back(f);
    return static_cast<int>(facts_.size()) - 1;
  }

  void apply(Frame& f, std::vector<int>& queue, int id) {
    if (target_ && *target_ == facts_[id].node) reached_ = id;
    const int s = slot(facts_[id].node);
    f.status[s] = facts_[id].node.on ? kOn : kOff;
    f.fact[s] = id;
    queue.push_back(id);
  }

  // A link to `n`; false when `n` came out the other way before (the branch ends there).
  bool derive(Frame& f, std::vector<int>& queue, const Node& n, LinkKind kind, int from, int unit,
              const int* parents, int count, Ending& end, int nested = -1) {
    const int s = slot(n);
    const std::uint8_t want = n.on ? kOn : kOff;
    if (f.status[s] == want) return true;
    const int id = addFact(n, kind, from, unit, parents, count, nested);
    if (f.status[s] != kOpen) {
      end.end = BranchEnd::BothWays;
      end.contradiction = n;
      end.parents = {id, f.fact[s]};
      return false;
    }
    apply(f, queue, id);
    return true;
  }

  // The facts of the branches that took candidates of `cell` (of `digit` in `unit`).
  int offFactsOfCell(const Frame& f, int cell, int* out) const {
    int n = 0;
    for (int d = 1; d <= 9; ++d)
      if (f.status[slot(cell, d)] == kOff && f.fact[slot(cell, d)] >= 0) out[n++] = f.fact[slot(cell, d)];
    return n;
  }
  int offFactsOfUnit(const Frame& f, int unit, int digit, int* out) const {
    int n = 0;
    for (int q : kTables.unitCells[unit])
      if (f.status[slot(q, digit)] == kOff && f.fact[slot(q, digit)] >= 0) out[n++] = f.fact[slot(q, digit)];
    return n;
  }

  bool process(Frame& f, std::vector<int>& queue, int id, Ending& end) {
    const Node n = facts_[id].node;
    const int cell = n.cell, digit = n.digit;
    if (n.on) {
      for (int d = 1; d <= 9; ++d)
        if (d != digit && f.status[slot(cell, d)] != kOff &&
            !derive(f, queue, Node{u8(cell), u8(d), false}, LinkKind::CellWeak, id, 0, &id, 1, end))
          return false;
      for (int k = 0; k < 3; ++k) {
        const int u = kTables.cellUnits[cell][k];
        for (int q : kTables.unitCells[u])
          if (q != cell && !p_.value[q] && f.status[slot(q, digit)] != kOff &&
              !derive(f, queue, Node{u8(q), u8(digit), false}, LinkKind::UnitWeak, id, u, &id, 1, end))
            return false;
      }
      return true;
    }
    int parents[N];
    if (!p_.value[cell]) {
      int left = 0, last = 0;
      bool holds = false;
      for (int d = 1; d <= 9; ++d) {
        holds = holds || f.status[slot(cell, d)] == kOn;
        if (f.status[slot(cell, d)] == kOpen) {
          ++left;
          last = d;
        }
      }
      if (!holds && left == 0) {
        end.end = BranchEnd::NoCandidate;
        end.cell = cell;
        end.parents.assign(parents, parents + offFactsOfCell(f, cell, parents));
        return false;
      }
      // A static branch takes only the strong links of the position itself.
      const bool strong = dynamic_ || bitsIn(p_.cand[cell]) == 2;
      if (!holds && left == 1 && strong &&
          !derive(f, queue, Node{u8(cell), u8(last), true}, LinkKind::CellStrong, id, 0, parents,
                  offFactsOfCell(f, cell, parents), end))
        return false;
    }
    for (int k = 0; k < 3; ++k) {
      const int u = kTables.cellUnits[cell][k];
      int left = 0, last = 0, places = 0;
      bool holds = false;
      for (int q : kTables.unitCells[u]) {
        holds = holds || f.status[slot(q, digit)] == kOn;
        places += !p_.value[q] && (p_.cand[q] & (1u << digit));
        if (f.status[slot(q, digit)] == kOpen) {
          ++left;
          last = q;
        }
      }
      if (holds) continue;
      if (left == 0) {
        end.end = BranchEnd::NoPlace;
        end.unit = u;
        end.digit = digit;
        end.parents.assign(parents, parents + offFactsOfUnit(f, u, digit, parents));
        return false;
      }
      if (left == 1 && (dynamic_ || places == 2) &&
          !derive(f, queue, Node{u8(last), u8(digit), true}, LinkKind::UnitStrong, id, u, parents,
                  offFactsOfUnit(f, u, digit, parents), end))
        return false;
    }
    return true;
  }

  Bits bitsOf(const Frame& f) const {
    Bits b;
    for (int c = 0; c < kCells; ++c) {
      int value = p_.value[c];
      for (int d = 1; d <= 9 && !value; ++d)
        if (f.status[slot(c, d)] == kOn) value = d;
      if (value) {
        b.fill(c, value);
        continue;
      }
      for (int d = 1; d <= 9; ++d)
        if (f.status[slot(c, d)] == kOpen) b.open[d].add(c);
    }
    b.touchAll();
    return b;
  }

  // The implications of the nested branch that rules `x` out from `f` (one level less), with
  // the branch and the outer facts it rests on; -1 when it does not end in a contradiction.
  int recordNested(const Frame& f, const Node& x, int level, Branch& branch, std::vector<int>& external) {
    const Marks m = marks();
    auto g = std::make_unique<Frame>(f);
    Ending inner;
    int implications = -1;
    if (run(*g, x, level, inner)) implications = prune(m.facts, inner, branch, external);
    truncate(m);
    return implications;
  }

  // When the branch stalls: an open candidate whose nested branch (one level less) ends in a
  // contradiction is ruled out, and the branch goes on. Of those, one that ends the branch
  // at once is taken first, else the one whose contradiction the fast search reached after
  // the fewest cells filled. Recording every nested branch to measure it took a third of the
  // time of a step; what it bought, more contradictions recorded for the step buy better.
  // False when there is none, or when stopped.
  bool nestedLink(Frame& f, std::vector<int>& queue, int start, int level, std::vector<Ruled>& ruled) {
    Bits b = bitsOf(f);
    settleIfClosed(b);
    // Once ruled out, always: the state only grows. The others are tried again.
    CellSet known[10];
    for (const Ruled& r : ruled) known[r.node.digit].add(r.node.cell);
    CellSet spared[10];  // placed in a try that found nothing: cannot lead anywhere either
    for (int d = 1; d <= 9; ++d)
      for (int c = 0; c < kCells; ++c) {
        if (!b.open[d].has(c) || spared[d].has(c) || known[d].has(c)) continue;
        if (stop_ && stop_->load(std::memory_order_relaxed)) return false;
        Bits t = b;
        t.place(c, d);
        if (!leadsToContradiction(t, level - 1, stop_)) {
          for (int e = 1; e <= 9; ++e) spared[e] |= t.on[e] & b.open[e];
          continue;
        }
        Ruled r;
        r.node = Node{u8(c), u8(d), true};
        r.cost = t.filled.count() - b.filled.count();
        ruled.push_back(r);
      }
    // Those still open, and of them the ones that end the outer branch by singles alone.
    int chosen = -1, chosenCost = 1 << 30;
    bool chosenEnds = false;
    for (std::size_t i = 0; i < ruled.size(); ++i) {
      const Node& x = ruled[i].node;
      if (!b.open[x.digit].has(x.cell)) continue;
      Bits t = b;
      t.drop(x.cell, x.digit);
      const bool ends = !followSingles(t);
      if ((ends && !chosenEnds) || (ends == chosenEnds && ruled[i].cost < chosenCost)) {
        chosen = static_cast<int>(i);
        chosenCost = ruled[i].cost;
        chosenEnds = ends;
      }
    }
    if (chosen < 0) return false;
    // Its branch recorded as the state stands now: the fast search may have ruled it out in an
    // earlier round.
    Node x = ruled[chosen].node;
    ruled.erase(ruled.begin() + chosen);
    Branch branch;
    std::vector<int> external;
    const int implications = recordNested(f, x, level - 1, branch, external);
    if (implications < 0) return false;
    store_.push_back(std::move(branch));
    storeImplications_.push_back(implications);
    int from = start;
    for (int id : external)
      if (id >= start) from = std::max(from, id);
    if (std::find(external.begin(), external.end(), from) == external.end()) external.push_back(from);
    x.on = false;
    Ending unused;
    derive(f, queue, x, LinkKind::Nested, from, 0, external.data(), static_cast<int>(external.size()), unused,
           static_cast<int>(store_.size()) - 1);
    return true;
  }

  const Position& p_;
  const std::atomic<bool>* stop_;
  bool dynamic_;
  std::optional<Node> target_;
  int reached_ = -1;
  std::vector<Fact> facts_;
  std::vector<int> parents_;
  std::vector<Branch> store_;
  std::vector<int> storeImplications_;  // of each branch in store_
};

}  // namespace

bool recordContradiction(const Position& p, const Node& assumption, int level, Branch& out,
                         const std::atomic<bool>* stop, Following following, int* implications) {
  Recorder r(p, stop, following);
  auto f = std::make_unique<Frame>(r.root);
  Ending end;
  if (!r.run(*f, assumption, level, end) || end.end == BranchEnd::Open) return false;
  std::vector<int> external;
  const int n = r.prune(0, end, out, external);
  if (implications) *implications = n;
  return true;
}

bool recordImplication(const Position& p, const Node& assumption, const Node& target, Following following,
                       Branch& out) {
  Recorder r(p, nullptr, following);
  r.aimAt(target);
  auto f = std::make_unique<Frame>(r.root);
  Ending end;
  if (!r.run(*f, assumption, 0, end)) return false;
  std::vector<int> external;
  r.prune(0, end, out, external);
  return true;
}

int linkCount(const Branch& b) {
  int n = static_cast<int>(b.links.size());
  for (const Branch& nested : b.nested) n += linkCount(nested);
  return n;
}

int nestingDepth(const Branch& b) {
  int depth = 0;
  for (const Branch& nested : b.nested) depth = std::max(depth, 1 + nestingDepth(nested));
  return depth;
}

}  // namespace solver::detail
