// Where a restored window may go: wholly on its screen and never smaller than the board; and
// how small the board's window may be at a scale.
#pragma once

#include "core/Scale.h"

namespace core {

struct Rect {
  int x, y, w, h;
};

// `window` made at least minW x minH and at most the screen's size (unless the screen is
// smaller than the minimum), then moved so that all of it lies on `screen`.
inline Rect fitOnScreen(Rect window, const Rect& screen, int minW, int minH) {
  auto clamp = [](long v, long lo, long hi) { return v < lo ? lo : v > hi ? hi : v; };
  const int w = static_cast<int>(clamp(window.w, minW, screen.w > minW ? screen.w : minW));
  const int h = static_cast<int>(clamp(window.h, minH, screen.h > minH ? screen.h : minH));
  // A screen smaller than the window: its top left corner stays on the screen.
  const long right = static_cast<long>(screen.x) + screen.w - w;
  const long bottom = static_cast<long>(screen.y) + screen.h - h;
  const int x = static_cast<int>(clamp(window.x, screen.x, right > screen.x ? right : screen.x));
  const int y = static_cast<int>(clamp(window.y, screen.y, bottom > screen.y ? bottom : screen.y));
  return {x, y, w, h};
}

struct Size {
  int w, h;
};

// The smallest window at `scale`: the natural minimum times the scale, but never larger than
// the screen's `workArea` (a work area of no size is unknown): shrunk there to fit, its shape
// kept, though never below the natural minimum.
inline Size minimumWindow(Size natural, const Scale& scale, Size workArea) {
  Size min{scale.px(natural.w), scale.px(natural.h)};
  if (workArea.w <= 0 || workArea.h <= 0 || (min.w <= workArea.w && min.h <= workArea.h)) return min;
  double fit = static_cast<double>(workArea.w) / min.w;
  if (static_cast<double>(workArea.h) / min.h < fit) fit = static_cast<double>(workArea.h) / min.h;
  min = {static_cast<int>(min.w * fit), static_cast<int>(min.h * fit)};
  if (min.w < natural.w || min.h < natural.h) return natural;
  return min;
}

}  // namespace core
