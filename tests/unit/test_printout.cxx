// Printable drawings: the two worked examples of the drawing format and complete golden files
// of a small board (tests/data/print), the file layout, the grid lines, what each kind of cell
// shows, custom patterns, and input no game produces (kinds, sizes and values out of range).
#include "core/Printout.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestData.h"

using core::Board;
using core::printout;
using core::PrintSettings;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The board of the golden files. Its first four cells are those of the worked examples:
// (0,1) a given 1, (0,2) empty with the hints 3, 5 and 7, (1,1) a user 4, (1,2) empty.
// Then a user 5 in the middle box, an empty cell with all nine hints, and a given 9 in the
// bottom right corner.
Board smallBoard() {
  Board b;
  b.at(0, 1).value = 1;
  b.at(0, 1).given = true;
  for (int v : {3, 5, 7}) b.at(0, 2).setHint(v);
  b.at(1, 1).value = 4;
  b.at(4, 4).value = 5;
  for (int v = 1; v <= 9; ++v) b.at(7, 3).setHint(v);
  b.at(8, 8).value = 9;
  b.at(8, 8).given = true;
  return b;
}

// Every cell holds something: givens, user values (some with stale hints), hinted and bare
// empty cells, so that anything a cell draws outside its interior would show.
Board busyBoard() {
  Board b;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      core::Cell& cell = b.at(r, c);
      const int v = (3 * r + r / 3 + c) % 9 + 1;
      switch ((r * 9 + c) % 4) {
        case 0:
          cell.value = v;
          cell.given = true;
          break;
        case 1:
          cell.value = v;
          cell.hints = 0x0F0;
          break;
        case 2:
          cell.hints = static_cast<core::HintMask>(0x3FE >> (c % 3));
          break;
        default:
          break;
      }
    }
  return b;
}

PrintSettings withSize(int size) {
  PrintSettings s;
  s.size = size;
  return s;
}

// Grid character (y, x) of a drawing; the normal size stores a blank after each character.
char gridAt(const std::vector<std::string>& lines, int size, int y, int x) {
  const std::string& line = lines.at(static_cast<size_t>(2 + y));
  return line.at(static_cast<size_t>(size == core::kPrintNormal ? 2 * x : x));
}

// The interior of cell (r, c) row by row: 9 characters in the normal size, 49 in the big.
std::string interior(const std::string& drawing, int size, int r, int c) {
  const auto lines = linesOf(drawing);
  const int pitch = size == core::kPrintNormal ? 4 : 8;
  std::string out;
  for (int y = 1; y < pitch; ++y)
    for (int x = 1; x < pitch; ++x) out += gridAt(lines, size, pitch * r + y, pitch * c + x);
  return out;
}

const char* const kKindName[] = {"", "puzzle", "hints", "game"};
const char* const kSizeName[] = {"dot", "normal", "big"};

TEST(Printout, MatchesTheWorkedExamples) {
  // The examples show grid columns 4..12 (normal) and 8..24 (big) of the first two rows of
  // cells; a normal line shows each character with its blank, the last blank cut off.
  struct Case {
    int size;
    const char* file;
    size_t from, length, gridRows;
  } cases[] = {
      {core::kPrintNormal, "print/example-normal.txt", 8, 17, 9},
      {core::kPrintBig, "print/example-big.txt", 8, 17, 17},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    const auto expected = linesOf(testdata::read(k.file));
    ASSERT_EQ(expected.size(), k.gridRows);
    const auto lines = linesOf(printout(smallBoard(), core::kPrintGame, withSize(k.size)));
    for (size_t y = 0; y < k.gridRows; ++y)
      EXPECT_EQ(lines.at(2 + y).substr(k.from, k.length), expected[y]) << "grid row " << y;
  }
}

TEST(Printout, MatchesGoldenFiles) {
  for (int kind = 1; kind <= 3; ++kind)
    for (int size = 0; size <= 2; ++size) {
      const std::string file =
          std::string("print/") + kKindName[kind] + "-" + kSizeName[size] + ".txt";
      SCOPED_TRACE(file);
      const std::string expected = testdata::read(file);
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(printout(smallBoard(), kind, withSize(size)), expected);
    }
}

