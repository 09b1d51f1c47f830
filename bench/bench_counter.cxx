// The solution counter against the literal search, side by side on the same boards: the
// boards of tests/data/counter-boards.txt and the empty board, one table row per set.
// The literal search is stopped after a time limit on a board (10 s unless --literal-seconds
// says otherwise); on such a board its time is estimated from the counter's exact number of
// checks and the literal search's checks per second on the boards it finished (marked ~).
// Usage: bench_counter [--literal-seconds=S] [--no-literal] [--set=NAME]
#include "core/Counter.h"
#include "support/LiteralCounter.h"
#include "support/TestData.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Wall time on a clock that never steps backwards, so time the process spends waiting counts too.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One board and its results, filled in stages: main sets the text, set and cells, timeCounter's
// pass the counter's result, and the literal pass the rest. The tables at the end only read it.
// literalAgrees means something only where literalFinished is true.
struct Entry {
  std::string text, set;
  int board[9][9];
  // The counter.
  double fastSeconds = 0;
  core::CountResult fast;
  // The literal search.
  bool literalRun = false, literalFinished = false, literalAgrees = false;
  // For a stopped search this first holds the time until it stopped; the estimate replaces that
  // only if some other board finished and gave a rate.
  double literalSeconds = 0;  // measured, or estimated when it did not finish
  core::CountResult literal;
};

