// Test tool for the end-to-end tests:
//   xshot OUT.ppm        writes a screenshot of the whole X screen as a binary PPM (P6) file,
//                        so the tests can read the colours a player sees;
//   xshot hints WINDOW   prints the size hints a window gives the window manager;
//   xshot close WINDOW   asks the window to close as a window manager's close box does
//                        (the WM_DELETE_WINDOW message);
//   xshot resources TEXT loads TEXT as the screen's resources, as a desktop's xrdb does
//                        (the RESOURCE_MANAGER property of the root window), so that a
//                        program started afterwards reads them ("Xft.dpi:\t192\n").
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include <cstdlib>

namespace {
int printHints(Display* display, Window window) {
  XSizeHints hints;
  long supplied = 0;
  if (!XGetWMNormalHints(display, window, &hints, &supplied)) return 1;
  if (hints.flags & PMinSize) std::printf("min %d %d\n", hints.min_width, hints.min_height);
  if (hints.flags & PMaxSize) std::printf("max %d %d\n", hints.max_width, hints.max_height);
  if (hints.flags & PResizeInc) std::printf("inc %d %d\n", hints.width_inc, hints.height_inc);
  if (hints.flags & PAspect)
    std::printf("aspect %d/%d %d/%d\n", hints.min_aspect.x, hints.min_aspect.y, hints.max_aspect.x,
                hints.max_aspect.y);
  return 0;
}
int loadResources(Display* display, const char* text) {
  XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
  XSync(display, False);
  return 0;
}
int closeWindow(Display* display, Window window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const bool hints = argc == 3 && std::string_view(argv[1]) == "hints";
  const bool close = argc == 3 && std::string_view(argv[1]) == "close";
  const bool resources = argc == 3 && std::string_view(argv[1]) == "resources";
  if (argc != 2 && !hints && !close && !resources) {
    std::fprintf(stderr, "usage: xshot OUT.ppm | xshot hints WINDOW | xshot close WINDOW | xshot resources TEXT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xshot: cannot open display\n");
    return 1;
  }
  if (hints) return printHints(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  if (close) return closeWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  if (resources) return loadResources(display, argv[2]);
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attr;
  XGetWindowAttributes(display, root, &attr);
  XImage* image = XGetImage(display, root, 0, 0, attr.width, attr.height, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "xshot: cannot read the screen\n");
    return 1;
  }
  FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "P6\n%d %d\n255\n", attr.width, attr.height);
  const unsigned long rmask = image->red_mask, gmask = image->green_mask, bmask = image->blue_mask;
  auto channel = [](unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    const unsigned long v = (pixel >> shift) & mask;
    return static_cast<unsigned char>(mask ? v * 255 / mask : 0);
  };
  for (int y = 0; y < attr.height; ++y) {
    for (int x = 0; x < attr.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {channel(p, rmask), channel(p, gmask), channel(p, bmask)};
      std::fwrite(rgb, 1, 3, out);
    }
  }
  std::fclose(out);
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
