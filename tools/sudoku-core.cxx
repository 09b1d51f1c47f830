// The game's plain rules without a window: reproduces what a command of the game computes,
// for bug reports, scripts and benchmarks.
//   sudoku-core count <81 chars>   the solution counter: each solution found with the checks
//                                  made up to it, then the number of solutions and of checks.
// A board is 81 characters, row by row: '1'-'9' a value, '.' or '0' an empty cell.
#include "core/Counter.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr, "usage: sudoku-core count <81 chars: '1'-'9' a value, '.' or '0' an empty cell>\n");
  return 2;
}

bool parseBoard(const char* text, int board[9][9]) {
  if (std::strlen(text) != 81) return false;
  for (int i = 0; i < 81; ++i) {
    const char ch = text[i];
    if (ch >= '1' && ch <= '9') board[i / 9][i % 9] = ch - '0';
    else if (ch == '.' || ch == '0') board[i / 9][i % 9] = 0;
    else return false;
  }
  return true;
}

int count(const char* text) {
  int board[9][9];
  if (!parseBoard(text, board)) {
    std::fprintf(stderr, "sudoku-core: not a board of 81 characters: %s\n", text);
    return 2;
  }
  const core::CountResult result = core::countSolutions(board);
  for (int s = 0; s < result.solutions; ++s) {
    std::string digits;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) digits += static_cast<char>('0' + result.found[s].grid[r][c]);
    std::printf("Solution [%d] checks:%llu => %s\n", s + 1, static_cast<unsigned long long>(result.found[s].checks),
                digits.c_str());
  }
  std::printf("solutions: %d%s\nchecks: %llu%s\n", result.solutions, result.solutions == 2 ? " (stopped at the second)" : "",
              static_cast<unsigned long long>(result.checks), result.checksOverflow ? " (more than that: the count passed 2^64-1)" : "");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "count") == 0) return count(argv[2]);
  return usage();
}
