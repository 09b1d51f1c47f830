// sudoku-core explain, grade, signature and generate --graded, run as scripts run them: the
// exact lines and exit statuses they promise, the messages for boards that are no puzzle, the
// player's pencil marks taken as candidates, the solver's signature pinned over the puzzles of
// the tests, and graded puzzles that grade confirms.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>

#include "core/FastSolver.h"
#include "core/GameFiles.h"
#include "core/Rules.h"
#include "core/Generator.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include "support/ScratchFolder.h"
#include "support/TestData.h"

#ifdef SUDOKU_CORE_BIN

namespace {

struct CoreRun {
  std::string out, err;
  int status;
};

std::string slurp(FILE* file) {
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return text;
}

// Runs `sudoku-core ARGS` (with `input` on standard input, in folder `dir`) through the shell;
// `feed` is a shell command whose output goes to standard input instead of `input`.
CoreRun runCore(const std::string& args, const std::string& input = "", const std::string& dir = "",
                const std::string& feed = "") {
  CoreRun run{"", "", -1};
  FILE* err = std::tmpfile();
  if (!err) return run;
  const std::string source = !feed.empty() ? feed + " | " : input.empty() ? "" : "printf '" + input + "' | ";
  // A run that takes minutes is broken (a graded dig that never reaches its level): it is
  // stopped and fails with status 124 instead of hanging the test.
  const std::string command = (dir.empty() ? "" : "cd '" + dir + "' && ") + source + "timeout 120 " + SUDOKU_CORE_BIN + " " + args +
                              " 2>/dev/fd/" + std::to_string(fileno(err));
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe) {
    run.out = slurp(pipe);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::rewind(err);
  run.err = slurp(err);
  std::fclose(err);
  return run;
}

const std::string kSolved = testboards::kSolution;
// The solution with r1c1, r1c2 and r5c5 emptied.
const std::string kThreeEmpty = ".." + kSolved.substr(2, 38) + "." + kSolved.substr(41);
const std::string kXWing = "900050006060200030008300400000502710100030008083901000001005600050006040400020005";
const std::string kRated90 = "000005030600080400097400100100000600070030040003000002009006810006010007050700000";
// Graded Extreme: the techniques up to Impossible leave it stuck.
const std::string kNested = "....8..4....4..6.......6..1..27..5..4....1..7.3..6..9...65..7..8....2....9..1..3.";

// Printable text as a message quotes it: its first 40 bytes.
std::string quoted(const std::string& text) {
  return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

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

// Every refusal is one line on standard error and exit status 2, with nothing on standard
// output: a board that cannot be read, breaks the rules, has no solution or several.
TEST(SolverCli, ExplainRefusesBoardsThatAreNoPuzzle) {
  ScratchFolder folder("explain-cli");
  ASSERT_TRUE(folder.ok());
  const std::string badFile = folder.write("bad.su", kXWing + "\n");
  const struct {
    std::string board, err;
  } cases[] = {
      {"11" + kSolved.substr(2), "the board breaks the rules: r1c1 and r1c2 both hold 1\n"},
      {"12345678........9" + testboards::empties(64), "the board has no solution\n"},
      {testboards::empties(81), "the board has more than one solution\n"},
      {"123", "cannot read the board \"123\": it is not 81 characters (it has 3), and it is not a readable file\n"},
      {testboards::empties(80),
       "cannot read the board \"...........................................\": it is not 81 characters (it has "
       "80), and it is not a readable file\n"},
      {"x" + testboards::empties(80),
       "cannot read the board \"x..........................................\": character 1 is not 1-9, '.' or "
       "'0', and it is not a readable file\n"},
      {folder.path(""), "cannot read the board " + quoted(folder.path("")) + ": it is not 81 "
                        "characters (it has " + std::to_string(folder.path("").size()) + "), and it is not a readable file\n"},
      {badFile, "cannot read the board in the file " + quoted(badFile) + ": wrong format in line 1: "
                "[\"\"]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    const CoreRun run = runCore("explain '" + c.board + "'");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 2);
  }
}

// The techniques work on the player's marks, but never trust them: marks that leave out what a
// cell needs are refused with the sentence Ctrl+E shows for them.
TEST(SolverCli, ExplainTakesThePlayersMarksAsCandidatesButChecksThem) {
  ScratchFolder folder("solver-cli");
  ASSERT_TRUE(folder.ok());
  const std::string puzzle = ".........4.6..5.2.8.96...14.38.64.9...........4.35.16.98...12.6.6.8..7.1.........";
  core::Game game;
  core::importPuzzle(game, puzzle.c_str());
  core::fillHints(game.board);
  // r1c1 holds 7 in the solution; the player's marks there are 1, 2 and 3.
  game.board.cells[0][0].resetHints();
  for (int d : {1, 2, 3}) game.board.cells[0][0].setHint(d);
  const CoreRun run = runCore("explain " + folder.write("marked.su", core::gameFileText(game.board)));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Mistake: the pencil marks of r1c1 leave out the value this cell needs.\n");
  EXPECT_EQ(run.status, 2);

  // Marks that keep each cell's value, and only it: every step is a single, where the bare
  // puzzle needs an X-Wing.
  core::importPuzzle(game, kXWing.c_str());
  core::Grid values, solution;
  game.board.values(values);
  std::memcpy(solution, core::countFast(values).solution, sizeof solution);
  game.board.forEach([&](core::Cell& cell, int r, int c) {
    if (!cell.given) cell.setHint(solution[r][c]);
  });
  const CoreRun marked = runCore("explain " + folder.write("sure.su", core::gameFileText(game.board)));
  EXPECT_EQ(marked.status, 0);
  EXPECT_EQ(marked.out.find("X-Wing"), std::string::npos) << marked.out;
  EXPECT_EQ(marked.out.substr(marked.out.size() - 7), "solved\n");
  EXPECT_NE(runCore("explain " + kXWing).out.find("X-Wing"), std::string::npos);
}

// Each tier --upto names, with a board of every tier: those up to it are solved by the same
// path as without --upto, the harder ones end "stuck", exit status 1, with no step beyond the
// tier. A tier it does not know is told on one line, exit status 2.
TEST(SolverCli, ExplainUpToEachTierSolvesWhatItsTechniquesFinish) {
  const struct {
    const char* tier;
    std::string board;  // graded at this tier
  } tiers[] = {
      {"Easy", kThreeEmpty},
      {"Medium", ".2.83.1.4.....6..34.1..7..6.7...2....5.7.1.2....4...8.2..3..9.77..2.....3.8.75.1."},
      {"Hard", kXWing},
      {"Impossible", kRated90},
      {"Extreme", kNested},
  };
  std::string whole[std::size(tiers)];
  for (std::size_t b = 0; b < std::size(tiers); ++b) whole[b] = runCore("explain " + tiers[b].board).out;
  for (std::size_t t = 0; t < std::size(tiers); ++t) {
    for (std::size_t b = 0; b < std::size(tiers); ++b) {
      SCOPED_TRACE(std::string("--upto ") + tiers[t].tier + ", a board of " + tiers[b].tier);
      const CoreRun run = runCore(std::string("explain --upto ") + tiers[t].tier + " " + tiers[b].board);
      EXPECT_EQ(run.err, "");
      if (b <= t) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, whole[b]);
        continue;
      }
      EXPECT_EQ(run.status, 1);
      ASSERT_GE(run.out.size(), 6u);
      EXPECT_EQ(run.out.substr(run.out.size() - 6), "stuck\n") << run.out;
      for (std::size_t from = 0, to; (to = run.out.find(": ", from)) != std::string::npos;
           from = run.out.find('\n', to) + 1) {
        const std::string name = run.out.substr(from, to - from);
        const auto* info = std::find_if(std::begin(solver::kTechniqueTable), std::end(solver::kTechniqueTable),
                                        [&name](const solver::TechniqueInfo& i) { return name == i.name; });
        ASSERT_NE(info, std::end(solver::kTechniqueTable)) << name;
        EXPECT_LE(static_cast<int>(info->tier), static_cast<int>(t)) << name;
      }
    }
  }

  for (const char* tier : {"Foo", "Hardest", "extreme", "Beyond"}) {
    SCOPED_TRACE(tier);
    const CoreRun run = runCore(std::string("explain --upto ") + tier + " " + kXWing);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "unknown tier \"" + std::string(tier) +
                           "\": the tiers are Easy, Medium, Hard, Impossible and Extreme\n");
    EXPECT_EQ(run.status, 2);
  }
}

