/*
 * Reads fixtures from the folder that SUDOKU_TEST_DATA_DIR names at build time. ratedPuzzles
 * splits the text it gets from read into records, and read takes its full name from path.
 */
#include "support/TestData.h"

#include <fstream>
#include <sstream>

namespace testdata {
std::string path(const std::string& relative) { return std::string(SUDOKU_TEST_DATA_DIR) + "/" + relative; }

std::string read(const std::string& relative) {
  std::ifstream in(path(relative), std::ios::binary);
  // A file that cannot be opened gives an empty string, so ratedPuzzles then returns no records.
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<RatedPuzzle> ratedPuzzles() {
  std::vector<RatedPuzzle> all;
  std::istringstream in(read("rated-puzzles.tsv"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    RatedPuzzle r;
    std::istringstream fields(line);
    fields >> r.rating >> r.puzzle >> r.solution;
    all.push_back(r);
  }
  return all;
}
}  // namespace testdata
