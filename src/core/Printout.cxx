// Printable drawings: the [saveOffline] settings and the composition of the three sizes.
// The normal and big grids are composed whole in memory and then streamed out line by line;
// both share one layout, told apart by the cell pitch (4 or 8 grid characters) and where
// the nine digit places sit inside a cell.
#include "core/Printout.h"

#include <cstring>
#include <string>

#include "core/IniText.h"

namespace core {

namespace {

const char* const kKindLines[] = {
    "Printable Puzzle\n",
    "Printable Puzzle with strikethrough hints\n",
    "Printable Game\n",
};
const char* const kSizeLines[] = {
    "print dot size\n",
    "print normal size\n",
    "print big size\n",
};
const char kClosing[] = "\n\nThe End, That's all Folks!\n";

bool sameIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return *a == *b;
}

// Looks up one pattern key; the pattern changes only when the file holds all of it.
template <std::size_t L>
void readPattern(Pattern<L>& pattern, const char* key, const std::string& iniText) {
  char buffer[1025] = {};
  iniString(iniText, "saveOffline", key, buffer, 1024);
  pattern.assign(buffer);
}

// The character that stands for a cell's value where its digit goes.
char digitOf(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '?'; }

// One of the two drawn sizes. A cell owns the (pitch - 1) square interior right of and below
// its top-left corner (pitch * row, pitch * column); box lines are every third cell line.
struct Layout {
  int pitch;            // grid characters from one cell line to the next
  int placeStart;       // offset of the first digit place from the cell's corner
  int placeStep;        // distance between neighbouring digit places
  bool blankAfterEach;  // each character followed by one blank
  bool dotsAtPlaces;    // blank interiors with a dot at each digit place, not dots throughout
  int side() const { return pitch - 1; }
  int width() const { return 9 * pitch + 1; }
};

const Layout kNormal = {4, 1, 1, true, false};
const Layout kBig = {8, 2, 2, false, true};

char background(const Layout& l, int y, int x) {
  const bool hLine = y % l.pitch == 0, vLine = x % l.pitch == 0;
  const int box = 3 * l.pitch;
  if (hLine && vLine) return x % box == 0 ? '#' : '+';
  if (hLine) return y % box == 0 ? '=' : '-';
  if (vLine) return x % box == 0 ? '"' : '|';
  if (l.dotsAtPlaces) return (y % 2 == 0 && x % 2 == 0) ? '.' : ' ';
  return '.';
}

// A grid of characters; a place holds one character of a pattern, which may take several
// bytes, or one byte of the grid itself.
class Canvas {
 public:
  explicit Canvas(const Layout& l)
      : l_(l), w_(l.width()), chars_(static_cast<size_t>(w_ * w_)) {
    for (int y = 0; y < w_; ++y)
      for (int x = 0; x < w_; ++x) at(y, x) = std::string(1, background(l_, y, x));
  }

  // Draws a side x side pattern into cell (r, c); `centre` takes the middle character's place.
  template <class P>
  void pattern(int r, int c, const P& p, char centre) {
    const int side = l_.side(), middle = side * side / 2;
    for (int i = 0; i < side * side; ++i) {
      std::string& place = at(l_.pitch * r + 1 + i / side, l_.pitch * c + 1 + i % side);
      place = i == middle ? std::string(1, centre) : p[static_cast<size_t>(i)];
    }
  }

  // Digit place i (0..8) of cell (r, c) gets ch.
  void place(int r, int c, int i, char ch) {
    at(l_.pitch * r + l_.placeStart + l_.placeStep * (i / 3),
       l_.pitch * c + l_.placeStart + l_.placeStep * (i % 3)) = std::string(1, ch);
  }

  void streamTo(std::string& out) const {
    for (int y = 0; y < w_; ++y) {
      for (int x = 0; x < w_; ++x) {
        out += chars_[static_cast<size_t>(y * w_ + x)];
        if (l_.blankAfterEach) out += ' ';
      }
      out += '\n';
    }
  }

 private:
  std::string& at(int y, int x) { return chars_[static_cast<size_t>(y * w_ + x)]; }

  Layout l_;
  int w_;
  std::vector<std::string> chars_;
};

// `puzzle` and `value` hold side x side characters of the canvas's layout.
template <class P>
void drawCells(Canvas& canvas, const Board& board, int kind, const P& puzzle, const P& value) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const Cell& cell = board.at(r, c);
      if (cell.given) {
        canvas.pattern(r, c, puzzle, digitOf(cell.value));
      } else if (kind == kPrintPuzzleHints) {
        for (int i = 0; i < N; ++i) canvas.place(r, c, i, static_cast<char>('1' + i));
      } else if (kind == kPrintGame && cell.value != 0) {
        canvas.pattern(r, c, value, digitOf(cell.value));
      } else if (kind == kPrintGame) {
        for (int i = 0; i < N; ++i)
          canvas.place(r, c, i, cell.hasHint(i + 1) ? static_cast<char>('1' + i) : '.');
      }
    }
}

}  // namespace

std::vector<std::string> utf8Characters(const std::string& text) {
  std::vector<std::string> out;
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    // The length a lead byte announces, and the smallest code point it may carry (shorter
    // forms and surrogates are not valid UTF-8).
    std::size_t n = 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    bool valid = i + n <= text.size();
    for (std::size_t k = 1; valid && k < n; ++k) valid = (byte(i + k) & 0xC0) == 0x80;
    if (valid && n == 3) {
      const unsigned second = byte(i + 1);
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) valid = false;
    }
    if (valid && n == 4) {
      const unsigned second = byte(i + 1);
      if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) valid = false;
    }
    if (!valid) n = 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void readOfflineIni(PrintSettings& settings, const std::string& iniText) {
  char size[7] = {};
  iniString(iniText, "saveOffline", "Size", size, 6);
  if (sameIgnoringCase(size, "dot"))
    settings.size = kPrintDot;
  else if (sameIgnoringCase(size, "normal"))
    settings.size = kPrintNormal;
  else if (sameIgnoringCase(size, "big"))
    settings.size = kPrintBig;
  else
    settings.size = kPrintNormal;

  readPattern(settings.puzzle9, "Puzzle9", iniText);
  readPattern(settings.value9, "Value9", iniText);
  readPattern(settings.bigpuzzle49, "BigPuzzle49", iniText);
  readPattern(settings.bigvalue49, "BigValue49", iniText);
}

std::string printout(const Board& board, int kind, const PrintSettings& settings) {
  if (kind < kPrintPuzzle || kind > kPrintGame) return {};
  const int size =
      settings.size >= kPrintDot && settings.size <= kPrintBig ? settings.size : kPrintNormal;
  std::string out = kKindLines[kind - 1];
  out += kSizeLines[size];

  if (size == kPrintDot) {
    // The dot size is the puzzle alone, whatever the kind.
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        const Cell& cell = board.at(r, c);
        out += cell.given ? digitOf(cell.value) : '.';
      }
      out += '\n';
    }
  } else {
    const bool big = size == kPrintBig;
    Canvas canvas(big ? kBig : kNormal);
    if (big)
      drawCells(canvas, board, kind, settings.bigpuzzle49, settings.bigvalue49);
    else
      drawCells(canvas, board, kind, settings.puzzle9, settings.value9);
    canvas.streamTo(out);
  }

  out += kClosing;
  return out;
}

}  // namespace core
