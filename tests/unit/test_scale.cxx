// The scale the game is drawn at: a screen's dots per inch rounded to a quarter, sudoku.ini's
// Scale= taken in the C form and only from 1 to 4, and lengths of the natural layout at a scale.
#include "core/Scale.h"
#include "core/Geometry.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <cmath>
#include <limits>
#include <string>

#include "support/ScratchFolder.h"

namespace {

TEST(Scale, ScreenDotsPerInchToTheNearestQuarter) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double dpi, factor;
  } cases[] = {
      {96, 1},    {100, 1},   {107.9, 1},  {108, 1.25}, {72, 1},      {0, 1},    {-192, 1}, {nan, 1},
      {120, 1.25}, {131.9, 1.25}, {132, 1.5}, {144, 1.5}, {168, 1.75}, {192, 2}, {192.4, 2}, {200, 2},
      {288, 3},   {384, 4},   {500, 4},    {1e9, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(core::scaleOfDpi(c.dpi).factor(), c.factor);
  }
}

TEST(Scale, IniValueInTheCFormFromOneToFour) {
  // Each ignored value meets a screen of another scale, which then shows.
  const struct {
    const char* ini;
    double dpi, factor;
  } cases[] = {
      {"[user]\nScale=1.5\n", 96, 1.5},
      {"[user]\nScale=1.5\n", 192, 1.5},
      {"[user]\nScale=1\n", 192, 1},
      {"[user]\nScale=4\n", 96, 4},
      {"[user]\nSCALE=2.\n", 96, 2},
      {"[user]\nScale=\t1.25 ; a comment\r\n", 96, 1.25},
      {"[user]\nScale=0000002.500\n", 96, 2.5},
      {"[user]\nScale=0.5\n", 192, 2},
      {"[user]\nScale=0.99\n", 144, 1.5},
      {"[user]\nScale=4.5\n", 144, 1.5},
      {"[user]\nScale=4.01\n", 96, 1},
      {"[user]\nScale=1,5\n", 192, 2},
      {"[user]\nScale=-2\n", 144, 1.5},
      {"[user]\nScale=+2\n", 144, 1.5},
      {"[user]\nScale=2x\n", 144, 1.5},
      {"[user]\nScale=.25e1\n", 144, 1.5},
      {"[user]\nScale=1.2.3\n", 192, 2},
      {"[user]\nScale=inf\n", 192, 2},
      {"[user]\nScale=nan\n", 192, 2},
      {"[user]\nScale=.\n", 192, 2},
      {"[user]\nScale=\n", 192, 2},
      {"[user]\nscale =2\n", 144, 1.5},
      {"[other]\nScale=3\n", 96, 1},
      {"", 168, 1.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    EXPECT_EQ(core::chooseScale(c.dpi, c.ini).factor(), c.factor);
  }
}

TEST(Scale, IniValueIgnoresTheLocale) {
  // A locale of its own whose numbers take a decimal comma, as many players' do: strtod would
  // read "1.5" there as 1. Made with the C library's localedef; without it there is nothing
  // to try.
  ScratchFolder dir("comma-locale");
  ASSERT_TRUE(dir.ok());
  const std::string source = dir.write("comma.def",
                                       "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                       "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\n"
                                       "END LC_NUMERIC\n");
  const std::string made = "localedef -c -f UTF-8 -i '" + source + "' '" + dir.path("comma") + "' >/dev/null 2>&1";
  // Its warnings (the categories left out) make its status 1 however well it went: the
  // locale's use tells.
  const int ignored = std::system(made.c_str());
  (void)ignored;
  const char* oldPath = std::getenv("LOCPATH");
  const std::string keptPath = oldPath ? oldPath : "";
  setenv("LOCPATH", dir.path("").c_str(), 1);
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  const std::string kept = before ? before : "C";
  const bool comma = std::setlocale(LC_NUMERIC, "comma") &&
                     std::string(std::localeconv()->decimal_point) == ",";
  if (comma) {
    EXPECT_EQ(core::iniScale("[user]\nScale=1.5\n").value_or(0), 1.5);
    EXPECT_FALSE(core::iniScale("[user]\nScale=1,5\n").has_value());
  }
  std::setlocale(LC_NUMERIC, kept.c_str());
  if (oldPath)
    setenv("LOCPATH", keptPath.c_str(), 1);
  else
    unsetenv("LOCPATH");
  if (!comma) GTEST_SKIP() << "localedef could not make a locale with a decimal comma";
}

TEST(Scale, NaturalLengthsAtAScale) {
  const struct {
    double factor;
    int natural, scaled;
  } cases[] = {
      {1, 480, 480}, {1, 505, 505}, {1, 25, 25}, {1, 1, 1},     {2, 480, 960},  {2, 505, 1010}, {2, 25, 50},
      {1.5, 505, 758}, {1.5, 25, 38}, {1.5, 1, 2}, {1.25, 1, 1}, {1.25, 14, 18}, {4, 96, 384},  {0.5, 480, 480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " " + std::to_string(c.natural));
    EXPECT_EQ(core::Scale(c.factor).px(c.natural), c.scaled);
  }
  EXPECT_EQ(core::Scale(1.25).line(0), 1);
  EXPECT_TRUE(core::Scale().natural());
  EXPECT_FALSE(core::Scale(1.25).natural());
}

}  // namespace

namespace {

TEST(Scale, SmallestWindowWithinTheWorkArea) {
  const core::Size natural{480, 505};
  const struct {
    double factor;
    core::Size area, min;
  } cases[] = {
      {1, {0, 0}, {480, 505}},        {1, {1280, 1024}, {480, 505}},  {1, {300, 300}, {480, 505}},
      {2, {1280, 1024}, {960, 1010}}, {2, {0, 0}, {960, 1010}},       {3, {0, 1024}, {1440, 1515}},
      {2, {1280, 800}, {760, 800}},   {2, {900, 2000}, {900, 946}},   {4, {1280, 1024}, {973, 1024}},
      {2, {600, 400}, {480, 505}},    {1.5, {1280, 1024}, {720, 758}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " in " + std::to_string(c.area.w) + "x" + std::to_string(c.area.h));
    const core::Size min = core::minimumWindow(natural, core::Scale(c.factor), c.area);
    EXPECT_EQ(min.w, c.min.w);
    EXPECT_EQ(min.h, c.min.h);
  }
}

}  // namespace