TEST(Printout, FileLayout) {
  const char* const kKindLine[] = {"", "Printable Puzzle",
                                   "Printable Puzzle with strikethrough hints", "Printable Game"};
  struct Case {
    int size;
    const char* sizeLine;
    size_t lines, gridWidth;
  } cases[] = {
      {core::kPrintDot, "print dot size", 14, 9},
      {core::kPrintNormal, "print normal size", 42, 74},
      {core::kPrintBig, "print big size", 78, 73},
  };
  for (const Case& k : cases)
    for (int kind = 1; kind <= 3; ++kind) {
      SCOPED_TRACE(std::string(kSizeName[k.size]) + " " + kKindName[kind]);
      const std::string text = printout(busyBoard(), kind, withSize(k.size));
      ASSERT_EQ(text.back(), '\n');
      const auto lines = linesOf(text);
      ASSERT_EQ(lines.size(), k.lines);
      EXPECT_EQ(lines[0], kKindLine[kind]);
      EXPECT_EQ(lines[1], k.sizeLine);
      for (size_t y = 2; y < k.lines - 3; ++y) {
        EXPECT_EQ(lines[y].size(), k.gridWidth) << "line " << y;
        if (k.size == core::kPrintNormal) {
          EXPECT_EQ(lines[y].back(), ' ') << "line " << y;
        }
      }
      EXPECT_EQ(lines[k.lines - 3], "");
      EXPECT_EQ(lines[k.lines - 2], "");
      EXPECT_EQ(lines[k.lines - 1], "The End, That's all Folks!");
    }
}

TEST(Printout, GridLinesAndCrossings) {
  // Positions given in normal-size units (a cell is 4 apart); the big size doubles them.
  struct Spot {
    int y, x;
    char expected;
    const char* what;
  } spots[] = {
      {0, 0, '#', "corner"},
      {36, 36, '#', "far corner"},
      {4, 12, '#', "thin horizontal line crosses a thick vertical line"},
      {12, 4, '+', "thick horizontal line crosses a thin vertical line"},
      {12, 24, '#', "thick lines cross"},
      {4, 4, '+', "thin lines cross"},
      {0, 2, '=', "thick horizontal line"},
      {4, 2, '-', "thin horizontal line"},
      {2, 12, '"', "thick vertical line"},
      {2, 4, '|', "thin vertical line"},
  };
  for (int size : {core::kPrintNormal, core::kPrintBig})
    for (int kind = 1; kind <= 3; ++kind) {
      SCOPED_TRACE(std::string(kSizeName[size]) + " " + kKindName[kind]);
      const auto lines = linesOf(printout(busyBoard(), kind, withSize(size)));
      const int scale = size == core::kPrintBig ? 2 : 1, pitch = 4 * scale;
      for (const Spot& s : spots)
        EXPECT_EQ(gridAt(lines, size, scale * s.y, scale * s.x), s.expected) << s.what;
      // No cell draws onto the lines around it.
      for (int y = 0; y <= 9 * pitch; ++y)
        for (int x = 0; x <= 9 * pitch; ++x) {
          const char ch = gridAt(lines, size, y, x);
          if (y % pitch == 0) {
            EXPECT_NE(std::string("#+=-").find(ch), std::string::npos) << y << "," << x;
          } else if (x % pitch == 0) {
            EXPECT_NE(std::string("\"|").find(ch), std::string::npos) << y << "," << x;
          }
        }
    }
}

