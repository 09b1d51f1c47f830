// The game's icon: a 32 x 32 picture in 16 colours, one character a pixel, each character a
// key of the palette. The window icon is made from it, and so are the larger icons the desktop
// shows, enlarged pixel by pixel.
#pragma once

namespace platform {
inline constexpr int kIconSize = 32;

struct IconColour {
  char key;
  unsigned char r, g, b;
};

inline constexpr IconColour kIconPalette[16] = {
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

inline constexpr const char* kIconPicture[kIconSize] = {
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
}  // namespace platform
