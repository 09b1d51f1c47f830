// Print settings from the [saveOffline] section of the ini file: the size chosen by name alone,
// patterns taken only when the file holds all of them, and patterns kept across reads of a
// reused settings object. Each case writes its ini file into a fresh scratch folder.
#include "core/Printout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sstream>

#include "support/ScratchFolder.h"

using core::PrintSettings;

namespace {

// The settings file as the game reads it: its text, or none when it is missing.
std::string textOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}


template <std::size_t L>
std::string text(const core::Pattern<L>& pattern) {
  return pattern.text();
}

const PrintSettings kDefaults;
const std::string k49 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw";

TEST(PrintIni, SizeByItsNameAlone) {
  struct Case {
    const char* ini;  // nullptr: no file at all
    int before, expected;
  } cases[] = {
      {"[saveOffline]\nSize=dot\n", 1, 0},
      {"[saveOffline]\nSize=normal\n", 0, 1},
      {"[saveOffline]\nSize=big\n", 0, 2},
      {"[saveOffline]\nSize=BIG\n", 0, 2},
      {"[saveoffline]\nsize=Dot\n", 2, 0},
      {"[saveOffline]\nSize=big   ; the large drawing\n", 0, 2},
      {"[saveOffline]\nSize=bigger\n", 2, 1},
      {"[saveOffline]\nSize=dotty\n", 0, 1},
      {"[saveOffline]\nSize=normally\n", 2, 1},
      {"[saveOffline]\nSize=bigbig\n", 2, 1},
      {"[saveOffline]\nSize= big\n", 2, 1},
      {"[saveOffline]\nSize=\n", 2, 1},
      {"[saveOffline]\nPuzzle9=abcdefghi\n", 2, 1},
      {"[user]\nSize=big\n", 0, 1},
      {nullptr, 2, 1},
  };
  for (const Case& k : cases) {
    ScratchFolder dir;
    ASSERT_TRUE(dir.ok());
    const std::string file = k.ini ? dir.write("sudoku.ini", k.ini) : dir.path("sudoku.ini");
    PrintSettings s;
    s.size = k.before;
    core::readOfflineIni(s, textOf(file));
    EXPECT_EQ(s.size, k.expected) << (k.ini ? k.ini : "no file");
  }
}

