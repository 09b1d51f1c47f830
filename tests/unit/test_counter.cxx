// The solution counter against the game's search made step by step: the same number of
// solutions, the same solutions, and the same number of rule checks in total and at each
// solution. Boards whose step-by-step search is out of reach are checked against a plain
// backtracking solver for the solutions, and against closed forms for the checks.
#include "core/Counter.h"
#include "support/LiteralCounter.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using core::CountResult;

struct Board {
  int cells[9][9];
};

Board parseBoard(const std::string& text) {
  Board board{};
  for (int i = 0; i < 81; ++i) board.cells[i / 9][i % 9] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
  return board;
}

std::string gridText(const int grid[9][9]) {
  std::string text;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) text += static_cast<char>('0' + grid[r][c]);
  return text;
}

void expectSameCount(const CountResult& fast, const CountResult& literal, const std::string& what) {
  EXPECT_EQ(fast.solutions, literal.solutions) << what;
  EXPECT_EQ(fast.checks, literal.checks) << what;
  EXPECT_FALSE(fast.checksOverflow) << what;
  for (int s = 0; s < std::min(fast.solutions, literal.solutions); ++s) {
    EXPECT_EQ(fast.found[s].checks, literal.found[s].checks) << what << ", solution " << s + 1;
    EXPECT_EQ(gridText(fast.found[s].grid), gridText(literal.found[s].grid)) << what << ", solution " << s + 1;
  }
}

struct FileBoard {
  std::string text, set;
  int line;
};

std::vector<FileBoard> fileBoards() {
  std::vector<FileBoard> boards;
  std::istringstream in(testdata::read("counter-boards.txt"));
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    boards.push_back({line.substr(0, 81), line.size() > 82 ? line.substr(82) : "", number});
  }
  return boards;
}

// The first two solutions in row-major order with values ascending, found cell by cell with
// the usual pruning: the order in which the game's search finds them.
class PlainSolver {
 public:
  explicit PlainSolver(const Board& board) {
    for (int p = 0; p < 81; ++p) {
      cells_[p] = board.cells[p / 9][p % 9];
      if (cells_[p] == 0) continue;
      if (taken(p, cells_[p])) broken_ = true;
      toggle(p, cells_[p]);
    }
  }
  std::vector<std::string> firstTwo() {
    if (!broken_) search(0);
    return found_;
  }

 private:
  bool taken(int p, int v) const {
    const int r = p / 9, c = p % 9, b = 3 * (r / 3) + c / 3;
    return ((rows_[r] | cols_[c] | boxes_[b]) >> v & 1u) != 0;
  }
  void toggle(int p, int v) {
    const unsigned bit = 1u << v;
    const int r = p / 9, c = p % 9, b = 3 * (r / 3) + c / 3;
    rows_[r] ^= bit, cols_[c] ^= bit, boxes_[b] ^= bit;
  }
  void search(int p) {
    if (found_.size() == 2) return;
    if (p == 81) {
      std::string text;
      for (int v : cells_) text += static_cast<char>('0' + v);
      found_.push_back(text);
      return;
    }
    if (cells_[p] != 0) return search(p + 1);
    for (int v = 1; v <= 9 && found_.size() < 2; ++v) {
      if (taken(p, v)) continue;
      cells_[p] = v;
      toggle(p, v);
      search(p + 1);
      toggle(p, v);
      cells_[p] = 0;
    }
  }
  int cells_[81];
  unsigned rows_[9] = {}, cols_[9] = {}, boxes_[9] = {};
  bool broken_ = false;  // the givens already conflict
  std::vector<std::string> found_;
};

