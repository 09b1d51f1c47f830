// Windows: the icon is resource 101 of the executable, loaded with the module handle the
// toolkit keeps. Compiled only on Windows.
#include "platform/Icon.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <windows.h>

namespace platform {
void setWindowIcon(Fl_Window* window) {
  window->icon(reinterpret_cast<const void*>(LoadIconA(fl_display, MAKEINTRESOURCEA(101))));
}
}  // namespace platform
