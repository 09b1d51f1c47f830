// Nested forcing chains: every candidate is assumed true and assumed false and followed with
// singles and, when they stall, nested branches that rule candidates out (NestedSearch.h);
// an assumption that leads to a contradiction proves its opposite. The search runs on bit
// boards and records nothing; the chains of the few shortest-looking contradictions are then
// recorded (ChainRecord.h) and the one resting on the fewest implications, nested ones
// counted, is the step. The step carries that branch for a reader to replay.
#include <algorithm>
#include <vector>

#include "solver/ChainRecord.h"
#include "solver/ChainReplay.h"
#include "solver/NestedSearch.h"
#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

// How many contradictions get their chains recorded, those that ruled out the fewest
// candidates on the way first; the one resting on the fewest implications is the step.
// Recording one costs about what the search spends on twenty-five assumptions.
constexpr std::size_t kRecorded = 16;

bool findNested(const FinderArgs& a, Step& out, int level, Technique t) {
  const int base = techniqueInfo(t).score;
  if (base >= a.bound) return false;
  std::vector<NestedHit> hits = nestedContradictions(a.s.p, level, a.options.stop, kRecorded);
  if (stopped(a.options)) return false;
  std::stable_sort(hits.begin(), hits.end(), [](const NestedHit& x, const NestedHit& y) { return x.drops < y.drops; });
  Branch best;
  int bestLength = 1 << 30;
  for (std::size_t i = 0; i < hits.size() && i < kRecorded; ++i) {
    Branch b;
    int length = 0;
    if (!recordContradiction(a.s.p, hits[i].assumption, level, b, a.options.stop, Following::Dynamic, &length))
      continue;
    // Of two as short, the one that places a value: an assumption taken as false.
    if (length < bestLength || (length == bestLength && best.assumption.on && !b.assumption.on)) {
      bestLength = length;
      best = std::move(b);
    }
  }
  if (bestLength == 1 << 30 || stopped(a.options)) return false;
  const int score = base + lengthBonus(bestLength);
  if (score >= a.bound) return false;

  trimBranch(a.s.p, best);
  startStep(out, t);
  out.score = score;
  const Node& x = best.assumption;
  (x.on ? out.removed : out.placed).push_back({x.cell, x.digit});
  // The candidates of the main branch, each once, with the truth the branch gives them.
  auto mark = [&](const Node& n) {
    for (const StepCandidate& c : out.pattern)
      if (c.cell == n.cell && c.digit == n.digit) return;
    out.pattern.push_back({n.cell, n.digit, n.on ? Role::On : Role::Off});
    if (std::find(out.cells.begin(), out.cells.end(), n.cell) == out.cells.end()) out.cells.push_back(n.cell);
  };
  mark(x);
  for (const Link& l : best.links) mark(l.to);
  out.branches.push_back(std::move(best));
  return true;
}

}  // namespace

bool findNestedForcingChain(const FinderArgs& a, Step& out) {
  return findNested(a, out, 1, Technique::NestedForcingChain);
}

}  // namespace solver::detail
