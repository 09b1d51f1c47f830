// Where a chain's link is drawn, as plain geometry: from the cells' places on the screen and
// the size of a candidate's digit to the line's path and its arrowhead. No drawing here, so
// that what the player must be able to follow (digits left clear, heads beside the digits,
// shared links side by side, links inside a cell long enough to show their kind) is tested
// without a window.
#pragma once

#include <vector>

#include "window/ExplainOverlay.h"

namespace chaindraw {

struct Point {
  double x = 0, y = 0;
};

// A rectangle by its edges, in screen pixels.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A cell's place on the screen.
struct CellPlace {
  int x = 0, y = 0, w = 0, h = 0;
};

// One end of a link: the candidate `digit` in the cell at `cell`, whose candidates `shown`
// (bits 1 to 9) are drawn there, those `ringed` with a ring around them; its arrowhead keeps
// clear of those.
struct End {
  CellPlace cell;
  int digit = 1;
  core::HintMask shown = 0x3FE;
  core::HintMask ringed = 0;
};

// The sizes a shape is drawn at, in screen pixels (the view takes them from the scale).
struct Sizes {
  double lineWidth = 2;
  // How far apart the lines that join the same two candidates are drawn.
  double spacing = 3;
  // The shortest line drawn straight: a shorter one bows out until it is this long, so that
  // solid, dashed and dotted can be told apart.
  double minLength = 24;
  double head = 6;     // the arrowhead's length, and its width
  double minHead = 3;  // how small a head may shrink to keep clear of a cell's digits
};

// Where candidate `digit` sits in a cell, as the cell lays out its candidates (a telephone
// keypad: 1 2 3 along the top): the middle of its place.
Point candidateCentre(const CellPlace& cell, int digit);
// The box of candidate `digit` as drawn in `end`'s cell: its glyph's, `ink` being a digit's
// ink box about the middle of its place (the largest of the nine, as the view measures it in
// the candidates' font), or its whole place when it is ringed, the ring filling it.
Box digitBox(const End& end, int digit, const Box& ink);

struct Shape {
  // The line's body, from the edge of the first candidate's digit to the base of the
  // arrowhead; two points for a straight line, more for a curve.
  std::vector<Point> path;
  // The arrowhead: its tip at the edge of the second candidate's digit, then its base's corners.
  Point head[3];
  bool curved = false;
};

// The shape of the link from `from` to `to`, moved `side` pixels to the side (see
// sideBySide). Both ends stay a little clear of their digits' boxes, and the arrowhead of the
// digits shown where it leads; a link too short to show its kind (two candidates of one cell,
// or of neighbouring cells close to their shared edge) is a curve bowing away from the cells'
// middle. No path when there is no room for one.
Shape lineShape(const End& from, const End& to, const Box& ink, double side, const Sizes& sizes);

// How many spacings to the side each line is drawn: lines of different branches (or a
// branch and the branches its links rest on, or strong and weak) that run over each other,
// joining the same two candidates either way or running along one row of candidates, are
// drawn next to each other, centred on where one would be; 0 for a line alone.
std::vector<double> sideBySide(const std::vector<ChainLine>& lines);

// Whether the triangle `t` and the box `b` share any point.
bool overlaps(const Point (&t)[3], const Box& b);

}  // namespace chaindraw
