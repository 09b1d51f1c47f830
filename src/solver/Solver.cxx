// The technique table, the walk that picks the simplest step, applying steps, and solving and
// grading a puzzle to the end. The finders live in the Solver*.cxx files by family.
#include "solver/Solver.h"

#include <algorithm>

#include "solver/SolverDetail.h"

namespace solver {

using T = Technique;

// The walk stops at the first technique whose score cannot beat the best step found so far,
// so the scores must not go down along the table (a test holds it to that).
const TechniqueInfo kTechniqueTable[kTechniqueCount] = {
#define SOLVER_TECHNIQUE_ROW(id, name, tier, score, unique, finder, sentence) \
  {T::id, name, Tier::tier, score, unique, detail::finder, detail::sentence},
    SOLVER_TECHNIQUES(SOLVER_TECHNIQUE_ROW)
#undef SOLVER_TECHNIQUE_ROW
};

namespace detail {

Survey::Survey(const Position& position) : p(position) {
  for (int c = 0; c < kCells; ++c) {
    if (p.value[c]) {
      for (int k = 0; k < 3; ++k) unitPlaced[kTables.cellUnits[c][k]] |= 1u << p.value[c];
      continue;
    }
    empty.add(c);
    if (bitCount(p.cand[c]) == 2) bivalue.add(c);
    for (unsigned m = p.cand[c]; m; m &= m - 1) {
      const int d = lowestBit(m);
      digitCells[d].add(c);
      for (int k = 0; k < 3; ++k) unitPos[kTables.cellUnits[c][k]][d] |= 1u << kTables.unitIndex[c][k];
    }
  }
}

int lengthBonus(int nodes) {
  int bonus = 0;
  for (int band = 4, odd = 0; nodes > band; odd ^= 1) {
    ++bonus;
    band = odd ? band * 4 / 3 : band * 3 / 2;
  }
  return bonus;
}

void startStep(Step& out, Technique t) {
  if (out.technique != Technique::Count) out = Step();  // a finder's second try: start afresh
  out.technique = t;
  out.score = techniqueInfo(t).score;
}

bool removeFrom(const Survey& s, Step& out, const CellSet& cells, unsigned digits) {
  bool any = false;
  cells.forEach([&](int c) {
    for (unsigned m = s.p.cand[c] & digits; m; m &= m - 1) {
      out.removed.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(lowestBit(m))});
      any = true;
    }
  });
  return any;
}

void addPattern(Step& out, const CellSet& cells, unsigned digits, const Survey& s, Role role) {
  cells.forEach([&](int c) {
    for (unsigned m = s.p.cand[c] & digits; m; m &= m - 1)
      out.pattern.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(lowestBit(m)), role});
  });
}

std::vector<std::uint8_t> cellsOf(const CellSet& cells) {
  std::vector<std::uint8_t> out;
  cells.forEach([&](int c) { out.push_back(u8(c)); });
  return out;
}

Branch chainOf(const Position& p, const std::vector<Node>& nodes) {
  Branch b;
  if (nodes.empty()) return b;
  b.assumption = nodes.front();
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    Link l;
    l.from = nodes[i - 1];
    l.to = nodes[i];
    const bool sameCell = l.from.cell == l.to.cell;
    l.kind = l.from.on ? (sameCell ? LinkKind::CellWeak : LinkKind::UnitWeak)
                       : (sameCell ? LinkKind::CellStrong : LinkKind::UnitStrong);
    if (!sameCell) {
      // A unit the two share; for a strong link one where the digit has only these two places.
      for (int k = 2; k >= 0; --k) {
        const int u = kTables.cellUnits[l.from.cell][k];
        if (!kTables.unitSet[u].has(l.to.cell)) continue;
        int places = 0;
        for (int q : kTables.unitCells[u]) places += !p.value[q] && (p.cand[q] & (1u << l.to.digit));
        if (l.from.on || places == 2) l.unit = u8(u);
      }
    }
    b.links.push_back(l);
  }
  return b;
}

}  // namespace detail

const char* tierName(Tier tier) {
  static const char* const names[] = {PLAYER_TEXT_NOOP("Easy"),       PLAYER_TEXT_NOOP("Medium"),
                                      PLAYER_TEXT_NOOP("Hard"),       PLAYER_TEXT_NOOP("Impossible"),
                                      PLAYER_TEXT_NOOP("Extreme"),    PLAYER_TEXT_NOOP("Beyond Impossible")};
  return names[static_cast<int>(tier)];
}

std::string cellName(int cell) {
  return "r" + std::to_string(rowOf(cell) + 1) + "c" + std::to_string(colOf(cell) + 1);
}

