// The game's plain rules without a window: what a command of the game computes, for bug
// reports, scripts and benchmarks. See usage() for the commands.
//
// A BOARD argument is either 81 characters row by row ('1'-'9' a given, '.' or '0' an empty
// cell) or the name of a game or puzzle file, read as "Load Game" reads it (givens, the
// player's values and hints). Boards are printed as game files: the puzzle line, then one
// "r,c:v" line per cell with its hints.
#include "CorePaper.h"
#include "CoreSignature.h"
#include "solver/CellSet.h"
#include "solver/Describe.h"
#include "core/Counter.h"
#include "solver/Explain.h"
#include "core/FastSolver.h"
#include "core/GameFiles.h"
#include "core/Generator.h"
#include "core/IniText.h"
#include "solver/GradedGenerator.h"
#include "core/Printout.h"
#include "core/Rules.h"
#include "core/Template.h"
#include "platform/ReadFile.h"
#include "solver/Solver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: sudoku-core COMMAND ...\n"
               "  generate --level N --seed S [--graded]\n"
               "                                a new puzzle of level 0..4 (4 reads sudoku.ini):\n"
               "                                the puzzle line, then the solution line. With\n"
               "                                --graded: one solution, givens symmetric under a\n"
               "                                half turn, and levels 0..3 graded Easy, Medium,\n"
               "                                Hard, Impossible as grade prints them\n"
               "  hints BOARD                   the board with the hints of every empty cell\n"
               "  unique BOARD                  the unique hints (of the board's hints, or of\n"
               "                                fresh ones when it has none): \"r,c=v\" lines\n"
               "  check BOARD                   \"conflict r,c\" per cell in conflict (a user cell,\n"
               "                                or a given that clashes with a given), then\n"
               "                                \"solved\" or \"not solved\" (exit status 0 or 1)\n"
               "  count BOARD                   the solution counter: each solution found with\n"
               "                                the checks made up to it, then the totals\n"
               "  import TEXT                   a typed puzzle string as \"Input Puzzle\" takes it\n"
               "  load FILE                     the board of a game file, or the exact failure\n"
               "  print --kind 1|2|3 --size dot|normal|big BOARD\n"
               "                                the printable drawing (patterns from sudoku.ini)\n"
               "  page --kind 1|2|3 [--paper a4|letter] [--level 0..4] BOARD OUT\n"
               "                                the drawing's kind as a PDF page written to OUT,\n"
               "                                titled with the level (without --level, with the\n"
               "                                count of givens); the paper is sudoku.ini's\n"
               "                                [saveOffline] Paper, else the locale's, else A4\n"
               "  booklet --level 0..3 --seed S --count 1..60 [--per-page 4|6] [--paper a4|letter] OUT\n"
               "                                COUNT graded puzzles of the level as a PDF, 4 or 6\n"
               "                                (the default) to a page, numbered, their solutions\n"
               "                                small on the last page; the same seed makes the\n"
               "                                same puzzles. Prints each puzzle's line and its\n"
               "                                solution line, as generate does. Exit status 1\n"
               "                                when OUT cannot be written (the old file stays)\n"
               "  explain [--upto TIER] BOARD   the solving path by human techniques, a line a\n"
               "                                step: \"<technique>: <conclusions> | <sentence>\",\n"
               "                                conclusions \"rRcC=D\" (place) or \"rRcC-D\" (remove);\n"
               "                                the candidates are the board's hints where a cell\n"
               "                                has some. Last line \"solved\" (exit status 0) or\n"
               "                                \"stuck\" (1). A board that cannot be read, breaks\n"
               "                                the rules, has no solution or more than one, or\n"
               "                                whose marks leave out a value its cells need: one\n"
               "                                line on standard error saying which, exit status 2;\n"
               "                                --upto: only the techniques of TIER (Easy, Medium,\n"
               "                                Hard, Impossible, Extreme) and those below it; an\n"
               "                                unknown TIER is told likewise\n"
               "  grade [BOARD...]              per board \"<score>\\t<grade>\\t<hardest technique>\"\n"
               "                                (\"12.0\\tBeyond Impossible\\tstuck\" when the\n"
               "                                techniques cannot finish it); the board's values\n"
               "                                with fresh candidates. Without BOARD, one board a\n"
               "                                line from standard input. A board that cannot be\n"
               "                                read, breaks the rules, has no solution or more\n"
               "                                than one: \"-\\tinvalid\\t<line N or argument N>:\n"
               "                                <why>\", quoting at most a short, escaped excerpt;\n"
               "                                the exit status is 2 once all are graded (else 0)\n"
               "  signature [--steps N] [--probe E] FILE...\n"
               "                                per file of puzzles (one a line, or the first\n"
               "                                board of a line's tab-separated fields; '#'\n"
               "                                lines skipped), each explained as explain does:\n"
               "                                \"file <n>\\tboards <b>\\tsolved <s>\\tsteps <t>\\t\n"
               "                                sequence <hash>\" (FNV-1a, 64 bits, of the lines\n"
               "                                explain would print), then per technique used\n"
               "                                \"<technique>\\t<steps>\\t<links of its chains>\\t\n"
               "                                <summed scores>\". --steps: at most N steps a\n"
               "                                board. --probe: at each position with at most E\n"
               "                                empty cells the nested forcing chains are asked\n"
               "                                alone too, summed up on a last line \"probe\n"
               "                                Nested Forcing Chain\\t...\" and hashed as \"probe\n"
               "                                <line>\". An option holds for the files after\n"
               "                                it. Exit status 2 after a file or line it could\n"
               "                                not take (said on standard error)\n"
               "BOARD: 81 characters ('1'-'9', '.' or '0') or a game or puzzle file.\n");
  return 2;
}

