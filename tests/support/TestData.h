// Where the test fixtures are: tests/data of the source tree.
#pragma once

#include <string>
#include <vector>

namespace testdata {
// One line of rated-puzzles.tsv: a puzzle rated on the common scale, and its solution.
struct RatedPuzzle {
  double rating = 0;
  std::string puzzle, solution;
};
// Every puzzle of tests/data/rated-puzzles.tsv, in file order (comment lines left out).
std::vector<RatedPuzzle> ratedPuzzles();

// Full path of a file under tests/data.
std::string path(const std::string& relative);
// Whole contents of a file under tests/data.
std::string read(const std::string& relative);
}  // namespace testdata
