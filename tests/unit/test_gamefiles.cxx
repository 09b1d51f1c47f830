// Puzzle strings, puzzle files and game files: the game-file reader against a table of small
// files (how lines and the reading end, what fails and where), the typed-string import, the
// writers' formats and a save-then-load round trip, and the bounded file read.
#include "core/GameFiles.h"
#include "platform/ReadFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using core::Board;
using core::Cell;
using core::Game;
using core::GameFileLoad;
using core::ImportLength;
using core::LoadFailure;

namespace {

const std::string kExample =
    ".1......9...3..8........6......124..7.3......5........8..6.........4..2....7...5.";

std::string nul(const std::string& before, const std::string& after) {
  return before + std::string(1, '\0') + after;
}

// Values row by row, '.' for an empty cell: a board at a glance.
std::string valuesOf(const Board& board) {
  std::string s;
  for (const auto& line : board.cells)
    for (const Cell& cell : line) s += cell.value ? static_cast<char>('0' + cell.value) : '.';
  return s;
}

core::HintMask hints(std::initializer_list<int> values) {
  core::HintMask mask = 0;
  for (int v : values) mask = static_cast<core::HintMask>(mask | (1u << v));
  return mask;
}

}  // namespace

// ---- the reader ----

TEST(GameFileReader, FailuresSayWhereTheFileWentWrong) {
  const std::string p = kExample + "\n";
  struct Case {
    const char* what;
    std::string bytes;
    LoadFailure failure;
    int where;  // the position in the puzzle line, or the cell line's number
    std::string text;
  } cases[] = {
      {"empty file", "", LoadFailure::InvalidCharacter, 0, ""},
      {"puzzle line of 80", kExample.substr(0, 80) + "\n0,0:5\n", LoadFailure::InvalidCharacter, 80, ""},
      {"bad character", kExample.substr(0, 13) + "x" + kExample.substr(14),
       LoadFailure::InvalidCharacter, 13, ""},
      {"NUL in the puzzle line", nul(kExample.substr(0, 40), kExample.substr(41)),
       LoadFailure::InvalidCharacter, 40, ""},
      {"puzzle file with a line end", p, LoadFailure::WrongFormat, 1, ""},
      {"fewer cell lines than 81", p + "0,0:5\n0,2:013\n1,1:0\n", LoadFailure::WrongFormat, 4, ""},
      {"blank for the comma", p + "0,0:5\n0 0:5\n", LoadFailure::WrongFormat, 2, "0 0:5"},
      {"row digit 9", p + "9,0:5\n", LoadFailure::WrongFormat, 1, "9,0:5"},
      {"column digit 9", p + "0,9:5\n", LoadFailure::WrongFormat, 1, "0,9:5"},
      {"colon missing", p + "0,0;5\n", LoadFailure::WrongFormat, 1, "0,0;5"},
      {"fifth character not a digit", p + "0,0:x\n", LoadFailure::WrongFormat, 1, "0,0:x"},
      {"four characters", p + "0,0:\n", LoadFailure::WrongFormat, 1, "0,0:"},
      {"hint not a digit", p + "0,0:012a3\n", LoadFailure::WrongFormat, 1, "0,0:012a3"},
      {"NUL as a hint", p + nul("0,0:01", "2\n"), LoadFailure::WrongFormat, 1, nul("0,0:01", "2")},
      {"lone carriage return inside a hint line", p + "0,0:01\r2\n", LoadFailure::WrongFormat, 1,
       "0,0:01\r2"},
      // 85 characters: cut to 84, and the next read finds nothing although a line follows.
      {"line over 84", p + "0,1:0" + std::string(80, '1') + "\n0,2:5\n", LoadFailure::WrongFormat,
       2, ""},
      {"puzzle line over 84", kExample + "1234\n0,0:5\n", LoadFailure::WrongFormat, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameFileLoad load = core::parseGameFile(c.bytes);
    ASSERT_EQ(load.failure, c.failure);
    if (c.failure == LoadFailure::InvalidCharacter) {
      EXPECT_EQ(load.position, c.where);
      EXPECT_EQ(load.row, c.where / 9);
      EXPECT_EQ(load.col, c.where % 9);
    } else {
      EXPECT_EQ(load.line, c.where);
      EXPECT_EQ(load.text, c.text);
    }
  }
}

TEST(GameFileReader, WhereReadingEndsCleanly) {
  const std::string p = kExample + "\n";
  std::string full = p;
  for (int i = 0; i < 81; ++i) full += std::to_string(i / 9) + "," + std::to_string(i % 9) + ":0\n";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"puzzle file without line end", kExample},
      {"puzzle line with CR at the end of the file", kExample + "\r"},
      {"last cell line without line end", p + "0,0:5\n0,2:013"},
      {"81 cell lines, then lines never read", full + "garbage\n\n"},
      {"a line of exactly 84 characters", p + "0,2:0" + std::string(79, '1') + "\n1,0:0\r\n3,3:0"},
      {"CR LF after 84 characters", p + "0,2:0" + std::string(79, '1') + "\r\n1,0:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameFileLoad load = core::parseGameFile(c.bytes);
    EXPECT_TRUE(load.ok()) << load.line << " [" << load.text << "]";
    EXPECT_EQ(load.board.countGivens(), 17);
  }
}