// Median of several runs for a quick board, enough runs to fill about 20 ms.
double timeCounter(Entry& e) {
  Clock::time_point start = Clock::now();
  e.fast = core::countSolutions(e.board);
  const double first = secondsSince(start);
  // A first run of 8 ms would allow 2 runs and is raised to 3; one of 1 us would ask for about
  // 20000 and is held to 1000. The floor of 1e-7 keeps a first reading of zero from dividing by
  // zero.
  const int runs = first >= 0.02 ? 1 : std::min(1000, std::max(3, static_cast<int>(0.02 / std::max(first, 1e-7))));
  if (runs == 1) return first;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    start = Clock::now();
    const core::CountResult again = core::countSolutions(e.board);
    times.push_back(secondsSince(start));
    // Each repeat must do the same number of checks as the first run, or the times would not
    // measure the same work. A difference is only reported; the timing goes on.
    if (again.checks != e.fast.checks) std::fprintf(stderr, "counter not repeatable on %s\n", e.text.c_str());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Compares solutions, checks in total and at each solution, and the grids, in the order found. The
// counter's nodes are left out, so searching in fewer steps is no disagreement.
bool sameCount(const core::CountResult& a, const core::CountResult& b) {
  if (a.solutions != b.solutions || a.checks != b.checks) return false;
  for (int s = 0; s < a.solutions; ++s)
    if (a.found[s].checks != b.found[s].checks || std::memcmp(a.found[s].grid, b.found[s].grid, sizeof a.found[s].grid) != 0)
      return false;
  return true;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: of 4 values, the one at index 2. An empty list gives zero for the number
// types used here.
template <class T>
T median(std::vector<T> v) {
  if (v.empty()) return T();
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Picks the unit by size: 0.00025 s prints as 250.0 us, 7200 s as 2.0 h, and from three days on
// whole days are shown.
std::string formatTime(double s, bool estimated = false) {
  char buf[32];
  const char* mark = estimated ? "~" : "";
  if (s < 1e-3) std::snprintf(buf, sizeof buf, "%s%.1f us", mark, s * 1e6);
  else if (s < 1) std::snprintf(buf, sizeof buf, "%s%.2f ms", mark, s * 1e3);
  else if (s < 3600) std::snprintf(buf, sizeof buf, "%s%.2f s", mark, s);
  else if (s < 86400 * 3) std::snprintf(buf, sizeof buf, "%s%.1f h", mark, s / 3600);
  else std::snprintf(buf, sizeof buf, "%s%.0f d", mark, s / 86400);
  return buf;
}

std::string formatRatio(double r) {
  char buf[32];
  if (r >= 1e6) std::snprintf(buf, sizeof buf, "%.1e", r);
  else std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  double literalLimit = 10.0;
  bool runLiteral = true;
  std::string onlySet;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--literal-seconds=", 18) == 0) literalLimit = std::atof(argv[i] + 18);
    else if (std::strcmp(argv[i], "--no-literal") == 0) runLiteral = false;
    else if (std::strncmp(argv[i], "--set=", 6) == 0) onlySet = argv[i] + 6;
    else {
      std::fprintf(stderr, "usage: %s [--literal-seconds=S] [--no-literal] [--set=NAME]\n", argv[0]);
      return 2;
    }
  }

  std::vector<Entry> entries;
  // Sets in the order they first appear, which becomes the order of the table's rows.
  std::vector<std::string> setOrder;
  {
    std::istringstream in(testdata::read("counter-boards.txt"));
    std::string line;
    std::vector<std::pair<std::string, std::string>> lines;
    // The first 81 characters are the cells, the next is a separator that is skipped, and the
    // set's name starts at index 82. A line without a name goes into the set "?".
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#' && line.size() >= 81) lines.push_back({line.substr(0, 81), line.size() > 82 ? line.substr(82) : "?"});
    lines.push_back({std::string(81, '.'), "empty"});
    for (const auto& [text, set] : lines) {
      // A name that matches no set leaves no entries, which ends in the "no boards" message and
      // exit code 1.
      if (!onlySet.empty() && set != onlySet) continue;
      Entry e;
      e.text = text;
      e.set = set;
      // Row by row: character 40 lands in row 4, column 4. Anything but 1 to 9 is an open cell,
      // stored as 0.
      for (int i = 0; i < 81; ++i) e.board[i / 9][i % 9] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
      if (std::find(setOrder.begin(), setOrder.end(), set) == setOrder.end()) setOrder.push_back(set);
      entries.push_back(e);
    }
  }
  if (entries.empty()) {
    std::fprintf(stderr, "no boards (is tests/data/counter-boards.txt there?)\n");
    return 1;
  }

  std::printf("Counter: %zu boards...\n", entries.size());
  std::fflush(stdout);
  for (Entry& e : entries) e.fastSeconds = timeCounter(e);
  // ru_maxrss is the peak of the whole process and never falls, so it has to be read before the
  // literal search runs, or that search's memory would be included.
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  const long peakKiB = usage.ru_maxrss;

  double literalChecksPerSecond = 0;
  if (runLiteral) {
    std::printf("Literal search, at most %g s a board...\n", literalLimit);
    std::fflush(stdout);
    uint64_t finishedChecks = 0;
    double finishedSeconds = 0;
    for (Entry& e : entries) {
      const Clock::time_point start = Clock::now();
      const testsupport::LiteralResult r = testsupport::countSolutionsLiteral(e.board, {0, literalLimit});
      e.literalSeconds = secondsSince(start);
      e.literalRun = true;
      e.literalFinished = r.finished;
      e.literal = r.count;
      if (r.finished) {
        // Only a finished search is compared, as a stopped one has a partial count.
        e.literalAgrees = sameCount(e.fast, r.count);
        finishedChecks += r.count.checks;
        finishedSeconds += e.literalSeconds;
        if (!e.literalAgrees) std::printf("  DISAGREE on %s (%s)\n", e.text.c_str(), e.set.c_str());
      }
    }
    // Total checks over total seconds, so long boards weigh more than quick ones. It stays 0 when
    // no board finished, and then no estimate is made.
    literalChecksPerSecond = finishedSeconds > 0 ? finishedChecks / finishedSeconds : 0;
    for (Entry& e : entries)
      if (!e.literalFinished && literalChecksPerSecond > 0)
        e.literalSeconds = static_cast<double>(e.fast.checks) / literalChecksPerSecond;
  }

  std::printf("\n%-15s %6s | %10s %10s %11s | %10s %10s %9s | %9s %9s | %11s %12s\n", "set", "boards", "fast med",
              "fast worst", "fast nodes", "lit med", "lit worst", "lit done", "ratio med", "ratio min", "checks med",
              "checks max");
  for (const std::string& set : setOrder) {
    std::vector<double> fast, ratio;
    // The flag travels with its time through the sort, so the median and the worst each keep their
    // own ~ mark.
    std::vector<std::pair<double, bool>> literal;  // time, estimated
    std::vector<uint64_t> nodes, checks;
    int done = 0;
    for (const Entry& e : entries) {
      if (e.set != set) continue;
      fast.push_back(e.fastSeconds);
      nodes.push_back(e.fast.nodes);
      checks.push_back(e.fast.checks);
      if (!e.literalRun) continue;
      done += e.literalFinished;
      literal.push_back({e.literalSeconds, !e.literalFinished});
      ratio.push_back(e.literalSeconds / e.fastSeconds);
    }
    std::sort(literal.begin(), literal.end());
    // False under --no-literal; it keeps back() and min_element off empty lists and prints "-"
    // instead.
    const bool run = !literal.empty();
    char doneText[32];
    std::snprintf(doneText, sizeof doneText, "%d/%zu", done, literal.size());
    const std::pair<double, bool> literalMedian = run ? literal[literal.size() / 2] : std::make_pair(0.0, false);
    const std::pair<double, bool> literalWorst = run ? literal.back() : std::make_pair(0.0, false);
    std::printf("%-15s %6zu | %10s %10s %11llu | %10s %10s %9s | %9s %9s | %11llu %12llu\n", set.c_str(), fast.size(),
                formatTime(median(fast)).c_str(), formatTime(*std::max_element(fast.begin(), fast.end())).c_str(),
                static_cast<unsigned long long>(median(nodes)),
                run ? formatTime(literalMedian.first, literalMedian.second).c_str() : "-",
                run ? formatTime(literalWorst.first, literalWorst.second).c_str() : "-", run ? doneText : "-",
                run ? formatRatio(median(ratio)).c_str() : "-",
                run ? formatRatio(*std::min_element(ratio.begin(), ratio.end())).c_str() : "-",
                static_cast<unsigned long long>(median(checks)),
                static_cast<unsigned long long>(*std::max_element(checks.begin(), checks.end())));
  }

  // The targets.
  std::vector<double> all;
  double worstOrdinary = 0, worstHard = 0, minRatio = 0;
  bool anyRatio = false;
  int disagreements = 0, overflows = 0;
  for (const Entry& e : entries) {
    all.push_back(e.fastSeconds);
    // These two sets are held to the 2 s target, all others to the 100 ms one.
    const bool hard = e.set == "hard-known" || e.set == "empty";
    (hard ? worstHard : worstOrdinary) = std::max(hard ? worstHard : worstOrdinary, e.fastSeconds);
    // The time may be an estimate here, so boards the literal search never finished count towards
    // the least speed-up too.
    if (e.literalRun && e.literalSeconds >= 0.01) {
      const double r = e.literalSeconds / e.fastSeconds;
      // The first ratio replaces the initial 0, which would otherwise stay the minimum.
      minRatio = anyRatio ? std::min(minRatio, r) : r;
      anyRatio = true;
    }
    disagreements += e.literalFinished && !e.literalAgrees;
    overflows += e.fast.checksOverflow;
  }
  const double medianAll = median(all);
  std::printf("\nfast counter, one count in this process; peak memory of the counter runs %ld KiB\n", peakKiB);
  std::printf("  median board               %10s  (target <= 0.1 ms)  %s\n", formatTime(medianAll).c_str(),
              medianAll <= 1e-4 ? "met" : "MISSED");
  std::printf("  worst ordinary board       %10s  (target <= 100 ms)  %s\n", formatTime(worstOrdinary).c_str(),
              worstOrdinary <= 0.1 ? "met" : "MISSED");
  std::printf("  worst hard-known or empty  %10s  (target <= 2 s)     %s\n", formatTime(worstHard).c_str(),
              worstHard <= 2.0 ? "met" : "MISSED");
  // With no board slow enough to give a ratio, the figure prints as "-" and the target counts as
  // met.
  if (runLiteral) {
    std::printf("  least speed-up where the literal search needs >= 10 ms: %s  (target >= 1000)  %s\n",
                anyRatio ? formatRatio(minRatio).c_str() : "-", !anyRatio || minRatio >= 1000 ? "met" : "MISSED");
    std::printf("literal search: %.0f checks/s on the boards it finished; disagreements: %d\n", literalChecksPerSecond,
                disagreements);
  }
  if (overflows) std::printf("counts past 2^64-1: %d\n", overflows);
  // Missed targets and disagreements are only printed; they do not change the exit code.
  return 0;
}
