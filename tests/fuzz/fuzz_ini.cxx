// The INI reader on arbitrary files: the input is written to one file in a private scratch
// folder, then the keys the game reads are looked up at the buffer sizes it uses. Each buffer
// is exactly size + 1 bytes on the heap, so a write past the terminator is caught. The drawing
// settings are then read from the same file as the game reads them before every drawing.
#include <stdlib.h>
#include <strings.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "GetIniValue.h"
#include "core/Printout.h"

namespace {

std::string gFolder, gFile;

void removeScratch() {
  if (!gFile.empty()) std::remove(gFile.c_str());
  if (!gFolder.empty()) rmdir(gFolder.c_str());
}

struct Lookup {
  const char* section;
  const char* key;
  long size;
};

// The game's own lookups, plus a few names a file can only match in odd ways (empty names,
// a name that is a prefix of another).
const Lookup kLookups[] = {
    {"user", "Difficulty", 1024},       {"saveOffline", "Size", 6},
    {"saveOffline", "Puzzle9", 9},      {"saveOffline", "Value9", 9},
    {"saveOffline", "BigPuzzle49", 49}, {"saveOffline", "BigValue49", 49},
    {"saveOffline", "Puzzle9", 1024},   {"", "", 1024},
    {"user", "Difficult", 6},           {"u", "D", 49},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every input is written once and read a dozen times: a folder in memory keeps the rate up.
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/fuzz-ini-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  gFolder = pattern;
  gFile = gFolder + "/sudoku.ini";
  std::atexit(removeScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(gFile.c_str(), "wb");
  FUZZ_CHECK(f != nullptr);
  if (size > 0) FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
  FUZZ_CHECK(std::fclose(f) == 0);

  std::string file = gFile;
  for (const Lookup& l : kLookups) {
    std::string section = l.section, key = l.key;
    std::vector<char> value(static_cast<size_t>(l.size) + 1, '#');
    const int n = GetIniString(section.data(), key.data(), value.data(), l.size, file.data());
    FUZZ_CHECK(n >= 0 && n <= l.size);
    FUZZ_CHECK(static_cast<size_t>(n) == std::strlen(value.data()));
  }

  // The integer lookup agrees with the string lookup it is made of.
  std::string section = "user", key = "Difficulty";
  const int v = GetIniInt(section.data(), key.data(), -12345, file.data());
  char text[1025];
  const int n = GetIniString(section.data(), key.data(), text, 1024, file.data());
  FUZZ_CHECK(n == static_cast<int>(std::strlen(text)));
  // As atoi reads it, saturated at the ends of int's range.
  const long wide = std::strtol(text, nullptr, 10);
  const int expected = wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : static_cast<int>(wide);
  FUZZ_CHECK(n == 0 ? v == -12345 : v == expected);

  // A pattern changes only to a value of its full length; the size is always one of three.
  core::PrintSettings settings;
  settings.size = 99;
  settings.puzzle9.chars.fill("k");
  settings.bigvalue49.chars.fill("k");
  const core::PrintSettings before = settings;
  core::readOfflineIni(settings, file.c_str());
  {
    std::string section = "saveOffline", key = "Size";
    char size[7];
    GetIniString(section.data(), key.data(), size, 6, file.data());
    const int expected = strcasecmp(size, "dot") == 0   ? core::kPrintDot
                         : strcasecmp(size, "big") == 0 ? core::kPrintBig
                                                        : core::kPrintNormal;
    FUZZ_CHECK(settings.size == expected);
  }
  // Characters are counted: the value's first `length` characters, whatever their bytes,
  // and every byte kept in order.
  auto checkPattern = [&file](const char* name, const std::string& got, const std::string& old,
                              size_t length) {
    std::string section = "saveOffline", key = name;
    char value[1025] = {};
    GetIniString(section.data(), key.data(), value, 1024, file.data());
    const std::vector<std::string> chars = core::utf8Characters(value);
    std::string joined;
    for (const std::string& ch : chars) joined += ch;
    FUZZ_CHECK(joined == value);
    std::string expected = old;
    if (chars.size() >= length) {
      expected.clear();
      for (size_t i = 0; i < length; ++i) expected += chars[i];
    }
    FUZZ_CHECK(got == expected);
  };
  checkPattern("Puzzle9", settings.puzzle9.text(), before.puzzle9.text(), 9);
  checkPattern("Value9", settings.value9.text(), before.value9.text(), 9);
  checkPattern("BigPuzzle49", settings.bigpuzzle49.text(), before.bigpuzzle49.text(), 49);
  checkPattern("BigValue49", settings.bigvalue49.text(), before.bigvalue49.text(), 49);
  return 0;
}