TEST(GameFileReader, CellLinesApplyInOrderOnTheFreshBoard) {
  // The example puzzle has the given 1 at (0,1) and 9 at (0,8).
  const std::string bytes = kExample + "\n"
                            "0,1:5\n"      // a value on a given is ignored
                            "0,8:0357\n"   // hints on a given are set
                            "0,0:4\n"
                            "0,0:6\n"      // a later value replaces an earlier one
                            "0,2:013\n"
                            "0,2:0305\n"   // hints accumulate; '0' sets nothing
                            "0,3:027\n"
                            "0,3:2\n"      // a value clears the hints before it
                            "0,4:3\n"
                            "0,4:019\n"    // a '0' line keeps the earlier value, adds hints
                            "0,5:7xyz\n"   // after a value the rest is not looked at
                            "8,8:0";
  const GameFileLoad load = core::parseGameFile(bytes);
  ASSERT_TRUE(load.ok()) << load.line << " [" << load.text << "]";
  const Board& b = load.board;
  EXPECT_TRUE(b.at(0, 1).given);
  EXPECT_EQ(b.at(0, 1).value, 1);
  EXPECT_EQ(b.at(0, 8).value, 9);
  EXPECT_EQ(b.at(0, 8).hints, hints({3, 5, 7}));
  EXPECT_EQ(b.at(0, 0).value, 6);
  EXPECT_FALSE(b.at(0, 0).given);
  EXPECT_EQ(b.at(0, 2).hints, hints({1, 3, 5}));
  EXPECT_EQ(b.at(0, 3).value, 2);
  EXPECT_EQ(b.at(0, 3).hints, 0);
  EXPECT_EQ(b.at(0, 4).value, 3);
  EXPECT_EQ(b.at(0, 4).hints, hints({1, 9}));
  EXPECT_EQ(b.at(0, 5).value, 7);
  EXPECT_EQ(b.at(0, 5).hints, 0);
  EXPECT_EQ(b.countGivens(), 17);
}

TEST(GameFileReader, WindowsLineEndsLoadLikeUnixOnes) {
  const std::string lf = kExample + "\n0,0:5\n0,2:0357\n8,8:0\n0,3:6";
  std::string crlf;
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  const GameFileLoad a = core::parseGameFile(lf), b = core::parseGameFile(crlf + "\r");
  ASSERT_TRUE(a.ok());
  ASSERT_TRUE(b.ok()) << b.line << " [" << b.text << "]";
  EXPECT_TRUE(a.board == b.board);
  EXPECT_EQ(b.board.at(0, 2).hints, hints({3, 5, 7}));
  EXPECT_EQ(b.board.at(0, 3).value, 6);
}

// ---- import ----

TEST(Import, FillsTheBoardFromTheStringAndReportsItsLength) {
  const std::string tenChars = "1b3456789" "5";
  const std::string mixed = std::string("12a 0.6789") + std::string(71, 'z');
  struct Case {
    const char* what;
    std::string text;
    ImportLength length;
    std::string values;
  } cases[] = {
      {"the example", kExample, ImportLength::Exact, kExample},
      {"ten characters", tenChars, ImportLength::TooShort,
       "1.3456789" "5" + std::string(71, '.')},
      {"empty", "", ImportLength::TooShort, std::string(81, '.')},
      {"letters, blanks and 0", mixed, ImportLength::Exact, "12....6789" + std::string(71, '.')},
      {"82 characters", kExample + "7", ImportLength::TooLong, kExample},
      {"far too long", kExample + kExample, ImportLength::TooLong, kExample},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    EXPECT_EQ(core::importPuzzle(game, c.text.c_str()), c.length);
    EXPECT_EQ(valuesOf(game.board), c.values);
    for (int r = 0; r < 9; ++r)
      for (int col = 0; col < 9; ++col) {
        const Cell& cell = game.board.at(r, col);
        EXPECT_EQ(cell.given, cell.value != 0);
        EXPECT_EQ(game.solution[r][col], cell.value);
      }
  }
  Game game;
  EXPECT_EQ(core::importPuzzle(game, kExample.c_str()), ImportLength::Exact);
  EXPECT_EQ(game.board.countGivens(), 17);
  EXPECT_EQ(core::importPuzzle(game, kExample.substr(0, 80).c_str()), ImportLength::TooShort);
  EXPECT_EQ(core::importPuzzle(game, (kExample + "1").c_str()), ImportLength::TooLong);
}

