// The typed puzzle string on arbitrary text: the input, NUL-terminated, is imported over a game
// whose every cell carries a value and hints, which the import must replace.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "core/GameFiles.h"

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // c_str() adds the NUL

  Game game;
  game.board.forEach([](Cell& cell, int r, int c) {
    cell.value = (r + c) % 10;
    cell.given = (r * c) % 2 == 1;
    cell.hints = kAllHints;
  });
  for (auto& line : game.solution)
    for (signed char& v : line) v = 7;

  const ImportLength length = importPuzzle(game, text.c_str());

  // Only the text before the first NUL counts, as the game sees the string.
  const size_t typed = std::strlen(text.c_str());
  FUZZ_CHECK(length == (typed < 81 ? ImportLength::TooShort
                                   : typed == 81 ? ImportLength::Exact : ImportLength::TooLong));
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const Cell& cell = game.board.cells[r][c];
      const size_t pos = static_cast<size_t>(r * N + c);
      const char ch = pos < typed ? text[pos] : '\0';
      const int expected = ch >= '1' && ch <= '9' ? ch - '0' : 0;
      FUZZ_CHECK(cell.value >= 0 && cell.value <= 9);
      FUZZ_CHECK(cell.value == expected);
      FUZZ_CHECK(cell.given == (cell.value != 0));
      FUZZ_CHECK(game.solution[r][c] == cell.value);
      FUZZ_CHECK(cell.hints == 0);
    }
  return 0;
}