// A puzzle the techniques up to Impossible leave stuck is finished by nested forcing chains.
TEST(SolverCli, ExplainGoesOnWithNestedChainsWhereTheOthersEnd) {
  const CoreRun run = runCore("explain " + kNested);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\nNested Forcing Chain: "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(run.out.size() - 7), "solved\n") << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(SolverCli, GradeByArgumentsAndFromStandardInput) {
  const CoreRun args = runCore("grade " + kXWing + " " + kRated90 + " " + kSolved);
  EXPECT_EQ(args.out,
            "3.2\tHard\tX-Wing\n"
            "9.0\tImpossible\tDynamic Forcing Chain\n"
            "0.0\tEasy\tnone\n");
  EXPECT_EQ(args.status, 0);

  // One board a line; blank lines are skipped; a board that is no puzzle gets its line, with
  // where it stood, and makes the exit status 2 once all are graded.
  const CoreRun input = runCore("grade", kXWing + "\\n\\n" + testboards::empties(81) + "\\nno-such-file\\n" + kXWing + "\\n");
  EXPECT_EQ(input.out,
            "3.2\tHard\tX-Wing\n"
            "-\tinvalid\tline 3: the board has more than one solution\n"
            "-\tinvalid\tline 4: cannot read the board \"no-such-file\": it is not 81 characters (it has 12), and "
            "it is not a readable file\n"
            "3.2\tHard\tX-Wing\n");
  EXPECT_EQ(input.status, 2);
  EXPECT_EQ(runCore("grade " + kXWing + " 12 " + testboards::empties(81)).out,
            "3.2\tHard\tX-Wing\n"
            "-\tinvalid\targument 2: cannot read the board \"12\": it is not 81 characters (it has 2), and it "
            "is not a readable file\n"
            "-\tinvalid\targument 3: the board has more than one solution\n");
}

