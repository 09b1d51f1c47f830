// Time to make one graded puzzle per level over consecutive seeds (seed 1..100 unless told
// otherwise): the median, 90th percentile and worst in milliseconds of the thread's CPU time,
// the worst seed, the median wall time, and the average givens, as a table against the targets.
// Some seeds need many digs, so the worst case matters as much as the median. Then how soon
// the work ends once another thread sets the cancel flag at some moment into it.
// Usage: bench_graded [--seeds N] [--first S] [--level L] [--count C (level 4)]. Never fails.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "support/BenchClock.h"
#include "solver/GradedGenerator.h"

namespace {

using benchclock::cpuMs;
using benchclock::wallMs;

struct Row {
  const char* name;
  int level;
  double targetMs;  // median target; 0 for none
};

const Row kRows[] = {{"Easy", 0, 50}, {"Medium", 1, 50}, {"Hard", 2, 200}, {"Impossible", 3, 2000},
                     {"User", 4, 0}};

void measure(const Row& row, int userCount, long first, int seeds) {
  std::vector<double> cpu, wall;
  double givens = 0;
  long worstSeed = first;
  double worst = -1;
  int offLevel = 0;
  for (long seed = first; seed < first + seeds; ++seed) {
    const double c0 = cpuMs(), w0 = wallMs();
    const solver::GradedPuzzle p = solver::generateGraded(seed, row.level, userCount);
    const double c = cpuMs() - c0;
    wall.push_back(wallMs() - w0);
    cpu.push_back(c);
    if (c > worst) worst = c, worstSeed = seed;
    givens += p.givens;
    if (row.level < 4 && (!p.grade.solved || static_cast<int>(p.grade.tier) != row.level)) ++offLevel;
  }
  std::sort(cpu.begin(), cpu.end());
  std::sort(wall.begin(), wall.end());
  const double median = cpu[cpu.size() / 2];
  char target[48] = "";
  if (row.targetMs > 0)
    std::snprintf(target, sizeof target, "< %4.0f ms %s", row.targetMs, median < row.targetMs ? "met" : "MISSED");
  char name[16];
  if (row.level == 4)
    std::snprintf(name, sizeof name, "User %d", userCount);
  else
    std::snprintf(name, sizeof name, "%s", row.name);
  std::printf("%-11s %9.1f %9.1f %9.1f %8ld %9.1f %7.1f  %-16s%s\n", name, median, cpu[cpu.size() * 9 / 10], worst,
              worstSeed, wall[wall.size() / 2], givens / seeds, target,
              offLevel ? "  WRONG GRADE ON SOME SEEDS" : "");
  std::fflush(stdout);
}

// The flag is set 1..40 ms into the work (less for the quick levels, which are often done by
// then: those runs do not count).
void cancelLatency(const Row& row, int userCount, long first, int seeds) {
  double worst = 0, total = 0;
  int cancelled = 0;
  for (long seed = first; seed < first + seeds; ++seed) {
    std::atomic<bool> cancel{false};
    double setAt = 0;
    const int delay = static_cast<int>((seed * 7) % 40) + 1;
    std::thread setter([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      setAt = wallMs();
      cancel = true;
    });
    const solver::GradedPuzzle p = solver::generateGraded(seed, row.level, userCount, &cancel);
    const double end = wallMs();
    setter.join();
    if (!p.cancelled) continue;
    ++cancelled;
    total += end - setAt;
    worst = std::max(worst, end - setAt);
  }
  std::printf("%-11s %9d %9.2f %9.2f\n", row.level == 4 ? "User 17" : row.name, cancelled,
              cancelled ? total / cancelled : 0.0, worst);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 100, level = -1, count = 28;
  long first = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seeds") == 0) seeds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--first") == 0) first = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--level") == 0) level = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--count") == 0) count = std::atoi(argv[i + 1]);
  }
  std::printf("graded puzzles, seeds %ld..%ld, CPU ms per puzzle\n", first, first + seeds - 1);
  std::printf("%-11s %9s %9s %9s %8s %9s %7s  %s\n", "level", "median", "p90", "worst", "seed", "wall med",
              "givens", "median target");
  for (const Row& row : kRows)
    if (level < 0 || level == row.level) measure(row, count, first, seeds);
  std::printf("\ncancel flag set during the work, wall ms from the flag to the return\n");
  std::printf("%-11s %9s %9s %9s\n", "level", "cancelled", "mean", "worst");
  for (const Row& row : kRows)
    if (level < 0 || level == row.level) cancelLatency(row, 17, first, seeds);
  return 0;
}
