// Writes the game's icon as a PNG file of a given size, for the desktop's icon theme: the
// 16-colour window icon enlarged pixel by pixel (nearest neighbour), so every size shows the
// same picture with hard edges. The file is a palette image whose pixel data is stored
// uncompressed inside the zlib stream; it needs no library.
//
//   sudoku-icon SIZE FILE      SIZE from 32 to 1024 pixels
#include "platform/IconPicture.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

std::uint32_t crc32(const unsigned char* data, std::size_t size) {
  static std::uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::uint32_t adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void putBig32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void putChunk(Bytes& out, const char type[4], const Bytes& data) {
  putBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBig32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of "stored" deflate blocks: the data as it is, at most 65535 bytes a block.
Bytes zlibStored(const Bytes& raw) {
  Bytes out = {0x78, 0x01};
  std::size_t pos = 0;
  do {
    const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + len == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<unsigned char>(len & 0xff));
    out.push_back(static_cast<unsigned char>(len >> 8));
    out.push_back(static_cast<unsigned char>(~len & 0xff));
    out.push_back(static_cast<unsigned char>((~len >> 8) & 0xff));
    out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + len);
    pos += len;
  } while (pos < raw.size());
  putBig32(out, adler32(raw));
  return out;
}

int paletteIndex(char key) {
  for (int i = 0; i < 16; ++i)
    if (platform::kIconPalette[i].key == key) return i;
  return 0;  // an unknown key would be a slip in the picture: draw it as the first colour
}

Bytes iconPng(int size) {
  const int n = platform::kIconSize;
  // Every row starts with filter type 0 (none); pixel (x, y) comes from the picture's
  // (x * n / size, y * n / size).
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(size) * (size + 1));
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);
    const char* row = platform::kIconPicture[y * n / size];
    for (int x = 0; x < size; ++x) raw.push_back(static_cast<unsigned char>(paletteIndex(row[x * n / size])));
  }

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  putBig32(header, static_cast<std::uint32_t>(size));
  putBig32(header, static_cast<std::uint32_t>(size));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit palette indices, deflate, standard filters, not interlaced
  putChunk(png, "IHDR", header);
  Bytes palette;
  for (const platform::IconColour& c : platform::kIconPalette) palette.insert(palette.end(), {c.r, c.g, c.b});
  putChunk(png, "PLTE", palette);
  putChunk(png, "IDAT", zlibStored(raw));
  putChunk(png, "IEND", {});
  return png;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SIZE FILE\n  writes the game's icon, SIZE x SIZE pixels (32 to 1024), as a PNG file\n",
                 argv[0]);
    return 2;
  }
  char* end = nullptr;
  const long size = std::strtol(argv[1], &end, 10);
  if (*argv[1] == '\0' || *end != '\0' || size < platform::kIconSize || size > 1024) {
    std::fprintf(stderr, "%s: size must be a number from %d to 1024, not '%s'\n", argv[0], platform::kIconSize,
                 argv[1]);
    return 2;
  }
  const Bytes png = iconPng(static_cast<int>(size));
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2], std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  if (std::fclose(f) != 0 || !written) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