// Bad input is never echoed back whole or raw: a short excerpt with its control bytes escaped,
// one line out for each line in, and a line of any length read within a fixed bound.
TEST(SolverCli, GradeQuotesBadLinesShortAndEscaped) {
  const CoreRun escapes = runCore("grade", "\\033[31mred\\tx\\377\\n" + kXWing + "\\n");
  EXPECT_EQ(escapes.out,
            "-\tinvalid\tline 1: cannot read the board \"\\x1b[31mred\\x09x\\xff\": it is not 81 characters (it "
            "has 11), and it is not a readable file\n"
            "3.2\tHard\tX-Wing\n");

  // 200 MB on one line, read under a limit of 100 MB of memory.
  std::string limit = "ulimit -v 100000; ";
#if defined(__SANITIZE_ADDRESS__)
  limit = "";  // the sanitizer reserves far more address space than it uses
#endif
  const CoreRun longLine = runCore("grade", "", "",
                                   limit + "{ head -c 200000000 /dev/zero | tr '\\0' 1; printf '\\n%s\\n' " + kXWing + "; }");
  EXPECT_EQ(longLine.out,
            "-\tinvalid\tline 1: cannot read the board \"1111111111111111111111111111111111111111...\": the "
            "line is 200000000 bytes long, too long for a board or a file name\n"
            "3.2\tHard\tX-Wing\n");
  EXPECT_EQ(longLine.status, 2);
}

