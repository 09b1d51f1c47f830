// Windows: the system's logical dots per inch, as the display settings' scale sets it.
// Compiled only on Windows.
#include "platform/Screen.h"

#include <windows.h>

namespace platform {
double screenDpi() {
  HDC screen = GetDC(nullptr);
  if (!screen) return 0;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 0;
}
}  // namespace platform
