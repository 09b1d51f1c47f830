// The solver over data. On the rated puzzles of tests/data/rated-puzzles.tsv (rating, puzzle,
// solution): every step agrees with the solution, every puzzle rated up to 5.6 is solved and
// nine in ten of those rated 6.2 to 7.5, and the scores rank the puzzles as the ratings do.
// On boards with several solutions (tests/data/counter-boards.txt), every step holds for all
// of them, and the uniqueness techniques stay out unless the caller vouches for one solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/FastSolver.h"
#include "solver/Describe.h"
#include "solver/CellSet.h"
#include "solver/Solver.h"
#include "support/ChainFaults.h"
#include "support/TestData.h"

namespace {

struct Rated {
  double rating;
  std::string puzzle, solution;
  bool solved = false;
  int score = 0;
  std::vector<std::string> unsound;     // steps that contradict the solution
  std::vector<std::string> unreplayed;  // steps whose chains do not hold, or do not conclude
  std::vector<std::string> padded;      // steps whose chains hold with a link left out
  int chains = 0;                       // steps that state chains
};

// Every rated puzzle solved once; the tests below read the same results.
const std::vector<Rated>& ratedResults() {
  static const std::vector<Rated> results = [] {
    std::vector<Rated> all;
    for (const testdata::RatedPuzzle& line : testdata::ratedPuzzles()) {
      Rated r;
      r.rating = line.rating;
      r.puzzle = line.puzzle;
      r.solution = line.solution;
      solver::Position p;
      if (!solver::positionFromText(r.puzzle, p) || r.solution.size() != 81) {
        r.unsound.push_back("unreadable line: " + r.puzzle);
        all.push_back(r);
        continue;
      }
      solver::SolverOptions options;
      options.unique = true;
      while (std::optional<solver::Step> step = solver::nextStep(p, options)) {
        bool sound = true;
        for (const solver::StepCandidate& v : step->placed) sound = sound && r.solution[v.cell] - '0' == v.digit;
        for (const solver::StepCandidate& v : step->removed) sound = sound && r.solution[v.cell] - '0' != v.digit;
        if (!sound) r.unsound.push_back(solver::conclusionText(*step) + " | " + solver::describe(*step));
        r.chains += !step->branches.empty();
        const std::string faults = testsupport::chainFaults(p, *step);
        if (!faults.empty()) r.unreplayed.push_back(faults + " | " + solver::describe(*step));
        const std::string unneeded = faults.empty() ? testsupport::unneededLinks(p, *step) : "";
        if (!unneeded.empty()) r.padded.push_back(unneeded + " | " + solver::describe(*step));
        r.score = std::max(r.score, step->score);
        solver::applyStep(p, *step);
      }
      r.solved = p.full();
      if (!r.solved) r.score = solver::kStuckScore;
      all.push_back(r);
    }
    return all;
  }();
  return results;
}

std::vector<double> ranks(const std::vector<double>& v) {
  std::vector<std::size_t> order(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
  std::vector<double> r(v.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
    for (std::size_t k = i; k <= j; ++k) r[order[k]] = (i + j) / 2.0 + 1;  // ties share their mean rank
    i = j + 1;
  }
  return r;
}

double spearman(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> ra = ranks(a), rb = ranks(b);
  const double n = static_cast<double>(a.size()), mean = (n + 1) / 2;
  double cov = 0, va = 0, vb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    cov += (ra[i] - mean) * (rb[i] - mean);
    va += (ra[i] - mean) * (ra[i] - mean);
    vb += (rb[i] - mean) * (rb[i] - mean);
  }
  return cov / std::sqrt(va * vb);
}

// Whether some solution of `values` has `digit` in `cell`.
bool possible(const core::Grid& values, int cell, int digit) {
  core::Grid g;
  std::copy(&values[0][0], &values[0][0] + 81, &g[0][0]);
  g[cell / 9][cell % 9] = digit;
  return core::countFast(g).solutions > 0;
}

// The conclusions of `step` that some solution of `values` contradicts.
std::string unsoundFor(const core::Grid& values, const solver::Step& step) {
  std::string bad;
  for (const solver::StepCandidate& v : step.removed)
    if (possible(values, v.cell, v.digit)) bad += " " + solver::cellName(v.cell) + "-" + std::to_string(v.digit);
  for (const solver::StepCandidate& v : step.placed)
    for (int d = 1; d <= 9; ++d)
      if (d != v.digit && possible(values, v.cell, d)) bad += " " + solver::cellName(v.cell) + "=" + std::to_string(v.digit);
  return bad;
}

void gridOf(const std::string& text, core::Grid& g) {
  for (int i = 0; i < 81; ++i) g[i / 9][i % 9] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
}

}  // namespace