const char kSolved[] = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(Counter, AgreesWithLiteralSearchOnMadeBoards) {
  struct Case {
    const char* name;
    std::string board;
    int solutions;
    uint64_t checks;  // 0: whatever the literal search finds
  };
  const std::string solved = kSolved;
  std::string diagonal = solved;
  for (int r = 0; r < 9; ++r) diagonal[10 * r] = '.';
  std::string rowConflict = solved;
  rowConflict[80] = rowConflict[79];
  const Case cases[] = {
      {"full board that obeys the rules", solved, 1, 10},
      {"one empty cell in every row", diagonal, 1, 10},
      {"full board with a conflict in the last row", rowConflict, 0, 1},
      // Conflicts only through the box: another row and another column.
      {"two fives in one box", "5.........5" + std::string(70, '.'), 0, 1},
      {"givens only in the last six rows", std::string(27, '.') + solved.substr(27), 2, 0},
      // A value a player entered that conflicts with nothing yet leaves no solution.
      {"wrong player value",
       "52...81...8.....95.4..69.2......38.1.61..5.3...34....7294.5....73.......6....2.19", 0, 90421},
      // Cell (2,0) has no candidate, so nothing past row 1 is ever checked: the check at the
      // start, row 0's single combination, then every combination of row 1 (4*7*7*3^6).
      {"cell without candidates two rows down",
       "12.456789" "........." "...123456" "7........" "8........" "9........" + std::string(27, '.'), 0,
       1 + 1 + 4 * 7 * 7 * 729},
      {"generated, one solution",
       "52..381.6.8..24.95.47.69.2847...3851.61.75.3...3481..7294.5.6..7359.6.8.61.3.2.79", 1, 0},
  };
  for (const Case& c : cases) {
    const Board board = parseBoard(c.board);
    const CountResult fast = core::countSolutions(board.cells);
    const testsupport::LiteralResult literal = testsupport::countSolutionsLiteral(board.cells);
    ASSERT_TRUE(literal.finished) << c.name;
    expectSameCount(fast, literal.count, c.name);
    EXPECT_EQ(fast.solutions, c.solutions) << c.name;
    if (c.checks != 0) {
      EXPECT_EQ(fast.checks, c.checks) << c.name;
    }
  }
}

// Every board of the file whose literal search needs at most a million checks (a second or two)
// is compared; the table says how many of each set that is.
TEST(Counter, AgreesWithLiteralSearchOnBoardFile) {
  constexpr uint64_t kLiteralBudget = 1000000;
  const std::map<std::string, int> expectedCompared = {
      {"solved", 21}, {"nearly-solved", 20}, {"conflict", 30}, {"two-solutions", 30},
      {"gen50", 40},  {"gen40", 40},         {"gen30", 40},    {"gen20", 5},
      {"outside-simple", 2}, {"outside-easy", 1}, {"hard-known", 0},
  };
  std::map<std::string, int> compared, total;
  for (const FileBoard& fb : fileBoards()) {
    ++total[fb.set];
    const Board board = parseBoard(fb.text);
    const CountResult fast = core::countSolutions(board.cells);
    if (fast.checks > kLiteralBudget) continue;
    const std::string what = "line " + std::to_string(fb.line) + " (" + fb.set + ")";
    const testsupport::LiteralResult literal = testsupport::countSolutionsLiteral(board.cells, {kLiteralBudget, 0});
    ASSERT_TRUE(literal.finished) << what;
    expectSameCount(fast, literal.count, what);
    ++compared[fb.set];
  }
  EXPECT_EQ(total.size(), expectedCompared.size());
  for (const auto& [set, count] : expectedCompared) EXPECT_EQ(compared[set], count) << set;
}

