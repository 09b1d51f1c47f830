// The technique solver on the rated puzzles of tests/data/rated-puzzles.tsv: Google Benchmark
// times grading all of them and finding one step; then a summary times each puzzle and each
// step on its own and prints the median and worst time to grade one puzzle, the steps per
// second and the median time a step takes, against the targets; last, the time of the first
// Ctrl+E (the explanation of a starting board) on each rated puzzle and each of the hardest
// puzzles known (tests/data/extreme-puzzles.txt). Prints figures, never fails.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "solver/Explain.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include "support/TestData.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Puzzle {
  double rating;
  solver::Position start;
};

const std::vector<Puzzle>& puzzles() {
  static const std::vector<Puzzle> all = [] {
    std::vector<Puzzle> v;
    for (const testdata::RatedPuzzle& r : testdata::ratedPuzzles()) {
      Puzzle p;
      p.rating = r.rating;
      if (solver::positionFromText(r.puzzle, p.start)) v.push_back(p);
    }
    return v;
  }();
  return all;
}

solver::SolverOptions uniqueOptions() {
  solver::SolverOptions options;
  options.unique = true;  // every rated puzzle has one solution
  return options;
}

void BM_GradeAllRated(benchmark::State& state) {
  const solver::SolverOptions options = uniqueOptions();
  int steps = 0;
  for (auto _ : state)
    for (const Puzzle& p : puzzles()) {
      const solver::Grade g = solver::grade(p.start, options);
      steps += g.steps;
      benchmark::DoNotOptimize(g);
    }
  state.counters["puzzles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * puzzles().size()), benchmark::Counter::kIsRate);
  state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GradeAllRated)->Unit(benchmark::kMillisecond);

// The first forcing chain of the hardest rated puzzle: a step at its most expensive, when
// every cheaper technique has looked and found nothing.
void BM_FirstForcingStepOfHardest(benchmark::State& state) {
  const solver::SolverOptions options = uniqueOptions();
  const Puzzle& hardest = *std::max_element(puzzles().begin(), puzzles().end(),
                                            [](const Puzzle& a, const Puzzle& b) { return a.rating < b.rating; });
  solver::Position p = hardest.start;
  while (std::optional<solver::Step> s = solver::nextStep(p, options)) {
    if (s->score >= solver::techniqueInfo(solver::Technique::ForcingChain).score) break;
    solver::applyStep(p, *s);
  }
  for (auto _ : state) benchmark::DoNotOptimize(solver::nextStep(p, options));
}
BENCHMARK(BM_FirstForcingStepOfHardest)->Unit(benchmark::kMillisecond);

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

std::string timeText(double s) {
  char buf[32];
  if (s < 1e-3)
    std::snprintf(buf, sizeof buf, "%.1f us", s * 1e6);
  else if (s < 1)
    std::snprintf(buf, sizeof buf, "%.2f ms", s * 1e3);
  else
    std::snprintf(buf, sizeof buf, "%.2f s", s);
  return buf;
}

void summary() {
  const solver::SolverOptions options = uniqueOptions();
  std::vector<double> gradeTimes, stepTimes;
  double worstRating = 0, solveSeconds = 0;
  long steps = 0;
  for (const Puzzle& p : puzzles()) {
    // The best of three runs of the whole grade: the least disturbed by the machine.
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
      const Clock::time_point t = Clock::now();
      benchmark::DoNotOptimize(solver::grade(p.start, options));
      best = std::min(best, since(t));
    }
    if (gradeTimes.empty() || best > *std::max_element(gradeTimes.begin(), gradeTimes.end())) worstRating = p.rating;
    gradeTimes.push_back(best);
    solver::Position pos = p.start;
    while (true) {
      const Clock::time_point t = Clock::now();
      std::optional<solver::Step> s = solver::nextStep(pos, options);
      const double took = since(t);
      solveSeconds += took;
      if (!s) break;
      stepTimes.push_back(took);
      ++steps;
      solver::applyStep(pos, *s);
    }
  }
  std::sort(gradeTimes.begin(), gradeTimes.end());
  std::sort(stepTimes.begin(), stepTimes.end());
  const double medianGrade = gradeTimes[gradeTimes.size() / 2], worstGrade = gradeTimes.back();
  const double medianStep = stepTimes[stepTimes.size() / 2];
  std::printf("\nsolver on %zu rated puzzles, %ld steps\n", gradeTimes.size(), steps);
  std::printf("  grade one puzzle, median  %10s  (target < 10 ms)  %s\n", timeText(medianGrade).c_str(),
              medianGrade < 0.01 ? "met" : "MISSED");
  std::printf("  grade one puzzle, worst   %10s  (target < 1 s)    %s  (rated %.1f)\n", timeText(worstGrade).c_str(),
              worstGrade < 1 ? "met" : "MISSED", worstRating);
  std::printf("  grade one puzzle, 90th percentile %s\n", timeText(gradeTimes[gradeTimes.size() * 9 / 10]).c_str());
  std::printf("  one step, median          %10s  (target < 1 ms)   %s\n", timeText(medianStep).c_str(),
              medianStep < 1e-3 ? "met" : "MISSED");
  std::printf("  one step, worst           %10s\n", timeText(stepTimes.back()).c_str());
  std::printf("  steps per second          %10.0f\n", static_cast<double>(steps) / solveSeconds);
}

}  // namespace

// The first Ctrl+E on a puzzle: the explanation of its starting board (the window draws it
// at once, and the grade follows from a thread). On every rated puzzle, and on the starts of
// the hardest puzzles known, where the step may be a long search of its own.
void firstExplain() {
  std::vector<double> times;
  for (const testdata::RatedPuzzle& r : testdata::ratedPuzzles()) {
    const core::Game game = testboards::game(r.puzzle, r.solution);
    const Clock::time_point t = Clock::now();
    benchmark::DoNotOptimize(solver::explainNext(game));
    times.push_back(since(t));
  }
  std::sort(times.begin(), times.end());
  std::printf("\nthe first Ctrl+E, explaining the starting board\n");
  std::printf("  rated puzzles, median     %10s\n", timeText(times[times.size() / 2]).c_str());
  std::printf("  rated puzzles, worst      %10s  (target < 0.1 s)  %s\n", timeText(times.back()).c_str(),
              times.back() < 0.1 ? "met" : "MISSED");
  std::istringstream extreme(testdata::read("extreme-puzzles.txt"));
  std::string line;
  while (std::getline(extreme, line)) {
    if (line.empty() || line[0] == '#') continue;
    const core::Game game = testboards::game(line.substr(0, 81));
    const Clock::time_point t = Clock::now();
    const solver::Explanation e = solver::explainNext(game);
    const double took = since(t);
    const bool step = e.kind == solver::ExplainKind::Step;
    const bool nested = step && e.step.technique == solver::Technique::NestedForcingChain;
    std::printf("  hardest known, %-30s %10s  %s\n", step ? solver::techniqueInfo(e.step.technique).name : "(no step)",
                timeText(took).c_str(), nested ? "(a nested chain: progress window after a moment)"
                                               : took < 0.1 ? "(target < 0.1 s)  met" : "(target < 0.1 s)  MISSED");
  }
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (puzzles().empty()) {
    std::fprintf(stderr, "no puzzles (is tests/data/rated-puzzles.tsv there?)\n");
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  summary();
  firstExplain();
  return 0;
}
