// The settings file sudoku.ini as text: looking up single values in it. Reading the file is
// the caller's business (a bounded read of a regular file only); this parses what it read.
#pragma once

#include <cstddef>
#include <string>

namespace core {

// How much of the file a caller reads: far more than any settings file holds.
constexpr std::size_t kIniReadCap = 1 << 20;

// Looks up `key` in section `section` of the INI text. `value` receives at most `size`
// characters and a terminator (it must hold size + 1 bytes). Returns the length of what it
// holds: 0 when the section or the key is missing, or the value is empty.
int iniString(const std::string& text, const char* section, const char* key, char* value, long size);

// The key's value converted like atoi, or `defaultValue` when the value is empty or missing.
int iniInt(const std::string& text, const char* section, const char* key, int defaultValue);

// The number of givens of the user-defined level: key Difficulty of section user, 1..80, and
// 28 when the key or a number in that range is missing.
int userDefinedGivens(const std::string& iniText);
// Graded puzzles: key Graded of section user read as iniInt reads it, equal to 1.
bool gradedPuzzles(const std::string& iniText);
// [user] Clock, read as Graded is: 1 shows the puzzle's running time and keeps best times.
bool clockOn(const std::string& iniText);

}  // namespace core
