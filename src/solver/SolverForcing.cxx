// Forcing chains. Every candidate is assumed true and assumed false and followed through the
// position (Propagation.h); then:
//   a contradiction proves the opposite of the assumption;
//   what follows both from a candidate and from its absence holds (Forcing Chain);
//   what follows from every candidate of a cell holds (Cell Forcing Chain);
//   what follows from every place of a digit in a unit holds (Unit Forcing Chain).
// The static strength scores as the three techniques above; the dynamic strength scores as
// Dynamic Forcing Chain, whatever its kind. The search reads the weights of Propagation; the
// branches of the step found are then recorded as a reader replays them (ChainRecord.h).
#include <algorithm>
#include <vector>

#include "solver/ChainRecord.h"
#include "solver/ChainReplay.h"
#include "solver/Propagation.h"
#include "solver/SolverDetail.h"

namespace solver::detail {

struct ForcingResults {
  struct Branch {
    bool ok = false;
    int contradictionWeight = 0;
    CellSet on[10], off[10];
    std::uint8_t weight[kCandidates];
  };
  std::vector<Branch> branches;
  int slot[2][kCandidates];  // [on] -> index in branches, -1 for no branch
};

namespace {

// Null when `options.stop` was set half way: the branches worked out so far are dropped, as
// nobody is waiting for their step.
const ForcingResults* results(const Survey& s, Follow follow, const SolverOptions& options) {
  std::shared_ptr<ForcingResults>& cached = s.forcing[static_cast<int>(follow)];
  if (cached) return cached.get();
  auto made = std::make_shared<ForcingResults>();
  ForcingResults& r = *made;
  Propagation prop(s.p, follow);
  r.branches.reserve(2 * 81 * 4);
  for (int on = 0; on < 2; ++on)
    for (int c = 0; c < kCandidates; ++c) {
      if (stopped(options)) return nullptr;
      r.slot[on][c] = -1;
      const int cell = cellOfCand(c);
      if (!(s.p.cand[cell] & (1u << digitOfCand(c)))) continue;
      r.slot[on][c] = static_cast<int>(r.branches.size());
      r.branches.emplace_back();
      ForcingResults::Branch& b = r.branches.back();
      b.ok = prop.run(c, on);
      if (!b.ok) {
        b.contradictionWeight = prop.contradictionWeight();
        continue;
      }
      prop.collect(b.on, b.off);
      for (int d = 1; d <= 9; ++d)
        (b.on[d] | b.off[d]).forEach([&](int q) { b.weight[candOf(q, d)] = u8(prop.weight(candOf(q, d))); });
    }
  cached = std::move(made);
  return cached.get();
}

enum class Kind { Contradiction, Double, Cell, Unit };

// The best conclusion of one kind: the assumptions it rests on and what it concludes.
struct Found {
  int weight = 1 << 30;
  Kind kind = Kind::Contradiction;
  int assumptions[N];  // candidates assumed true (for a contradiction or double: one, true or false)
  int count = 0;
  bool assumedOn = true;
  int target = -1;  // the concluded candidate (for a contradiction: the assumption)
  bool targetOn = false;
  int unit = -1;
};

// Whether a conclusion of `weight` beats `best`: it is lighter, or as light and places a value
// where the best only removes a candidate.
bool beats(int weight, bool places, const Found& best) {
  return weight < best.weight || (weight == best.weight && places && !best.targetOn);
}

// What every branch in `slots` agrees on, if it beats `best`.
void agree(const ForcingResults& r, const int* slots, int n, Kind kind, Found& best, const Found& shape) {
  CellSet on[10], off[10];
  for (int d = 1; d <= 9; ++d) {
    on[d] = r.branches[slots[0]].on[d];
    off[d] = r.branches[slots[0]].off[d];
    for (int i = 1; i < n; ++i) {
      on[d] &= r.branches[slots[i]].on[d];
      off[d] &= r.branches[slots[i]].off[d];
    }
  }
  for (int d = 1; d <= 9; ++d)
    for (int side = 0; side < 2; ++side)
      (side ? on[d] : off[d]).forEach([&](int q) {
        int w = 0;
        for (int i = 0; i < n; ++i) w += r.branches[slots[i]].weight[candOf(q, d)];
        if (!beats(w, side == 1, best)) return;
        best = shape;
        best.kind = kind;
        best.weight = w;
        best.target = candOf(q, d);
        best.targetOn = side;
      });
}

void contradictions(const ForcingResults& r, Found& best) {
  for (int on = 1; on >= 0; --on)
    for (int c = 0; c < kCandidates; ++c) {
      const int i = r.slot[on][c];
      if (i < 0 || r.branches[i].ok || !beats(r.branches[i].contradictionWeight, on == 0, best)) continue;
      best = Found();
      best.weight = r.branches[i].contradictionWeight;
      best.assumptions[0] = best.target = c;
      best.count = 1;
      best.assumedOn = on;
      best.targetOn = !on;
    }
}

void doubles(const ForcingResults& r, Found& best) {
  for (int c = 0; c < kCandidates; ++c) {
    const int a = r.slot[1][c], b = r.slot[0][c];
    if (a < 0 || !r.branches[a].ok || !r.branches[b].ok) continue;
    Found shape;
    shape.assumptions[0] = c;
    shape.count = 1;
    const int slots[2] = {a, b};
    agree(r, slots, 2, Kind::Double, best, shape);
  }
}

void cells(const Survey& s, const ForcingResults& r, Found& best) {
  s.empty.forEach([&](int cell) {
    Found shape;
    int slots[N];
    // A branch that fails is a contradiction of its own, scored as one.
    for (unsigned m = s.p.cand[cell]; m; m &= m - 1) {
      const int c = candOf(cell, lowestBit(m)), i = r.slot[1][c];
      if (!r.branches[i].ok) return;
      shape.assumptions[shape.count] = c;
      slots[shape.count++] = i;
    }
    if (shape.count >= 2) agree(r, slots, shape.count, Kind::Cell, best, shape);
  });
}

void units(const Survey& s, const ForcingResults& r, Found& best) {
  for (int u = 0; u < kUnits; ++u)
    for (int d = 1; d <= 9; ++d) {
      if (bitCount(s.unitPos[u][d]) < 2) continue;
      Found shape;
      shape.unit = u;
      int slots[N];
      bool ok = true;
      for (unsigned m = s.unitPos[u][d]; m && ok; m &= m - 1) {
        const int c = candOf(kTables.unitCells[u][lowestBit(m)], d), i = r.slot[1][c];
        ok = r.branches[i].ok;
        shape.assumptions[shape.count] = c;
        slots[shape.count++] = i;
      }
      if (ok) agree(r, slots, shape.count, Kind::Unit, best, shape);
    }
}

Node nodeOf(int cand, bool on) { return Node{u8(cellOfCand(cand)), u8(digitOfCand(cand)), on}; }

bool makeStep(const Survey& s, Follow follow, const Found& f, Technique t, int bound, Step& out) {
  if (f.target < 0) return false;
  const int score = techniqueInfo(t).score + lengthBonus(f.weight);
  if (score >= bound) return false;
  startStep(out, t);
  out.score = score;
  const Node target = nodeOf(f.target, f.targetOn);
  (f.targetOn ? out.placed : out.removed).push_back({target.cell, target.digit});
  const Following following = follow == Follow::Static ? Following::Static : Following::Dynamic;
  // Each branch, from its assumption to the contradiction or to the conclusion they share.
  auto record = [&](const Node& assumption) {
    Branch b;
    const bool recorded = f.kind == Kind::Contradiction
                              ? recordContradiction(s.p, assumption, 0, b, nullptr, following)
                              : recordImplication(s.p, assumption, target, following, b);
    if (!recorded) return false;
    trimBranch(s.p, b);
    out.branches.push_back(std::move(b));
    return true;
  };
  if (f.kind == Kind::Contradiction) {
    if (!record(nodeOf(f.assumptions[0], f.assumedOn))) return false;
  } else if (f.kind == Kind::Double) {
    if (!record(nodeOf(f.assumptions[0], true)) || !record(nodeOf(f.assumptions[0], false))) return false;
  } else {
    for (int i = 0; i < f.count; ++i)
      if (!record(nodeOf(f.assumptions[i], true))) return false;
    if (f.unit >= 0) out.units.push_back(u8(f.unit));
  }
  // The candidates and cells of the branches, each once, with the truth the first branch
  // that names it gives it.
  for (const Branch& b : out.branches) {
    auto mark = [&](const Node& n) {
      for (const StepCandidate& c : out.pattern)
        if (c.cell == n.cell && c.digit == n.digit) return;
      out.pattern.push_back({n.cell, n.digit, n.on ? Role::On : Role::Off});
      if (std::find(out.cells.begin(), out.cells.end(), n.cell) == out.cells.end()) out.cells.push_back(n.cell);
    };
    mark(b.assumption);
    for (const Link& l : b.links) mark(l.to);
  }
  return true;
}

}  // namespace

bool findForcingChain(const FinderArgs& a, Step& out) {
  const ForcingResults* r = results(a.s, Follow::Static, a.options);
  if (!r) return false;
  Found best;
  contradictions(*r, best);
  doubles(*r, best);
  return makeStep(a.s, Follow::Static, best, Technique::ForcingChain, a.bound, out);
}

bool findUnitForcingChain(const FinderArgs& a, Step& out) {
  const ForcingResults* r = results(a.s, Follow::Static, a.options);
  if (!r) return false;
  Found best;
  units(a.s, *r, best);
  return makeStep(a.s, Follow::Static, best, Technique::UnitForcingChain, a.bound, out);
}

bool findCellForcingChain(const FinderArgs& a, Step& out) {
  const ForcingResults* r = results(a.s, Follow::Static, a.options);
  if (!r) return false;
  Found best;
  cells(a.s, *r, best);
  return makeStep(a.s, Follow::Static, best, Technique::CellForcingChain, a.bound, out);
}

namespace {
bool anyKind(const FinderArgs& a, Step& out, Follow follow, Technique t) {
  const ForcingResults* r = results(a.s, follow, a.options);
  if (!r) return false;
  Found best;
  contradictions(*r, best);
  doubles(*r, best);
  cells(a.s, *r, best);
  units(a.s, *r, best);
  return makeStep(a.s, follow, best, t, a.bound, out);
}
}  // namespace

bool findDynamicForcingChain(const FinderArgs& a, Step& out) {
  return anyKind(a, out, Follow::Dynamic, Technique::DynamicForcingChain);
}

}  // namespace solver::detail
