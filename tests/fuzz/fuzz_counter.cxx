// The solution counter on arbitrary boards, with a step budget so that the time goes to many
// boards rather than one hard one. The input holds one byte per cell, row by row (missing
// cells are empty): '1'..'9' or the bytes 1..9 are that value, anything else an empty cell, so
// a puzzle line is an input as it stands.
//
// Besides the result's own rules, a finished count is compared with a plain backtracking
// search that always fills the cell with the fewest candidates: both must agree on the number
// of solutions, and on the grid when there is only one. The game's search goes row by row with
// the smallest values first, so its two solutions come in row-major order. When the count took
// few checks, the literal step-by-step search must give exactly the same result, checks
// included.
#include <cstdint>
#include <cstring>

#include "FuzzCheck.h"
#include "core/Counter.h"
#include "support/LiteralCounter.h"

using namespace core;

namespace {

constexpr uint64_t kCounterBudget = 200000;
constexpr uint64_t kReferenceBudget = 100000;
// Each literal check scans the whole board, so only short counts are repeated literally.
constexpr uint64_t kLiteralChecks = 2000;

// Stops at the second solution or when the budget runs out (then `finished` is false).
struct Reference {
  int grid[N][N];
  unsigned rows[N] = {}, cols[N] = {}, boxes[N] = {};  // bit v: v is placed there
  int solutions = 0;
  int found[N][N];
  uint64_t steps = 0;
  bool finished = true;

  explicit Reference(const int (&board)[N][N]) {
    std::memcpy(grid, board, sizeof grid);
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) flip(r, c, grid[r][c]);
  }

  void flip(int r, int c, int v) {
    if (v == 0) return;
    rows[r] ^= 1u << v, cols[c] ^= 1u << v, boxes[boxIndex(r, c)] ^= 1u << v;
  }

  void search() {
    int bestR = -1, bestC = -1, bestCount = 10;
    unsigned bestFree = 0;
    for (int i = 0; i < N * N && bestCount > 1; ++i) {
      const int r = i / N, c = i % N;
      if (grid[r][c] != 0) continue;
      const unsigned free = 0x3FEu & ~(rows[r] | cols[c] | boxes[boxIndex(r, c)]);
      const int count = __builtin_popcount(free);
      if (count < bestCount) bestR = r, bestC = c, bestCount = count, bestFree = free;
    }
    if (bestR < 0) {
      if (solutions++ == 0) std::memcpy(found, grid, sizeof grid);
      return;
    }
    for (int v = 1; v <= N && solutions < 2 && finished; ++v) {
      if (!(bestFree & (1u << v))) continue;
      if (++steps > kReferenceBudget) {
        finished = false;
        break;
      }
      grid[bestR][bestC] = v;
      flip(bestR, bestC, v);
      search();
      flip(bestR, bestC, v);
    }
    grid[bestR][bestC] = 0;
  }
};

bool sameGrid(const int (&a)[N][N], const int (&b)[N][N]) {
  return std::memcmp(a, b, sizeof a) == 0;
}

bool rowMajorLess(const int (&a)[N][N], const int (&b)[N][N]) {
  for (int i = 0; i < N * N; ++i)
    if (a[i / N][i % N] != b[i / N][i % N]) return a[i / N][i % N] < b[i / N][i % N];
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int board[N][N];
  for (int i = 0; i < N * N; ++i) {
    const int b = static_cast<size_t>(i) < size ? data[i] : 0;
    board[i / N][i % N] = b >= '1' && b <= '9' ? b - '0' : b >= 1 && b <= 9 ? b : 0;
  }

  CountControl control;
  control.maxNodes = kCounterBudget;
  const CountResult count = countSolutions(board, control);
  FUZZ_CHECK(count.solutions >= 0 && count.solutions <= 2);
  if (count.checksOverflow) FUZZ_CHECK(count.checks == UINT64_MAX);
  for (int s = 0; s < count.solutions; ++s) {
    const auto& grid = count.found[s].grid;
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        FUZZ_CHECK(grid[r][c] >= 1 && grid[r][c] <= 9);
        FUZZ_CHECK(board[r][c] == 0 || grid[r][c] == board[r][c]);
      }
    FUZZ_CHECK(obeysRules(grid));
    FUZZ_CHECK(count.found[s].checks >= 1 && count.found[s].checks <= count.checks);
  }
  if (count.solutions == 2) {
    FUZZ_CHECK(count.found[0].checks < count.found[1].checks);
    FUZZ_CHECK(rowMajorLess(count.found[0].grid, count.found[1].grid));
  }
  if (count.stopped) return 0;
  FUZZ_CHECK(count.checks >= 1);
  if (!obeysRules(board)) {
    // The first check finds the conflict and nothing else is tried.
    FUZZ_CHECK(count.solutions == 0 && count.checks == 1);
    return 0;
  }
  Reference ref(board);
  ref.search();
  if (!ref.finished) return 0;
  FUZZ_CHECK(count.solutions == ref.solutions);
  if (count.solutions == 1) FUZZ_CHECK(sameGrid(count.found[0].grid, ref.found));

  if (count.checks > kLiteralChecks) return 0;
  const testsupport::LiteralResult literal = testsupport::countSolutionsLiteral(board, {kLiteralChecks, 0});
  FUZZ_CHECK(literal.finished);
  FUZZ_CHECK(literal.count.solutions == count.solutions);
  FUZZ_CHECK(literal.count.checks == count.checks);
  for (int s = 0; s < count.solutions; ++s) {
    FUZZ_CHECK(literal.count.found[s].checks == count.found[s].checks);
    FUZZ_CHECK(sameGrid(literal.count.found[s].grid, count.found[s].grid));
  }
  return 0;
}
