// A booklet: pages of numbered puzzles, two to a row, and a last page with every solution
// small, laid out from the page's own size, so that Letter lays out as A4 does.
#include <algorithm>

#include "core/Printout.h"
#include "paper/Drawing.h"
#include "paper/Paper.h"
#include "paper/PaperText.h"

namespace paper {

namespace {

// Grids in `columns` x `rows` slots over the area below a heading, each under a label.
struct Lattice {
  int columns, rows;
  double top, labelSize;
  double width, height;  // the area, from the margin at the left and `top`
  static constexpr double kGap = 18;

  double slotWidth() const { return (width - (columns - 1) * kGap) / columns; }
  double slotHeight() const { return (height - (rows - 1) * kGap) / rows; }
  // A grid's side: as large as a slot allows under its label.
  double side() const { return std::min(slotWidth(), slotHeight() - labelSize * 1.6); }
};

Lattice lattice(const PageSize& page, double top, int columns, int rows, double labelSize) {
  return {columns, rows, top, labelSize, page.width - 2 * detail::kMargin, page.height - top - detail::kMargin};
}

// Item `i` of a page: its label above the grid, the grid centred in its slot.
void drawItem(detail::Document& doc, const Lattice& l, int i, const std::string& label, const core::Board& board,
              int kind) {
  const double side = l.side();
  const double x = detail::kMargin + (i % l.columns) * (l.slotWidth() + Lattice::kGap) + (l.slotWidth() - side) / 2;
  const double y = l.top + (i / l.columns) * (l.slotHeight() + Lattice::kGap) + l.labelSize * 1.6;
  detail::drawText(doc.cr(), label, x, y - l.labelSize * 0.5, l.labelSize, false, detail::Align::Left);
  detail::drawGrid(doc.cr(), x, y, side, board, kind);
}

constexpr double kHeadingSize = 14;

void heading(detail::Document& doc, const std::string& text) {
  detail::drawText(doc.cr(), text, doc.size().width / 2, detail::kMargin + kHeadingSize, kHeadingSize, true,
                   detail::Align::Centre);
}

// The solutions page's lattice: the columns that give the largest grids for `count`.
Lattice solutionsLattice(const PageSize& page, double top, int count) {
  Lattice best = lattice(page, top, 1, count, 7);
  for (int columns = 2; columns <= count; ++columns) {
    const Lattice l = lattice(page, top, columns, (count + columns - 1) / columns, 7);
    if (l.side() > best.side()) best = l;
  }
  return best;
}

}  // namespace

BookletPuzzle bookletPuzzle(const core::Grid& solution, const bool (&given)[core::N][core::N]) {
  BookletPuzzle p;
  for (int r = 0; r < core::N; ++r)
    for (int c = 0; c < core::N; ++c) {
      p.solution[r][c] = solution[r][c];
      p.puzzle.at(r, c).value = given[r][c] ? solution[r][c] : 0;
      p.puzzle.at(r, c).given = given[r][c];
    }
  return p;
}

std::string bookletPdf(const std::vector<BookletPuzzle>& puzzles, int level, int perPage, Paper paper) {
  const int count = static_cast<int>(puzzles.size());
  if (count < 1 || count > kBookletMax || (perPage != 4 && perPage != 6)) return {};
  const std::string levelName = text::levelName(std::clamp(level, 0, 3));
  Heading h;
  h.level = std::clamp(level, 0, 3);
  detail::Document doc(paper, pageTitle(h));
  const int pages = (count + perPage - 1) / perPage + 1;
  const double top = detail::kMargin + kHeadingSize + 14;
  const auto headingOf = [&](int page) {
    return core::fillTemplate(text::bookletHeading(), {{"level", levelName}, {"page", page}, {"pages", pages}});
  };
  const auto label = [](int i) { return core::fillTemplate(text::puzzleLabel(), {{"number", i + 1}}); };

  const Lattice onPage = lattice(doc.size(), top, 2, perPage / 2, 11);
  for (int i = 0; i < count; ++i) {
    if (i % perPage == 0) {
      if (i > 0) doc.nextPage();
      heading(doc, headingOf(i / perPage + 1));
    }
    drawItem(doc, onPage, i % perPage, label(i), puzzles[static_cast<std::size_t>(i)].puzzle, core::kPrintPuzzle);
  }

  doc.nextPage();
  heading(doc, text::solutions());
  const Lattice small = solutionsLattice(doc.size(), top, count);
  for (int i = 0; i < count; ++i) {
    // The solution as a finished game: the givens bold, the rest lighter.
    const BookletPuzzle& p = puzzles[static_cast<std::size_t>(i)];
    core::Board solved = p.puzzle;
    solved.forEach([&p](core::Cell& cell, int r, int c) { cell.setValue(p.solution[r][c]); });
    drawItem(doc, small, i, label(i), solved, core::kPrintGame);
  }
  return doc.finish();
}

}  // namespace paper
