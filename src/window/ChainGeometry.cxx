// The geometry of a chain's lines. A link is first laid out from its canonical end (the one
// higher on the screen, then further left) so that two lines joining the same candidates in
// opposite directions bow to the same side and move apart, not onto each other; it is turned
// round afterwards.
#include "window/ChainGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace chaindraw {
namespace {
constexpr double kPi = 3.14159265358979323846;
// Segments of a curve: smooth at any cell size, and few enough to draw at once.
constexpr int kArcSegments = 32;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double length(Point a) { return std::sqrt(dot(a, a)); }
Point unit(Point a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : Point{1, 0};
}
// A quarter turn to the left on the screen (y down).
Point left(Point a) { return {a.y, -a.x}; }

bool inside(Point p, const Box& b) { return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom; }

Box grown(const Box& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

// The point where the segment from `in` (inside `b`) to `out` (outside) crosses b's edge.
Point crossing(Point in, Point out, const Box& b) {
  for (int i = 0; i < 40; ++i) {
    const Point m = (in + out) * 0.5;
    (inside(m, b) ? in : out) = m;
  }
  return out;
}

// `path` without what lies inside `first` at its start and inside `last` at its end; empty
// when nothing of it is outside both.
std::vector<Point> clipped(const std::vector<Point>& path, const Box& first, const Box& last) {
  std::size_t i = 0, j = path.size();
  while (i < j && inside(path[i], first)) ++i;
  while (j > i && inside(path[j - 1], last)) --j;
  if (i >= j) return {};
  std::vector<Point> out;
  if (i > 0) out.push_back(crossing(path[i - 1], path[i], first));
  out.insert(out.end(), path.begin() + static_cast<long>(i), path.begin() + static_cast<long>(j));
  if (j < path.size()) out.push_back(crossing(path[j], path[j - 1], last));
  // A crossing may fall on its neighbour: no empty segments.
  out.erase(std::unique(out.begin(), out.end(), [](Point p, Point q) { return length(p - q) < 1e-9; }), out.end());
  return out;
}

// The straight line from `a` to `b`, in as many pieces as a curve, so that it is clipped the
// same way.
std::vector<Point> straight(Point a, Point b) {
  std::vector<Point> out;
  for (int k = 0; k <= kArcSegments; ++k) out.push_back(a + (b - a) * (static_cast<double>(k) / kArcSegments));
  return out;
}

double pathLength(const std::vector<Point>& path) {
  double l = 0;
  for (std::size_t k = 1; k < path.size(); ++k) l += length(path[k] - path[k - 1]);
  return l;
}

// `path` up to `keep` along it.
std::vector<Point> cut(const std::vector<Point>& path, double keep) {
  std::vector<Point> out{path.front()};
  for (std::size_t k = 1; k < path.size(); ++k) {
    const double step = length(path[k] - path[k - 1]);
    if (step >= keep) {
      out.push_back(path[k - 1] + unit(path[k] - path[k - 1]) * keep);
      return out;
    }
    keep -= step;
    out.push_back(path[k]);
  }
  return out;
}

// `path` moved `side` pixels to the left of its direction, point by point.
std::vector<Point> moved(const std::vector<Point>& path, double side) {
  if (side == 0) return path;
  std::vector<Point> out;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const Point before = path[k == 0 ? 0 : k - 1], after = path[k + 1 < path.size() ? k + 1 : k];
    out.push_back(path[k] + left(unit(after - before)) * side);
  }
  return out;
}

// A circular arc from `a` to `b` whose middle lies `sag` pixels from the chord on the side `n`.
std::vector<Point> arc(Point a, Point b, Point n, double sag) {
  const double half = length(b - a) / 2, radius = (half * half + sag * sag) / (2 * sag);
  const Point centre = (a + b) * 0.5 + n * (sag - radius);
  const double from = std::atan2(a.y - centre.y, a.x - centre.x), to = std::atan2(b.y - centre.y, b.x - centre.x);
  const double top = std::atan2(n.y, n.x);
  auto turn = [](double t) { return std::fmod(std::fmod(t, 2 * kPi) + 2 * kPi, 2 * kPi); };
  // The way round from a to b that passes the arc's middle.
  double sweep = turn(to - from);
  if (turn(top - from) > sweep) sweep -= 2 * kPi;
  std::vector<Point> out;
  for (int k = 0; k <= kArcSegments; ++k) {
    const double t = from + sweep * k / kArcSegments;
    out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
  }
  out.front() = a, out.back() = b;
  return out;
}

// The finished shape of a clipped path: the arrowhead at its end, shrunk while it would lie
// over a digit of the cell it leads into, and the body up to the head's base.
Shape finish(const std::vector<Point>& path, const End& to, const Box& ink, const Sizes& sizes, bool curved) {
  Shape s;
  s.curved = curved;
  const double total = pathLength(path);
  const Point tip = path.back();
  const double least = std::min(sizes.minHead, total / 2);
  double head = std::min(sizes.head, total / 2);
  for (;;) {
    const std::vector<Point> body = cut(path, total - head);
    const Point d = unit(tip - body.back()), base = tip - d * head, wing = left(d) * (head / 2);
    s.path = body;
    s.head[0] = tip, s.head[1] = base + wing, s.head[2] = base - wing;
    bool clear = true;
    for (int digit = 1; digit <= 9 && clear; ++digit)
      if (to.shown & (1u << digit) || digit == to.digit) clear = !overlaps(s.head, digitBox(to, digit, ink));
    if (clear || head <= least) return s;
    head = std::max(least, head - 0.5);
  }
}
}  // namespace