TEST(SolverData, EveryStepOnTheRatedPuzzlesAgreesWithTheSolution) {
  const std::vector<Rated>& all = ratedResults();
  ASSERT_EQ(all.size(), 290u);
  for (const Rated& r : all) {
    SCOPED_TRACE(r.puzzle);
    core::Grid g;
    gridOf(r.puzzle, g);
    const core::FastCount count = core::countFast(g);
    ASSERT_EQ(count.solutions, 1);  // the data's own promise, which the uniqueness steps rest on
    for (int i = 0; i < 81; ++i) ASSERT_EQ(count.solution[i / 9][i % 9], r.solution[i] - '0');
    for (const std::string& step : r.unsound) ADD_FAILURE() << step;
  }
}

// What every chain states holds: replayed link by link from the position the step was found
// on, not checked against the solution. And it states nothing more: with any one of its links
// left out, it no longer replays to its conclusion.
TEST(SolverData, EveryChainOnTheRatedPuzzlesReplaysAndConcludes) {
  int chains = 0;
  for (const Rated& r : ratedResults()) {
    chains += r.chains;
    for (const std::string& step : r.unreplayed) ADD_FAILURE() << r.puzzle << ": " << step;
    for (const std::string& step : r.padded) ADD_FAILURE() << r.puzzle << ": could do without" << step;
  }
  EXPECT_GT(chains, 1000);
}

TEST(SolverData, SharesSolvedWithoutGuessingByRating) {
  std::map<double, std::pair<int, int>> byRating;  // solved, puzzles
  for (const Rated& r : ratedResults()) {
    byRating[r.rating].first += r.solved;
    ++byRating[r.rating].second;
  }
  int middleSolved = 0, middle = 0;
  std::printf("rating  solved\n");
  for (const auto& [rating, counts] : byRating) {
    std::printf("%6.1f  %d/%d\n", rating, counts.first, counts.second);
    if (rating <= 5.6) {
      EXPECT_EQ(counts.first, counts.second) << "rated " << rating;
    }
    if (rating >= 6.2 && rating <= 7.5) {
      middleSolved += counts.first;
      middle += counts.second;
    }
  }
  ASSERT_GT(middle, 0);
  EXPECT_GE(middleSolved * 10, middle * 9) << middleSolved << " of " << middle << " rated 6.2 to 7.5";
}

TEST(SolverData, ScoresRankThePuzzlesAsTheRatingsDo) {
  std::vector<double> scores, ratings;
  for (const Rated& r : ratedResults()) {
    scores.push_back(r.score);
    ratings.push_back(r.rating);
  }
  const double rho = spearman(scores, ratings);
  std::printf("Spearman rank correlation of the scores with the ratings: %.4f\n", rho);
  EXPECT_GE(rho, 0.9);

  // The correlation itself, on cases worked by hand: ties share their mean rank.
  EXPECT_DOUBLE_EQ(spearman({1, 2, 3}, {10, 20, 30}), 1.0);
  EXPECT_DOUBLE_EQ(spearman({1, 2, 3}, {3, 2, 1}), -1.0);
  EXPECT_NEAR(spearman({1, 1, 2}, {1, 2, 3}), 0.8660254, 1e-6);
}

