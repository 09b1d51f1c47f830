// X11: the window icon, a 32 x 32 picture in 16 colours compiled into the game and handed
// to the toolkit as an RGB image.
#include "platform/Icon.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

namespace platform {
namespace {
struct PaletteEntry {
  char key;
  unsigned char r, g, b;
};

const PaletteEntry kPalette[16] = {
    {'.', 0xff, 0xff, 0xff},
    {'k', 0x00, 0x00, 0x00},
    {'g', 0x80, 0x80, 0x80},
    {'l', 0xc0, 0xc0, 0xc0},
    {'b', 0x00, 0x00, 0x80},
    {'B', 0x00, 0x00, 0xff},
    {'r', 0x80, 0x00, 0x00},
    {'R', 0xff, 0x00, 0x00},
    {'G', 0x00, 0xff, 0x00},
    {'d', 0x00, 0x80, 0x00},
    {'y', 0x80, 0x80, 0x00},
    {'Y', 0xff, 0xff, 0x00},
    {'c', 0x00, 0x80, 0x80},
    {'C', 0x00, 0xff, 0xff},
    {'m', 0x80, 0x00, 0x80},
    {'M', 0xff, 0x00, 0xff},
};

const char* const kPicture[32] = {
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kkGGlGGlGGkk..l..l..kkMMlMMlMMkk",
    "kkGRRGGlGGkk.RR..l..kkMMlMMlMMkk",
    "kklRRlllllkklRRlllllkkllllllllkk",
    "kkGGlGGlGGkk..l..l..kkMMlMMlMMkk",
    "kkGGlGRRGGkk..l..l..kkMbbMMlMMkk",
    "kkllllRRllkkllllllllkklbblllllkk",
    "kkGGlGGlGGkk..l..l..kkMMlMMlMMkk",
    "kkGGlGGlGGkk..l..l..kkMMlMMlMMkk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kk..l..l..kkYYlYYlYYkk..l..l..kk",
    "kk..l.bb..kkYYlYYlYYkk..l.bb..kk",
    "kkllllbbllkkllllllllkkllllbbllkk",
    "kk..l..l..kkYYlYYlYYkk..l..l..kk",
    "kk..l..l..kkYYlYRRYYkk..l..l..kk",
    "kkllllllllkkllllRRllkkllllllllkk",
    "kk..l..l..kkYYlYYlYYkk..l..l..kk",
    "kk..l..l..kkYYlYYlYYkk..l..l..kk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kkGGlGGlGGkk..l..l..kkCClCClCCkk",
    "kkGRRGGlGGkk..l.bb..kkCClCClCCkk",
    "kklRRlllllkkllllbbllkkllllllllkk",
    "kkGGlGGlGGkk..l..l..kkCClCClCCkk",
    "kkGGlGGlGGkk..l..l..kkCClCRRCCkk",
    "kkllllllllkkllllllllkkllllRRllkk",
    "kkGGlGGlGGkk..l..l..kkCClCClCCkk",
    "kkGGlGGlGGkk..l..l..kkCClCClCCkk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};
}  // namespace

void setWindowIcon(Fl_Window* window) {
  static unsigned char pixels[32 * 32 * 3];
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const char key = kPicture[y][x];
      for (const PaletteEntry& p : kPalette) {
        if (p.key != key) continue;
        unsigned char* px = pixels + 3 * (32 * y + x);
        px[0] = p.r;
        px[1] = p.g;
        px[2] = p.b;
        break;
      }
    }
  }
  Fl_RGB_Image image(pixels, 32, 32, 3);
  window->icon(&image);  // the toolkit keeps its own copy
}
}  // namespace platform