TEST(PrintIni, PatternsOnlyWhole) {
  enum Field { None, Puzzle9, Value9, BigPuzzle49, BigValue49 };
  struct Case {
    std::string line;
    Field field;  // the one pattern that changes, None when all keep their defaults
    std::string expected;
    const char* what;
  } cases[] = {
      {"Puzzle9=abcdefghi", Puzzle9, "abcdefghi", "exactly 9"},
      {"Puzzle9=abcdefghijkl", Puzzle9, "abcdefghi", "12 give their first 9"},
      {"Puzzle9=  abcdefg", Puzzle9, "  abcdefg", "leading blanks count"},
      {"Puzzle9=abcdefghi ; ours", Puzzle9, "abcdefghi", "a comment after the value"},
      {"Puzzle9=abcdefgh", None, "", "8 are ignored"},
      {"Puzzle9=abcd;fghi", None, "", "a ';' inside cuts it short"},
      {"Puzzle9=abcdefg  ", None, "", "trailing blanks are stripped"},
      {"Puzzle9=", None, "", "empty"},
      {"Value9=jklmnopqr", Value9, "jklmnopqr", "value pattern"},
      {"Value9=jklmnopq", None, "", "value pattern of 8"},
      {"BigPuzzle49=" + k49, BigPuzzle49, k49, "exactly 49"},
      {"BigPuzzle49=" + k49 + "0123456789x", BigPuzzle49, k49, "60 give their first 49"},
      {"BigPuzzle49=" + k49.substr(0, 48), None, "", "48 are ignored"},
      {"BigValue49=" + k49, BigValue49, k49, "big value pattern"},
      {"BigValue49=" + k49.substr(0, 45) + "    ", None, "", "49 with trailing blanks"},
      {"BigValue49=" + k49.substr(0, 20) + ";" + k49.substr(21), None, "", "49 with a ';'"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScratchFolder dir;
    ASSERT_TRUE(dir.ok());
    const std::string file = dir.write("sudoku.ini", "[saveOffline]\n" + k.line + "\n");
    PrintSettings s;
    core::readOfflineIni(s, textOf(file));
    EXPECT_EQ(text(s.puzzle9), k.field == Puzzle9 ? k.expected : text(kDefaults.puzzle9));
    EXPECT_EQ(text(s.value9), k.field == Value9 ? k.expected : text(kDefaults.value9));
    EXPECT_EQ(text(s.bigpuzzle49),
              k.field == BigPuzzle49 ? k.expected : text(kDefaults.bigpuzzle49));
    EXPECT_EQ(text(s.bigvalue49), k.field == BigValue49 ? k.expected : text(kDefaults.bigvalue49));
  }
}

TEST(PrintIni, DefaultsAndReuse) {
  EXPECT_EQ(kDefaults.size, 1);
  EXPECT_EQ(text(kDefaults.puzzle9), "/-\\|v|\\_/");
  EXPECT_EQ(text(kDefaults.value9), "---|v|---");
  EXPECT_EQ(text(kDefaults.bigpuzzle49), "+-----+|+   +|| + + ||  V  || + + ||+   +|+-----+");
  EXPECT_EQ(text(kDefaults.bigvalue49), "/-----\\|     ||     ||  V  ||     ||     |\\-----/");

  // A custom pattern stays once its key is gone; the size goes back to normal.
  ScratchFolder dir;
  ASSERT_TRUE(dir.ok());
  const std::string file =
      dir.write("sudoku.ini",
                "[saveOffline]\nSize=big\nPuzzle9=abcdefghi\nValue9=jklmnopqr\nBigPuzzle49=" + k49 +
                    "\nBigValue49=" + k49 + "\n");
  PrintSettings s;
  core::readOfflineIni(s, textOf(file));
  ASSERT_EQ(s.size, 2);
  dir.write("sudoku.ini", "[saveOffline]\nPuzzle9=short\n");
  core::readOfflineIni(s, textOf(file));
  EXPECT_EQ(s.size, 1);
  std::filesystem::remove(file);
  core::readOfflineIni(s, textOf(file));
  EXPECT_EQ(s.size, 1);
  EXPECT_EQ(text(s.puzzle9), "abcdefghi");
  EXPECT_EQ(text(s.value9), "jklmnopqr");
  EXPECT_EQ(text(s.bigpuzzle49), k49);
  EXPECT_EQ(text(s.bigvalue49), k49);
}

TEST(PrintIni, PatternsCountCharactersNotBytes) {
  // Box-drawing patterns print as drawn: each character, whatever its bytes, takes one place.
  ScratchFolder dir;
  ASSERT_TRUE(dir.ok());
  const std::string file = dir.write(
      "sudoku.ini", "[saveOffline]\nPuzzle9=\u250c\u2500\u2510\u2502v\u2502\u2514\u2500\u2518\n"
                    "Value9=\u2554\u2550\u2557\u2551v\u2551\u255a\u2550\u255d\n"
                    "BigPuzzle49=\u00e9\u00e9\n");
  PrintSettings s;
  core::readOfflineIni(s, textOf(file));
  EXPECT_EQ(text(s.puzzle9), "\u250c\u2500\u2510\u2502v\u2502\u2514\u2500\u2518");
  EXPECT_EQ(text(s.value9), "\u2554\u2550\u2557\u2551v\u2551\u255a\u2550\u255d");
  EXPECT_EQ(text(s.bigpuzzle49), text(kDefaults.bigpuzzle49));  // 2 characters: too short

  core::Board b;
  b.at(0, 0).value = 7;
  b.at(0, 0).given = true;
  b.at(0, 1).value = 3;
  const std::string drawn = core::printout(b, core::kPrintGame, s);
  // Rows 2 to 4 of the grid: the two cells' patterns side by side, a blank after each.
  const std::string expected[] = {
      "# = = = + = = = + = = = # = = = + ",
      "\" \u250c \u2500 \u2510 | \u2554 \u2550 \u2557 | . . . \" ",
      "\" \u2502 7 \u2502 | \u2551 3 \u2551 | . . . \" ",
      "\" \u2514 \u2500 \u2518 | \u255a \u2550 \u255d | . . . \" ",
  };
  std::size_t at = drawn.find("# = = =");
  for (const std::string& line : expected) {
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(drawn.substr(at, line.size()), line);
    at = drawn.find('\n', at) + 1;
  }
  // The whole file is valid UTF-8: no character was cut.
  for (const std::string& ch : core::utf8Characters(drawn))
    EXPECT_TRUE(ch.size() == 1 ? static_cast<unsigned char>(ch[0]) < 0x80 : true) << drawn;

  // Stray bytes stand for themselves, in order; a cut-off sequence does not swallow the next.
  const std::vector<std::string> split = core::utf8Characters("a\xe2\x94z\x80\xc3\xa9");
  EXPECT_EQ(split, (std::vector<std::string>{"a", "\xe2", "\x94", "z", "\x80", "\xc3\xa9"}));
}

}  // namespace
