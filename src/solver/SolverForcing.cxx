// Forcing chains. Every candidate is assumed true and assumed false and followed through the
// position (Propagation.h); then:
//   a contradiction proves the opposite of the assumption;
//   what follows both from a candidate and from its absence holds (Forcing Chain);
//   what follows from every candidate of a cell holds (Cell Forcing Chain);
//   what follows from every place of a digit in a unit holds (Unit Forcing Chain).
// The static strength scores as the three techniques above; the dynamic and plus strengths
// score as Dynamic Forcing Chain and Dynamic Forcing Chain (+), whatever their kind.
#include <algorithm>
#include <vector>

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

std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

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
        if (w >= best.weight) return;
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
      if (i < 0 || r.branches[i].ok || r.branches[i].contradictionWeight >= best.weight) continue;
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

std::string candText(int c, bool on) {
  return cellName(cellOfCand(c)) + (on ? " is " : " is not ") + std::to_string(digitOfCand(c));
}

// The chain from the assumption to `end` into the step's pattern; returns its links after the
// assumption as text, the first few of them.
std::string trace(const Propagation& prop, int end, Step& out) {
  std::vector<int> chain;
  for (int c = end; c >= 0 && chain.size() < 200; c = prop.parent(c)) chain.push_back(c);
  std::string text;
  const int shown = 6;
  int i = 0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++i) {
    const bool on = prop.status(*it) == 1;
    out.pattern.push_back({u8(cellOfCand(*it)), u8(digitOfCand(*it)), on ? Role::On : Role::Off});
    out.cells.push_back(u8(cellOfCand(*it)));
    if (i == 0) continue;
    if (i <= shown || it + 1 == chain.rend())
      text += (i > 1 ? (it + 1 == chain.rend() ? " and " : ", ") : "") + candText(*it, on);
    else if (i == shown + 1)
      text += ", ...";
  }
  return text;
}

// How the assumption ends in a contradiction, as text.
std::string contradictionText(const Propagation& prop, int assumption, Step& out) {
  const Propagation::Contradiction& how = prop.contradiction();
  if (how.cand >= 0) {
    const bool first = prop.status(how.cand) == 1;
    const std::string other = candText(how.cand, !first);
    const std::string via = how.against >= 0 ? trace(prop, how.against, out) : "";
    const std::string lead = via.empty() ? "" : via + ", so ";
    if (how.cand == assumption) return "then " + lead + other + ": a contradiction";
    const std::string path = trace(prop, how.cand, out);
    return "then " + path + "; but also " + lead + other + ": a contradiction";
  }
  const std::string path = how.last >= 0 ? trace(prop, how.last, out) : "";
  const std::string lead = path.empty() ? "then " : "then " + path + ", and ";
  if (how.cell >= 0) return lead + cellName(how.cell) + " has no candidate left";
  return lead + std::to_string(how.digit) + " has no place left in " + unitName(how.unit);
}

bool makeStep(const Survey& s, Follow follow, const Found& f, Technique t, int bound, Step& out) {
  if (f.target < 0) return false;
  const int score = techniqueInfo(t).score + lengthBonus(f.weight);
  if (score >= bound) return false;
  startStep(out, t);
  out.score = score;
  const int cell = cellOfCand(f.target), digit = digitOfCand(f.target);
  (f.targetOn ? out.placed : out.removed).push_back({u8(cell), u8(digit)});
  const std::string name = techniqueInfo(t).name;
  const std::string conclusion = cellName(cell) + (f.targetOn ? " holds " : " cannot hold ") + std::to_string(digit);
  Propagation prop(s.p, follow);
  if (f.kind == Kind::Contradiction) {
    prop.run(f.assumptions[0], f.assumedOn);
    out.text = name + ": if " + candText(f.assumptions[0], f.assumedOn) + ", " +
               contradictionText(prop, f.assumptions[0], out) + "; so " + conclusion + ".";
  } else if (f.kind == Kind::Double) {
    prop.run(f.assumptions[0], true);
    trace(prop, f.target, out);
    prop.run(f.assumptions[0], false);
    trace(prop, f.target, out);
    out.text = name + ": whether " + cellName(cellOfCand(f.assumptions[0])) + " is " +
               std::to_string(digitOfCand(f.assumptions[0])) + " or not, the chains from both show that " +
               conclusion + ".";
  } else {
    unsigned digits = 0;
    CellSet places;
    for (int i = 0; i < f.count; ++i) {
      prop.run(f.assumptions[i], true);
      trace(prop, f.target, out);
      digits |= 1u << digitOfCand(f.assumptions[i]);
      places.add(cellOfCand(f.assumptions[i]));
    }
    if (f.kind == Kind::Cell)
      out.text = name + ": whichever of " + digitList(digits, " or ") + " goes in " +
                 cellName(cellOfCand(f.assumptions[0])) + ", the chains from each show that " + conclusion + ".";
    else
      out.text = name + ": wherever " + std::to_string(digitOfCand(f.assumptions[0])) + " goes in " +
                 unitName(f.unit) + " (" + cellList(places, " or ") + "), the chains from each show that " +
                 conclusion + ".";
    if (f.unit >= 0) out.units.push_back(u8(f.unit));
  }
  // Branches share their first links: each candidate and cell once.
  std::vector<StepCandidate> pattern;
  for (const StepCandidate& c : out.pattern) {
    bool seen = false;
    for (const StepCandidate& p : pattern) seen = seen || (p.cell == c.cell && p.digit == c.digit);
    if (!seen) pattern.push_back(c);
  }
  out.pattern = pattern;
  std::vector<std::uint8_t> cells;
  for (std::uint8_t c : out.cells)
    if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
  out.cells = cells;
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

bool findDynamicForcingChainPlus(const FinderArgs& a, Step& out) {
  return anyKind(a, out, Follow::Plus, Technique::DynamicForcingChainPlus);
}

}  // namespace solver::detail