std::string conclusionText(const Step& step) {
  std::string s;
  for (const StepCandidate& c : step.placed) s += (s.empty() ? "" : " ") + cellName(c.cell) + "=" + std::to_string(c.digit);
  for (const StepCandidate& c : step.removed) s += (s.empty() ? "" : " ") + cellName(c.cell) + "-" + std::to_string(c.digit);
  return s;
}

std::optional<Step> nextStep(const Position& position, const SolverOptions& options) {
  if (position.full() || position.broken()) return std::nullopt;
  const detail::Survey survey(position);
  std::optional<Step> best;
  for (int t = 0; t < kTechniqueCount; ++t) {
    if (detail::stopped(options)) return std::nullopt;
    const TechniqueInfo& info = kTechniqueTable[t];
    if (best && info.score >= best->score) break;
    if ((options.disabled >> t) & 1u) continue;
    if (info.needsUnique && !options.unique) continue;
    Step step;
    const detail::FinderArgs args{survey, options, best ? best->score : 1 << 20};
    if (info.finder(args, step) && (!best || step.score < best->score)) best = std::move(step);
  }
  if (best) {
    auto byCell = [](const StepCandidate& a, const StepCandidate& b) {
      return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    };
    std::sort(best->placed.begin(), best->placed.end(), byCell);
    std::sort(best->removed.begin(), best->removed.end(), byCell);
  }
  return best;
}

void applyStep(Position& position, const Step& step) {
  for (const StepCandidate& c : step.removed)
    position.cand[c.cell] = static_cast<HintMask>(position.cand[c.cell] & ~(1u << c.digit));
  for (const StepCandidate& c : step.placed)
    if (position.value[c.cell] == 0) position.place(c.cell, c.digit);
}

SolveResult solve(const Position& start, const SolverOptions& options) {
  SolveResult result;
  result.end = start;
  while (std::optional<Step> step = nextStep(result.end, options)) {
    applyStep(result.end, *step);
    result.steps.push_back(std::move(*step));
  }
  result.solved = result.end.full();
  return result;
}

namespace {

// Bit t set for every technique of a tier above `tier`.
std::uint64_t techniquesAbove(Tier tier) {
  std::uint64_t bits = 0;
  for (int t = 0; t < kTechniqueCount; ++t)
    if (kTechniqueTable[t].tier > tier) bits |= std::uint64_t{1} << t;
  return bits;
}

// The lowest table score of the techniques of `tier`: no step of the tier scores below it.
int lowestScoreOf(Tier tier) {
  int lowest = 1 << 20;
  for (const TechniqueInfo& info : kTechniqueTable)
    if (info.tier == tier) lowest = std::min(lowest, info.score);
  return lowest;
}

// The steps of one run of the techniques, with the position before each.
struct Run {
  std::vector<Position> before;
  std::vector<Technique> techniques;
  std::vector<int> scores;
  Position end;
};

}  // namespace

Grade gradeWithin(const Position& start, Tier highest, const SolverOptions& options) {
  Run run;
  run.end = start;
  for (int t = 0; t <= static_cast<int>(highest) && t < static_cast<int>(Tier::Beyond); ++t) {
    const Tier tier = static_cast<Tier>(t);
    // The run of the tiers up to this one takes the same first steps as the run before it as
    // long as those score below every technique of the new tier: until then nothing of the
    // new tier can be the simplest step. It goes on from the first step that could differ.
    const int floor = lowestScoreOf(tier);
    std::size_t shared = 0;
    while (shared < run.scores.size() && run.scores[shared] < floor) ++shared;
    if (shared < run.scores.size()) {
      run.end = run.before[shared];
      run.before.resize(shared);
      run.techniques.resize(shared);
      run.scores.resize(shared);
    }
    SolverOptions within = options;
    within.disabled |= techniquesAbove(tier);
    while (std::optional<Step> step = nextStep(run.end, within)) {
      run.before.push_back(run.end);
      run.techniques.push_back(step->technique);
      run.scores.push_back(step->score);
      applyStep(run.end, *step);
    }
    if (detail::stopped(options)) break;
    if (!run.end.full()) continue;
    Grade g;
    g.solved = true;
    g.tier = tier;
    g.steps = static_cast<int>(run.scores.size());
    int hardestOfTier = -1;
    for (std::size_t i = 0; i < run.scores.size(); ++i) {
      g.score = std::max(g.score, run.scores[i]);
      if (techniqueInfo(run.techniques[i]).tier == tier && run.scores[i] > hardestOfTier) {
        hardestOfTier = run.scores[i];
        g.hardest = run.techniques[i];
      }
    }
    return g;
  }
  Grade g;
  g.steps = static_cast<int>(run.scores.size());
  g.score = kStuckScore;
  g.tier = Tier::Beyond;
  return g;
}

Grade grade(const Position& start, const SolverOptions& options) {
  return gradeWithin(start, Tier::Beyond, options);
}

}  // namespace solver
