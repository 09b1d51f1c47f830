// sudoku-core explain, grade and generate --graded, run as scripts run them: the exact lines
// and exit statuses they promise, the messages for boards that are no puzzle, the player's
// pencil marks taken as candidates, and graded puzzles that grade confirms.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "core/GameFiles.h"
#include "core/Generator.h"
#include "support/Boards.h"
#include "support/ScratchFolder.h"

#ifdef SUDOKU_CORE_BIN

namespace {

struct CoreRun {
  std::string out;
  int status;
};

// Runs `sudoku-core ARGS` (with `input` on standard input, in folder `dir`) through the shell.
CoreRun runCore(const std::string& args, const std::string& input = "", const std::string& dir = "") {
  const std::string command = (dir.empty() ? "" : "cd '" + dir + "' && ") +
                              (input.empty() ? "" : "printf '" + input + "' | ") + SUDOKU_CORE_BIN + " " + args +
                              " 2>/dev/null";
  CoreRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const std::string kSolved = testboards::kSolution;
// The solution with r1c1, r1c2 and r5c5 emptied.
const std::string kThreeEmpty = ".." + kSolved.substr(2, 38) + "." + kSolved.substr(41);
const std::string kXWing = "900050006060200030008300400000502710100030008083901000001005600050006040400020005";
const std::string kRated90 = "000005030600080400097400100100000600070030040003000002009006810006010007050700000";

}  // namespace

TEST(SolverCli, ExplainPrintsOneLineAStepThenSolved) {
  const CoreRun run = runCore("explain " + kThreeEmpty);
  EXPECT_EQ(run.out,
            "Full House: r5c5=2 | Full House: r5c5 is the last empty cell of row 5, so it holds 2.\n"
            "Full House: r1c1=9 | Full House: r1c1 is the last empty cell of column 1, so it holds 9.\n"
            "Full House: r1c2=7 | Full House: r1c2 is the last empty cell of row 1, so it holds 7.\n"
            "solved\n");
  EXPECT_EQ(run.status, 0);

  // A harder path: removals are written rRcC-D, and the last line still says solved.
  const CoreRun xwing = runCore("explain " + kXWing);
  EXPECT_EQ(xwing.status, 0);
  EXPECT_NE(xwing.out.find("\nX-Wing: r"), std::string::npos) << xwing.out;
  EXPECT_EQ(xwing.out.substr(xwing.out.size() - 7), "solved\n");
}

TEST(SolverCli, ExplainRefusesBoardsThatAreNoPuzzle) {
  const struct {
    std::string board, out;
  } cases[] = {
      {"11" + kSolved.substr(2), "the board breaks the rules: r1c1 and r1c2 both hold 1\n"},
      {"12345678........9" + testboards::empties(64), "the board has no solution\n"},
      {testboards::empties(81), "the board has more than one solution\n"},
  };
  for (const auto& c : cases) {
    const CoreRun run = runCore("explain " + c.board);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, 2);
  }
}

TEST(SolverCli, ExplainTakesThePlayersMarksAsCandidates) {
  ScratchFolder folder("solver-cli");
  ASSERT_TRUE(folder.ok());
  core::Game game;
  core::importPuzzle(game, kXWing.c_str());
  // r1c2 holds 3 in the solution; the player crossed it out.
  for (int d = 1; d <= 9; ++d)
    if (d != 3) game.board.cells[0][1].setHint(d);
  const std::string file = folder.write("marked.sudoku", core::gameFileText(game.board));
  const CoreRun run = runCore("explain " + file);
  EXPECT_EQ(run.out.substr(run.out.size() - 6), "stuck\n") << run.out;
  EXPECT_EQ(run.status, 1);

  // Without marks the same board is solved.
  EXPECT_EQ(runCore("explain " + folder.write("plain.sudoku", kXWing)).status, 0);
}

TEST(SolverCli, GradeByArgumentsAndFromStandardInput) {
  const CoreRun args = runCore("grade " + kXWing + " " + kRated90 + " " + kSolved);
  EXPECT_EQ(args.out,
            "3.2\tHard\tX-Wing\n"
            "9.0\tImpossible\tDynamic Forcing Chain\n"
            "0.0\tEasy\tnone\n");
  EXPECT_EQ(args.status, 0);

  // One board a line; blank lines are skipped; a board that is no puzzle gets its line and
  // makes the exit status 2 once all are graded.
  const CoreRun input = runCore("grade", kXWing + "\\n\\n" + testboards::empties(81) + "\\nno-such-file\\n" + kXWing + "\\n");
  EXPECT_EQ(input.out,
            "3.2\tHard\tX-Wing\n"
            "-\tinvalid\tthe board has more than one solution\n"
            "-\tinvalid\tcannot read the board no-such-file\n"
            "3.2\tHard\tX-Wing\n");
  EXPECT_EQ(input.status, 2);
}

// The graded puzzle in the two lines generate prints, its level confirmed by grade; level 4
// takes its count from sudoku.ini. Without --graded the plain generator's puzzle is printed.
TEST(SolverCli, GenerateGradedPrintsAPuzzleOfItsLevel) {
  ScratchFolder folder("generate-cli");
  ASSERT_TRUE(folder.ok());
  folder.write("sudoku.ini", "[user]\nDifficulty=33\n");
  const struct {
    int level;
    const char* grade;  // empty: any
    int givens;         // 0: any
  } cases[] = {{0, "Easy", 0}, {1, "Medium", 0}, {2, "Hard", 0}, {3, "Impossible", 0}, {4, "", 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const CoreRun run = runCore("generate --level " + std::to_string(c.level) + " --seed 42 --graded", "", folder.path(""));
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.size(), 164u) << run.out;
    EXPECT_EQ(run.out[81], '\n');
    EXPECT_EQ(run.out[163], '\n');
    const std::string puzzle = run.out.substr(0, 81), solution = run.out.substr(82, 81);
    int givens = 0;
    for (int i = 0; i < 81; ++i) {
      EXPECT_TRUE(puzzle[i] == '.' || puzzle[i] == solution[i]) << i;
      EXPECT_EQ(puzzle[i] == '.', puzzle[80 - i] == '.') << i;
      givens += puzzle[i] != '.';
    }
    if (c.givens) {
      EXPECT_EQ(givens, c.givens);
    }
    const CoreRun grade = runCore("grade " + puzzle);
    EXPECT_EQ(grade.status, 0);
    const std::size_t tab = grade.out.find('\t');
    ASSERT_NE(tab, std::string::npos) << grade.out;
    if (*c.grade) {
      EXPECT_EQ(grade.out.substr(tab + 1, grade.out.find('\t', tab + 1) - tab - 1), c.grade);
    }
  }

  int solution[9][9];
  bool given[9][9];
  core::generatePuzzle(1700000000L, 30, solution, given);
  std::string plain, full;
  for (int i = 0; i < 81; ++i) {
    const char digit = static_cast<char>('0' + solution[i / 9][i % 9]);
    plain += given[i / 9][i % 9] ? digit : '.';
    full += digit;
  }
  EXPECT_EQ(runCore("generate --level 2 --seed 1700000000").out, plain + "\n" + full + "\n");
  EXPECT_EQ(runCore("generate --level 2 --seed 1 --graded extra").status, 2);
}

#else

TEST(SolverCli, NeedsTheTool) { GTEST_SKIP() << "sudoku-core is not built (SUDOKU_TOOLS is off)"; }

#endif
