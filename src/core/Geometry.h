// Where a restored window may go: wholly on its screen and never smaller than the board.
#pragma once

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

}  // namespace core