// A line of up to 4096 bytes, its line end not counted, is read as it is, by grade from
// standard input and by explain from a file; a longer one is refused by its length, the same
// reason from both, whatever the game's reader would have made of its first bytes.
TEST(SolverCli, GradeAndExplainReadLinesOfAtMost4096Bytes) {
  ScratchFolder folder("line-bound");
  ASSERT_TRUE(folder.ok());
  const std::string graded = "3.2\tHard\tX-Wing\n";
  for (std::size_t bytes : {4095, 4096, 4097, 300000}) {
    // The X-Wing puzzle with blanks after it: grade trims them; the game's reader stops at the
    // 84th byte and finds nothing after it, an empty cell line.
    const std::string line = kXWing + std::string(bytes - 81, ' ');
    const bool within = bytes <= 4096;
    const std::string why =
        "the line is " + std::to_string(bytes) + " bytes long, too long for a board or a file name\n";
    for (const std::string& rest : {"\n" + kXWing + "\n", "\r\n" + kXWing + "\r\n", std::string()}) {
      SCOPED_TRACE(std::to_string(bytes) + " bytes and " + (rest.empty() ? "no line end" : rest.substr(0, rest.find('\n'))));
      const std::string file = folder.write("long.su", line + rest);
      const CoreRun grade = runCore("grade", "", "", "cat '" + file + "'");
      const std::string refused = "-\tinvalid\tline 1: cannot read the board " + quoted(line) + ": " + why;
      EXPECT_EQ(grade.out, (within ? graded : refused) + (rest.empty() ? "" : graded));
      EXPECT_EQ(grade.status, within ? 0 : 2);

      const CoreRun explain = runCore("explain " + file);
      EXPECT_EQ(explain.out, "");
      EXPECT_EQ(explain.err, "cannot read the board in the file " + quoted(file) + ": " +
                                 (within ? "wrong format in line 1: [\"\"]\n" : why));
      EXPECT_EQ(explain.status, 2);
    }
  }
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

// The signature sums up the lines explain prints: per technique its steps, the links of its
// chains and its scores, and a hash (64-bit FNV-1a) of the lines themselves, "solved" or
// "stuck" included unless --steps cut the board short. A board that is no puzzle is left out
// with a line on standard error and exit status 2; the others still count.
TEST(SolverCli, SignatureSumsUpWhatExplainPrints) {
  ScratchFolder folder("signature-cli");
  ASSERT_TRUE(folder.ok());
  const std::string file =
      folder.write("two.txt", "# the X-Wing puzzle twice\n3.2\t" + kXWing + "\t-\n" + testboards::empties(81) + "\n" + kXWing + "\n");
  auto fnv = [](const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char ch : text) h = (h ^ ch) * 0x100000001b3ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string(hex);
  };
  const std::string path = runCore("explain " + kXWing).out;
  const std::string first = path.substr(0, path.find('\n') + 1);
  const struct {
    std::string args, out;
  } cases[] = {
      {"signature " + file,
       "file 1\tboards 2\tsolved 2\tsteps 114\tsequence " + fnv(path + path) +
           "\n"
           "Full House\t38\t0\t380\nHidden Single\t64\t0\t780\nNaked Single\t2\t0\t46\n"
           "Locked Candidates (Pointing)\t6\t0\t156\nLocked Candidates (Claiming)\t2\t0\t56\nX-Wing\t2\t0\t64\n"},
      {"signature --steps 1 " + file + " " + file,
       "file 1\tboards 2\tsolved 0\tsteps 2\tsequence " + fnv(first + first) + "\nHidden Single\t2\t0\t24\n" +
           "file 2\tboards 2\tsolved 0\tsteps 2\tsequence " + fnv(first + first) + "\nHidden Single\t2\t0\t24\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CoreRun run = runCore(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), file + " line 3: the board has more than one solution\n");
    EXPECT_EQ(run.status, 2);
  }
  for (const char* args : {"signature", "signature --steps 0 x", "signature --probe", "signature no-such-file"}) {
    SCOPED_TRACE(args);
    const CoreRun run = runCore(args);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
    EXPECT_EQ(run.status, 2);
  }
}

// The solver's signature over the rated puzzles and the first three steps of each of the
// hardest ones, the nested chains also asked alone at every position with at most 30 empty
// cells, against tests/data/solver-signature.txt: another step found, a chain of another
// length or another word in a sentence changes it. The probe keeps in view the nested
// chains' own choice, which no path of these puzzles needs that late (a contradiction of "x is
// not d" is stated there, never on the paths). After a deliberate change of the solver the
// file is written again with the command in its first lines.
TEST(SolverCli, SignatureOfTheRatedAndTheHardestPuzzles) {
  const CoreRun run = runCore("signature --probe 30 " + testdata::path("rated-puzzles.tsv") + " --steps 3 " +
                              testdata::path("extreme-puzzles.txt"));
  std::string expected;
  std::istringstream lines(testdata::read("solver-signature.txt"));
  for (std::string line; std::getline(lines, line);)
    if (line.empty() || line[0] != '#') expected += line + "\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

#else

TEST(SolverCli, NeedsTheTool) { GTEST_SKIP() << "sudoku-core is not built (SUDOKU_TOOLS is off)"; }

#endif
