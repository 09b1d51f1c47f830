// Changing a window's title as often as once a second (the game's clock) without the display
// waking the game to tell it so.
#pragma once

#include <functional>

class Fl_Window;

namespace platform {
// Runs `retitle`, which changes `window`'s title through the toolkit. On X11 the toolkit's
// windows hear every change of their own properties, and a title is four of them (the name
// and the icon's name, each in two encodings): each notice wakes the game again. The window is
// kept deaf to them while its title changes. Elsewhere `retitle` just runs.
void retitleQuietly(Fl_Window& window, const std::function<void()>& retitle);
}  // namespace platform
