// Test tool: puts its argument on the clipboard of the X server in DISPLAY and serves it to
// whoever pastes, until it is ended. The file chooser completes a typed name at every "/",
// so the end-to-end tests paste names instead of typing them.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xpaste TEXT\n");
    return 2;
  }
  // The toolkit owns a selection only for a program with a window of its own.
  Fl_Window window(1279, 1023, 1, 1);
  window.border(0);
  window.show();
  Fl::copy(argv[1], static_cast<int>(std::strlen(argv[1])), 1);
  std::printf("ready\n");
  std::fflush(stdout);
  return Fl::run();
}
