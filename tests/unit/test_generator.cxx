// The puzzle generator without a window: the random source, the solution fill, the reveal.
// The fill is checked against a literal version of its rule (scan of the rows above and the
// columns to the left, grid cleared on restart) and with scripted draws; the reveal through
// the visits it reports.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Generator.h"

namespace {

using core::N;

// Random source that hands out a fixed list of numbers and stops the test when it runs out.
struct ScriptedRng {
  const std::vector<int>* script;
  size_t pos = 0;
  int rand() {
    if (pos == script->size()) {
      ADD_FAILURE() << "more draws than scripted";
      throw std::runtime_error("script exhausted");
    }
    return (*script)[pos++];
  }
};

// The real generator, counting its draws.
struct CountingRng {
  core::Rng rng;
  long draws = 0;
  int rand() {
    ++draws;
    return rng.rand();
  }
};

// The fill as the rule is worded, one scan per try.
template <class Random>
void literalFill(int (&g)[N][N], Random& rng) {
restart:
  for (auto& row : g)
    for (int& v : row) v = 0;
  for (int top = 0; top < N; top += 3)
    for (int left = 0; left < N; left += 3)
      for (int n = 1; n <= N; ++n) {
        bool placed = false;
        for (int t = 0; t < 20 && !placed; ++t) {
          const int r = top + rng.rand() % 3;
          const int q = left + rng.rand() % 3;
          bool ok = g[r][q] == 0;
          for (int k = 0; k < r; ++k) ok = ok && g[k][q] != n;
          for (int m = 0; m < q; ++m) ok = ok && g[r][m] != n;
          if (ok) {
            g[r][q] = n;
            placed = true;
          }
        }
        if (!placed) goto restart;
      }
}

bool isSolutionGrid(const int (&g)[N][N]) {
  for (auto& row : g)
    for (int v : row)
      if (v < 1 || v > 9) return false;
  return core::obeysRules(g);
}

std::string text(const int (&g)[N][N], const bool (*given)[N] = nullptr) {
  std::string s;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) s += given && !given[r][c] ? '.' : char('0' + g[r][c]);
  return s;
}

// A valid grid whose boxes are easy to script: rows of box row b are shifted by 3 each.
int patternAt(int r, int c) { return (3 * (r % 3) + r / 3 + c) % 9 + 1; }

// Draws that make the fill place `n` of box `box` where the pattern has it, first try.
// The raw numbers are above 3 so that only their remainder can pick the cell.
void scriptPlacement(std::vector<int>& s, int box, int n) {
  const int top = core::boxTopOf(box), left = core::boxLeftOf(box);
  for (int dr = 0; dr < 3; ++dr)
    for (int dq = 0; dq < 3; ++dq)
      if (patternAt(top + dr, left + dq) == n) {
        s.push_back(3 * (n + box) + dr);
        s.push_back(3 * (7 + n) + dq);
      }
}

const long kSeeds[] = {0, 1, -1, 42, 1700000000L, 2147483647L};

}  // namespace

TEST(GeneratorRng, SameSeedSameSequenceOnEveryPlatform) {
  // Pinned so that a seed keeps its puzzle across compilers and the width of long.
  const struct {
    long seed;
    int first[4];
  } cases[] = {
      {0, {1947324711, 1027565036, 1157543427, 1462908244}},
      {1, {706385599, 895549723, 62156454, 984286497}},
      {-1, {1821939739, 1722135753, 1036477263, 1288628232}},
  };
  for (const auto& c : cases) {
    core::Rng rng(c.seed);
    for (int v : c.first) EXPECT_EQ(rng.rand(), v) << "seed " << c.seed;
    rng.srand(c.seed);
    EXPECT_EQ(rng.rand(), c.first[0]) << "srand restarts the sequence, seed " << c.seed;
  }
  core::Rng rng(7);
  for (int i = 0; i < 100000; ++i) ASSERT_GE(rng.rand(), 0);
}

TEST(GeneratorFill, GivesASolutionGridAndFollowsTheLiteralRule) {
  for (long seed : kSeeds) {
    int fast[N][N], literal[N][N];
    core::Rng a(seed), b(seed);
    core::fillSolution(fast, a);
    literalFill(literal, b);
    EXPECT_TRUE(isSolutionGrid(fast)) << text(fast);
    EXPECT_EQ(text(fast), text(literal)) << "seed " << seed;
    EXPECT_EQ(a.rand(), b.rand()) << "both fills drew the same numbers, seed " << seed;
  }
  // The window keeps its solution in a narrower type.
  signed char narrow[N][N];
  int wide[N][N];
  core::Rng a(5), b(5);
  core::fillSolution(narrow, a);
  core::fillSolution(wide, b);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) EXPECT_EQ(narrow[r][c], wide[r][c]);
}

