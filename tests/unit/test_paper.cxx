// Pages on paper: which paper a page goes on, which names get a page, what the title names,
// and what the writers refuse. What a page shows (its size, its digits, its lines) is read back
// with a PDF reader's own tools in tests/e2e/test_paper.py.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "paper/Paper.h"
#include "platform/PaperLocale.h"

namespace {

using paper::Paper;

TEST(Paper, TheSettingWinsThenTheLocaleThenA4) {
  const std::optional<paper::Millimetres> none, letter{{216, 279}}, a4{{210, 297}}, legal{{216, 356}};
  const struct {
    const char* ini;
    std::optional<paper::Millimetres> locale;
    Paper expected;
  } cases[] = {
      {"", none, Paper::A4},
      {"", letter, Paper::Letter},
      {"", a4, Paper::A4},
      {"", legal, Paper::A4},
      {"[saveOffline]\nPaper=letter\n", none, Paper::Letter},
      {"[saveOffline]\nPaper=LeTTer\n", a4, Paper::Letter},
      {"[saveOffline]\nPaper=A4\n", letter, Paper::A4},
      // A name the game does not know leaves the choice to the locale.
      {"[saveOffline]\nPaper=legal\n", letter, Paper::Letter},
      {"[saveOffline]\nPaper=a4x\n", letter, Paper::Letter},
      {"[user]\nPaper=a4\n", letter, Paper::Letter},
  };
  for (const auto& c : cases) EXPECT_EQ(paper::choosePaper(c.ini, c.locale), c.expected) << c.ini;
  EXPECT_EQ(paper::paperNamed("Letter"), Paper::Letter);
  EXPECT_EQ(paper::paperNamed("a5"), std::nullopt);
}

TEST(Paper, OnlyANameEndingInPdfGetsAPage) {
  for (const char* name : {"game.pdf", "GAME.PDF", "a b/c.Pdf", ".pdf"}) EXPECT_TRUE(paper::isPdfName(name)) << name;
  for (const char* name : {"game.txt", "game.pdf.txt", "gamepdf", "pdf", "game.pd", "", "game.pdf "})
    EXPECT_FALSE(paper::isPdfName(name)) << name;
}

TEST(Paper, TheTitleNamesTheLevel) {
  const struct {
    paper::Heading heading;
    const char* title;
  } cases[] = {
      {{0, false, 50}, "Sudoku \u2013 Easy"},
      {{3, false, 20}, "Sudoku \u2013 Impossible"},
      {{4, false, 31}, "Sudoku \u2013 User defined difficulty, 31 givens"},
      // An imported puzzle has no level of its own, whatever level was played before it.
      {{2, true, 17}, "Sudoku \u2013 17 givens"},
  };
  for (const auto& c : cases) EXPECT_EQ(paper::pageTitle(c.heading), c.title);
}

TEST(Paper, WhatCannotBeAPageIsNoFile) {
  core::Board board;
  board.at(0, 0).value = 5;
  board.at(0, 0).given = true;
  for (int kind : {0, 4}) EXPECT_EQ(paper::pagePdf(board, kind, Paper::A4, "t"), "") << kind;
  for (int kind : {1, 2, 3}) EXPECT_EQ(paper::pagePdf(board, kind, Paper::Letter, "t").substr(0, 5), "%PDF-") << kind;

  const std::vector<paper::BookletPuzzle> one(1, paper::BookletPuzzle{board, {}});
  EXPECT_EQ(paper::bookletPdf({}, 2, 6, Paper::A4), "");
  EXPECT_EQ(paper::bookletPdf(std::vector<paper::BookletPuzzle>(61, one[0]), 2, 6, Paper::A4), "");
  EXPECT_EQ(paper::bookletPdf(one, 2, 5, Paper::A4), "");
  EXPECT_EQ(paper::bookletPdf(std::vector<paper::BookletPuzzle>(60, one[0]), 2, 4, Paper::A4).substr(0, 5), "%PDF-");
}

// The C locale prints on A4, and so does a locale that is named but not there.
TEST(PaperLocale, TheCLocaleAndAMissingOneGiveA4) {
  const char* kept = std::getenv("LC_ALL");
  const std::string before = kept ? kept : "";
  for (const char* name : {"C", "xx_NOWHERE.UTF-8"}) {
    setenv("LC_ALL", name, 1);
    int width = 0, height = 0;
    EXPECT_TRUE(platform::localePaperMillimetres(width, height)) << name;
    EXPECT_EQ(width, 210) << name;
    EXPECT_EQ(height, 297) << name;
  }
  if (kept)
    setenv("LC_ALL", before.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

}  // namespace
