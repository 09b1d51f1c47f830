// The window icon, supplied the way each platform expects it.
#pragma once

class Fl_Window;

namespace platform {
// Gives the window the game's icon; call before the window is shown.
void setWindowIcon(Fl_Window* window);
}  // namespace platform
