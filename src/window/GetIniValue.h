// The design's INI reader: single values from an INI-style text file, opened, read from the
// top and closed again for every lookup. The file is read only when it is a regular file and
// never past core::kIniReadCap; the text is parsed by core/IniText.
#pragma once

#include <string>

// Looks up `key` in section `section` of `file`. `value` receives at most `size` characters
// and a terminator (it must hold size + 1 bytes). Returns the length of what it holds:
// 0 when the file, the section or the key is missing, or the value is empty.
int GetIniString(char* section, char* key, char* value, long size, char* file);

// The key's value converted like atoi, or `default_value` when the value is empty or missing.
int GetIniInt(char* section, char* key, int default_value, char* file);

// The text of the settings file `file`, or an empty text when it is missing or no regular
// file. Standard output is flushed first, as at every lookup.
std::string iniFileText(const char* file);
