// The help document: its fixed outline (title, background, the nine section headings in order)
// and markup the help dialog can render: only known tags, every one closed, and no bare
// ampersand or angle bracket from the example patterns; in German and French as well, where
// it is translated whole.
#include "window/HelpText.h"
#include "window/InLanguage.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> headings(const std::string& html) {
  std::vector<std::string> found;
  const std::string open = "<h2>", close = "</h2>";
  for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    size_t start = at + open.size();
    size_t end = html.find(close, start);
    found.push_back(html.substr(start, end == std::string::npos ? end : end - start));
  }
  return found;
}

TEST(HelpText, OutlineAndHeadings) {
  const std::string html = helpText();
  EXPECT_NE(html.find("<head><title>Sudoku Help</title></head>"), std::string::npos);
  EXPECT_NE(html.find("<body bgcolor=\"#ffffff\">"), std::string::npos);

  const std::vector<std::string> expected = {
      "About the Game", "How to Play the Game", "Techniques and Grades", "The Game Window",
      "Games Menu",     "Difficulty Menu",      "Settings Menu",
      "Functions Menu", "Unique Puzzle",        "Sudoku INI file"};
  EXPECT_EQ(headings(html), expected);
  // Every technique of the explanation is named, under its level.
  for (const solver::TechniqueInfo& t : solver::kTechniqueTable)
    EXPECT_NE(html.find(t.name), std::string::npos) << t.name;
  EXPECT_NE(html.find("<li><b>Easy</b>: Full House, Hidden Single, Naked Single.</li>"),
            std::string::npos);

  // Every section has text of its own.
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    size_t here = html.find("<h2>" + expected[i] + "</h2>");
    size_t next = i + 1 < expected.size() ? html.find("<h2>" + expected[i + 1] + "</h2>")
                                          : html.find("</body>");
    ASSERT_NE(here, std::string::npos);
    ASSERT_NE(next, std::string::npos);
    EXPECT_NE(html.substr(here, next - here).find("<p>"), std::string::npos);
  }
}

void expectRenderable(const std::string& html) {
  const std::set<std::string> paired = {"html", "head", "title", "body", "h2", "p",
                                        "ul",   "li",   "b",     "i",    "tt", "pre"};
  const std::set<std::string> entities = {"&lt;", "&gt;", "&amp;", "&quot;", "&nbsp;"};
  std::map<std::string, int> depth;

  for (size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '&') {
      size_t semi = html.find(';', i);
      std::string entity = semi == std::string::npos ? html.substr(i) : html.substr(i, semi - i + 1);
      EXPECT_TRUE(entities.count(entity)) << "bare '&' at offset " << i;
    } else if (html[i] == '>') {
      ADD_FAILURE() << "bare '>' at offset " << i;
    } else if (html[i] == '<') {
      size_t end = html.find('>', i);
      ASSERT_NE(end, std::string::npos) << "unclosed '<' at offset " << i;
      std::string tag = html.substr(i + 1, end - i - 1);
      bool closing = !tag.empty() && tag[0] == '/';
      std::string name = tag.substr(closing ? 1 : 0);
      name = name.substr(0, name.find(' '));
      ASSERT_TRUE(paired.count(name)) << "unknown tag <" << tag << "> at offset " << i;
      int& open = depth[name];
      open += closing ? -1 : 1;
      EXPECT_GE(open, 0) << "</" << name << "> without <" << name << "> at offset " << i;
      i = end;
    }
  }
  for (const auto& [name, open] : depth) EXPECT_EQ(open, 0) << "<" << name << "> left open";
}

TEST(HelpText, MarkupIsClosedAndEscaped) { expectRenderable(helpText()); }

// Translated whole: every section and the techniques in the language, and markup the dialog
// renders.
TEST(HelpText, TranslatedWholeInGermanAndFrench) {
  const struct {
    const char* locale;
    const char* title;
    const char* easyTechniques;
  } languages[] = {
      {"de_DE.UTF-8", "<head><title>Sudoku-Hilfe</title></head>",
       "<li><b>Leicht</b>: Full House, Versteckter Einer, Nackter Einer.</li>"},
      {"fr_FR.UTF-8", "<head><title>Aide de Sudoku</title></head>",
       "<li><b>Facile</b> : Derni\u00e8re case libre, Singleton cach\u00e9, Singleton nu.</li>"},
  };
  const std::string english = helpText();
  for (const auto& l : languages) {
    SCOPED_TRACE(l.locale);
    testgame::InLanguage language(l.locale);
    ASSERT_TRUE(language.available()) << l.locale << " is missing: make setup-test generates it";
    const std::string html = helpText();
    EXPECT_NE(html.find(l.title), std::string::npos);
    EXPECT_NE(html.find(l.easyTechniques), std::string::npos);
    // No English section is left: each heading and paragraph of the English is gone.
    const std::vector<std::string> englishHeadings = headings(english);
    EXPECT_EQ(headings(html).size(), englishHeadings.size());
    for (const std::string& heading : englishHeadings) EXPECT_EQ(html.find("<h2>" + heading + "</h2>"), std::string::npos);
    for (const char* words : {"<p>Sudoku is a logic puzzle", "<p>The game speaks", "<p>Extreme is above"})
      EXPECT_EQ(html.find(words), std::string::npos) << words;
    expectRenderable(html);
  }
}

}  // namespace
