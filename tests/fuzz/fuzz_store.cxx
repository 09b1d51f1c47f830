// A game restored from a damaged or hand-edited store, then taken through the rules a restored
// game meets: the quiet check, hints, the unique-hint search and its promotion, the solution
// shown row by row, and a solution count. Every value and hint must stay in the game's range.
//
// Each lookup of the store takes one control byte of the input: 0 (or no input left) means the
// key is missing, 1 means the next 4 bytes are the stored int (little-endian), and any other
// byte b stores b - 16, so single bytes reach -14..239 and the digits 0..9 are 16..25.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "FuzzCheck.h"
#include "core/Counter.h"
#include "core/Rules.h"
#include "core/StoreCodec.h"

using namespace core;

namespace {

class Store {
 public:
  Store(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool get(const char* key, int& v) {
    const uint8_t control = pos_ < size_ ? data_[pos_++] : 0;
    if (control == 0) return note(key, false, 0);
    if (control == 1) {
      uint32_t raw = 0;
      for (int i = 0; i < 4; ++i) raw |= static_cast<uint32_t>(pos_ < size_ ? data_[pos_++] : 0) << (8 * i);
      v = static_cast<int>(raw);
    } else {
      v = control - 16;
    }
    note(key, true, v);
    return true;
  }

  // What the answers so far mean for the restore.
  int cellsRead = 0;
  bool hintRestored = false, userCellRead = false;
  int lastValue = 0;

 private:
  bool note(const char* key, bool found, int v) {
    int h, r, c;
    if (found && std::sscanf(key, "value%d.%d", &r, &c) == 2) ++cellsRead;
    if (found && std::sscanf(key, "test%1d%1d.%d", &h, &r, &c) == 3 && h != 0 && v == h)
      hintRestored = true;
    // The cell's value comes just before its given flag; one outside 0..9 reads as empty.
    if (std::strncmp(key, "state", 5) == 0) lastValue = found && v >= 1 && v <= 9 ? v : 0;
    // A missing given flag reads as 0: a user cell; so does a given without a value.
    if (std::strncmp(key, "readonly", 8) == 0 && (!found || v == 0 || lastValue == 0))
      userCellRead = true;
    return found;
  }

  const uint8_t* data_;
  size_t size_, pos_ = 0;
};

// The check's findings name cells of the board, each once, in row order, and a board
// called solved is full.
void checkConflicts(const Board& board) {
  const CheckResult check = checkBoard(board);
  for (size_t i = 0; i < check.conflicts.size(); ++i) {
    FUZZ_CHECK(check.conflicts[i] < N * N);
    FUZZ_CHECK(i == 0 || check.conflicts[i - 1] < check.conflicts[i]);
  }
  FUZZ_CHECK(!check.solved || (check.complete && check.conflicts.empty()));
}

void checkInRange(const Game& game) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const Cell& cell = game.board.cells[r][c];
      FUZZ_CHECK(cell.value >= 0 && cell.value <= 9);
      FUZZ_CHECK((cell.hints & ~kAllHints) == 0);
      FUZZ_CHECK(game.solution[r][c] >= 0 && game.solution[r][c] <= 9);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Store store(data, size);
  Game game;
  const RestoredBoard restored =
      restoreBoard(game, [&store](const char* key, int& v) { return store.get(key, v); });
  checkInRange(game);
  FUZZ_CHECK(restored.hintsRestored == store.hintRestored);
  FUZZ_CHECK(restored.noUserCell == !store.userCellRead);
  if (store.cellsRead < N * N) FUZZ_CHECK(game.solution[0][0] == 0);

  checkConflicts(game.board);
  fillHints(game.board);
  checkInRange(game);
  int marks[N][N];
  signed char single[N * N];
  findUniqueHints(game.board, marks, single);
  for (signed char s : single) FUZZ_CHECK(s == -1 || (s >= 1 && s <= 9));
  for (const auto& row : marks)
    for (int m : row) FUZZ_CHECK(m >= 0 && m <= 9);
  promoteUniqueHints(game.board, marks, true);
  checkInRange(game);
  checkConflicts(game.board);

  Grid values;
  game.board.values(values);
  CountControl control;
  control.maxNodes = 20000;
  const CountResult count = countSolutions(values, control);
  FUZZ_CHECK(count.solutions >= 0 && count.solutions <= 2);

  for (int r = 0; r < N; ++r) {
    const int tone = solutionRow(game, r);
    FUZZ_CHECK(tone >= 0 && tone <= 9);
  }
  checkInRange(game);
  return 0;
}
