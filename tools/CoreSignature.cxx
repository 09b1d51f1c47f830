// The solver's signature over files of puzzles: each puzzle explained step by step as
// `explain` does, and per file how many steps each technique took, the links of their chains
// and their scores, with a hash of every line `explain` would print. The figures are what a
// script or a test pins to see that the solver still finds the same steps: a nested chain
// that comes out longer, or another contradiction chosen, changes them.
#include "CoreSignature.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/FastSolver.h"
#include "platform/ReadFile.h"
#include "solver/Describe.h"
#include "solver/Solver.h"

namespace coretool {

namespace {

// A puzzle file of a few thousand lines is a few hundred kilobytes.
constexpr std::size_t kPuzzleFileCap = 16 * 1024 * 1024;

bool isBoard(const std::string& field) {
  if (field.size() != 81) return false;
  for (char ch : field)
    if (!((ch >= '1' && ch <= '9') || ch == '.' || ch == '0')) return false;
  return true;
}

// The first tab-separated field of `line` that is a board, or "".
std::string boardOf(const std::string& line) {
  for (std::size_t from = 0; from <= line.size();) {
    std::size_t tab = line.find('\t', from);
    if (tab == std::string::npos) tab = line.size();
    const std::string field = line.substr(from, tab - from);
    if (isBoard(field)) return field;
    from = tab + 1;
  }
  return "";
}

// 64-bit FNV-1a, continued from `hash`.
std::uint64_t fnv(std::uint64_t hash, const std::string& text) {
  for (unsigned char ch : text) {
    hash ^= ch;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

int links(const solver::Branch& b) {
  int n = static_cast<int>(b.links.size());
  for (const solver::Branch& nested : b.nested) n += links(nested);
  return n;
}

struct Figures {
  long steps = 0, links = 0, scores = 0;
};

struct FileSignature {
  int boards = 0, solved = 0;
  long steps = 0;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  Figures byTechnique[solver::kTechniqueCount];
  Figures probed;  // the nested forcing chains' own steps at the positions probed
};

// How a file's boards are taken: at most `steps` steps each (0: to the end), and the nested
// forcing chains asked on their own at every position with at most `probe` empty cells (-1:
// nowhere).
struct Walk {
  long steps = 0;
  int probe = -1;
};

// Adds the step's figures, and its line as explain prints it (after `prefix`) to the hash.
void count(const solver::Step& step, const char* prefix, Figures& f, std::uint64_t& hash) {
  ++f.steps;
  f.scores += step.score;
  for (const solver::Branch& b : step.branches) f.links += links(b);
  hash = fnv(hash, prefix + std::string(solver::techniqueInfo(step.technique).name) + ": " +
                       solver::conclusionText(step) + " | " + solver::describe(step) + "\n");
}

int empties(const solver::Position& p) {
  int n = 0;
  for (int c = 0; c < 81; ++c) n += !p.value[c];
  return n;
}

// One board explained as `walk` says, into the file's figures.
void explainInto(const std::string& board, const Walk& walk, FileSignature& sig) {
  solver::Position p;
  solver::positionFromText(board, p);
  solver::SolverOptions options;
  options.unique = true;
  solver::SolverOptions nestedAlone = options;
  nestedAlone.disabled = ~(std::uint64_t{1} << static_cast<int>(solver::Technique::NestedForcingChain));
  long taken = 0;
  bool cut = false;
  while (true) {
    if (walk.steps && taken == walk.steps) {
      cut = true;
      break;
    }
    const std::optional<solver::Step> step = solver::nextStep(p, options);
    if (!step) break;
    if (empties(p) <= walk.probe)
      if (const std::optional<solver::Step> nested = solver::nextStep(p, nestedAlone))
        count(*nested, "probe ", sig.probed, sig.hash);
    ++taken;
    count(*step, "", sig.byTechnique[static_cast<int>(step->technique)], sig.hash);
    solver::applyStep(p, *step);
  }
  ++sig.boards;
  sig.steps += taken;
  sig.solved += p.full();
  if (!cut) sig.hash = fnv(sig.hash, p.full() ? "solved\n" : "stuck\n");
}

void print(int index, const FileSignature& sig) {
  std::printf("file %d\tboards %d\tsolved %d\tsteps %ld\tsequence %016llx\n", index, sig.boards, sig.solved,
              sig.steps, static_cast<unsigned long long>(sig.hash));
  for (int t = 0; t < solver::kTechniqueCount; ++t) {
    const Figures& f = sig.byTechnique[t];
    if (f.steps) std::printf("%s\t%ld\t%ld\t%ld\n", solver::kTechniqueTable[t].name, f.steps, f.links, f.scores);
  }
  if (sig.probed.steps)
    std::printf("probe %s\t%ld\t%ld\t%ld\n", solver::techniqueInfo(solver::Technique::NestedForcingChain).name,
                sig.probed.steps, sig.probed.links, sig.probed.scores);
}

// The number an option takes, from `least`; false when `text` is none.
bool number(const char* text, long least, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return *text && !*end && out >= least && out <= 1000000;
}

// The boards of the file `path` holding `bytes`, walked into its figures; false when a line
// cannot be taken (said on standard error).
bool signFile(const char* path, const std::string& bytes, const Walk& walk, FileSignature& sig) {
  bool all = true;
  std::size_t from = 0;
  for (long lineNumber = 1; from < bytes.size(); ++lineNumber) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string board = boardOf(line);
    const char* why = nullptr;
    if (board.empty()) {
      why = "no board of 81 characters";
    } else {
      core::Grid values;
      for (int c = 0; c < 81; ++c) values[c / 9][c % 9] = board[c] >= '1' && board[c] <= '9' ? board[c] - '0' : 0;
      const int solutions = core::countFast(values).solutions;
      if (solutions != 1) why = solutions ? "the board has more than one solution" : "the board has no solution";
    }
    if (why) {
      std::fprintf(stderr, "%s line %ld: %s\n", path, lineNumber, why);
      all = false;
      continue;
    }
    explainInto(board, walk, sig);
  }
  return all;
}

}  // namespace

int signature(int argc, char** argv) {
  // The options hold for the files named after them: each is checked before any work starts.
  int files = 0;
  for (int i = 2; i < argc; ++i) {
    long n;
    const bool steps = std::strcmp(argv[i], "--steps") == 0, probe = std::strcmp(argv[i], "--probe") == 0;
    if (steps || probe) {
      if (i + 1 == argc || !number(argv[i + 1], steps ? 1 : 0, n)) {
        std::fprintf(stderr, "%s takes a number%s\n", argv[i], steps ? " from 1" : "");
        return 2;
      }
      ++i;
    } else {
      ++files;
    }
  }
  if (!files) {
    std::fprintf(stderr, "signature needs a file of puzzles\n");
    return 2;
  }
  Walk walk;
  bool allRead = true;
  int index = 0;
  for (int i = 2; i < argc; ++i) {
    long n = 0;
    if (std::strcmp(argv[i], "--steps") == 0 && number(argv[i + 1], 1, n)) {
      walk.steps = n;
      ++i;
    } else if (std::strcmp(argv[i], "--probe") == 0 && number(argv[i + 1], 0, n)) {
      walk.probe = static_cast<int>(n);
      ++i;
    } else {
      // A file that cannot be read has no lines, but keeps its number: "file 2" is always the
      // second named.
      ++index;
      std::string bytes;
      if (platform::readRegularFile(argv[i], kPuzzleFileCap, bytes) != platform::ReadResult::Read) {
        std::fprintf(stderr, "%s: cannot read the file\n", argv[i]);
        allRead = false;
        continue;
      }
      FileSignature sig;
      allRead = signFile(argv[i], bytes, walk, sig) && allRead;
      print(index, sig);
      std::fflush(stdout);
    }
  }
  return allRead ? 0 : 2;
}

}  // namespace coretool