// The first `cap` bytes of a regular file; false for anything else (a pipe, a device, a
// folder), which would stall or flood the tool.
bool readFile(const std::string& path, std::size_t cap, std::string& bytes) {
  return platform::readRegularFile(path, cap, bytes) == platform::ReadResult::Read;
}

// The settings file of the folder the tool runs in, as the game reads it.
std::string iniText() {
  std::string text;
  readFile("sudoku.ini", core::kIniReadCap, text);
  return text;
}

bool isBoardText(const std::string& text) {
  if (text.size() != 81) return false;
  for (char ch : text)
    if (!((ch >= '1' && ch <= '9') || ch == '.' || ch == '0')) return false;
  return true;
}

// A piece of outside text as a message quotes it: in quotes, at most kExcerptBytes bytes of
// it, every byte that is no printable ASCII (a tab, an escape, a byte of UTF-8) written as
// \xNN, and "..." where it was cut. Whatever a file or a pipe holds, the terminal that shows
// the message only ever gets plain characters, and a line of megabytes a short one.
constexpr std::size_t kExcerptBytes = 40;

std::string excerpt(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kExcerptBytes; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch < 0x20 || ch >= 0x7f || ch == '"' || ch == '\\') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      out += hex;
    } else {
      out += static_cast<char>(ch);
    }
  }
  if (text.size() > kExcerptBytes) out += "...";
  return out + "\"";
}

// A message of the game's without its line end.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A line of standard input is a board or a file name: no more of it is kept than the longest
// file name, whatever its length. A game file's line is read within the same bound when its
// load fails, to tell a line of megabytes by its length.
constexpr std::size_t kLineBytes = 4096;

// Reads the next line of `in` (its line end, "\n" or "\r\n", dropped): its first kLineBytes
// bytes into `line`, its whole length into `length`. False at the end of the input.
bool readLine(std::FILE* in, std::string& line, std::size_t& length) {
  line.clear();
  length = 0;
  int ch;
  bool any = false, carriageReturn = false;
  while ((ch = std::getc(in)) != EOF) {
    any = true;
    if (ch == '\n') {
      // A line as long as the bound is as long as the bound whichever line end it has.
      if (carriageReturn) {
        if (line.size() == length) line.pop_back();
        --length;
      }
      return true;
    }
    carriageReturn = ch == '\r';
    if (line.size() < kLineBytes) line += static_cast<char>(ch);
    ++length;
  }
  return any;
}

// Why a line of `length` bytes is not read as a board or a file name; empty within the bound.
std::string lineTooLong(std::size_t length) {
  if (length <= kLineBytes) return "";
  return "the line is " + std::to_string(length) + " bytes long, too long for a board or a file name";
}

// Why the first `lines` lines of the file at `path` cannot be read, when one of them is too
// long; else empty.
std::string longLineIn(const std::string& path, int lines) {
  std::FILE* file = platform::openRegularFile(path);
  if (!file) return "";
  std::string line, why;
  std::size_t length;
  for (int n = 0; n < lines && why.empty() && readLine(file, line, length); ++n) why = lineTooLong(length);
  std::fclose(file);
  return why;
}

