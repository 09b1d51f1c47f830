// X11: the window's own property notices switched off around the change of its title. The
// event mask is asked once per window (a round trip) and kept: the toolkit sets it when it
// makes the window and never changes it.
#include "platform/Title.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

namespace platform {
void retitleQuietly(Fl_Window& window, const std::function<void()>& retitle) {
  static Window known = 0;
  static long mask = 0;
  const Window xid = window.shown() ? fl_xid(&window) : 0;
  if (xid && xid != known) {
    XWindowAttributes a;
    mask = XGetWindowAttributes(fl_display, xid, &a) ? a.your_event_mask : 0;
    known = xid;
  }
  if (!xid || !(mask & PropertyChangeMask)) {
    retitle();
    return;
  }
  // The requests go out in order: the changes in between make no notice for this client.
  XSelectInput(fl_display, xid, mask & ~PropertyChangeMask);
  retitle();
  XSelectInput(fl_display, xid, mask);
}
}  // namespace platform
