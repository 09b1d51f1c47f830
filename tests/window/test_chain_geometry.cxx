// Where a chain's links are drawn, as plain geometry: lines and arrowheads clear of the digits
// they join, links too short to show their kind bowed out, and links that run over each
// other moved apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "window/ChainGeometry.h"

using namespace chaindraw;

namespace {
// The board as the window lays it out at `scale`: 50-pixel cells, 10 pixels between boxes.
CellPlace cellAt(int row, int col, int scale) {
  return {scale * (5 + 50 * col + 10 * (col / 3)), scale * (30 + 50 * row + 10 * (row / 3)), 50 * scale, 50 * scale};
}

// A bold digit a quarter of a 50-pixel cell high covers about 7 by 9 pixels.
Box inkAt(int scale) { return {-3.5 * scale, -4.5 * scale, 3.5 * scale, 4.5 * scale}; }

Sizes sizesAt(int scale) {
  Sizes s;
  s.lineWidth = 2 * scale;
  s.spacing = 3 * scale;
  s.minLength = 28 * scale;
  s.head = 50 * scale / 9.0;
  s.minHead = 3 * scale;
  return s;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool inside(Point p, const Box& b) { return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom; }

// How far outside `b` the point lies, along the nearer axis's far side (0 inside).
double outside(Point p, const Box& b) {
  return std::max({b.left - p.x, p.x - b.right, b.top - p.y, p.y - b.bottom, 0.0});
}

double length(const Shape& s) {
  double l = 0;
  for (std::size_t k = 1; k < s.path.size(); ++k) l += distance(s.path[k - 1], s.path[k]);
  return l + distance(s.path.back(), s.head[0]);
}

double headLength(const Shape& s) {
  return distance(s.head[0], {(s.head[1].x + s.head[2].x) / 2, (s.head[1].y + s.head[2].y) / 2});
}

Point middle(const Shape& s) { return s.path[s.path.size() / 2]; }

// How far `p` is from the nearest point of the body of `s`.
double away(Point p, const Shape& s) {
  double best = 1e9;
  for (std::size_t k = 1; k < s.path.size(); ++k) {
    const Point a = s.path[k - 1], b = s.path[k];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    best = std::min(best, distance(p, {a.x + t * dx, a.y + t * dy}));
  }
  return best;
}
}  // namespace

// From every candidate of a cell to every candidate of itself, of its neighbours, of a cell
// across a box border and of a far cell, at two scales and moved to either side: the line
// starts and its arrowhead's tip sits just beyond the edge of its digits' boxes (or rings), never over
// them; the head keeps off the other digits of its cell or is as small as it may be; every
// link is long enough to show its kind, and only links within a cell or very short ones bow.
TEST(ChainGeometry, LinesAndArrowheadsLeaveTheDigitsClear) {
  const int targets[][2] = {{4, 4}, {4, 5}, {5, 4}, {3, 3}, {4, 6}, {3, 5}, {0, 8}};
  for (const int scale : {1, 2}) {
    const Box ink = inkAt(scale);
    const Sizes sizes = sizesAt(scale);
    const double clearance = sizes.lineWidth / 2 + 1;
    int curves = 0, shrunk = 0, links = 0;
    for (const auto& target : targets)
      for (int d1 = 1; d1 <= 9; ++d1)
        for (int d2 = 1; d2 <= 9; ++d2)
          for (const double side : {0.0, -1.5, 1.5}) {
            // The 3s and 7s ringed, as candidates a step removes: a line keeps clear of the ring.
            const core::HintMask ringed = 1u << 3 | 1u << 7;
            const End from{cellAt(4, 4, scale), d1, 0x3FE, ringed}, to{cellAt(target[0], target[1], scale), d2, 0x3FE, ringed};
            const bool oneCell = target[0] == 4 && target[1] == 4;
            if (oneCell && d1 == d2) continue;
            SCOPED_TRACE("scale " + std::to_string(scale) + " r5c5:" + std::to_string(d1) + " -> r" +
                         std::to_string(target[0] + 1) + "c" + std::to_string(target[1] + 1) + ":" +
                         std::to_string(d2) + " side " + std::to_string(side));
            const Shape s = lineShape(from, to, ink, side * sizes.spacing, sizes);
            ++links;
            ASSERT_GE(s.path.size(), 2u);
            const Box a = digitBox(from, d1, ink), b = digitBox(to, d2, ink);
            for (std::size_t k = 1; k < s.path.size(); ++k)
              for (double t = 0; t <= 1; t += 0.125) {
                const Point p{s.path[k - 1].x + t * (s.path[k].x - s.path[k - 1].x),
                              s.path[k - 1].y + t * (s.path[k].y - s.path[k - 1].y)};
                ASSERT_FALSE(inside(p, a) || inside(p, b)) << p.x << "," << p.y;
              }
            EXPECT_NEAR(outside(s.path.front(), a), clearance, 0.01);
            EXPECT_NEAR(outside(s.head[0], b), clearance, 0.01);
            EXPECT_FALSE(overlaps(s.head, b));
            for (int d = 1; d <= 9; ++d)
              if (overlaps(s.head, digitBox(to, d, ink))) {
                EXPECT_LE(headLength(s), sizes.minHead + 1e-6) << "over the " << d;
                ++shrunk;
                break;
              }
            EXPECT_GE(length(s), sizes.minLength - 0.5);  // the head cuts a curve's corner
            if (oneCell || target[0] == 0) {
              EXPECT_EQ(s.curved, oneCell);
            }
            curves += s.curved;
          }
    // Most heads have room even with every digit shown; those that have none lead between
    // two digits of a cell.
    EXPECT_LT(shrunk, links / 2);
    EXPECT_GT(curves, 8 * 9 * 3);
  }
}

// Where there is room, the head keeps its size: into a corner candidate from outside its
// cell, or into a cell that shows no digit beside it.
TEST(ChainGeometry, AHeadKeepsItsSizeWhereItHasRoom) {
  const Sizes sizes = sizesAt(1);
  const struct {
    End from, to;
  } cases[] = {
      {{cellAt(4, 0, 1), 4}, {cellAt(4, 2, 1), 4}},             // from the left into a 4
      {{cellAt(8, 4, 1), 2}, {cellAt(0, 4, 1), 8}},             // up a column into an 8
      {{cellAt(0, 0, 1), 5}, {cellAt(6, 6, 1), 5, 1u << 5}},    // into a lone 5
      {{cellAt(2, 2, 1), 1}, {cellAt(2, 2, 1), 9, 1u << 1 | 1u << 9}},  // within a cell of two
  };
  for (const auto& c : cases) {
    const Shape s = lineShape(c.from, c.to, inkAt(1), 0, sizes);
    ASSERT_GE(s.path.size(), 2u);
    EXPECT_NEAR(headLength(s), sizes.head, 1e-6) << c.to.digit;
  }
}

// Lines over the same two candidates, whichever way they lead, and lines along one row or
// column of candidates that run over each other, each get a place of their own when they
// differ in branch, nesting or kind; lines that only meet at a candidate stay where they are.
TEST(ChainGeometry, LinesThatRunOverEachOtherAreDrawnSideBySide) {
  auto line = [](int fromCell, int fromDigit, int toCell, int toDigit, int branch, bool nested = false,
                 bool strong = false) {
    ChainLine l{static_cast<std::uint8_t>(fromCell), static_cast<std::uint8_t>(fromDigit),
                static_cast<std::uint8_t>(toCell), static_cast<std::uint8_t>(toDigit)};
    l.branch = branch, l.nested = nested, l.strong = strong;
    return l;
  };
  const struct {
    const char* what;
    std::vector<ChainLine> lines;
    std::vector<double> sides;
  } cases[] = {
      {"two branches, one link", {line(13, 7, 14, 7, 1, false, true), line(13, 7, 14, 7, 2, false, true)}, {-0.5, 0.5}},
      {"either way round", {line(13, 7, 14, 7, 0), line(14, 7, 13, 7, 1)}, {-0.5, 0.5}},
      {"a branch and its nested one", {line(0, 1, 0, 2, 0), line(0, 1, 0, 2, 0, true)}, {-0.5, 0.5}},
      {"strong and weak", {line(0, 1, 0, 2, 0, false, true), line(0, 1, 0, 2, 0)}, {-0.5, 0.5}},
      {"one link twice", {line(0, 1, 0, 2, 0), line(0, 1, 0, 2, 0)}, {0, 0}},
      {"three branches", {line(0, 1, 9, 1, 0), line(0, 1, 9, 1, 1), line(9, 1, 0, 1, 2)}, {-1, 0, 1}},
      // Up column 7 into r2c7's 7, from r5c7 and from r6c7: the longer runs over the shorter.
      {"along a column", {line(42, 7, 15, 7, 1), line(51, 7, 15, 7, 2)}, {-0.5, 0.5}},
      {"end to end", {line(36, 4, 38, 4, 0), line(38, 4, 40, 4, 1)}, {0, 0}},
      {"crossing", {line(0, 1, 80, 9, 0), line(8, 3, 72, 7, 1)}, {0, 0}},
      {"apart", {line(0, 1, 1, 1, 0), line(20, 1, 21, 1, 1), line(0, 1, 1, 1, 1)}, {-0.5, 0, 0.5}},
  };
  for (const auto& c : cases) EXPECT_EQ(sideBySide(c.lines), c.sides) << c.what;

  // Drawn at their places, two lines over the same candidates lie apart by a spacing along
  // their whole length, straight or bowed, whichever way each leads.
  const Sizes sizes = sizesAt(1);
  const End ends[][2] = {{{cellAt(1, 6, 1), 7}, {cellAt(1, 5, 1), 7}}, {{cellAt(1, 5, 1), 7}, {cellAt(1, 5, 1), 3}}};
  for (const auto& e : ends) {
    const Shape one = lineShape(e[0], e[1], inkAt(1), -0.5 * sizes.spacing, sizes);
    const Shape other = lineShape(e[1], e[0], inkAt(1), 0.5 * sizes.spacing, sizes);
    ASSERT_GE(one.path.size(), 2u);
    ASSERT_GE(other.path.size(), 2u);
    EXPECT_EQ(one.curved, other.curved);
    EXPECT_NEAR(away(middle(one), other), sizes.spacing, 0.5);
    EXPECT_NEAR(away(middle(other), one), sizes.spacing, 0.5);
  }
}
