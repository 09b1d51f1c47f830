// Reads single values from an INI-style text file; the file is opened, scanned from the top
// and closed again for every lookup.
#pragma once

#include <cstddef>

// How much of the file is read: far more than any settings file holds. A file that is not a
// regular file (a pipe, a device, a folder) reads as a missing one.
constexpr std::size_t kIniReadCap = 1 << 20;

// Looks up `key` in section `section` of `file`. `value` receives at most `size` characters
// and a terminator (it must hold size + 1 bytes). Returns the length of what it holds:
// 0 when the file, the section or the key is missing, or the value is empty.
int GetIniString(char* section, char* key, char* value, long size, char* file);

// The key's value converted like atoi, or `default_value` when the value is empty or missing.
int GetIniInt(char* section, char* key, int default_value, char* file);

// The number of givens of the user-defined level: key Difficulty of section user in `file`,
// 1..80, and 28 when the file, the key or a number in that range is missing.
int userDefinedGivens(const char* file);
