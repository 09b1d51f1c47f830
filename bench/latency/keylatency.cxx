// Probe for what a player waits for after a key: reads a region of the screen, runs a command
// that sends the key (xdotool), and reads the region again and again until it changes.
//   keylatency X Y W H TIMEOUT_MS WINDOW KEY
// sends the key (a keysym name, "ctrl+" in front for Control held) to the window as the server
// hands a key press to it, and prints "FIRST LAST": milliseconds from the key to the first
// change of the region and to its last change within a quarter second after that (the whole
// drawing); "timeout" when nothing changed in time. With KEYLATENCY_UNTIL=R,G,B in the
// environment a change counts only once a pixel of the region has that colour (the end of an
// animation, not a flicker of its first redraw).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// The region's pixels along a few lines across it, where every cell of a board shows: reading
// all of it would keep the server busy and delay the very drawing being timed.
std::vector<unsigned long> grab(Display* display, int x, int y, int w, int h) {
  std::vector<unsigned long> pixels;
  for (int k = 0; k < 18; ++k) {
    const int line = y + (2 * k + 1) * h / 36;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, line, static_cast<unsigned>(w), 1, AllPlanes,
                              ZPixmap);
    if (!image) continue;
    for (int i = 0; i < w; ++i) pixels.push_back(XGetPixel(image, i, 0));
    XDestroyImage(image);
  }
  return pixels;
}

double since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
}  // namespace

void sendKey(Display* display, Window window, const char* key) {
  std::string name = key;
  unsigned state = 0;
  if (name.rfind("ctrl+", 0) == 0) {
    state = ControlMask;
    name = name.substr(5);
  }
  XKeyEvent e = {};
  e.display = display;
  e.window = window;
  e.root = DefaultRootWindow(display);
  e.subwindow = None;
  e.time = CurrentTime;
  e.same_screen = True;
  e.state = state;
  e.keycode = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
  e.type = KeyPress;
  XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&e));
  e.type = KeyRelease;
  XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
  XFlush(display);
}

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: keylatency X Y W H TIMEOUT_MS WINDOW KEY\n");
    return 2;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), w = std::atoi(argv[3]), h = std::atoi(argv[4]);
  const double timeout = std::atof(argv[5]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "keylatency: cannot open display\n");
    return 1;
  }
  std::vector<unsigned long> seen = grab(display, x, y, w, h);
  long until = -1;
  if (const char* colour = std::getenv("KEYLATENCY_UNTIL")) {
    int r = 0, g = 0, b = 0;
    if (std::sscanf(colour, "%d,%d,%d", &r, &g, &b) == 3) until = (r << 16) | (g << 8) | b;
  }
  const Clock::time_point start = Clock::now();
  sendKey(display, static_cast<Window>(std::strtoul(argv[6], nullptr, 0)), argv[7]);
  double first = -1, last = -1;
  while (true) {
    const std::vector<unsigned long> now = grab(display, x, y, w, h);
    const double t = since(start);
    const bool arrived = until < 0 || std::find(now.begin(), now.end(), static_cast<unsigned long>(until)) != now.end();
    if (now != seen && arrived) {
      if (first < 0) first = t;
      last = t;
      seen = now;
    }
    if (first >= 0 && t - first > 250) break;
    if (first < 0 && t > timeout) break;
  }
  XCloseDisplay(display);
  if (first < 0) {
    std::printf("timeout\n");
    return 1;
  }
  std::printf("%.1f %.1f\n", first, last);
  if (std::getenv("KEYLATENCY_EPOCH")) std::printf("epoch %.1f\n", std::chrono::duration<double, std::milli>(start.time_since_epoch()).count());
  return 0;
}
