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
    {T::FullHouse, "Full House", Tier::Easy, 10, false},
    {T::HiddenSingle, "Hidden Single", Tier::Easy, 12, false},  // 1.5 in a row or column
    {T::NakedSingle, "Naked Single", Tier::Easy, 23, false},
    {T::LockedPointing, "Locked Candidates (Pointing)", Tier::Medium, 26, false},
    {T::LockedClaiming, "Locked Candidates (Claiming)", Tier::Medium, 28, false},
    {T::NakedPair, "Naked Pair", Tier::Medium, 30, false},
    {T::XWing, "X-Wing", Tier::Hard, 32, false},
    {T::HiddenPair, "Hidden Pair", Tier::Medium, 34, false},
    {T::NakedTriple, "Naked Triple", Tier::Medium, 36, false},
    {T::Swordfish, "Swordfish", Tier::Hard, 38, false},
    {T::HiddenTriple, "Hidden Triple", Tier::Medium, 40, false},
    {T::Skyscraper, "Skyscraper", Tier::Hard, 40, false},
    {T::TwoStringKite, "Two-String Kite", Tier::Hard, 41, false},
    {T::XYWing, "XY-Wing", Tier::Hard, 42, false},
    {T::XYZWing, "XYZ-Wing", Tier::Hard, 44, false},
    {T::UniqueRectangle1, "Unique Rectangle Type 1", Tier::Hard, 45, true},
    {T::UniqueRectangle2, "Unique Rectangle Type 2", Tier::Hard, 46, true},
    {T::UniqueRectangle4, "Unique Rectangle Type 4", Tier::Hard, 46, true},
    {T::UniqueRectangle3, "Unique Rectangle Type 3", Tier::Hard, 47, true},  // +1 a cell past two
    {T::NakedQuad, "Naked Quad", Tier::Hard, 50, false},
    {T::Jellyfish, "Jellyfish", Tier::Hard, 52, false},
    {T::HiddenQuad, "Hidden Quad", Tier::Hard, 54, false},
    {T::BugPlusOne, "BUG+1", Tier::Hard, 56, true},
    {T::WWing, "W-Wing", Tier::Hard, 58, false},
    {T::SimpleColouring, "Simple Colouring", Tier::Hard, 60, false},
    {T::XChain, "X-Chain", Tier::Impossible, 65, false},
    {T::XYChain, "XY-Chain", Tier::Impossible, 66, false},
    {T::Aic, "Alternating Inference Chain", Tier::Impossible, 70, false},
    {T::AlsXz, "ALS-XZ", Tier::Impossible, 70, false},
    {T::ForcingChain, "Forcing Chain", Tier::Impossible, 75, false},
    {T::UnitForcingChain, "Unit Forcing Chain", Tier::Impossible, 80, false},
    {T::CellForcingChain, "Cell Forcing Chain", Tier::Impossible, 80, false},
    {T::DynamicForcingChain, "Dynamic Forcing Chain", Tier::Impossible, 85, false},
    {T::DynamicForcingChainPlus, "Dynamic Forcing Chain (+)", Tier::Impossible, 90, false},
    {T::NestedForcingChain, "Nested Forcing Chain", Tier::Nested, 95, false},
};

namespace detail {
namespace {
Finder finderOf(Technique t) {
  switch (t) {
    case T::FullHouse: return findFullHouse;
    case T::HiddenSingle: return findHiddenSingle;
    case T::NakedSingle: return findNakedSingle;
    case T::LockedPointing: return findLockedPointing;
    case T::LockedClaiming: return findLockedClaiming;
    case T::NakedPair: return findNakedPair;
    case T::XWing: return findXWing;
    case T::HiddenPair: return findHiddenPair;
    case T::NakedTriple: return findNakedTriple;
    case T::Swordfish: return findSwordfish;
    case T::HiddenTriple: return findHiddenTriple;
    case T::Skyscraper: return findSkyscraper;
    case T::TwoStringKite: return findTwoStringKite;
    case T::XYWing: return findXYWing;
    case T::XYZWing: return findXYZWing;
    case T::UniqueRectangle1: return findUniqueRectangle1;
    case T::UniqueRectangle2: return findUniqueRectangle2;
    case T::UniqueRectangle4: return findUniqueRectangle4;
    case T::UniqueRectangle3: return findUniqueRectangle3;
    case T::NakedQuad: return findNakedQuad;
    case T::Jellyfish: return findJellyfish;
    case T::HiddenQuad: return findHiddenQuad;
    case T::BugPlusOne: return findBugPlusOne;
    case T::WWing: return findWWing;
    case T::SimpleColouring: return findSimpleColouring;
    case T::XChain: return findXChain;
    case T::XYChain: return findXYChain;
    case T::Aic: return findAic;
    case T::AlsXz: return findAlsXz;
    case T::ForcingChain: return findForcingChain;
    case T::UnitForcingChain: return findUnitForcingChain;
    case T::CellForcingChain: return findCellForcingChain;
    case T::DynamicForcingChain: return findDynamicForcingChain;
    case T::DynamicForcingChainPlus: return findDynamicForcingChainPlus;
    case T::NestedForcingChain: return findNestedForcingChain;
    case T::Count: break;
  }
  return nullptr;
}
}  // namespace

Survey::Survey(const Position& position) : p(position) {
  for (int c = 0; c < kCells; ++c) {
    if (p.value[c]) {
      for (int k = 0; k < 3; ++k) unitPlaced[kTables.cellUnits[c][k]] |= 1u << p.value[c];
      continue;
    }
    empty.add(c);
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

std::string unitName(int unit) {
  static const char* const kinds[3] = {"row ", "column ", "box "};
  return kinds[unit / N] + std::to_string(unit % N + 1);
}

std::string digitList(unsigned mask, const char* last) {
  std::string s;
  const int n = bitCount(mask & kAllHints);
  int i = 0;
  for (int d = 1; d <= 9; ++d) {
    if (!(mask & (1u << d))) continue;
    if (i) s += i == n - 1 ? last : ", ";
    s += static_cast<char>('0' + d);
    ++i;
  }
  return s;
}

std::string cellList(const CellSet& cells, const char* last) {
  std::string s;
  const int n = cells.count();
  int i = 0;
  cells.forEach([&](int c) {
    if (i) s += i == n - 1 ? last : ", ";
    s += cellName(c);
    ++i;
  });
  return s;
}

void startStep(Step& out, Technique t) {
  out = Step();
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

}  // namespace detail

const char* tierName(Tier tier) {
  static const char* const names[] = {"Easy", "Medium", "Hard", "Impossible", "Nested", "Beyond Impossible"};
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
    if (detail::finderOf(info.id)(args, step) && (!best || step.score < best->score)) best = std::move(step);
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
