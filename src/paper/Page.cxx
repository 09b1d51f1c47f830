// The paper sizes and how one is chosen, the title, and the page of one board.
#include <algorithm>
#include <cctype>

#include "core/IniText.h"
#include "core/Printout.h"
#include "paper/Drawing.h"
#include "paper/Paper.h"
#include "paper/PaperText.h"

namespace paper {

namespace {

bool sameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  // Both must end together, so "a4x" does not match "a4".
  return i == a.size() && !b[i];
}

}  // namespace

PageSize pageSize(Paper paper) {
  // A4 is 210 x 297 mm; Letter 8.5 x 11 inches.
  if (paper == Paper::Letter) return {612, 792};
  // Millimetres to points by way of inches: A4 comes to about 595.28 x 841.89.
  return {210 / 25.4 * 72, 297 / 25.4 * 72};
}

std::optional<Paper> paperNamed(const std::string& name) {
  if (sameIgnoringCase(name, "a4")) return Paper::A4;
  if (sameIgnoringCase(name, "letter")) return Paper::Letter;
  return std::nullopt;
}

Paper choosePaper(const std::string& iniText, std::optional<Millimetres> locale) {
  // "letter" takes six characters, so a longer name cut to seven still matches nothing.
  char value[8] = {};
  core::iniString(iniText, "saveOffline", "Paper", value, 7);
  if (const std::optional<Paper> chosen = paperNamed(value)) return *chosen;
  // Letter is 215.9 x 279.4 mm, hence these whole numbers; the same sheet turned sideways gets A4.
  if (locale && locale->width == 216 && locale->height == 279) return Paper::Letter;
  return Paper::A4;
}

bool isPdfName(const std::string& name) {
  // The length is tested first, since size() - 4 would wrap round for a shorter name and substr
  // would throw.
  return name.size() >= 4 && sameIgnoringCase(name.substr(name.size() - 4), ".pdf");
}

std::string pageTitle(const Heading& heading) {
  std::string level;
  // An imported puzzle's level is ignored. Level 4 is taken before the clamp, which would make it
  // 3, Impossible.
  if (heading.imported)
    level = core::fillTemplate(text::imported(), {{"count", heading.givens}});
  else if (heading.level == 4)
    level = core::fillTemplate(text::userLevel(), {{"count", heading.givens}});
  else
    level = text::levelName(std::clamp(heading.level, 0, 3));
  return core::fillTemplate(text::title(), {{"level", level}});
}

std::string pagePdf(const core::Board& board, int kind, Paper paper, const std::string& title) {
  if (kind < core::kPrintPuzzle || kind > core::kPrintGame) return {};
  detail::Document doc(paper, title);
  const PageSize& page = doc.size();
  const double m = detail::kMargin, titleSize = 20;
  detail::drawText(doc.cr(), title, page.width / 2, m + titleSize, titleSize, true, detail::Align::Centre);
  const double top = m + titleSize + 24;
  // The square fills the smaller of the room across and below the title: on A4 min(511.28,
  // 713.89), so the width decides.
  const double side = std::min(page.width - 2 * m, page.height - top - m);
  detail::drawGrid(doc.cr(), (page.width - side) / 2, top, side, board, kind);
  return doc.finish();
}

}  // namespace paper