// Boxes 0..3 and the 1 of box 4 go where the pattern has them; then every try for the 2 of
// box 4 fails (a taken cell, the 2 of box 1 above, the 2 of box 3 to the left), so after 20
// tries the fill starts over from box 0 and follows the pattern to the end. Any other count
// of draws per try, order of row and column, or place to resume would leave the script.
TEST(GeneratorFill, FailedNumberRestartsFromTheFirstBoxWithTwoDrawsPerTry) {
  std::vector<int> script;
  for (int box = 0; box < 4; ++box)
    for (int n = 1; n <= N; ++n) scriptPlacement(script, box, n);
  scriptPlacement(script, 4, 1);
  const size_t failingFrom = script.size();

  int oneRow = -1, oneCol = -1, twoAboveCol = -1, twoLeftRow = -1;
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j) {
      if (patternAt(3 + k, 3 + j) == 1) oneRow = k, oneCol = j;
      if (patternAt(k, 3 + j) == 2) twoAboveCol = j;  // box 1
      if (patternAt(3 + k, j) == 2) twoLeftRow = k;   // box 3
    }
  const int otherRow = (twoLeftRow + 1) % 3 == oneRow ? (twoLeftRow + 2) % 3 : (twoLeftRow + 1) % 3;
  const int otherCol = (twoAboveCol + 1) % 3 == oneCol ? (twoAboveCol + 2) % 3 : (twoAboveCol + 1) % 3;
  const int failing[3][2] = {{oneRow, oneCol}, {otherRow, twoAboveCol}, {twoLeftRow, otherCol}};
  for (int t = 0; t < 20; ++t) {
    script.push_back(failing[t % 3][0]);
    script.push_back(failing[t % 3][1]);
  }
  ASSERT_EQ(script.size() - failingFrom, 40u);

  const size_t restartAt = script.size();
  for (int box = 0; box < N; ++box)
    for (int n = 1; n <= N; ++n) scriptPlacement(script, box, n);
  ASSERT_EQ(script.size() - restartAt, 162u);

  ScriptedRng rng{&script};
  int g[N][N];
  ASSERT_NO_THROW(core::fillSolution(g, rng));
  EXPECT_EQ(rng.pos, script.size());
  int expected[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) expected[r][c] = patternAt(r, c);
  EXPECT_EQ(text(g), text(expected));
}

namespace {

struct Visit {
  int row, value, column;
};

struct Revealed {
  int solution[N][N];
  bool given[N][N];
  int placed;
  std::vector<Visit> visits;
  long drawsForReveal;
};

Revealed reveal(long seed, int count) {
  Revealed out;
  CountingRng rng{core::Rng(seed)};
  core::fillSolution(out.solution, rng);
  const long before = rng.draws;
  out.placed = core::revealGivens(out.solution, out.given, count, rng, [&](int row, int value, int column) {
    out.visits.push_back({row, value, column});
  });
  out.drawsForReveal = rng.draws - before;
  return out;
}

}  // namespace

TEST(GeneratorReveal, PlacesTheCountPassByPass) {
  for (int count : {50, 40, 30, 20, 28, 80, 1})
    for (long seed : {3L, 1700000000L}) {
      SCOPED_TRACE("count " + std::to_string(count) + ", seed " + std::to_string(seed));
      const Revealed r = reveal(seed, count);
      EXPECT_EQ(r.placed, count);

      int givens = 0;
      for (int row = 0; row < N; ++row)
        for (int c = 0; c < N; ++c) givens += r.given[row][c];
      EXPECT_EQ(givens, count);

      // Replays the visits: rows 0..8 in every pass, each pass a permutation of the values,
      // a given only where it was not one yet and where the solution holds the value, and
      // a visit without a given only where that value's cell is a given already.
      bool seen[N][N] = {};
      int placedByVisits = 0;
      unsigned passValues = 0;
      for (size_t k = 0; k < r.visits.size(); ++k) {
        const Visit& v = r.visits[k];
        ASSERT_EQ(v.row, static_cast<int>(k % N)) << "visit " << k;
        if (v.row == 0) passValues = 0;
        EXPECT_FALSE(passValues & (1u << v.value)) << "value twice in a pass, visit " << k;
        passValues |= 1u << v.value;
        if (v.column >= 0) {
          EXPECT_EQ(r.solution[v.row][v.column], v.value);
          EXPECT_FALSE(seen[v.row][v.column]) << "visit " << k;
          seen[v.row][v.column] = true;
          ++placedByVisits;
        } else {
          int at = 0;
          while (r.solution[v.row][at] != v.value) ++at;
          EXPECT_TRUE(seen[v.row][at]) << "row " << v.row << " skipped a hidden " << v.value;
        }
      }
      EXPECT_EQ(placedByVisits, count);
      ASSERT_FALSE(r.visits.empty());
      EXPECT_GE(r.visits.back().column, 0) << "the reveal ends with the visit of the last given";
      for (int row = 0; row < N; ++row)
        for (int c = 0; c < N; ++c) EXPECT_EQ(r.given[row][c], seen[row][c]);

      const long passes = (static_cast<long>(r.visits.size()) + N - 1) / N;
      EXPECT_EQ(r.drawsForReveal, 40 * passes);
    }
}