// The board that `arg` names (81 characters, or a game or puzzle file), or why there is none.
// Empty when `board` was read.
std::string readBoardOrWhy(const std::string& arg, core::Board& board) {
  const bool plain = arg.find('\0') == std::string::npos;
  if (plain && isBoardText(arg)) {
    core::Game game;
    core::importPuzzle(game, arg.c_str());
    board = game.board;
    return "";
  }
  std::string bytes;
  if (plain && readFile(arg, core::kGameFileReadCap, bytes)) {
    const core::GameFileLoad load = core::parseGameFile(bytes);
    if (load.ok()) {
      board = load.board;
      return "";
    }
    // The game's reader stops at a line's 84th byte and reads nothing after it, so a failure
    // after a line of megabytes would quote an empty line: such a line is the reason. The
    // lines read up to the failure are the puzzle line and `load.line` cell lines.
    std::string why = longLineIn(arg, load.failure == core::LoadFailure::WrongFormat ? load.line + 1 : 1);
    if (why.empty()) {
      char text[160];
      if (load.failure == core::LoadFailure::InvalidCharacter)
        std::snprintf(text, sizeof text, core::kInvalidCharacter, load.position, load.row, load.col);
      else
        std::snprintf(text, sizeof text, core::kWrongFormat, load.line, excerpt(load.text).c_str());
      why = trimmed(text);
    }
    return "cannot read the board in the file " + excerpt(arg) + ": " + why;
  }
  std::string what;
  if (arg.size() != 81) {
    what = "it is not 81 characters (it has " + std::to_string(arg.size()) + ")";
  } else {
    std::size_t bad = 0;
    while (bad < arg.size() && ((arg[bad] >= '1' && arg[bad] <= '9') || arg[bad] == '.' || arg[bad] == '0')) ++bad;
    what = "character " + std::to_string(bad + 1) + " is not 1-9, '.' or '0'";
  }
  return "cannot read the board " + excerpt(arg) + ": " + what + ", and it is not a readable file";
}

// Prints the failure as the game reports it; false when there is no board.
bool readBoard(const char* arg, core::Board& board) {
  if (readBoardOrWhy(arg, board).empty()) return true;
  std::string bytes;
  if (!readFile(arg, core::kGameFileReadCap, bytes)) {
    std::printf(core::kUnableToOpen, arg);
    return false;
  }
  const core::GameFileLoad load = core::parseGameFile(bytes);
  switch (load.failure) {
    case core::LoadFailure::NoFailure:
      break;
    case core::LoadFailure::InvalidCharacter:
      std::printf(core::kInvalidCharacter, load.position, load.row, load.col);
      break;
    case core::LoadFailure::WrongFormat:
      std::printf(core::kWrongFormat, load.line, load.text.c_str());
      break;
  }
  std::printf("%s\n", core::kQuitReading);
  return false;
}

int generate(int level, long seed, bool graded) {
  if (level < 0 || level > 4) return usage();
  const int userCount = level == 4 ? core::userDefinedGivens(iniText()) : 28;
  int solution[9][9];
  bool given[9][9];
  if (graded) {
    const solver::GradedPuzzle p = solver::generateGraded(seed, level, userCount);
    std::memcpy(solution, p.solution, sizeof solution);
    std::memcpy(given, p.given, sizeof given);
  } else {
    core::generatePuzzle(seed, core::givensForLevel(level, userCount), solution, given);
  }
  std::string puzzle, full;
  for (int i = 0; i < 81; ++i) {
    const char digit = static_cast<char>('0' + solution[i / 9][i % 9]);
    puzzle += given[i / 9][i % 9] ? digit : '.';
    full += digit;
  }
  std::printf("%s\n%s\n", puzzle.c_str(), full.c_str());
  return 0;
}

int unique(core::Board board) {
  bool anyHint = false;
  board.forEach([&anyHint](core::Cell& cell, int, int) { anyHint = anyHint || cell.hints != 0; });
  if (!anyHint) core::fillHints(board);
  int marks[9][9];
  signed char single[81];
  core::findUniqueHints(board, marks, single);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (marks[r][c]) std::printf("%d,%d=%d\n", r, c, marks[r][c]);
  return 0;
}

int check(const core::Board& board) {
  const core::CheckResult result = core::checkBoard(board);
  for (std::uint8_t cell : result.conflicts) std::printf("conflict %d,%d\n", cell / 9, cell % 9);
  std::printf("%s\n", result.solved ? "solved" : "not solved");
  return result.solved ? 0 : 1;
}

