#include "support/TestData.h"

#include <fstream>
#include <sstream>

namespace testdata {
std::string path(const std::string& relative) { return std::string(SUDOKU_TEST_DATA_DIR) + "/" + relative; }

std::string read(const std::string& relative) {
  std::ifstream in(path(relative), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
}  // namespace testdata
