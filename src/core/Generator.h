// New puzzles without a window: our own seeded random numbers, the random solution fill and
// the pass-by-pass reveal of the givens. The order of the draws is part of the puzzle a seed
// makes, so nothing here draws a number that the algorithm does not ask for.
// Everything is a template over the grid's cell type and the random source, so the window can
// fill its own solution array directly and tests can script the draws. Nothing allocates.
#pragma once

#include <cstdint>

#include "core/Board.h"

namespace core {

// srand/rand with the same sequence on every platform and compiler: a PCG32 generator
// (64-bit state, 32-bit output), of which rand() returns the top 31 bits.
class Rng {
 public:
  static constexpr int kMax = 0x7FFFFFFF;

  explicit Rng(long seed = 1) { srand(seed); }

  // A 32-bit long (Windows) and a 64-bit long give the same sequence for the same value.
  void srand(long seed) {
    state_ = 0;
    step();
    state_ += static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
    step();
  }

  // 0..kMax.
  int rand() {
    const std::uint64_t old = state_;
    step();
    const std::uint32_t xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const unsigned rot = static_cast<unsigned>(old >> 59);
    const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return static_cast<int>(out >> 1);
  }

 private:
  void step() { state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL; }

  std::uint64_t state_ = 0;
};

// The most givens a puzzle can have: one cell always stays open. The reveal could never end
// with more givens than cells.
constexpr int kMaxGivens = N * N - 1;

// Givens of a level: 50, 40, 30, 20 for Easy..Impossible; level 4 (User defined) uses
// `userCount` (the caller reads it from the INI file first). Clamped to 0..kMaxGivens.
constexpr int givensForLevel(int level, int userCount) {
  const int count = level == 4 ? userCount : 50 - 10 * level;
  return count < 0 ? 0 : count > kMaxGivens ? kMaxGivens : count;
}

namespace detail {

// Random value 0..span-1 as rand() % span; rand() is never negative, so the unsigned
// remainder is the same number and cheaper.
template <class Random>
inline int randBelow(Random& rng, unsigned span) {
  return static_cast<int>(static_cast<unsigned>(rng.rand()) % span);
}

// Cells 3 * dr + dq of a box that lie in the rows (resp. columns) whose bits are set in the index.
constexpr unsigned kBoxRowCells[8] = {0, 07, 070, 077, 0700, 0707, 0770, 0777};
constexpr unsigned kBoxColCells[8] = {0, 0111, 0222, 0333, 0444, 0555, 0666, 0777};

// One attempt at the whole fill. False when some number found no cell in 20 tries.
//
// The rule of a try is: the cell is free, n is not in the same column in a row above and not
// in the same row in a column to the left. Masks over the whole row and the whole column give
// the same answer at the moment of the try: boxes are filled in row-major order, so the cells
// below the current box and right of it are still empty, and the current box cannot hold n
// yet because each number goes into a box once. What is free also does not change between the
// tries of one number, so the cells that would pass are worked out once per number and a try
// is one bit test. The masks are kept per number rather than per row and column: the number
// placed just before is then never in the way of the next one's lookup, which keeps the loop
// short (it runs about 190 000 times per puzzle).
//
// The grid itself is only written: a complete attempt writes all 81 cells, so the leftovers of
// a failed attempt never show, and a restart clears just the masks.
template <class Cell, class Random>
inline bool fillAttempt(Cell (&grid)[N][N], Random& rng) {
  std::uint16_t rowsWith[N + 1] = {};  // bit r: n placed in row r
  std::uint16_t colsWith[N + 1] = {};  // bit q: n placed in column q
  for (int box = 0; box < N; ++box) {
    const int top = boxTopOf(box), left = boxLeftOf(box);
    unsigned taken = 0;  // bit 3 * dr + dq: cell (top + dr, left + dq) holds a number
    for (int n = 1; n <= N; ++n) {
      const unsigned open = kBoxRowCells[(~unsigned{rowsWith[n]} >> top) & 7u] &
                            kBoxColCells[(~unsigned{colsWith[n]} >> left) & 7u] & ~taken;
      int dr = 0, dq = 0;
      bool placed = false;
      for (int tries = 0; tries < 20 && !placed; ++tries) {
        // Row offset first, then column offset.
        dr = randBelow(rng, 3);
        dq = randBelow(rng, 3);
        placed = (open >> (3 * dr + dq)) & 1u;
      }
      // The rest of the box is not tried: the whole fill starts again.
      if (!placed) return false;
      const int r = top + dr, q = left + dq;
      taken |= 1u << (3 * dr + dq);
      rowsWith[n] = static_cast<std::uint16_t>(rowsWith[n] | 1u << r);
      colsWith[n] = static_cast<std::uint16_t>(colsWith[n] | 1u << q);
      grid[r][q] = static_cast<Cell>(n);
    }
  }
  return true;
}

}  // namespace detail

// Fills `solution` with a random complete grid: boxes in row-major order, numbers 1..9 in
// each, at most 20 tries (two draws each) per number, and a number that fails restarts the
// whole fill from the first box on an empty grid. That takes several thousand attempts and
// about 1.5 million draws on average, so each try must stay a few instructions.
template <class Cell, class Random>
void fillSolution(Cell (&solution)[N][N], Random& rng) {
  while (!detail::fillAttempt(solution, rng)) {
  }
}

// Reveals `count` cells of `solution` as givens and returns how many were revealed.
// `given` is cleared first and then marks the givens. Counts above kMaxGivens are clamped to
// kMaxGivens (and to the number of cells holding 1..9, so a broken grid cannot loop forever);
// a count of 0 or less reveals nothing and draws nothing.
//
// The value order 1..9 is set up once and shuffled by 20 swaps (two draws each) at the start
// of every pass. A pass visits rows 0..8 while givens remain; in row p the first cell holding
// order[p] that is not a given yet becomes one. `onRow(row, value, column)` is called for
// every row visited, with column -1 when the row's cell was a given already: the window
// redraws the new given and plays the tone of `value` for every visit. The loop ends right
// after the visit that placed the last given.
template <class Cell, class Random, class OnRow>
int revealGivens(const Cell (&solution)[N][N], bool (&given)[N][N], int count, Random& rng,
                 OnRow&& onRow) {
  int revealable = 0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      given[r][c] = false;
      if (solution[r][c] >= 1 && solution[r][c] <= N) ++revealable;
    }
  if (revealable > kMaxGivens) revealable = kMaxGivens;
  if (count > revealable) count = revealable;
  if (count <= 0) return 0;

  int order[N] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int left = count;
  while (left > 0) {
    for (int s = 0; s < 20; ++s) {
      const int i = detail::randBelow(rng, N);
      const int j = detail::randBelow(rng, N);
      const int t = order[i];
      order[i] = order[j];
      order[j] = t;
    }
    for (int p = 0; p < N && left > 0; ++p) {
      const int v = order[p];
      int column = -1;
      for (int j = 0; j < N; ++j)
        if (solution[p][j] == v && !given[p][j]) {
          given[p][j] = true;
          column = j;
          --left;
          break;
        }
      onRow(p, v, column);
    }
  }
  return count;
}

// A whole puzzle without a window (tests, benchmarks, tools): seed, fill, reveal.
template <class Cell>
int generatePuzzle(long seed, int count, Cell (&solution)[N][N], bool (&given)[N][N]) {
  Rng rng(seed);
  fillSolution(solution, rng);
  return revealGivens(solution, given, count, rng, [](int, int, int) {});
}

}  // namespace core