int count(const core::Board& board) {
  int values[9][9];
  board.values(values);
  const core::CountResult result = core::countSolutions(values);
  for (int s = 0; s < result.solutions; ++s) {
    std::string digits;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) digits += static_cast<char>('0' + result.found[s].grid[r][c]);
    std::printf("Solution [%d] checks:%llu => %s\n", s + 1,
                static_cast<unsigned long long>(result.found[s].checks), digits.c_str());
  }
  std::printf("solutions: %d%s\nchecks: %llu%s\n", result.solutions,
              result.solutions == 2 ? " (stopped at the second)" : "",
              static_cast<unsigned long long>(result.checks),
              result.checksOverflow ? " (more than that: the count passed 2^64-1)" : "");
  return 0;
}

int import(const char* text) {
  core::Game game;
  const core::ImportLength length = core::importPuzzle(game, text);
  std::fputs(core::gameFileText(game.board).c_str(), stdout);
  // The game's messages for a string of another length, as the output has always read.
  if (length == core::ImportLength::TooShort) std::fputs("import string is TOO SHORT, padding empty cells!\n", stdout);
  if (length == core::ImportLength::TooLong)
    std::fputs("import string is TOO LONG, ignoring additional characters!!!\n", stdout);
  return 0;
}

int print(int kind, const char* size, const core::Board& board) {
  core::PrintSettings settings;
  core::readOfflineIni(settings, iniText());
  // The size named here wins over the ini file's.
  if (std::strcmp(size, "dot") == 0)
    settings.size = core::kPrintDot;
  else if (std::strcmp(size, "normal") == 0)
    settings.size = core::kPrintNormal;
  else if (std::strcmp(size, "big") == 0)
    settings.size = core::kPrintBig;
  else
    return usage();
  if (kind < 1 || kind > 3) return usage();
  std::fputs(core::printout(board, kind, settings).c_str(), stdout);
  return 0;
}

// Why the board is no puzzle to solve (a clash, no solution, several), or empty. `solution`
// receives the one solution otherwise.
std::string puzzleProblem(const core::Board& board, core::Grid& solution) {
  core::Grid values;
  board.values(values);
  for (int a = 0; a < core::kCells; ++a) {
    const int v = values[core::rowOf(a)][core::colOf(a)];
    if (v == 0) continue;
    for (int b : solver::kTables.peers[a])
      if (b > a && values[core::rowOf(b)][core::colOf(b)] == v)
        return "the board breaks the rules: " + solver::cellName(a) + " and " + solver::cellName(b) + " both hold " +
               std::to_string(v);
  }
  const core::FastCount count = core::countFast(values);
  if (count.solutions == 0) return "the board has no solution";
  if (count.solutions > 1) return "the board has more than one solution";
  std::memcpy(solution, count.solution, sizeof solution);
  return "";
}

// The techniques above `tier`, as the solver's bits of techniques not to use.
std::uint64_t techniquesAbove(solver::Tier tier) {
  std::uint64_t bits = 0;
  for (int t = 0; t < solver::kTechniqueCount; ++t)
    if (solver::kTechniqueTable[t].tier > tier) bits |= std::uint64_t{1} << t;
  return bits;
}

int explain(const char* arg, solver::Tier upto) {
  core::Game game;
  std::string problem = readBoardOrWhy(arg, game.board);
  core::Grid solution;
  if (problem.empty()) problem = puzzleProblem(game.board, solution);
  // Marks that leave out what a cell needs would lead the techniques astray: refused as
  // Ctrl+E refuses them.
  if (problem.empty())
    if (const std::optional<solver::Explanation> mistake = solver::boardMistake(game)) problem = mistake->sentence;
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 2;
  }
  solver::SolverOptions options;
  options.unique = true;
  options.disabled = techniquesAbove(upto);
  solver::Position position = solver::positionFromBoard(game.board);
  while (std::optional<solver::Step> step = solver::nextStep(position, options)) {
    // The sentence is the player's text, read here as it reads without a chosen language: the
    // tool never chooses one, so scripts see the same bytes everywhere.
    std::printf(FIXED_TEXT("%s: %s | %s\n"), solver::techniqueInfo(step->technique).name,
                solver::conclusionText(*step).c_str(), solver::describe(*step).c_str());
    solver::applyStep(position, *step);
  }
  const bool solved = position.full();
  std::printf("%s\n", solved ? FIXED_TEXT("solved") : FIXED_TEXT("stuck"));
  return solved ? 0 : 1;
}