TEST(Import, NothingIsReadAtOrAfterTheTerminator) {
  // Digits stored behind the terminator must not reach the board.
  const char text[] = "12\0" "456789123";
  Game game;
  EXPECT_EQ(core::importPuzzle(game, text), ImportLength::TooShort);
  EXPECT_EQ(valuesOf(game.board), "12" + std::string(79, '.'));

  bool ended = false;
  EXPECT_EQ(core::nextPuzzleValue(text, 0, ended), 1);
  EXPECT_EQ(core::nextPuzzleValue(text, 2, ended), 0);
  EXPECT_TRUE(ended);
  EXPECT_EQ(core::nextPuzzleValue(text, 3, ended), 0);
}

TEST(Import, NothingOfTheOldGameStays) {
  Game game;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      Cell& cell = game.board.at(r, c);
      cell.value = 1 + (r + c) % 9;
      cell.given = (r + c) % 2 == 0;
      cell.hints = hints({2, 4});
      game.solution[r][c] = static_cast<signed char>(cell.value);
    }
  core::importPuzzle(game, kExample.c_str());
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const Cell& cell = game.board.at(r, c);
      EXPECT_EQ(cell.hints, 0);
      EXPECT_EQ(game.solution[r][c], cell.value);
    }
  EXPECT_EQ(valuesOf(game.board), kExample);
}

// ---- writers ----

TEST(GameFileWriter, WritesThePuzzleAndEveryCellWithItsHints) {
  Game game;
  core::importPuzzle(game, kExample.c_str());
  Board& b = game.board;
  b.at(0, 2).hints = hints({3, 5, 7});
  b.at(0, 3).setValue(4);
  b.at(0, 3).hints = hints({9, 2});  // hints of a filled cell are written too
  b.at(0, 1).hints = hints({8});     // and those of a given
  b.at(8, 8).setValue(6);

  EXPECT_EQ(core::puzzleFileText(b), kExample);  // user values are not part of the puzzle
  const std::string text = core::gameFileText(b);
  const std::string head = kExample + "\n0,0:0\n0,1:18\n0,2:0357\n0,3:429\n0,4:0\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - 12), "8,7:5\n8,8:6\n");
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  ASSERT_EQ(lines.size(), 82u);
  EXPECT_EQ(text.back(), '\n');
  for (int i = 0; i < 81; ++i)
    EXPECT_EQ(lines[1 + i].substr(0, 4), std::to_string(i / 9) + "," + std::to_string(i % 9) + ":");
}

TEST(GameFileWriter, SaveThenLoadRestoresWhatTheFileKeeps) {
  Game game;
  core::importPuzzle(game, kExample.c_str());
  Board& b = game.board;
  b.at(0, 0).setValue(3);
  b.at(0, 0).setHint(5);      // hint on a filled cell: written, not read back
  b.at(0, 1).setHint(6);      // hint on a given: written, not read back
  b.at(0, 2).hints = hints({1, 2, 3, 4, 5, 6, 7, 8, 9});
  b.at(4, 4).hints = hints({2, 8});
  b.at(8, 0).setValue(9);

  const GameFileLoad load = core::parseGameFile(core::gameFileText(b));
  ASSERT_TRUE(load.ok());
  Board expected = b;
  expected.at(0, 0).hints = 0;
  expected.at(0, 1).hints = 0;
  EXPECT_TRUE(load.board == expected);

  // A saved puzzle loads as its givens alone.
  const GameFileLoad puzzle = core::parseGameFile(core::puzzleFileText(b));
  ASSERT_TRUE(puzzle.ok());
  EXPECT_EQ(valuesOf(puzzle.board), kExample);
}

// ---- reading the file ----

// A game file as the game reads it: a bounded read of a regular file.
bool readGame(const std::string& path, std::string& bytes) {
  return platform::readRegularFile(path, core::kGameFileReadCap, bytes) == platform::ReadResult::Read;
}

TEST(GameFileRead, ReportsWhatCannotBeOpenedAndReadsAtMostTheCap) {
  std::string dir = ::testing::TempDir() + "gamefiles-XXXXXX";
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  std::string bytes = "left over";
  EXPECT_FALSE(readGame(dir + "/missing.su", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(readGame(dir, bytes));  // a folder

  const std::string small = dir + "/small 100% 'game'.su";
  std::ofstream(small, std::ios::binary) << kExample << "\n0,0:5";
  ASSERT_TRUE(readGame(small, bytes));
  EXPECT_EQ(bytes, kExample + "\n0,0:5");

  // A megabyte of noise: only the cap is read (bench_gamefiles times it).
  const std::string noise = dir + "/noise.su";
  {
    std::mt19937 rng(7);
    std::string junk(1 << 20, '\0');
    for (char& ch : junk) ch = static_cast<char>(rng());
    std::ofstream(noise, std::ios::binary) << junk;
  }
  ASSERT_TRUE(readGame(noise, bytes));
  EXPECT_EQ(bytes.size(), core::kGameFileReadCap);
  EXPECT_FALSE(core::parseGameFile(bytes).ok());

  std::remove(small.c_str());
  std::remove(noise.c_str());
  rmdir(dir.c_str());
}