TEST(GeneratorReveal, CountsOutsideTheBoardAreClamped) {
  const struct {
    int count, placed;
  } cases[] = {{81, 80}, {1000, 80}, {0, 0}, {-5, 0}};
  for (const auto& c : cases) {
    const Revealed r = reveal(11, c.count);
    EXPECT_EQ(r.placed, c.placed) << c.count;
    int givens = 0;
    for (auto& row : r.given)
      for (bool g : row) givens += g;
    EXPECT_EQ(givens, c.placed) << c.count;
    if (c.placed == 0) {
      EXPECT_TRUE(r.visits.empty()) << c.count;
      EXPECT_EQ(r.drawsForReveal, 0) << c.count;
    }
  }
  // A grid with holes can only give what it holds; it must not loop looking for more.
  int holes[N][N] = {};
  holes[4][4] = 5;
  bool given[N][N];
  core::Rng rng(1);
  EXPECT_EQ(core::revealGivens(holes, given, 20, rng, [](int, int, int) {}), 1);
  EXPECT_TRUE(given[4][4]);
}

// The value order is shuffled at the start of each pass and kept from one pass to the next.
TEST(GeneratorReveal, ValueOrderIsSwappedAndKeptBetweenPasses) {
  int solution[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) solution[r][c] = patternAt(r, c);
  auto swaps = [](std::vector<int>& s, int i, int j) {
    s.push_back(9 + i);  // swap i and j, drawn as rand() % 9
    s.push_back(18 + j);
    for (int k = 1; k < 20; ++k) s.insert(s.end(), {4, 13});  // 4 with 4: no change
  };
  std::vector<int> script;
  swaps(script, 0, 1);  // pass 1: order 2 1 3 4 5 6 7 8 9
  swaps(script, 0, 2);  // pass 2: order 3 1 2 4 ... (a fresh order would be 3 2 1 4 ...)
  ScriptedRng rng{&script};
  bool given[N][N];
  std::vector<Visit> visits;
  const int placed = core::revealGivens(solution, given, 11, rng, [&](int row, int value, int column) {
    visits.push_back({row, value, column});
  });
  EXPECT_EQ(placed, 11);
  EXPECT_EQ(rng.pos, script.size());
  auto columnOf = [&](int row, int value) {
    for (int c = 0; c < N; ++c)
      if (solution[row][c] == value) return c;
    return -1;
  };
  const int pass1[N] = {2, 1, 3, 4, 5, 6, 7, 8, 9};
  ASSERT_EQ(visits.size(), 12u);
  for (int p = 0; p < N; ++p) {
    EXPECT_EQ(visits[p].value, pass1[p]);
    EXPECT_EQ(visits[p].column, columnOf(p, pass1[p]));
  }
  EXPECT_EQ(visits[9].value, 3);
  EXPECT_EQ(visits[9].column, columnOf(0, 3));
  EXPECT_EQ(visits[10].value, 1);
  EXPECT_EQ(visits[10].column, -1) << "row 1 already shows its 1";
  EXPECT_EQ(visits[11].value, 2);
  EXPECT_EQ(visits[11].column, columnOf(2, 2));
}

TEST(GeneratorPuzzle, SeedMakesThePuzzle) {
  int a[N][N], b[N][N];
  bool ga[N][N], gb[N][N];
  for (long seed : kSeeds) {
    core::generatePuzzle(seed, 30, a, ga);
    core::generatePuzzle(seed, 30, b, gb);
    EXPECT_EQ(text(a), text(b)) << seed;
    EXPECT_EQ(text(a, ga), text(a, gb)) << seed;
    core::generatePuzzle(seed + 1, 30, b, gb);
    EXPECT_NE(text(a), text(b)) << seed;
    EXPECT_NE(text(a, ga), text(b, gb)) << seed;
  }
  // Pinned, like the random sequence: the same seed gives this puzzle everywhere.
  EXPECT_EQ(core::generatePuzzle(1700000000L, 30, a, ga), 30);
  EXPECT_EQ(text(a), "497318526315426798862795413521987364974563182638241975189654237253879641746132859");
  EXPECT_EQ(text(a, ga), "497.1....31......8.6...5..3..1.87.6.......1.2..82..9.51.9.5...7.53.7.6...4....8..");
}

TEST(GeneratorPuzzle, GivensPerLevel) {
  const struct {
    int level, user, count;
  } cases[] = {{0, 28, 50}, {1, 28, 40}, {2, 28, 30}, {3, 28, 20},
               {4, 28, 28}, {4, 1, 1},   {4, 80, 80}, {4, 81, 80}};
  for (const auto& c : cases) EXPECT_EQ(core::givensForLevel(c.level, c.user), c.count) << c.level << " " << c.user;
}
