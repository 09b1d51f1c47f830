// The printable drawings on boards and settings no game makes. The input, little-endian, with
// missing bytes read as 0 (and missing pattern bytes keeping the default patterns):
//   int32 kind, int32 size,
//   81 cells row by row: int16 value, one flag byte (bit 0: given), uint16 hint mask,
//   the patterns Puzzle9 (9 bytes), Value9 (9), BigPuzzle49 (49), BigValue49 (49).
// For a drawable kind and size the file has its fixed shape whatever the patterns hold (a
// newline in a pattern included), and each given shows its pattern around its digit.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/Printout.h"

using namespace core;

namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
    return v;
  }
  uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }

 private:
  const uint8_t* data_;
  size_t size_, pos_ = 0;
};

template <size_t L>
void readPattern(Reader& in, core::Pattern<L>& pattern) {
  // One byte a character, whatever the byte: the checks below read the grid byte by byte.
  for (size_t i = 0; i < L && in.more(); ++i) pattern.chars[i] = std::string(1, static_cast<char>(in.byte()));
}

char digitOf(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '?'; }

const char* const kKindLines[] = {"Printable Puzzle\n",
                                  "Printable Puzzle with strikethrough hints\n",
                                  "Printable Game\n"};
const char* const kSizeLines[] = {"print dot size\n", "print normal size\n", "print big size\n"};
const std::string kClosing = "\n\nThe End, That's all Folks!\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  const int kind = static_cast<int>(in.u32());
  PrintSettings settings;
  settings.size = static_cast<int>(in.u32());
  Board board;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      Cell& cell = board.cells[r][c];
      cell.value = static_cast<int16_t>(in.u16());
      cell.given = in.byte() & 1;
      cell.hints = in.u16();
    }
  readPattern(in, settings.puzzle9);
  readPattern(in, settings.value9);
  readPattern(in, settings.bigpuzzle49);
  readPattern(in, settings.bigvalue49);

  const std::string out = printout(board, kind, settings);
  if (kind < kPrintPuzzle || kind > kPrintGame) {
    FUZZ_CHECK(out.empty());
    return 0;
  }
  if (settings.size < kPrintDot || settings.size > kPrintBig) {
    // An unreadable size draws the normal one.
    PrintSettings normal = settings;
    normal.size = kPrintNormal;
    FUZZ_CHECK(out == printout(board, kind, normal));
    return 0;
  }

  // The shape: 2 + grid + 3 lines, that is 14, 42 or 78 lines.
  const int sz = settings.size;
  const int gridLines = sz == kPrintDot ? 9 : sz == kPrintNormal ? 37 : 73;
  const size_t lineLength = sz == kPrintDot ? 9 : sz == kPrintNormal ? 74 : 73;
  const std::string head = std::string(kKindLines[kind - 1]) + kSizeLines[sz];
  FUZZ_CHECK(out.size() == head.size() + gridLines * (lineLength + 1) + kClosing.size());
  FUZZ_CHECK(out.compare(0, head.size(), head) == 0);
  FUZZ_CHECK(out.compare(out.size() - kClosing.size(), kClosing.size(), kClosing) == 0);
  for (int y = 0; y < gridLines; ++y)
    FUZZ_CHECK(out[head.size() + y * (lineLength + 1) + lineLength] == '\n');

  // Grid character (y, x); the normal size has a blank after each character.
  auto at = [&](int y, int x) {
    const size_t column = static_cast<size_t>(sz == kPrintNormal ? 2 * x : x);
    return out[head.size() + y * (lineLength + 1) + column];
  };
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const Cell& cell = board.cells[r][c];
      if (sz == kPrintDot) {
        FUZZ_CHECK(at(r, c) == (cell.given ? digitOf(cell.value) : '.'));
        continue;
      }
      const int pitch = sz == kPrintNormal ? 4 : 8, side = pitch - 1;
      const bool drawnValue = !cell.given && kind == kPrintGame && cell.value != 0;
      if (!cell.given && !drawnValue) continue;
      const std::string pattern =
          sz == kPrintNormal ? (cell.given ? settings.puzzle9 : settings.value9).text()
                             : (cell.given ? settings.bigpuzzle49 : settings.bigvalue49).text();
      for (int i = 0; i < side * side; ++i) {
        const char expected = i == side * side / 2 ? digitOf(cell.value) : pattern[static_cast<size_t>(i)];
        FUZZ_CHECK(at(pitch * r + 1 + i / side, pitch * c + 1 + i % side) == expected);
      }
    }
  return 0;
}