TEST(Printout, DotSizeIsThePuzzleAloneForEveryKind) {
  const std::string grid =
      "print dot size\n"
      ".1.......\n.........\n.........\n.........\n.........\n"
      ".........\n.........\n.........\n........9\n"
      "\n\nThe End, That's all Folks!\n";
  EXPECT_EQ(printout(smallBoard(), core::kPrintPuzzle, withSize(0)), "Printable Puzzle\n" + grid);
  EXPECT_EQ(printout(smallBoard(), core::kPrintPuzzleHints, withSize(0)),
            "Printable Puzzle with strikethrough hints\n" + grid);
  EXPECT_EQ(printout(smallBoard(), core::kPrintGame, withSize(0)), "Printable Game\n" + grid);
}

TEST(Printout, WhatEachUserCellShows) {
  const std::string kBigBlank = "       ";
  const std::string kBigPlain =
      kBigBlank + " . . . " + kBigBlank + " . . . " + kBigBlank + " . . . " + kBigBlank;
  const std::string kBigDigits =
      kBigBlank + " 1 2 3 " + kBigBlank + " 4 5 6 " + kBigBlank + " 7 8 9 " + kBigBlank;
  const std::string kBigHints357 =
      kBigBlank + " . . 3 " + kBigBlank + " . 5 . " + kBigBlank + " 7 . . " + kBigBlank;
  struct Case {
    int kind, size, r, c;
    std::string expected;
    const char* what;
  } cases[] = {
      {1, 1, 1, 1, ".........", "puzzle: a user value stays plain"},
      {1, 1, 0, 2, ".........", "puzzle: hints stay plain"},
      {1, 2, 1, 1, kBigPlain, "puzzle, big: a user value stays plain"},
      {1, 2, 0, 2, kBigPlain, "puzzle, big: hints stay plain"},
      {2, 1, 1, 1, "123456789", "hints: a user value gives way to the nine digits"},
      {2, 1, 1, 2, "123456789", "hints: an empty cell shows the nine digits"},
      {2, 2, 1, 1, kBigDigits, "hints, big: a user value gives way to the nine digits"},
      {2, 2, 0, 2, kBigDigits, "hints, big: the cell's own hints do not matter"},
      {3, 1, 1, 1, "---|4|---", "game: a user value in its pattern"},
      {3, 1, 0, 2, "..3.5.7..", "game: the hints of an empty cell"},
      {3, 1, 7, 3, "123456789", "game: all nine hints"},
      {3, 1, 1, 2, ".........", "game: an empty cell without hints"},
      {3, 2, 0, 2, kBigHints357, "game, big: the hints at the dot places"},
      {3, 2, 1, 2, kBigPlain, "game, big: an empty cell without hints"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(interior(printout(smallBoard(), k.kind, withSize(k.size)), k.size, k.r, k.c),
              k.expected)
        << k.what;

  // Hints left on a cell that holds a value are not drawn over its pattern.
  Board b = smallBoard();
  b.at(1, 1).hints = core::kAllHints;
  EXPECT_EQ(interior(printout(b, core::kPrintGame, withSize(1)), 1, 1, 1), "---|4|---");
}

TEST(Printout, CustomPatternsAndTheirCentres) {
  PrintSettings s;
  s.puzzle9 = core::detail::pattern<9>("abcd@fghi");
  s.value9 = core::detail::pattern<9>("jklm@opqr");
  s.bigpuzzle49 = core::detail::pattern<49>("ABCDEFGHIJKLMNOPQRSTUVWX@YZabcdefghijklmnopqrstuv");
  s.bigvalue49 = core::detail::pattern<49>("0123456789!$%&()*+,-/:<=@>?[]^_{}~ABCDEFGHIJKLMNO");
  Board b;
  b.at(2, 2).value = 7;
  b.at(2, 2).given = true;
  b.at(6, 6).value = 8;

  struct Case {
    int size, r, c;
    const char* expected;
  } cases[] = {
      {1, 2, 2, "abcd7fghi"},
      {1, 6, 6, "jklm8opqr"},
      {2, 2, 2, "ABCDEFGHIJKLMNOPQRSTUVWX7YZabcdefghijklmnopqrstuv"},
      {2, 6, 6, "0123456789!$%&()*+,-/:<=8>?[]^_{}~ABCDEFGHIJKLMNO"},
  };
  for (const Case& k : cases) {
    s.size = k.size;
    EXPECT_EQ(interior(printout(b, core::kPrintGame, s), k.size, k.r, k.c), k.expected);
  }
  for (int size = 0; size <= 2; ++size)
    for (int kind = 1; kind <= 3; ++kind) {
      s.size = size;
      EXPECT_EQ(printout(b, kind, s).find('@'), std::string::npos)
          << kSizeName[size] << " " << kKindName[kind];
    }
}

TEST(Printout, InputNoGameProduces) {
  for (int kind : {0, 4, -1, INT_MIN, INT_MAX})
    EXPECT_EQ(printout(smallBoard(), kind, withSize(1)), "") << "kind " << kind;

  // A size no setting produces draws the normal size.
  const std::string normal = printout(busyBoard(), core::kPrintGame, withSize(1));
  for (int size : {-1, 3, INT_MIN, INT_MAX})
    EXPECT_EQ(printout(busyBoard(), core::kPrintGame, withSize(size)), normal) << size;

  // Values outside 0..9 print "?" where their digit goes; hint bits outside 1..9 are ignored.
  Board b;
  b.at(0, 0).value = 12;
  b.at(0, 0).given = true;
  b.at(0, 1).value = -3;
  b.at(0, 2).value = INT_MIN;
  b.at(0, 2).given = true;
  b.at(0, 3).hints = 0xFFFF;
  b.at(0, 4).hints = 0xFC01;
  EXPECT_EQ(linesOf(printout(b, core::kPrintGame, withSize(0))).at(2), "?.?......");
  const std::string game = printout(b, core::kPrintGame, withSize(1));
  EXPECT_EQ(interior(game, 1, 0, 0), "/-\\|?|\\_/");
  EXPECT_EQ(interior(game, 1, 0, 1), "---|?|---");
  EXPECT_EQ(interior(game, 1, 0, 2), "/-\\|?|\\_/");
  EXPECT_EQ(interior(game, 1, 0, 3), "123456789");
  EXPECT_EQ(interior(game, 1, 0, 4), ".........");
  EXPECT_EQ(interior(printout(b, core::kPrintGame, withSize(2)), 2, 0, 1),
            "/-----\\|     ||     ||  ?  ||     ||     |\\-----/");

  // Arbitrary boards, kinds, sizes and pattern bytes: the file has its fixed length or, for a
  // kind out of range, is empty.
  std::mt19937 rng(20240611);
  auto any = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const size_t kTail = 29;  // two empty lines and the closing line
  for (int round = 0; round < 300; ++round) {
    Board fuzz;
    for (auto& line : fuzz.cells)
      for (core::Cell& cell : line) {
        cell.value = any(0, 3) == 0 ? any(INT_MIN, INT_MAX) : any(-2, 12);
        cell.given = any(0, 1);
        cell.hints = static_cast<core::HintMask>(any(0, 0xFFFF));
      }
    PrintSettings s;
    s.size = any(-2, 4);
    // One byte a character, so the file's length is fixed.
    for (std::string& ch : s.puzzle9.chars) ch = std::string(1, static_cast<char>(any(CHAR_MIN, CHAR_MAX)));
    for (std::string& ch : s.bigvalue49.chars) ch = std::string(1, static_cast<char>(any(CHAR_MIN, CHAR_MAX)));
    const int kind = any(-1, 5);
    const std::string text = printout(fuzz, kind, s);
    if (kind < 1 || kind > 3) {
      EXPECT_EQ(text, "");
      continue;
    }
    const size_t kinds[] = {17, 42, 15}, sizes[] = {15, 18, 15};
    const int size = s.size >= 0 && s.size <= 2 ? s.size : 1;
    const size_t head = kinds[kind - 1] + sizes[size];
    const size_t grid = size == 0 ? 9 * 10 : size == 2 ? 73 * 74 : 37 * 75;
    EXPECT_EQ(text.size(), head + grid + kTail) << "round " << round;
  }
}

}  // namespace
