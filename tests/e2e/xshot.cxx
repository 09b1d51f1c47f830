// Test tool: writes a screenshot of the whole X screen as a binary PPM (P6) file, so the
// end-to-end tests can read the colours a player sees.
//   xshot OUT.ppm
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xshot OUT.ppm\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xshot: cannot open display\n");
    return 1;
  }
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
