// The game file reader on arbitrary bytes. A load that succeeds must give a board the game can
// show, and writing that board and reading it back must keep what the format keeps: the
// givens, the values and the hints of empty cells (a filled cell's hints are written but not
// read). A load that fails must report a position or a line the file can have.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/GameFiles.h"

using namespace core;

namespace {

void checkShowable(const Board& board) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const Cell& cell = board.cells[r][c];
      FUZZ_CHECK(cell.value >= 0 && cell.value <= 9);
      FUZZ_CHECK(!cell.given || (cell.value >= 1 && cell.value <= 9));
      FUZZ_CHECK((cell.hints & ~kAllHints) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const GameFileLoad load = parseGameFile(bytes);

  switch (load.failure) {
    case LoadFailure::InvalidCharacter:
      FUZZ_CHECK(load.position >= 0 && load.position < N * N);
      FUZZ_CHECK(load.row == load.position / N && load.col == load.position % N);
      return 0;
    case LoadFailure::WrongFormat:
      FUZZ_CHECK(load.line >= 1 && load.line <= N * N);
      FUZZ_CHECK(load.text.size() <= kMaxLineLength);
      return 0;
    case LoadFailure::NoFailure:
      break;
  }
  checkShowable(load.board);

  const std::string written = gameFileText(load.board);
  const GameFileLoad again = parseGameFile(written);
  FUZZ_CHECK(again.ok());
  checkShowable(again.board);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const Cell& before = load.board.cells[r][c];
      const Cell& after = again.board.cells[r][c];
      FUZZ_CHECK(after.given == before.given);
      FUZZ_CHECK(after.value == before.value);
      FUZZ_CHECK(after.hints == (before.value == 0 ? before.hints : 0));
    }
  // What was read back is written the same way again.
  const std::string rewritten = gameFileText(again.board);
  FUZZ_CHECK(gameFileText(parseGameFile(rewritten).board) == rewritten);
  return 0;
}
