// The nested forcing chains on the hardest puzzles known (tests/data/extreme-puzzles.txt, or
// the file named on the command line): each puzzle solved by the whole solver, a step at a
// time, and per puzzle whether it was solved, its steps, how many were nested forcing chains,
// the deepest nesting a chain used, the longest chain (links, nested ones counted), the time
// of the whole path, of its first step (what the first Ctrl+E waits for) and of its slowest
// step, against the targets (a whole path within 1 s, a step within 0.1 s, on one core: the
// thread's CPU time). Each chain step is checked afterwards, outside the times: its branches
// replay link by link and conclude what it does, and no link of them can be left out.
// Prints figures, never fails.
// Usage: bench_nested [FILE]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/Solver.h"
#include "support/BenchClock.h"
#include "support/ChainFaults.h"
#include "support/TestData.h"

namespace {

using benchclock::cpuMs;
using benchclock::wallMs;

constexpr double kWholeTargetMs = 1000, kStepTargetMs = 100;

std::vector<std::string> puzzles(int argc, char** argv) {
  std::string text;
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  } else {
    text = testdata::read("extreme-puzzles.txt");
  }
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty() && line[0] != '#') out.push_back(line.substr(0, 81));
  return out;
}

int links(const solver::Branch& b) {
  int n = static_cast<int>(b.links.size());
  for (const solver::Branch& nested : b.nested) n += links(nested);
  return n;
}

int depth(const solver::Branch& b) {
  int d = 0;
  for (const solver::Branch& nested : b.nested) d = std::max(d, 1 + depth(nested));
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> all = puzzles(argc, argv);
  if (all.empty()) {
    std::fprintf(stderr, "no puzzles (is tests/data/extreme-puzzles.txt there?)\n");
    return 0;
  }
  solver::SolverOptions options;
  options.unique = true;  // every puzzle of the file has one solution
  std::printf("nested forcing chains on %zu puzzles (times: CPU of this thread; wall in brackets)\n", all.size());
  std::printf("  #  result  steps nested deepest longest  whole path (target 1 s)      first step       slowest step"
              "     (target 0.1 s)  replay needed\n");
  int solvedCount = 0, wholeMet = 0, firstMet = 0, stepMet = 0, replayFailures = 0, unneededSteps = 0,
      deepestOfAll = 0;
  double worstWhole = 0, worstFirst = 0, worstStep = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    solver::Position p;
    if (!solver::positionFromText(all[i], p)) {
      std::printf("%3zu  unreadable\n", i + 1);
      continue;
    }
    std::vector<std::pair<solver::Position, solver::Step>> nestedSteps;
    int steps = 0;
    double slowest = 0, first = -1;
    const double c0 = cpuMs(), w0 = wallMs();
    while (true) {
      const double s0 = cpuMs();
      std::optional<solver::Step> step = solver::nextStep(p, options);
      const double took = cpuMs() - s0;
      slowest = std::max(slowest, took);
      if (first < 0) first = took;
      if (!step) break;
      ++steps;
      if (!step->branches.empty()) nestedSteps.emplace_back(p, *step);
      solver::applyStep(p, *step);
    }
    const double whole = cpuMs() - c0, wall = wallMs() - w0;
    int deepest = 0, longest = 0, bad = 0, unneeded = 0;
    for (const auto& [before, step] : nestedSteps) {
      for (const solver::Branch& b : step.branches) {
        deepest = std::max(deepest, depth(b));
        longest = std::max(longest, links(b));
      }
      const bool faulty = !testsupport::chainFaults(before, step).empty();
      bad += faulty;
      unneeded += !faulty && !testsupport::unneededLinks(before, step).empty();
    }
    const bool solved = p.full();
    solvedCount += solved;
    wholeMet += whole < kWholeTargetMs;
    firstMet += first <= kStepTargetMs;
    stepMet += slowest <= kStepTargetMs;
    replayFailures += bad;
    unneededSteps += unneeded;
    deepestOfAll = std::max(deepestOfAll, deepest);
    worstWhole = std::max(worstWhole, whole);
    worstFirst = std::max(worstFirst, first);
    worstStep = std::max(worstStep, slowest);
    std::printf("%3zu  %-6s  %5d %6zu %7d %7d  %6.2f s (%5.2f s)  %-6s  %6.3f s %-6s  %6.3f s %-6s  %-6s %s\n", i + 1,
                solved ? "solved" : "STUCK", steps, nestedSteps.size(), deepest, longest, whole / 1000, wall / 1000,
                whole <= kWholeTargetMs ? "met" : "MISSED", first / 1000, first <= kStepTargetMs ? "met" : "MISSED",
                slowest / 1000, slowest <= kStepTargetMs ? "met" : "MISSED", bad ? "FAILED" : "ok",
                unneeded ? "FAILED" : "ok");
    std::fflush(stdout);
  }
  const int n = static_cast<int>(all.size());
  std::printf("\nsolved %d of %d, deepest nesting %d, chain steps that failed their replay %d, that could leave a link"
              " out %d\n", solvedCount, n, deepestOfAll, replayFailures, unneededSteps);
  std::printf("whole path: worst %.2f s, target 1 s %s (%d of %d)\n", worstWhole / 1000,
              wholeMet == n ? "met" : "MISSED", wholeMet, n);
  std::printf("first step: worst %.3f s, target 0.1 s %s (%d of %d)\n", worstFirst / 1000,
              firstMet == n ? "met" : "MISSED", firstMet, n);
  std::printf("any step:   worst %.3f s, target 0.1 s %s (%d of %d puzzles)\n", worstStep / 1000,
              stepMet == n ? "met" : "MISSED", stepMet, n);
  return 0;
}