Point candidateCentre(const CellPlace& cell, int digit) {
  const int pad = cell.w / 10, cw = (cell.w - 2 * pad) / 3, ch = (cell.h - 2 * pad) / 3;
  return {cell.x + pad + cw * ((digit - 1) % 3) + cw / 2.0, cell.y + pad + ch * ((digit - 1) / 3) + ch / 2.0};
}

Box digitBox(const End& end, int digit, const Box& ink) {
  const Point c = candidateCentre(end.cell, digit);
  if (end.ringed & (1u << digit)) {
    const CellPlace& cell = end.cell;
    const int pad = cell.w / 10, cw = (cell.w - 2 * pad) / 3, ch = (cell.h - 2 * pad) / 3;
    return {c.x - cw / 2.0, c.y - ch / 2.0, c.x + cw / 2.0, c.y + ch / 2.0};
  }
  return {c.x + ink.left, c.y + ink.top, c.x + ink.right, c.y + ink.bottom};
}

bool overlaps(const Point (&t)[3], const Box& b) {
  // Separating axes: the box's two, then each edge's normal.
  if (std::max({t[0].x, t[1].x, t[2].x}) <= b.left || std::min({t[0].x, t[1].x, t[2].x}) >= b.right) return false;
  if (std::max({t[0].y, t[1].y, t[2].y}) <= b.top || std::min({t[0].y, t[1].y, t[2].y}) >= b.bottom) return false;
  const Point corners[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
  for (int e = 0; e < 3; ++e) {
    const Point axis = left(t[(e + 1) % 3] - t[e]);
    double lo = dot(axis, t[0]), hi = lo;
    for (const Point& p : t) lo = std::min(lo, dot(axis, p)), hi = std::max(hi, dot(axis, p));
    double blo = dot(axis, corners[0]), bhi = blo;
    for (const Point& p : corners) blo = std::min(blo, dot(axis, p)), bhi = std::max(bhi, dot(axis, p));
    if (bhi <= lo || blo >= hi) return false;
  }
  return true;
}

Shape lineShape(const End& fromEnd, const End& to, const Box& ink, double side, const Sizes& sizes) {
  const CellPlace &from = fromEnd.cell, &toCell = to.cell;
  // Clear of the digits by a pixel beyond the line's half width, which a slanted line's
  // corner would otherwise put on the digit.
  const double clearance = sizes.lineWidth / 2 + 1;
  const Box first = grown(digitBox(fromEnd, fromEnd.digit, ink), clearance),
            last = grown(digitBox(to, to.digit, ink), clearance);
  Point a = candidateCentre(from, fromEnd.digit), b = candidateCentre(toCell, to.digit);
  const bool turned = std::make_pair(b.y, b.x) < std::make_pair(a.y, a.x);
  if (turned) std::swap(a, b);
  auto laidOut = [&](std::vector<Point> path) {
    path = moved(path, side);
    if (turned) std::reverse(path.begin(), path.end());
    return clipped(path, first, last);
  };

  const bool oneCell = from.x == toCell.x && from.y == toCell.y;
  if (!oneCell) {
    const std::vector<Point> line = laidOut(straight(a, b));
    if (line.size() >= 2 && pathLength(line) >= sizes.minLength)
      return finish({line.front(), line.back()}, to, ink, sizes, false);
  }
  // Too short to show its kind: a curve, bowing away from the middle of its cells (or of its
  // one cell), up or else left where the chord runs through that middle. It bows further
  // until it is long enough, up to a cell's width.
  const Point cells{(from.x + from.w / 2.0 + toCell.x + toCell.w / 2.0) / 2,
                     (from.y + from.h / 2.0 + toCell.y + toCell.h / 2.0) / 2};
  const Point chord = b - a, mid = (a + b) * 0.5;
  Point n = left(unit(chord));
  const double away = dot(n, mid - cells);
  if (std::fabs(away) < 0.5 ? (std::fabs(n.y) > 1e-9 ? n.y > 0 : n.x > 0) : away < 0) n = n * -1;
  const double most = std::max(from.w, 1), step = std::max(1.0, length(chord) / 8);
  std::vector<Point> best;
  for (double sag = length(chord) / 2;; sag = std::min(most, sag + step)) {
    std::vector<Point> curve = laidOut(arc(a, b, n, sag));
    const bool enough = curve.size() >= 2 && pathLength(curve) >= sizes.minLength;
    if (curve.size() >= 2) best = std::move(curve);
    if (enough || sag >= most) break;
  }
  if (best.size() < 2) return Shape{};
  return finish(best, to, ink, sizes, true);
}

std::vector<double> sideBySide(const std::vector<ChainLine>& lines) {
  // On the board's grid of candidate places (27 by 27, boxes' gaps left out), where lines
  // run over each other is exact arithmetic.
  struct Grid {
    long x, y;
  };
  auto place = [](int cell, int digit) {
    return Grid{cell % 9 * 3 + (digit - 1) % 3, cell / 9 * 3 + (digit - 1) / 3};
  };
  auto along = [](Grid a, Grid b, Grid p) { return (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y); };
  auto across = [](Grid a, Grid b, Grid p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  auto overlap = [&](const ChainLine& l, const ChainLine& m) {
    const Grid a = place(l.fromCell, l.fromDigit), b = place(l.toCell, l.toDigit);
    const Grid c = place(m.fromCell, m.fromDigit), d = place(m.toCell, m.toDigit);
    if (across(a, b, c) != 0 || across(a, b, d) != 0) return false;
    const long lo = std::max(0L, std::min(along(a, b, c), along(a, b, d)));
    const long hi = std::min(along(a, b, b), std::max(along(a, b, c), along(a, b, d)));
    return lo < hi;
  };
  // The groups of lines that run over each other, directly or through another.
  std::vector<std::size_t> group(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) group[i] = i;
  std::function<std::size_t(std::size_t)> root = [&](std::size_t i) {
    return group[i] == i ? i : group[i] = root(group[i]);
  };
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      if (overlap(lines[i], lines[j])) group[root(j)] = root(i);
  using Kind = std::tuple<int, bool, bool>;
  auto kind = [](const ChainLine& l) { return Kind{l.branch, l.nested, l.strong}; };
  std::vector<double> out(lines.size(), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The kinds of line in the group, in the order they come: lines of one kind share a
    // place, drawn alike anyway.
    std::vector<Kind> kinds;
    for (std::size_t j = 0; j < lines.size(); ++j)
      if (root(j) == root(i) && std::find(kinds.begin(), kinds.end(), kind(lines[j])) == kinds.end())
        kinds.push_back(kind(lines[j]));
    const auto slot = std::find(kinds.begin(), kinds.end(), kind(lines[i])) - kinds.begin();
    out[i] = static_cast<double>(slot) - (static_cast<double>(kinds.size()) - 1) / 2;
  }
  return out;
}

}  // namespace chaindraw
