// The INI parser on arbitrary text: the keys the game reads are looked up at the buffer sizes
// it uses. Each buffer is exactly size + 1 bytes on the heap, so a write past the terminator
// is caught. The drawing settings are then read from the same text as the game reads them
// before every drawing.
#include <strings.h>

#include <cstdint>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "core/IniText.h"
#include "core/Printout.h"

namespace {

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const Lookup& l : kLookups) {
    std::vector<char> value(static_cast<size_t>(l.size) + 1, '#');
    const int n = core::iniString(text, l.section, l.key, value.data(), l.size);
    FUZZ_CHECK(n >= 0 && n <= l.size);
    FUZZ_CHECK(static_cast<size_t>(n) == std::strlen(value.data()));
  }

  // The integer lookup agrees with the string lookup it is made of.
  const int v = core::iniInt(text, "user", "Difficulty", -12345);
  char found[1025];
  const int n = core::iniString(text, "user", "Difficulty", found, 1024);
  FUZZ_CHECK(n == static_cast<int>(std::strlen(found)));
  // As atoi reads it, saturated at the ends of int's range.
  const long wide = std::strtol(found, nullptr, 10);
  const int expected = wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : static_cast<int>(wide);
  FUZZ_CHECK(n == 0 ? v == -12345 : v == expected);

  // A pattern changes only to a value of its full length; the size is always one of three.
  core::PrintSettings settings;
  settings.size = 99;
  settings.puzzle9.chars.fill("k");
  settings.bigvalue49.chars.fill("k");
  const core::PrintSettings before = settings;
  core::readOfflineIni(settings, text);
  {
    char size[7];
    core::iniString(text, "saveOffline", "Size", size, 6);
    const int expected = strcasecmp(size, "dot") == 0   ? core::kPrintDot
                         : strcasecmp(size, "big") == 0 ? core::kPrintBig
                                                        : core::kPrintNormal;
    FUZZ_CHECK(settings.size == expected);
  }
  // Characters are counted: the value's first `length` characters, whatever their bytes,
  // and every byte kept in order.
  auto checkPattern = [&text](const char* name, const std::string& got, const std::string& old,
                              size_t length) {
    char value[1025] = {};
    core::iniString(text, "saveOffline", name, value, 1024);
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
