// The technique solver on the rated puzzles of tests/data/rated-puzzles.tsv: Google Benchmark
// times grading all of them and finding one step; then a summary times each puzzle and each
// step on its own and prints the median and worst time to grade one puzzle, the steps per
// second and the median time a step takes, against the targets. Prints figures, never fails.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "solver/Solver.h"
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
  return 0;
}
