// The tool's pages on paper. Both commands write their file as the game does (safely: a file
// that cannot be written is told, and an old one stays) and choose the paper as the game does
// (sudoku.ini's [saveOffline] Paper, else the locale's), unless --paper names one.
#include "CorePaper.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "core/IniText.h"
#include "paper/Paper.h"
#include "platform/PaperLocale.h"
#include "platform/SafeFile.h"
#include "solver/GradedGenerator.h"

namespace coretool {

namespace {

// The options given (each "--name value") and the arguments left, in order; false for an option
// not in `known`, or one without its value.
bool parse(int argc, char** argv, const std::vector<std::string>& known, std::map<std::string, std::string>& options,
           std::vector<std::string>& rest) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      bool ok = false;
      for (const std::string& k : known) ok = ok || k == arg;
      if (!ok || i + 1 >= argc) return false;
      options[arg] = argv[++i];
    } else {
      rest.push_back(arg);
    }
  }
  return true;
}

// A whole number in [low, high], or nothing.
std::optional<long> number(const std::map<std::string, std::string>& options, const char* name, long low,
                           long high) {
  const auto it = options.find(name);
  if (it == options.end() || it->second.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(it->second.c_str(), &end, 10);
  if (*end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<paper::Paper> choosePaper(const std::map<std::string, std::string>& options,
                                        const std::string& iniText) {
  const auto it = options.find("--paper");
  if (it != options.end()) return paper::paperNamed(it->second);
  int width = 0, height = 0;
  if (platform::localePaperMillimetres(width, height)) return paper::choosePaper(iniText, paper::Millimetres{width, height});
  return paper::choosePaper(iniText, std::nullopt);
}

int write(const std::string& path, const std::string& bytes) {
  std::string why;
  if (bytes.empty()) why = "the page could not be drawn";
  else if (platform::writeFileSafely(path, bytes, &why)) return 0;
  std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), why.c_str());
  return 1;
}

int usage(const char* synopsis) {
  std::fprintf(stderr, "usage: sudoku-core %s\n", synopsis);
  return 2;
}

}  // namespace

int page(int argc, char** argv, BoardReader readBoard, const std::string& iniText) {
  const char* synopsis = "page --kind 1|2|3 [--paper a4|letter] [--level 0..4] BOARD OUT";
  std::map<std::string, std::string> options;
  std::vector<std::string> rest;
  if (!parse(argc, argv, {"--kind", "--paper", "--level"}, options, rest) || rest.size() != 2) return usage(synopsis);
  const std::optional<long> kind = number(options, "--kind", 1, 3);
  const std::optional<long> level = number(options, "--level", 0, 4);
  const std::optional<paper::Paper> paper = choosePaper(options, iniText);
  if (!kind || !paper || (options.count("--level") && !level)) return usage(synopsis);
  core::Board board;
  if (!readBoard(rest[0].c_str(), board)) return 1;
  // Without a level the page is titled as an imported puzzle's: by its count of givens.
  paper::Heading heading;
  heading.level = static_cast<int>(level.value_or(0));
  heading.imported = !level;
  heading.givens = board.countGivens();
  return write(rest[1], paper::pagePdf(board, static_cast<int>(*kind), *paper, paper::pageTitle(heading)));
}

int booklet(int argc, char** argv, const std::string& iniText) {
  const char* synopsis =
      "booklet --level 0..3 --seed S --count 1..60 [--per-page 4|6] [--paper a4|letter] OUT";
  std::map<std::string, std::string> options;
  std::vector<std::string> rest;
  if (!parse(argc, argv, {"--level", "--seed", "--count", "--per-page", "--paper"}, options, rest) ||
      rest.size() != 1)
    return usage(synopsis);
  const std::optional<long> level = number(options, "--level", 0, 3);
  const std::optional<long> seed = number(options, "--seed", LONG_MIN, LONG_MAX);
  const std::optional<long> count = number(options, "--count", 1, paper::kBookletMax);
  const std::optional<long> perPage = options.count("--per-page") ? number(options, "--per-page", 4, 6) : 6;
  const std::optional<paper::Paper> paper = choosePaper(options, iniText);
  if (!level || !seed || !count || !perPage || *perPage == 5 || !paper) return usage(synopsis);

  std::vector<paper::BookletPuzzle> puzzles;
  for (const solver::GradedPuzzle& p :
       solver::gradedSeries(*seed, static_cast<int>(*level), 28, static_cast<int>(*count))) {
    std::string puzzleLine, solutionLine;
    for (int r = 0; r < core::N; ++r)
      for (int c = 0; c < core::N; ++c) {
        const char digit = static_cast<char>('0' + p.solution[r][c]);
        solutionLine += digit;
        puzzleLine += p.given[r][c] ? digit : '.';
      }
    // What the booklet holds, as generate prints a puzzle: for scripts that keep them.
    std::printf("%s\n%s\n", puzzleLine.c_str(), solutionLine.c_str());
    puzzles.push_back(paper::bookletPuzzle(p.solution, p.given));
  }
  std::fflush(stdout);
  return write(rest[0], paper::bookletPdf(puzzles, static_cast<int>(*level), static_cast<int>(*perPage), *paper));
}

}  // namespace coretool