// The grade by its definition, run by run from the start with no step shared: the lowest tier
// whose techniques, with those below, finish the puzzle; the highest step score of that run;
// the hardest step of that tier in it.
TEST(SolverData, TheGradeIsTheLowestTierWhoseTechniquesFinishThePuzzle) {
  solver::SolverOptions options;
  options.unique = true;
  int belowTheirPath = 0;
  for (const testdata::RatedPuzzle& line : testdata::ratedPuzzles()) {
    SCOPED_TRACE(line.puzzle);
    solver::Position start;
    ASSERT_TRUE(solver::positionFromText(line.puzzle, start));
    const solver::Grade g = solver::grade(start, options);
    solver::Grade expected;
    expected.score = solver::kStuckScore;
    expected.tier = solver::Tier::Beyond;
    for (int t = 0; t < static_cast<int>(solver::Tier::Beyond); ++t) {
      solver::SolverOptions within = options;
      for (int i = 0; i < solver::kTechniqueCount; ++i)
        if (static_cast<int>(solver::kTechniqueTable[i].tier) > t) within.disabled |= std::uint64_t{1} << i;
      const solver::SolveResult run = solver::solve(start, within);
      if (!run.solved) continue;
      expected = solver::Grade();
      expected.solved = true;
      expected.tier = static_cast<solver::Tier>(t);
      expected.steps = static_cast<int>(run.steps.size());
      int top = -1;
      for (const solver::Step& step : run.steps) {
        expected.score = std::max(expected.score, step.score);
        if (solver::techniqueInfo(step.technique).tier == expected.tier && step.score > top) {
          top = step.score;
          expected.hardest = step.technique;
        }
      }
      break;
    }
    EXPECT_EQ(g.solved, expected.solved);
    EXPECT_EQ(g.tier, expected.tier);
    // The nested chains are for the hardest puzzles known: no rated puzzle needs them.
    EXPECT_LT(static_cast<int>(g.tier), static_cast<int>(solver::Tier::Extreme));
    EXPECT_EQ(g.score, expected.score);
    EXPECT_EQ(g.hardest, expected.hardest);
    EXPECT_EQ(g.steps, expected.steps);
    // The step named is of the tier printed.
    if (g.solved && g.hardest != solver::Technique::Count) {
      EXPECT_EQ(solver::techniqueInfo(g.hardest).tier, g.tier);
    }
    int pathTier = 0;
    for (const solver::Step& step : solver::solve(start, options).steps)
      pathTier = std::max(pathTier, static_cast<int>(solver::techniqueInfo(step.technique).tier));
    belowTheirPath += g.solved && static_cast<int>(g.tier) < pathTier;
  }
  // Some puzzles whose simplest path takes a harder technique are finished by easier ones.
  EXPECT_GT(belowTheirPath, 0);
}

TEST(SolverData, BoardsWithSeveralSolutionsGetOnlyStepsTrueForAll) {
  std::istringstream in(testdata::read("counter-boards.txt"));
  std::string line;
  int boards = 0, steps = 0;
  while (std::getline(in, line)) {
    if (line.size() < 83 || line[0] == '#') continue;
    const std::string set = line.substr(82);
    if (set != "two-solutions" && set != "gen20" && set != "gen30") continue;
    core::Grid values;
    gridOf(line.substr(0, 81), values);
    if (core::countFast(values).solutions < 2) continue;
    ++boards;
    SCOPED_TRACE(line);
    solver::Position p;
    ASSERT_TRUE(solver::positionFromText(line.substr(0, 81), p));
    while (std::optional<solver::Step> step = solver::nextStep(p)) {
      ++steps;
      EXPECT_FALSE(solver::techniqueInfo(step->technique).needsUnique);
      const std::string bad = unsoundFor(values, *step);
      EXPECT_EQ(bad, "") << solver::describe(*step);
      if (!bad.empty()) break;
      solver::applyStep(p, *step);
    }
    EXPECT_FALSE(p.full());
  }
  EXPECT_GE(boards, 30);
  EXPECT_GT(steps, 1000);
}

TEST(SolverData, UniquenessStepsOnlyWhenTheCallerVouchesForOneSolution) {
  // Two solutions that differ by two digits swapping in a rectangle of four cells.
  const std::string puzzle = "976.1.5.2.82.5....435.7..8...47...1...9.2.4..52.14.7....3.8..7.2......56847.6.32.";
  core::Grid values;
  gridOf(puzzle, values);
  ASSERT_EQ(core::countFast(values).solutions, 2);
  solver::Position start;
  ASSERT_TRUE(solver::positionFromText(puzzle, start));

  const solver::SolveResult plain = solver::solve(start);
  EXPECT_FALSE(plain.solved);
  for (const solver::Step& step : plain.steps) {
    EXPECT_FALSE(solver::techniqueInfo(step.technique).needsUnique) << solver::describe(step);
    EXPECT_EQ(unsoundFor(values, step), "") << solver::describe(step);
  }

  // Told (wrongly) that there is one solution, a Unique Rectangle removes a candidate that
  // both solutions need: the reason the caller must count first.
  solver::SolverOptions trusting;
  trusting.unique = true;
  std::string wrong;
  for (const solver::Step& step : solver::solve(start, trusting).steps)
    if (solver::techniqueInfo(step.technique).needsUnique) wrong += unsoundFor(values, step);
  EXPECT_NE(wrong, "");
}
