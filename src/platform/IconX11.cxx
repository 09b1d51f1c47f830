// X11: the window icon, the game's 16-colour picture handed to the toolkit as an RGB image.
#include "platform/Icon.h"
#include "platform/IconPicture.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

namespace platform {
void setWindowIcon(Fl_Window* window) {
  static unsigned char pixels[kIconSize * kIconSize * 3];
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const char key = kIconPicture[y][x];
      for (const IconColour& p : kIconPalette) {
        if (p.key != key) continue;
        unsigned char* px = pixels + 3 * (kIconSize * y + x);
        px[0] = p.r;
        px[1] = p.g;
        px[2] = p.b;
        break;
      }
    }
  }
  Fl_RGB_Image image(pixels, kIconSize, kIconSize, 3);
  window->icon(&image);  // the toolkit keeps its own copy
}
}  // namespace platform
