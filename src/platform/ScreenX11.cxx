// X11: the density from the resource database the desktop loads (Xft.dpi, written in the C
// form: "192" or "96.0"), or from the size in millimetres the server reports.
#include "platform/Screen.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <optional>

#include "core/Scale.h"

namespace platform {
double screenDpi() {
  fl_open_display();
  if (!fl_display) return 0;
  if (const char* set = XGetDefault(fl_display, "Xft", "dpi")) {
    const std::optional<double> dpi = core::parseDecimal(set);
    if (dpi && *dpi > 0) return *dpi;
  }
  const int mm = DisplayWidthMM(fl_display, fl_screen);
  if (mm <= 0) return 0;
  return DisplayWidth(fl_display, fl_screen) * 25.4 / mm;
}
}  // namespace platform
