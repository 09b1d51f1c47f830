// The solution counter as the player uses it from the menu, and promoting and degrading
// cells: messages, the solution lines on standard output, the remembered solution, titles.
#include "window/GameFixture.h"
#include "support/LiteralCounter.h"

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <thread>

using testgame::GameTest;

namespace {
const std::string kSolution =
    "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
const std::string kTwoSolutions =
    "976814532182653947435972681364798215719325468528146793.532.9174291437856.475.1329";

core::CountResult literal(const std::string& board) {
  int grid[9][9];
  for (int i = 0; i < 81; ++i) grid[i / 9][i % 9] = board[i] == '.' ? 0 : board[i] - '0';
  return testsupport::countSolutionsLiteral(grid).count;
}

std::string solutionLine(int n, const core::CountResult& r) {
  std::string line = "Solution [" + std::to_string(n) + "] checks:" +
                     std::to_string(r.found[n - 1].checks) + " => ";
  for (int i = 0; i < 81; ++i) line += static_cast<char>('0' + r.found[n - 1].grid[i / 9][i % 9]);
  return line + "\n";
}
// The message with its time as a quick count gives it: the time is whole seconds of the
// clock, so a count of a few milliseconds that crosses a second's turn takes "0:00:01".
std::string quickTime(std::string message) {
  const std::string slow = "Time spend solving= 0:00:01";
  const std::size_t at = message.find(slow);
  if (at != std::string::npos) message.replace(at, slow.size(), "Time spend solving= 0:00:00");
  return message;
}
}  // namespace

class Counting : public GameTest {};

