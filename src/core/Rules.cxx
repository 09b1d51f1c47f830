// The game's rules over the model. Whole-board scans go row by row; peers are walked with the
// one walk of core/Board.h.
#include "core/Rules.h"

namespace core {

namespace {
// Fills, checks and edits a board that the caller owns; nothing is remembered between calls.
// Several functions first copy the board's values into a Grid for the shared peer helpers, and
// that copy goes stale once a value changes. Setting a value clears only that cell's own hints, so
// its peers keep theirs until removeFromPeers runs.
void setCandidates(Board& board, const Grid& values, int row, int col) {
  board.cells[row][col].hints = candidates(values, row, col);
}
}  // namespace

void fillHints(Board& board) {
  Grid values;
  board.values(values);
  // One copy of the values serves the whole scan, since only hints change here.
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c)
      if (values[r][c] == 0) setCandidates(board, values, r, c);
}

void hintCell(Board& board, int row, int col) {
  if (board.cells[row][col].value != 0) return;
  Grid values;
  board.values(values);
  setCandidates(board, values, row, col);
}

void removeFromPeers(Board& board, int row, int col) {
  const int v = board.cells[row][col].value;
  if (v == 0) return;
  forEachPeerWalk(row, col, [&](int r, int c) { board.cells[r][c].removeHint(v); });
}

void removeHints(Board& board) {
  board.forEach([](Cell& cell, int, int) { cell.resetHints(); });
}

// `single` gets a copy of the survey's table, -1 where a cell has no single hint, because the
// survey itself ends with this call.
void findUniqueHints(const Board& board, int (&marks)[N][N], signed char (&single)[N * N]) {
  Grid values;
  HintMask masks[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      values[r][c] = board.cells[r][c].value;
      masks[r][c] = board.cells[r][c].hints;
    }
  UniqueSurvey survey;
  findUniqueHints(values, masks, survey, marks);
  for (int i = 0; i < N * N; ++i) single[i] = survey.single[i];
}

// The marks are applied as given, with no new search after each cell, so they must come from the
// board as it stands.
void promoteUniqueHints(Board& board, const int (&marks)[N][N], bool autoHints) {
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      Cell& cell = board.cells[r][c];
      const int h = marks[r][c];
      // A given is never changed.
      if (h == 0 || cell.given) continue;
      cell.setValue(h);
      if (autoHints) removeFromPeers(board, r, c);
    }
  }
}

CheckResult checkBoard(const Board& board) {
  Grid values;
  board.values(values);
  CheckResult result;
  result.complete = true;
  for (auto& line : values)
    for (int v : line)
      if (v == 0) result.complete = false;

  result.solved = true;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      const Cell& cell = board.cells[r][c];
      // A puzzle whose givens break a rule (typed in or loaded) is never solved.
      const bool clash = cell.given ? givenClashes(board, r, c) : values[r][c] != 0 && conflicts(values, r, c);
      // Row 2, column 5 is stored as 23; the largest code is 80, which fits the byte.
      if (clash) result.conflicts.push_back(static_cast<std::uint8_t>(r * N + c));
      if (clash || (!cell.given && values[r][c] == 0)) result.solved = false;
    }
  }
  return result;
}

bool givenClashes(const Board& board, int row, int col) {
  return conflictsBy(
      [&board](int r, int c) { return board.cells[r][c].given ? board.cells[r][c].value : 0; }, row,
      col);
}

// Pairs are tried in reading order with the second cell always after the first, so the earliest
// clash is reported; without one the four outputs stay untouched.
bool findGivenClash(const Board& board, int& row1, int& col1, int& row2, int& col2) {
  for (int i = 0; i < N * N; ++i) {
    const Cell& a = board.cells[i / N][i % N];
    if (!a.given || a.value == 0) continue;
    for (int j = i + 1; j < N * N; ++j) {
      const Cell& b = board.cells[j / N][j % N];
      const int r1 = i / N, c1 = i % N, r2 = j / N, c2 = j % N;
      const bool peers = r1 == r2 || c1 == c2 || boxIndex(r1, c1) == boxIndex(r2, c2);
      if (b.given && b.value == a.value && peers) {
        row1 = r1, col1 = c1, row2 = r2, col2 = c2;
        return true;
      }
    }
  }
  return false;
}

bool isSolved(const Board& board) {
  Grid values;
  board.values(values);
  for (const auto& line : values)
    for (int v : line)
      if (v == 0) return false;
  return obeysRules(values);
}

int solutionRow(Game& game, int row) {
  // Givens are overwritten too but keep their flag.
  for (int c = 0; c < N; ++c) game.board.cells[row][c].setValue(game.solution[row][c]);
  return game.board.cells[row][N - 1].value;
}

SpoilResult spoil(Game& game, Rng& rng, int& row, int& col) {
  if (!game.hasSolution) return SpoilResult::NoSolution;
  int empty[N * N];
  int count = 0;
  for (int i = 0; i < N * N; ++i)
    if (game.board.cells[i / N][i % N].value == 0) empty[count++] = i;
  if (count == 0) return SpoilResult::NoEmptyCell;
  // With 7 empty cells and a draw of 100, 100 % 7 = 2 picks the third empty cell in reading order.
  // The zero count was turned away above, as the remainder needs a divisor.
  const int pick = empty[rng.rand() % count];
  row = pick / N;
  col = pick % N;
  game.board.cells[row][col].setValue(game.solution[row][col]);
  return SpoilResult::Spoiled;
}

bool promoteCell(Board& board, int row, int col) {
  Cell& cell = board.cells[row][col];
  if (cell.given || cell.value == 0) return false;
  cell.given = true;
  return true;
}

bool degradeCell(Board& board, int row, int col, bool autoHints) {
  Cell& cell = board.cells[row][col];
  if (!cell.given) return false;
  cell.given = false;
  // The value has to go before hintCell, which leaves a cell holding a value alone.
  cell.setValue(0);
  if (autoHints) hintCell(board, row, col);
  return true;
}

int nextValue(const Board& board, int row, int col) {
  Grid values;
  board.values(values);
  const unsigned used = peerValueMask(values, row, col);
  for (int v = 1; v <= N; ++v)
    if (!(used & (1u << v))) return v;
  // All nine values occur among the peers, so 1 is returned although it clashes.
  return 1;
}

int clickStep(const Board& board, int row, int col) {
  const int v = board.cells[row][col].value;
  // Steps from a filled cell ignore the peers: 4 gives 5 even if the row has a 5. Only an empty
  // cell starts at the lowest free value.
  if (v >= 1 && v <= 8) return v + 1;
  if (v == 9) return 1;
  return nextValue(board, row, col);
}

}  // namespace core
