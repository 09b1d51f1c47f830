// INI text. Lines are taken in pieces of at most 1023 characters (a longer physical line
// becomes several pieces, each parsed on its own); ';' starts a comment; names compare
// without regard to ASCII case; the first matching key line of the wanted section wins.
#include "core/IniText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace core {

namespace {
// Compares the n characters at text with name, ignoring ASCII case.
bool sameName(const char* text, size_t n, const char* name) {
  return std::strlen(name) == n && strncasecmp(text, name, n) == 0;
}

// The next piece of the text as fgets would read it from the file: up to and including a line
// feed, at most size - 1 bytes, NUL bytes copied as they are. False at the end of the text.
bool nextPiece(const std::string& text, std::size_t& at, char* line, std::size_t size) {
  if (at >= text.size()) return false;
  std::size_t n = 0;
  while (n + 1 < size && at < text.size()) {
    const char ch = text[at++];
    line[n++] = ch;
    if (ch == '\n') break;
  }
  line[n] = '\0';
  return true;
}
}  // namespace

int iniString(const std::string& text, const char* section, const char* key, char* value, long size) {
  value[0] = '\0';
  bool inSection = false;
  char line[1024];
  std::size_t at = 0;
  while (nextPiece(text, at, line, sizeof line)) {
    if (line[0] == ';') continue;
    if (char* semi = std::strchr(line, ';')) *semi = '\0';

    if (line[0] == '[') {
      if (const char* close = std::strchr(line, ']')) {
        inSection = sameName(line + 1, static_cast<size_t>(close - (line + 1)), section);
        continue;
      }
    }

    if (!inSection) continue;
    char* eq = std::strchr(line, '=');
    if (!eq) continue;
    if (!sameName(line, static_cast<size_t>(eq - line), key)) continue;

    const char* found = eq + 1;
    size_t n = std::strlen(found);
    while (n > 0 && (found[n - 1] == ' ' || found[n - 1] == '\t' || found[n - 1] == '\r' ||
                     found[n - 1] == '\n'))
      --n;
    if (size >= 0 && n > static_cast<size_t>(size)) n = static_cast<size_t>(size);
    std::memcpy(value, found, n);
    value[n] = '\0';
    break;
  }
  return static_cast<int>(std::strlen(value));
}

int iniInt(const std::string& text, const char* section, const char* key, int defaultValue) {
  char buffer[1025];
  if (iniString(text, section, key, buffer, 1024) == 0) return defaultValue;
  // As atoi reads it, but a number past the range of int saturates instead of being undefined.
  errno = 0;
  const long v = std::strtol(buffer, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

int userDefinedGivens(const std::string& iniText) {
  int v = iniInt(iniText, "user", "Difficulty", 28);
  if (v > 80 || v <= 0) v = 28;
  return v;
}

bool gradedPuzzles(const std::string& iniText) { return iniInt(iniText, "user", "Graded", 0) == 1; }

bool clockOn(const std::string& iniText) { return iniInt(iniText, "user", "Clock", 0) == 1; }

}  // namespace core
