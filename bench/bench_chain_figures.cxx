// How long the steps a player reads are, per technique: every puzzle of the hardest known
// (tests/data/extreme-puzzles.txt) and of the rated ones (tests/data/rated-puzzles.tsv) solved
// a step at a time, as `sudoku-core explain` does, and per technique its steps (per puzzle),
// the links of its chains (nested ones counted: median and largest) and the characters of its
// sentence (median and largest); the first of the hardest puzzles also on its own, the one
// players tried. Steps without chains count no links. Prints figures, never fails.
// Usage: bench_chain_figures [--extreme-only]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "solver/ChainRecord.h"
#include "solver/Describe.h"
#include "solver/Solver.h"
#include "support/TestData.h"

namespace {

struct Figures {
  std::vector<int> links, chars;
};

struct Tally {
  int puzzles = 0, solved = 0, steps = 0;
  std::map<int, Figures> byTechnique;  // by the technique's place in the table
};

void solveOne(const std::string& puzzle, Tally& tally) {
  solver::Position p;
  if (!solver::positionFromText(puzzle, p)) return;
  solver::SolverOptions options;
  options.unique = true;  // every puzzle of both files has one solution
  ++tally.puzzles;
  while (std::optional<solver::Step> step = solver::nextStep(p, options)) {
    int links = 0;
    for (const solver::Branch& b : step->branches) links += solver::detail::linkCount(b);
    Figures& f = tally.byTechnique[static_cast<int>(step->technique)];
    f.links.push_back(links);
    f.chars.push_back(static_cast<int>(solver::describe(*step).size()));
    ++tally.steps;
    solver::applyStep(p, *step);
  }
  tally.solved += p.full();
}

int median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int largest(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void print(const char* title, const Tally& t) {
  std::printf("\n%s: %d puzzles, %d solved, %d steps, %.1f steps per puzzle\n", title, t.puzzles, t.solved, t.steps,
              t.puzzles ? static_cast<double>(t.steps) / t.puzzles : 0.0);
  std::printf("  %-30s %6s %9s  %12s  %14s\n", "technique", "steps", "per puzzle", "links med/max",
              "chars med/max");
  for (const auto& [technique, f] : t.byTechnique)
    std::printf("  %-30s %6zu %9.2f  %5d / %-5d  %6d / %-6d\n",
                solver::techniqueInfo(static_cast<solver::Technique>(technique)).name, f.links.size(),
                static_cast<double>(f.links.size()) / t.puzzles, median(f.links), largest(f.links), median(f.chars),
                largest(f.chars));
  std::fflush(stdout);
}

std::vector<std::string> extremePuzzles() {
  std::vector<std::string> out;
  std::istringstream lines(testdata::read("extreme-puzzles.txt"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line.substr(0, 81));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool extremeOnly = argc > 1 && std::strcmp(argv[1], "--extreme-only") == 0;
  const std::vector<std::string> extreme = extremePuzzles();
  if (extreme.empty()) {
    std::fprintf(stderr, "no puzzles (is tests/data/extreme-puzzles.txt there?)\n");
    return 0;
  }
  Tally first, all;
  solveOne(extreme.front(), first);
  print("the first of the hardest puzzles known", first);
  for (const std::string& puzzle : extreme) solveOne(puzzle, all);
  print("the hardest puzzles known", all);
  if (extremeOnly) return 0;
  Tally rated;
  for (const testdata::RatedPuzzle& r : testdata::ratedPuzzles()) solveOne(r.puzzle, rated);
  print("the rated puzzles", rated);
  return 0;
}