TEST_F(Counting, MessagesAndSolutionLinesAsTheSearchFindsThem) {
  std::string conflict = kTwoSolutions;
  conflict[54] = '9';  // a second 9 in row 6
  const struct {
    std::string board;
    const char* message;
  } cases[] = {
      {kSolution,
       "This is a REAL Sudoku, there is a SINGLE solution!\n Time spend solving= 0:00:00\n done 10 checks"},
      {conflict, "NO Solution Exists! ;(\nTime spend solving= 0:00:00\n done 1 checks"},
      {kTwoSolutions, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    answers.messages.clear();
    loadBoard(std::string(81, '.'), kSolution, c.board);
    for (int i = 0; i < 81; ++i) shade(i / 9, i % 9, Shade::UserBase);
    testing::internal::CaptureStdout();
    game->numberOfSolutions();
    settle();
    const std::string out = testing::internal::GetCapturedStdout();
    const core::CountResult expect = literal(c.board);
    std::string lines;
    for (int n = 1; n <= expect.solutions; ++n) lines += solutionLine(n, expect);
    EXPECT_EQ(out, lines);
    ASSERT_EQ(answers.messages.size(), 1u);
    if (c.message) {
      EXPECT_EQ(quickTime(answers.messages[0]), c.message);
    } else {
      EXPECT_EQ(quickTime(answers.messages[0]), "NOT a real sudoku, there are at least 2 solutions ;(\n"
                                     "Time spend solving= 0:00:00\n done " +
                                         std::to_string(expect.checks) + " checks");
    }
    EXPECT_EQ(game->checks(), expect.checks);
  }
}

TEST_F(Counting, AnImportedPuzzleGetsTheFirstSolutionRemembered) {
  Sudoku::prefs_.set("hassolution", 0);
  Sudoku::prefs_.set("imported", 1);
  rebuild();
  loadBoard(kTwoSolutions);
  EXPECT_EQ(game->hassolution(), 0);
  testing::internal::CaptureStdout();
  game->numberOfSolutions();
  settle();
  testing::internal::GetCapturedStdout();
  const core::CountResult expect = literal(kTwoSolutions);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(game->solutionAt(i / 9, i % 9), expect.found[0].grid[i / 9][i % 9]);
  EXPECT_EQ(game->hassolution(), 1);
  EXPECT_EQ(stored("hassolution"), 1);
  // A remembered solution is never replaced, even by a count that finds another.
  cell(6, 0)->valueSet(expect.found[1].grid[6][0]);
  testing::internal::CaptureStdout();
  game->numberOfSolutions();
  settle();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(game->solutionAt(6, 0), expect.found[0].grid[6][0]);
  // And "Show solution" now has one to show.
  answers.messages.clear();
  game->showSolution_game();
  settle();
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(Counting, ElapsedTimeAndProposedValues) {
  EXPECT_EQ(Sudoku::elapsedText(3725), "1:02:05");
  EXPECT_EQ(Sudoku::elapsedText(59), "0:00:59");
  // Row 4 holds 1, column 4 holds 2, box 4 holds 4 (and the cell itself counts).
  std::string board(81, '.');
  board[4 * 9 + 0] = '1';
  board[0 * 9 + 4] = '2';
  board[3 * 9 + 3] = '4';
  board[8] = '3';  // elsewhere: not counted
  loadBoard(board);
  EXPECT_EQ(game->next_value(4, 4), 3);
  cell(4, 4)->valueSet(3);
  EXPECT_EQ(game->next_value(4, 4), 5);
  loadBoard(std::string(81, '.'), "", kSolution);
  EXPECT_EQ(game->next_value(4, 4), 1);  // everything used
}

class Editing : public GameTest {};

TEST_F(Editing, PromoteAndDegradeTheFocusCell) {
  game->new_game(8);
  settle();
  int row = -1, col = -1;
  for (int i = 0; i < 81 && row < 0; ++i)
    if (!cell(i / 9, i % 9)->readonlyGet()) row = i / 9, col = i % 9;

  game->toPuzzleCell();  // no cell has had the focus yet: nothing happens
  game->toUserCell();
  settle();
  EXPECT_EQ(givens(), 50);

  game->setFocusCell(row, col);
  game->toPuzzleCell();  // an empty cell is not promoted
  EXPECT_EQ(givens(), 50);
  cell(row, col)->valueSet(5);
  game->toPuzzleCell();
  settle();
  EXPECT_TRUE(cell(row, col)->readonlyGet());
  EXPECT_EQ(cell(row, col)->color(), FL_GRAY);
  EXPECT_EQ(cell(row, col)->valueGet(), 5);
  EXPECT_EQ(game->puzzlecells(), 51);
  EXPECT_EQ(stored("difficulty"), 4);
  EXPECT_TRUE(marked(Command::LevelUser));
  EXPECT_STREQ(game->label(), "Sudoku - User defined difficulty(51)");

  Sudoku::prefs_.set("autohints", 1);
  Sudoku::prefs_.set("autocheckunique", 1);
  rebuild();
  loadBoard("9" + std::string(80, '.'), kSolution, "." + kSolution.substr(1));
  game->setFocusCell(0, 0);
  testing::internal::CaptureStdout();
  game->toUserCell();
  settle();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(cell(0, 0)->readonlyGet());
  EXPECT_EQ(cell(0, 0)->valueGet(), 0);
  EXPECT_EQ(cell(0, 0)->color(), FL_LIGHT3);
  EXPECT_EQ(cell(0, 0)->hintsGet(9), 9);  // fresh hints
  EXPECT_EQ(game->puzzlecells(), 0);
  // The solution count ran by itself.
  EXPECT_EQ(out.rfind("Solution [1] checks:", 0), 0u);
  ASSERT_FALSE(answers.messages.empty());
  EXPECT_EQ(answers.messages.back().rfind("This is a REAL Sudoku", 0), 0u);
  // An imported game stays imported, with the count one higher.
  Sudoku::prefs_.set("imported", 1);
  Sudoku::prefs_.set("autocheckunique", 0);
  Sudoku::prefs_.set("difficulty", 1);
  rebuild();
  loadBoard("9" + std::string(80, '.'), kSolution, "." + kSolution.substr(1));
  game->setFocusCell(0, 1);
  game->toPuzzleCell();
  settle();
  EXPECT_STREQ(game->label(), "Sudoku - !!Imported(2)!!");
  EXPECT_EQ(game->difficulty(), 1);
}

namespace {
// No solution, and a search that would run for days: (8, 8) has no candidate, so the rows
// above are tried in every way they can be filled.
const std::string kEndless = "........9" + std::string(63, '.') + "12345678.";
}  // namespace

TEST(CountControl, ACountStopsWhenCancelledOrOutOfSteps) {
  int board[9][9];
  for (int i = 0; i < 81; ++i) board[i / 9][i % 9] = kEndless[i] == '.' ? 0 : kEndless[i] - '0';
  core::CountControl budget;
  budget.maxNodes = 200000;
  const core::CountResult out = core::countSolutions(board, budget);
  EXPECT_TRUE(out.stopped);
  EXPECT_LT(out.nodes, 200000u + 5000u);

  std::atomic<bool> cancel{false};
  std::atomic<uint64_t> checks{0};
  core::CountControl control;
  control.cancel = &cancel;
  control.checksSoFar = &checks;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancel.store(true);
  });
  const auto start = std::chrono::steady_clock::now();
  const core::CountResult cancelled = core::countSolutions(board, control);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  stopper.join();
  EXPECT_TRUE(cancelled.stopped);
  EXPECT_LT(seconds, 1.0);
  EXPECT_GT(checks.load(), 0u);

  // A count that ends by itself is not stopped, whatever its control.
  int solved[9][9];
  for (int i = 0; i < 81; ++i) solved[i / 9][i % 9] = kSolution[i] - '0';
  const core::CountResult one = core::countSolutions(solved, budget);
  EXPECT_FALSE(one.stopped);
  EXPECT_EQ(one.solutions, 1);
}

class CountingLong : public GameTest {};

TEST_F(CountingLong, TheProgressShowsAndCancelLeavesEverythingAsItWas) {
  struct Canceller : testgame::Answers {
    int reports = 0;
    double firstSeconds = 0;
    bool countProgress(double seconds, unsigned long long) override {
      if (reports++ == 0) firstSeconds = seconds;
      return reports >= 3;  // the player reads it a little, then cancels
    }
    int done = 0;
    void countProgressDone() override { ++done; }
  } player;
  ui::setHandler(&player);
  Sudoku::prefs_.set("hassolution", 0);
  Sudoku::prefs_.set("imported", 1);
  rebuild();
  loadBoard(kEndless);
  const core::Board before = game->model().board;
  testing::internal::CaptureStdout();
  game->numberOfSolutions();
  settle();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ui::setHandler(&answers);
  EXPECT_EQ(player.reports, 3);
  EXPECT_GE(player.firstSeconds, 1.0);
  EXPECT_EQ(player.done, 1);
  EXPECT_TRUE(player.messages.empty());
  EXPECT_EQ(game->model().board, before);
  EXPECT_EQ(game->hassolution(), 0);
  EXPECT_EQ(stored("hassolution"), 0);
  EXPECT_FALSE(game->busy());
  // Counts that end quickly show no progress at all.
  loadBoard(kSolution);
  game->numberOfSolutions();
  settle();
  EXPECT_EQ(answers.messages.size(), 1u);
}
