// Drawing the chains: each link a line between the two candidates' digits in their cells, as
// ChainGeometry lays it out (clear of the digits, side by side where links share their
// candidates, bowed where it would be too short), with an arrowhead where it leads. Strong
// links are solid, weak links dashed, nested branches dotted; the branches of a forcing chain
// each have a colour.
#include "window/BoardView.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "window/ChainGeometry.h"
#include "window/Scaling.h"
#include "window/SudokuCell.h"

namespace {
chaindraw::End endOf(const SudokuCell* cell, int digit) {
  chaindraw::End end{{cell->x(), cell->y(), cell->w(), cell->h()}, digit};
  if (const core::HintMask shown = cell->candidatesShown()) end.shown = shown;
  end.ringed = cell->candidatesRinged();
  return end;
}

// The box that any candidate's digit covers about the middle of its place, as the cell draws
// its candidates (centred in the font of a quarter of the cell's height).
chaindraw::Box candidateInk(const SudokuCell* cell) {
  const int pad = cell->w() / 10, cw = (cell->w() - 2 * pad) / 3, ch = (cell->h() - 2 * pad) / 3;
  fl_font(FL_HELVETICA_BOLD, cell->h() / 4);
  // Where the toolkit puts a centred line of text: its baseline, and its start from its width.
  const int baseline = (ch - fl_height()) / 2 + fl_height() - fl_descent();
  chaindraw::Box ink{1e9, 1e9, -1e9, -1e9};
  for (char d = '1'; d <= '9'; ++d) {
    const char digit[2] = {d, '\0'};
    int dx, dy, w, h;
    fl_text_extents(digit, dx, dy, w, h);
    const double left = static_cast<int>((cw - fl_width(digit)) / 2) + dx - cw / 2.0, top = baseline + dy - ch / 2.0;
    ink = {std::min(ink.left, left), std::min(ink.top, top), std::max(ink.right, left + w),
           std::max(ink.bottom, top + h)};
  }
  return ink;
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
  if (lines_.empty() || !cells_[0][0]) return;
  fl_push_clip(x(), y(), w(), h());
  const chaindraw::Box ink = candidateInk(cells_[0][0]);
  chaindraw::Sizes sizes;
  sizes.lineWidth = ui::scale().line(2);
  sizes.spacing = sizes.lineWidth + ui::px(1);
  sizes.minLength = ui::px(28);
  sizes.head = std::max(static_cast<double>(ui::px(4)), cells_[0][0]->w() / 9.0);
  sizes.minHead = ui::px(3);
  const std::vector<double> sides = chaindraw::sideBySide(lines_);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const ChainLine& l = lines_[i];
    const SudokuCell* from = cells_[l.fromCell / 9][l.fromCell % 9];
    const SudokuCell* to = cells_[l.toCell / 9][l.toCell % 9];
    if (!from || !to) continue;
    // A walked chain's link at hand in full colour and thicker, the others faded.
    chaindraw::Sizes own = sizes;
    if (l.emphasis == ChainLine::kCurrent) own.lineWidth = ui::scale().line(4);
    const chaindraw::Shape shape = chaindraw::lineShape(endOf(from, l.fromDigit), endOf(to, l.toDigit), ink,
                                                        sides[i] * sizes.spacing, own);
    if (shape.path.size() < 2) continue;
    const Fl_Color colour = branchColour(l.branch, l.nested && l.emphasis != ChainLine::kCurrent);
    fl_color(l.emphasis == ChainLine::kFaint ? fl_color_average(colour, FL_WHITE, 0.3f) : colour);
    fl_line_style(l.nested ? FL_DOT : l.strong ? FL_SOLID : FL_DASH, static_cast<int>(own.lineWidth));
    fl_begin_line();
    for (const chaindraw::Point& p : shape.path) fl_vertex(p.x, p.y);
    fl_end_line();
    fl_line_style(0);
    // The arrowhead at the candidate the link leads to.
    fl_begin_polygon();
    for (const chaindraw::Point& p : shape.head) fl_vertex(p.x, p.y);
    fl_end_polygon();
  }
  fl_pop_clip();
}

int BoardView::handle(int event) {
  if (event == FL_KEYBOARD && keys_ && keys_(Fl::event_key())) return 1;
  return Fl_Group::handle(event);
}
