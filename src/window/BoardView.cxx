// Drawing the chains: each link a line between the two candidates' places in their cells (as
// the cells lay out candidates, like a telephone keypad), shortened so that the digits stay
// clear, with an arrowhead where it leads. Strong links are solid, weak links dashed, nested
// branches dotted; the branches of a forcing chain each have a colour.
#include "window/BoardView.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>

#include "window/Scaling.h"
#include "window/SudokuCell.h"

namespace {
// Where candidate `digit` sits in a cell's box: as SudokuCell draws its candidates.
void candidateCentre(const SudokuCell* cell, int digit, double& x, double& y) {
  const int pad = cell->w() / 10, cw = (cell->w() - 2 * pad) / 3, ch = (cell->h() - 2 * pad) / 3;
  x = cell->x() + pad + cw * ((digit - 1) % 3) + cw / 2.0;
  y = cell->y() + pad + ch * ((digit - 1) / 3) + ch / 2.0;
}

// Blue, green, crimson and teal: told apart from each other and from the orange and violet of
// the candidates a step takes as true and false.
Fl_Color branchColour(int branch, bool nested) {
  static const Fl_Color colours[] = {fl_rgb_color(0, 70, 170), fl_rgb_color(0, 120, 40), fl_rgb_color(190, 0, 90),
                                     fl_rgb_color(0, 120, 120)};
  const Fl_Color c = colours[branch % 4];
  return nested ? fl_color_average(c, FL_WHITE, 0.6f) : c;
}
}  // namespace

BoardView::BoardView(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {}

void BoardView::cells(SudokuCell* const (&cells)[9][9]) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) cells_[r][c] = cells[r][c];
}

void BoardView::lines(std::vector<ChainLine> lines) {
  lines_ = std::move(lines);
  redraw();
}

void BoardView::draw() {
  Fl_Group::draw();
  if (lines_.empty()) return;
  fl_push_clip(x(), y(), w(), h());
  for (const ChainLine& l : lines_) {
    const SudokuCell* from = cells_[l.fromCell / 9][l.fromCell % 9];
    const SudokuCell* to = cells_[l.toCell / 9][l.toCell % 9];
    if (!from || !to) continue;
    double x1, y1, x2, y2;
    candidateCentre(from, l.fromDigit, x1, y1);
    candidateCentre(to, l.toDigit, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1, length = std::sqrt(dx * dx + dy * dy);
    if (length < 1) continue;
    // Clear of the digits at both ends: a third of a candidate's box.
    const double clear = from->w() / 9.0, ux = dx / length, uy = dy / length;
    if (length < 2.5 * clear) continue;
    x1 += ux * clear, y1 += uy * clear, x2 -= ux * clear, y2 -= uy * clear;
    // A walked chain's link at hand in full colour and thicker, the others faded.
    const Fl_Color colour = branchColour(l.branch, l.nested && l.emphasis != ChainLine::kCurrent);
    fl_color(l.emphasis == ChainLine::kFaint ? fl_color_average(colour, FL_WHITE, 0.3f) : colour);
    fl_line_style(l.nested ? FL_DOT : l.strong ? FL_SOLID : FL_DASH,
                  ui::scale().line(l.emphasis == ChainLine::kCurrent ? 4 : 2));
    fl_line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    fl_line_style(0);
    // The arrowhead at the candidate the link leads to.
    const double head = std::max(static_cast<double>(ui::px(4)), from->w() / 9.0);
    const double bx = x2 - ux * head, by = y2 - uy * head;
    fl_polygon(static_cast<int>(x2), static_cast<int>(y2), static_cast<int>(bx - uy * head / 2),
               static_cast<int>(by + ux * head / 2), static_cast<int>(bx + uy * head / 2),
               static_cast<int>(by - ux * head / 2));
  }
  fl_pop_clip();
}

int BoardView::handle(int event) {
  if (event == FL_KEYBOARD && keys_ && keys_(Fl::event_key())) return 1;
  return Fl_Group::handle(event);
}