// One board's line; false for a board that is no puzzle. `where` names it: "line 3" of
// standard input or "argument 2".
bool gradeOne(const std::string& arg, const std::string& where) {
  core::Board board;
  std::string problem = readBoardOrWhy(arg, board);
  core::Grid solution;
  if (problem.empty()) problem = puzzleProblem(board, solution);
  if (!problem.empty()) {
    std::printf(FIXED_TEXT("-\tinvalid\t%s: %s\n"), where.c_str(), problem.c_str());
    return false;
  }
  core::Grid values;
  board.values(values);
  solver::SolverOptions options;
  options.unique = true;
  const solver::Grade g = solver::grade(solver::positionFromValues(values), options);
  const char* hardest = !g.solved                                   ? FIXED_TEXT("stuck")
                        : g.hardest == solver::Technique::Count ? FIXED_TEXT("none")
                                                                : solver::techniqueInfo(g.hardest).name;
  std::printf(FIXED_TEXT("%d.%d\t%s\t%s\n"), g.score / 10, g.score % 10, solver::tierName(g.tier), hardest);
  return true;
}

int grade(int argc, char** argv) {
  bool allValid = true;
  if (argc > 2) {
    for (int i = 2; i < argc; ++i) allValid = gradeOne(argv[i], "argument " + std::to_string(i - 1)) && allValid;
    return allValid ? 0 : 2;
  }
  std::string line;
  std::size_t length;
  for (long number = 1; readLine(stdin, line, length); ++number) {
    const std::string where = "line " + std::to_string(number);
    if (const std::string why = lineTooLong(length); !why.empty()) {
      std::printf(FIXED_TEXT("-\tinvalid\t%s: cannot read the board %s: %s\n"), where.c_str(), excerpt(line).c_str(),
                  why.c_str());
      allValid = false;
    } else {
      const std::size_t from = line.find_first_not_of(" \t\r");
      if (from == std::string::npos) continue;
      allValid = gradeOne(line.substr(from, line.find_last_not_of(" \t\r") + 1 - from), where) && allValid;
    }
    std::fflush(stdout);
  }
  return allValid ? 0 : 2;
}

// The value of option `name` in argv[from..argc), or null.
const char* option(int argc, char** argv, int from, const char* name) {
  for (int i = from; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "generate") {
    const char* level = option(argc, argv, 2, "--level");
    const char* seed = option(argc, argv, 2, "--seed");
    bool graded = false;
    for (int i = 2; i < argc; ++i) graded = graded || std::strcmp(argv[i], "--graded") == 0;
    if (!level || !seed || argc != (graded ? 7 : 6)) return usage();
    return generate(std::atoi(level), std::atol(seed), graded);
  }
  if (command == "print") {
    const char* kind = option(argc, argv, 2, "--kind");
    const char* size = option(argc, argv, 2, "--size");
    if (!kind || !size || argc != 7) return usage();
    core::Board board;
    if (!readBoard(argv[6], board)) return 1;
    return print(std::atoi(kind), size, board);
  }
  if (command == "page") return coretool::page(argc, argv, readBoard, iniText());
  if (command == "booklet") return coretool::booklet(argc, argv, iniText());
  if (command == "grade") return grade(argc, argv);
  if (command == "signature") return coretool::signature(argc, argv);
  if (command == "explain" && argc == 5 && std::strcmp(argv[2], "--upto") == 0) {
    for (int t = 0; t <= static_cast<int>(solver::Tier::Extreme); ++t)
      if (std::strcmp(argv[3], solver::tierName(static_cast<solver::Tier>(t))) == 0)
        return explain(argv[4], static_cast<solver::Tier>(t));
    // A misspelt tier is told as such: the usage text would hide which word was wrong.
    static_assert(static_cast<int>(solver::Tier::Extreme) == 4, "the message names every tier --upto takes");
    std::fprintf(stderr, "unknown tier %s: the tiers are Easy, Medium, Hard, Impossible and Extreme\n",
                 excerpt(argv[3]).c_str());
    return 2;
  }
  if (argc != 3) return usage();
  if (command == "import") return import(argv[2]);
  core::Board board;
  if (command == "explain") return explain(argv[2], solver::Tier::Extreme);
  if (command == "hints" || command == "unique" || command == "check" || command == "count" ||
      command == "load") {
    if (!readBoard(argv[2], board)) return 1;
  } else {
    return usage();
  }
  if (command == "hints") {
    core::fillHints(board);
    std::fputs(core::gameFileText(board).c_str(), stdout);
    return 0;
  }
  if (command == "load") {
    std::fputs(core::gameFileText(board).c_str(), stdout);
    return 0;
  }
  if (command == "unique") return unique(board);
  if (command == "check") return check(board);
  return count(board);
}
