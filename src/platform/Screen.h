// The screen's density, which the game's scale follows (core/Scale.h).
#pragma once

namespace platform {
// The dots per inch the desktop asks programs to draw at: on X11 the resource Xft.dpi where
// it is set, else the screen's own width in pixels over its width in millimetres; on Windows
// the system's logical dots per inch. 0 when it cannot be told. Opens the toolkit's display:
// call it once the toolkit has read its command line (-display).
double screenDpi();
}  // namespace platform
