// Test tool: prints the RGB value of every toolkit colour index, one "index r g b" per line,
// so the end-to-end tests compare screenshots with the colours the game asks for.
#include <FL/Fl.H>

#include <cstdio>

int main() {
  for (int i = 0; i < 256; ++i) {
    unsigned char r, g, b;
    Fl::get_color(static_cast<Fl_Color>(i), r, g, b);
    std::printf("%d %d %d %d\n", i, r, g, b);
  }
  return 0;
}
