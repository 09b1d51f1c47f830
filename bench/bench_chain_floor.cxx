// How short the nested forcing chains could be: along each hardest puzzle's path
// (tests/data/extreme-puzzles.txt, solved a step at a time as `sudoku-core explain` does), at
// every nested step the chain of every contradiction the search finds is recorded, not only
// of the few the step records, and the shortest (trimmed as a step's chain is) is set beside
// the one shown. What no recorded chain gets under is what choosing better among them can
// never reach. Slow (about 10 s a puzzle); prints figures, never fails.
// Usage: bench_chain_floor [PUZZLES]   (the first PUZZLES puzzles; all nine by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "solver/ChainRecord.h"
#include "solver/ChainReplay.h"
#include "solver/NestedSearch.h"
#include "solver/Solver.h"
#include "support/TestData.h"

namespace {

int median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int largest(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

struct Figures {
  std::vector<int> shown, floor;
  int recorded = 0;
};

void walk(const std::string& puzzle, Figures& f) {
  solver::Position p;
  if (!solver::positionFromText(puzzle, p)) return;
  solver::SolverOptions options;
  options.unique = true;
  while (std::optional<solver::Step> step = solver::nextStep(p, options)) {
    if (step->technique == solver::Technique::NestedForcingChain) {
      int shortest = 1 << 30;
      for (const solver::detail::NestedHit& hit : solver::detail::nestedContradictions(p, 1, nullptr)) {
        solver::Branch b;
        if (!solver::detail::recordContradiction(p, hit.assumption, 1, b)) continue;
        solver::trimBranch(p, b);  // as the step states its chain
        shortest = std::min(shortest, solver::detail::linkCount(b));
        ++f.recorded;
      }
      f.shown.push_back(solver::detail::linkCount(step->branches.front()));
      f.floor.push_back(shortest);
    }
    solver::applyStep(p, *step);
  }
}

void print(const char* title, const Figures& f) {
  std::printf("%-10s %6zu %10d  %5d / %-5d  %5d / %-5d\n", title, f.shown.size(), f.recorded, median(f.shown),
              largest(f.shown), median(f.floor), largest(f.floor));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int wanted = argc > 1 ? std::atoi(argv[1]) : 9;
  std::vector<std::string> puzzles;
  std::istringstream lines(testdata::read("extreme-puzzles.txt"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#' && static_cast<int>(puzzles.size()) < wanted) puzzles.push_back(line.substr(0, 81));
  if (puzzles.empty()) {
    std::fprintf(stderr, "no puzzles (is tests/data/extreme-puzzles.txt there?)\n");
    return 0;
  }
  std::printf("nested forcing chains: links of the chain shown, and of the shortest of every contradiction recorded\n");
  std::printf("%-10s %6s %10s  %12s  %12s\n", "puzzle", "steps", "recorded", "shown med/max", "floor med/max");
  Figures all;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    Figures f;
    walk(puzzles[i], f);
    print(std::to_string(i + 1).c_str(), f);
    all.shown.insert(all.shown.end(), f.shown.begin(), f.shown.end());
    all.floor.insert(all.floor.end(), f.floor.begin(), f.floor.end());
    all.recorded += f.recorded;
  }
  print("all", all);
  return 0;
}