// The solutions of every board, the ones out of the literal search's reach included, and of
// the empty board.
TEST(Counter, FindsTheFirstTwoSolutionsInRowOrder) {
  std::vector<FileBoard> boards = fileBoards();
  boards.push_back({std::string(81, '.'), "empty", 0});
  for (const FileBoard& fb : boards) {
    const Board board = parseBoard(fb.text);
    const CountResult fast = core::countSolutions(board.cells);
    const std::vector<std::string> expected = PlainSolver(board).firstTwo();
    const std::string what = "line " + std::to_string(fb.line) + " (" + fb.set + ")";
    ASSERT_EQ(fast.solutions, static_cast<int>(expected.size())) << what;
    for (int s = 0; s < fast.solutions; ++s) EXPECT_EQ(gridText(fast.found[s].grid), expected[s]) << what;
    if (fast.solutions > 0) {
      EXPECT_LE(fast.found[0].checks, fast.checks) << what;
    }
    if (fast.solutions == 2) {
      EXPECT_LT(fast.found[0].checks, fast.found[1].checks) << what;
      EXPECT_EQ(fast.found[1].checks, fast.checks) << what;  // the search stops right there
    }
    EXPECT_FALSE(fast.checksOverflow) << what;
  }
}

// The board of "cell without candidates two rows down" with rows 0 and 1 left empty: every
// combination of row 0 costs a check, and every one that passes brings all the combinations
// of row 1. Far more checks than 32 bits hold, and far more than the literal search can make.
TEST(Counter, CountsPastThirtyTwoBits) {
  const Board board =
      parseBoard(std::string(18, '.') + "...123456" "7........" "8........" "9........" + std::string(27, '.'));
  // Candidates of rows 0 and 1, from the givens of row 2 and column 0.
  const unsigned candidates[9] = {0x07E, 0x3FE, 0x3FE, 0x3F0, 0x3F0, 0x3F0, 0x38E, 0x38E, 0x38E};
  uint64_t perRow = 1;
  for (unsigned mask : candidates) perRow *= static_cast<uint64_t>(__builtin_popcount(mask));
  int values[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  uint64_t rowsPassing = 0;
  do {
    bool fits = true;
    for (int c = 0; c < 9; ++c) fits = fits && (candidates[c] >> values[c] & 1u) != 0;
    rowsPassing += fits;
  } while (std::next_permutation(values, values + 9));
  const uint64_t expected = 1 + perRow + rowsPassing * perRow;
  ASSERT_GT(expected, uint64_t{1} << 31);

  const CountResult fast = core::countSolutions(board.cells);
  EXPECT_EQ(fast.solutions, 0);
  EXPECT_EQ(fast.checks, expected);
  EXPECT_FALSE(fast.checksOverflow);
}

TEST(Counter, SaturatesInsteadOfWrapping) {
  const uint64_t kMax = UINT64_MAX;
  const Board solved = parseBoard(kSolved);
  const Board twoSolutions =
      parseBoard("475328..1369145287281769453814976325692453178537281..4948617532723594816156832749");
  const CountResult plain = core::countSolutions(twoSolutions.cells);
  ASSERT_EQ(plain.solutions, 2);
  ASSERT_LT(plain.found[0].checks, plain.found[1].checks);
  const uint64_t betweenSolutions = kMax - plain.found[0].checks;  // first fits exactly, second not

  struct Case {
    const char* name;
    const Board& board;
    uint64_t checksBefore;
    bool overflow;
    uint64_t checks, firstFound;
  };
  const Case cases[] = {
      {"ends exactly at the top", solved, kMax - 10, false, kMax, kMax},
      {"one check past the top", solved, kMax - 9, true, kMax, kMax},
      {"between the two solutions", twoSolutions, betweenSolutions, true, kMax, kMax},
      {"before the start", twoSolutions, kMax, true, kMax, kMax},
  };
  for (const Case& c : cases) {
    const CountResult result = core::detail::countSolutionsFrom(c.board.cells, c.checksBefore);
    EXPECT_EQ(result.checksOverflow, c.overflow) << c.name;
    EXPECT_EQ(result.checks, c.checks) << c.name;
    EXPECT_EQ(result.found[0].checks, c.firstFound) << c.name;
  }
  // Past the top, the second solution is still found and its count is held at the top.
  const CountResult late = core::detail::countSolutionsFrom(twoSolutions.cells, betweenSolutions);
  EXPECT_EQ(late.solutions, 2);
  EXPECT_EQ(late.found[1].checks, kMax);
}

}  // namespace
