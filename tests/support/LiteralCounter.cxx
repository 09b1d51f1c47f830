// The game's solution search, step by step as the game makes it. Deliberately independent of
// the plain layer's rule code (its own conflict scan), so that a fault there shows up as a
// disagreement with the fast counter instead of being shared by both.
#include "support/LiteralCounter.h"

#include <chrono>
#include <cstring>

namespace testsupport {
namespace {

class LiteralSearch {
 public:
  explicit LiteralSearch(LiteralLimit limit) : limit_(limit) {
    if (limit_.maxSeconds > 0)
      deadline_ = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(limit_.maxSeconds));
  }

  LiteralResult run(const int board[9][9]) {
    int solutions = 0;
    std::memset(grid_, 0, sizeof grid_);
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col) {
        grid_[row][col][0] = static_cast<char>(board[row][col]);
        grid_[row][col][10] = board[row][col] != 0;
      }
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col) {
        if (grid_[row][col][10]) continue;
        for (int k = 1; k <= 9; ++k) grid_[row][col][k] = static_cast<char>(k);
        for (int l = 0; l < 9; ++l)
          for (int m = 1; m <= 9; ++m)
            if (m == grid_[l][col][0] || m == grid_[row][l][0] ||
                m == grid_[3 * (row / 3) + l % 3][3 * (col / 3) + l / 3][0])
              grid_[row][col][m] = 0;
      }
    stop_ = false;
    solveGrid(0, &solutions);
    result_.count.solutions = solutions;
    result_.count.checks = checks_;
    result_.finished = !aborted_;
    return result_;
  }

 private:
  void solveGrid(int position, int* solutions) {
    ++result_.count.nodes;
    if (position == 81) {
      if (!checkGrid()) return;
      ++*solutions;
      core::CountResult::Found& found = result_.count.found[*solutions - 1];
      found.checks = checks_;
      for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) found.grid[row][col] = grid_[row][col][0];
      if (*solutions == 2) stop_ = true;
      return;
    }
    const int row = position / 9, col = position % 9;
    if (col == 0 && !checkGrid()) return;
    if (grid_[row][col][10]) {
      solveGrid(position + 1, solutions);
      return;
    }
    for (int v = 1; v <= 9 && !stop_; ++v) {
      if (grid_[row][col][v] != 0) {
        grid_[row][col][0] = static_cast<char>(v);
        solveGrid(position + 1, solutions);
      }
    }
    grid_[row][col][0] = 0;
  }

  int checkGrid() {
    ++checks_;
    if (limitReached()) {
      // Ends the search the way the second solution does; the check still counts.
      aborted_ = true;
      stop_ = true;
      return 0;
    }
    int ok = 1;
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 9; ++col) {
        const char v = grid_[row][col][0];
        if (v == 0) continue;
        for (int k = 0; k < 9; ++k) {
          if (k != row && grid_[k][col][0] == v) ok = 0;
          if (k != col && grid_[row][k][0] == v) ok = 0;
          const int br = 3 * (row / 3) + k % 3, bc = 3 * (col / 3) + k / 3;
          if (br != row && bc != col && grid_[br][bc][0] == v) ok = 0;
        }
      }
    return ok;
  }

  bool limitReached() {
    if (limit_.maxChecks != 0 && checks_ > limit_.maxChecks) return true;
    // Reading the clock at every check would cost more than the check.
    if (limit_.maxSeconds > 0 && (checks_ & 1023) == 0 && std::chrono::steady_clock::now() > deadline_)
      return true;
    return false;
  }

  LiteralLimit limit_;
  std::chrono::steady_clock::time_point deadline_{};
  char grid_[9][9][11];
  uint64_t checks_ = 0;
  bool stop_ = false;
  bool aborted_ = false;
  LiteralResult result_;
};

}  // namespace

LiteralResult countSolutionsLiteral(const int board[core::N][core::N], LiteralLimit limit) {
  LiteralSearch search(limit);
  return search.run(board);
}

}  // namespace testsupport
