// Where the test fixtures are: tests/data of the source tree.
#pragma once

#include <string>

namespace testdata {
// Full path of a file under tests/data.
std::string path(const std::string& relative);
// Whole contents of a file under tests/data.
std::string read(const std::string& relative);
}  // namespace testdata
