// The design's INI reader over the core's parser: each lookup reads the file anew.
#include "window/GetIniValue.h"

#include <cstdio>

#include "core/IniText.h"
#include "platform/ReadFile.h"

// Every read first sends out whatever the game printed before it, as the design's reader
// does; nothing is printed here.
std::string iniFileText(const char* file) {
  std::fflush(stdout);
  std::string text;
  platform::readRegularFile(file, core::kIniReadCap, text);
  return text;
}

int GetIniString(char* section, char* key, char* value, long size, char* file) {
  return core::iniString(iniFileText(file), section, key, value, size);
}

int GetIniInt(char* section, char* key, int default_value, char* file) {
  return core::iniInt(iniFileText(file), section, key, default_value);
}
