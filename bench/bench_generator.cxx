// Time to make one whole puzzle (solution fill and reveal, no tones) at every level.
// The fill restarts a geometric number of times, so the mean is pulled up by a long tail:
// the figures that matter are the per-puzzle median and 90th percentile, printed as counters
// in milliseconds of the thread's CPU time (wall time suffers from whatever else the machine
// runs; its median is printed too). Every level uses the same seeds, consecutive seconds as the
// game's clock gives them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/BenchClock.h"
#include "core/Generator.h"

namespace {

constexpr long kFirstSeed = 1700000000L;
constexpr int kSeeds = 500;

using benchclock::cpuMs;
using benchclock::wallMs;

void BM_Puzzle(benchmark::State& state, int givens) {
  std::vector<double> ms, wall;
  ms.reserve(static_cast<size_t>(state.max_iterations));
  wall.reserve(static_cast<size_t>(state.max_iterations));
  long seed = kFirstSeed;
  int solution[core::N][core::N];
  bool given[core::N][core::N];
  for (auto _ : state) {
    const double start = cpuMs(), wallStart = wallMs();
    core::generatePuzzle(seed++, givens, solution, given);
    benchmark::DoNotOptimize(solution);
    benchmark::DoNotOptimize(given);
    ms.push_back(cpuMs() - start);
    wall.push_back(wallMs() - wallStart);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["max_ms"] = ms.back();
  std::sort(wall.begin(), wall.end());
  state.counters["wall_median_ms"] = wall[wall.size() / 2];
}

}  // namespace

BENCHMARK_CAPTURE(BM_Puzzle, easy_50, 50)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Puzzle, medium_40, 40)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Puzzle, hard_30, 30)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Puzzle, impossible_20, 20)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Puzzle, user_28, 28)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
