/*
 * Converts between text grids and the core board and game types. The game builder goes through the
 * board builder, and both read characters through one lookup that gives 0 past the end, so short
 * text leaves the remaining cells empty.
 */
#include "support/Boards.h"

namespace testboards {

const char* const kSolution =
    "976814532182653947435972681364798215719325468528146793653289174291437856847561329";

std::string relabelled(const std::string& grid) {
  std::string s = grid;
  // '9' gives (8 + 1) % 9 = 0 and wraps to '1'; '.' and '0' stay, so empty cells remain empty.
  for (char& ch : s)
    if (ch >= '1' && ch <= '9') ch = static_cast<char>('1' + (ch - '1' + 1) % 9);
  return s;
}

std::string empties(int n) { return std::string(static_cast<size_t>(n), '.'); }

namespace {
int digit(const std::string& text, int i) {
  if (static_cast<size_t>(i) >= text.size()) return 0;
  const char ch = text[static_cast<size_t>(i)];
  return ch >= '1' && ch <= '9' ? ch - '0' : 0;
}
}  // namespace

core::Board board(const std::string& puzzle, const std::string& values) {
  core::Board b;
  for (int i = 0; i < 81; ++i) {
    core::Cell& cell = b.cells[i / 9][i % 9];
    cell.given = digit(puzzle, i) != 0;
    cell.value = cell.given ? digit(puzzle, i) : digit(values, i);
  }
  return b;
}

core::Game game(const std::string& puzzle, const std::string& solution, const std::string& values) {
  core::Game g;
  g.board = board(puzzle, values);
  // Depends on the text's length alone: "." sets the flag though every solution digit reads 0.
  g.hasSolution = solution.empty() ? 0 : 1;
  for (int i = 0; i < 81; ++i) g.solution[i / 9][i % 9] = static_cast<signed char>(digit(solution, i));
  return g;
}

// Given flags are lost: passing the result to board() as `puzzle` makes every filled cell a given.
std::string values(const core::Board& board) {
  std::string s;
  for (const auto& line : board.cells)
    for (const core::Cell& cell : line) s += cell.value ? static_cast<char>('0' + cell.value) : '.';
  return s;
}

std::string hints(const core::Cell& cell) {
  std::string s;
  for (int v = 1; v <= 9; ++v)
    if (cell.hasHint(v)) s += static_cast<char>('0' + v);
  return s;
}

}  // namespace testboards
