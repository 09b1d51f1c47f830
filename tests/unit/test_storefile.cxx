// The store's file as text: what earlier versions wrote through the toolkit reads back, and
// what the game writes is that same format, byte for byte.
#include "core/StoreFile.h"

#include <gtest/gtest.h>

namespace {

// A store as the toolkit wrote it, with a group of another program's kept at its end.
const char* const kWritten =
    "; FLTK preferences file format 1.0\n; vendor: sudoku-fl\n; application: Sudoku\n\n[.]\n\n"
    "difficulty:2\nstate0.0:5\nnote:two\n+lines\n\n[./other]\n\nk:1\n";

TEST(StoreFile, ReadsAndWritesTheToolkitsFormat) {
  core::StoreEntries e = core::parseStoreText(kWritten);
  ASSERT_EQ(e.root.size(), 3u);
  EXPECT_EQ(*e.find("difficulty"), "2");
  EXPECT_EQ(*e.find("note"), "two\nlines");
  EXPECT_EQ(e.find("k"), nullptr);  // in another section: kept, not the game's
  EXPECT_EQ(core::storeText(e, "sudoku-fl", "Sudoku"), kWritten);

  // Setting the same value changes nothing; a new key goes last; an erased one goes.
  EXPECT_FALSE(e.set("difficulty", "2"));
  EXPECT_TRUE(e.set("difficulty", "3"));
  EXPECT_TRUE(e.set("hassound", "0"));
  EXPECT_TRUE(e.erase("state0.0"));
  EXPECT_FALSE(e.erase("state0.0"));
  EXPECT_EQ(e.find("state0.0"), nullptr);
  EXPECT_EQ(*e.find("hassound"), "0");
  EXPECT_EQ(e.root.back().first, "hassound");
}

TEST(StoreFile, AnythingDamagedIsSkippedNeverFatal) {
  const struct {
    const char* text;
    std::size_t entries;
  } cases[] = {
      {"", 0},
      {"no header at all\nx:1\n", 2},           // a line without ':' is a key without value
      {"[.]\r\nx:1\r\ny:2", 2},                  // Windows line ends, no line end at the end
      {"+a continuation with nothing before\n", 0},
      {"[.]\nx:1\nx:2\n", 1},                    // the last of a repeated key wins
      {"[.]\nstate8.8:5\ntest4", 2},             // cut off in the middle of a key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::parseStoreText(c.text).root.size(), c.entries);
  }
  EXPECT_EQ(*core::parseStoreText("[.]\nx:1\nx:2\n").find("x"), "2");
}

}  // namespace
