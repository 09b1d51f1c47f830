// Graded puzzles: each level's promise on many seeds (one solution by both counters, the
// half-turn symmetry, the grade worked out again from the givens alone, the same puzzle for
// the same seed and different ones for different seeds), the user-defined count, and
// stopping the work from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/Counter.h"
#include "core/FastSolver.h"
#include "solver/GradedGenerator.h"
#include "solver/Position.h"

namespace {

using core::N;
using Clock = std::chrono::steady_clock;

// Sets `flag` once a test has run far past its time: a broken dig that never reaches its level
// then ends as a cancelled puzzle, and the test fails instead of hanging.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!ended_.wait_for(lock, limit, [this] { return done_; })) flag = true;
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    thread_.join();
  }

  std::atomic<bool> flag{false};

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;  // last: it starts once the members above exist
};

std::string puzzleText(const solver::GradedPuzzle& p) {
  std::string s;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) s += p.given[r][c] ? static_cast<char>('0' + p.solution[r][c]) : '.';
  return s;
}

std::string solutionText(const solver::GradedPuzzle& p) {
  std::string s;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) s += static_cast<char>('0' + p.solution[r][c]);
  return s;
}

void givensOf(const solver::GradedPuzzle& p, int (&values)[N][N]) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) values[r][c] = p.given[r][c] ? p.solution[r][c] : 0;
}

solver::Grade gradeOf(const int (&values)[N][N]) {
  solver::SolverOptions options;
  options.unique = true;
  return solver::grade(solver::positionFromValues(values), options);
}

// What a puzzle promises at every level: a valid full solution, as many givens as flags,
// the givens symmetric under a half turn, one solution (the fast check and the game's own
// counter agree), and the grade the solver gives the givens alone.
void expectSound(const solver::GradedPuzzle& p) {
  ASSERT_FALSE(p.cancelled);
  int values[N][N];
  givensOf(p, values);
  int count = 0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      count += p.given[r][c];
      EXPECT_EQ(p.given[r][c], p.given[N - 1 - r][N - 1 - c]) << "r" << r + 1 << "c" << c + 1 << " has no mirror";
      EXPECT_TRUE(p.solution[r][c] >= 1 && p.solution[r][c] <= 9);
    }
  EXPECT_EQ(p.givens, count);
  EXPECT_TRUE(core::obeysRules(p.solution)) << solutionText(p);

  const core::FastCount fast = core::countFast(values);
  ASSERT_EQ(fast.solutions, 1) << puzzleText(p);
  EXPECT_EQ(std::memcmp(fast.solution, p.solution, sizeof p.solution), 0) << "the solution is not the puzzle's";
  EXPECT_EQ(core::countSolutions(values).solutions, 1) << puzzleText(p);

  const solver::Grade g = gradeOf(values);
  EXPECT_EQ(p.grade.tier, g.tier);
  EXPECT_EQ(p.grade.score, g.score);
  EXPECT_EQ(p.grade.hardest, g.hardest);
  EXPECT_EQ(p.grade.steps, g.steps);
  EXPECT_EQ(p.grade.solved, g.solved);
}

// No symmetric pair of givens (nor the centre) can go without a second solution.
void expectMinimal(const solver::GradedPuzzle& p) {
  int values[N][N];
  givensOf(p, values);
  for (int cell = 0; cell <= 40; ++cell) {
    const int r = cell / N, c = cell % N;
    if (!p.given[r][c]) continue;
    values[r][c] = values[N - 1 - r][N - 1 - c] = 0;
    EXPECT_EQ(core::countFast(values).solutions, 2) << "r" << r + 1 << "c" << c + 1 << " could go too";
    values[r][c] = p.solution[r][c];
    values[N - 1 - r][N - 1 - c] = p.solution[N - 1 - r][N - 1 - c];
  }
}

}  // namespace

// 20 seeds for Easy, Medium and Hard, 10 for Impossible (each is checked for minimality as
// well): about three seconds in all, each puzzle made twice.
TEST(GradedLevels, EveryLevelKeepsItsPromiseOnManySeeds) {
  const struct {
    int level, seeds, mostGivens;
  } cases[] = {{0, 20, 50}, {1, 20, 40}, {2, 20, 30}, {3, 10, 40}};
  Watchdog watchdog(std::chrono::seconds(60));
  for (const auto& c : cases) {
    std::set<std::string> puzzles, solutions;
    for (long seed = 1; seed <= c.seeds; ++seed) {
      SCOPED_TRACE("level " + std::to_string(c.level) + ", seed " + std::to_string(seed));
      const solver::GradedPuzzle p = solver::generateGraded(seed, c.level, 28, &watchdog.flag);
      expectSound(p);
      EXPECT_TRUE(p.grade.solved) << puzzleText(p);
      EXPECT_EQ(p.grade.tier, static_cast<solver::Tier>(c.level)) << puzzleText(p);
      EXPECT_LE(p.givens, c.mostGivens);
      if (c.level == 3) expectMinimal(p);

      const solver::GradedPuzzle again = solver::generateGraded(seed, c.level, 28, &watchdog.flag);
      EXPECT_EQ(puzzleText(again), puzzleText(p));
      EXPECT_EQ(solutionText(again), solutionText(p));
      EXPECT_TRUE(puzzles.insert(puzzleText(p)).second) << "another seed made this puzzle";
      EXPECT_TRUE(solutions.insert(solutionText(p)).second) << "another seed made this grid";
    }
  }
}

// Pinned, as the plain generator's puzzle is: a seed names the same puzzle on every platform
// and compiler, and a change to the digging shows here.
TEST(GradedLevels, SeedNamesThePuzzleEverywhere) {
  const struct {
    int level, count;
    const char* puzzle;
  } cases[] = {
      {2, 0, ".9.2..71.....9...6...7.65..876...2.....8.4.....4...891..31.9...9...4.....61..7.5."},
      {4, 30, "4973....6.......9.8...9541....98....9.4...1.2....41....8965...7.5.......7....2859"},
  };
  Watchdog watchdog(std::chrono::seconds(30));
  for (const auto& c : cases)
    EXPECT_EQ(puzzleText(solver::generateGraded(1700000000L, c.level, c.count, &watchdog.flag)), c.puzzle) << c.level;
}

TEST(GradedUser, ReachesTheCountWithOneSolution) {
  for (int count : {80, 79, 50, 28, 27, 24})
    for (long seed : {3L, 1700000000L}) {
      SCOPED_TRACE("count " + std::to_string(count) + ", seed " + std::to_string(seed));
      const solver::GradedPuzzle p = solver::generateGraded(seed, 4, count);
      expectSound(p);
      EXPECT_EQ(p.givens, count);
      EXPECT_EQ(p.given[4][4], count % 2 == 1) << "only the centre makes an odd count";
    }
  EXPECT_EQ(solver::generateGraded(3, 4, 1000).givens, 80);
}

// Seventeen symmetric givens are beyond any dig: the puzzle comes with the fewest givens the
// digs reached, an odd count like the one asked for, as deep as digs usually go. Every count
// out of reach asks for the same digs, so 1 (and -5, read as 1) gives the same puzzle.
TEST(GradedUser, BelowWhatADigReachesGivesTheNearestCount) {
  const solver::GradedPuzzle p = solver::generateGraded(11, 4, 17);
  expectSound(p);
  EXPECT_GE(p.givens, 17);
  EXPECT_LE(p.givens, 25);
  EXPECT_EQ(p.givens % 2, 1);
  EXPECT_EQ(puzzleText(solver::generateGraded(11, 4, 1)), puzzleText(p));
  EXPECT_EQ(puzzleText(solver::generateGraded(11, 4, -5)), puzzleText(p));
}

TEST(GradedCancel, AFlagAlreadySetEndsTheWorkAtOnce) {
  const std::atomic<bool> cancel{true};
  for (int level = 0; level <= 4; ++level) {
    const Clock::time_point start = Clock::now();
    const solver::GradedPuzzle p = solver::generateGraded(5, level, 17, &cancel);
    EXPECT_TRUE(p.cancelled) << level;
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100)) << level;
  }
  // The solver itself finds no step once asked to stop, so a grade ends unsolved.
  solver::Position position;
  ASSERT_TRUE(solver::positionFromText(
      "000005030600080400097400100100000600070030040003000002009006810006010007050700000", position));
  solver::SolverOptions options;
  options.unique = true;
  ASSERT_TRUE(solver::nextStep(position, options));
  options.stop = &cancel;
  EXPECT_FALSE(solver::nextStep(position, options));
  EXPECT_FALSE(solver::grade(position, options).solved);
}

// A count out of reach keeps the generator busy for about half a second, and the hardest
// rated puzzle the solver for about a tenth: a flag set from another thread ends both early.
TEST(GradedCancel, AFlagSetFromAnotherThreadEndsTheWork) {
  std::atomic<bool> cancel{false};
  Clock::time_point setAt;
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    setAt = Clock::now();
    cancel = true;
  });
  const solver::GradedPuzzle p = solver::generateGraded(11, 4, 17, &cancel);
  const Clock::time_point end = Clock::now();
  setter.join();
  EXPECT_TRUE(p.cancelled);
  EXPECT_LT(end - setAt, std::chrono::milliseconds(250));

  solver::Position position;
  ASSERT_TRUE(solver::positionFromText(
      "000005030600080400097400100100000600070030040003000002009006810006010007050700000", position));
  solver::SolverOptions options;
  options.unique = true;
  options.stop = &cancel;
  cancel = false;
  std::thread again([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setAt = Clock::now();
    cancel = true;
  });
  const solver::Grade g = solver::grade(position, options);
  const Clock::time_point graded = Clock::now();
  again.join();
  EXPECT_FALSE(g.solved);
  EXPECT_LT(graded - setAt, std::chrono::milliseconds(250));
}

// A booklet's puzzles: the seed names the whole series, a longer series starts with a shorter
// one, and each is a sound puzzle of its level, none like another.
TEST(GradedSeries, ASeedNamesTheSeriesAndEachKeepsItsLevel) {
  const std::vector<solver::GradedPuzzle> six = solver::gradedSeries(5, 2, 28, 6);
  ASSERT_EQ(six.size(), 6u);
  std::set<std::string> seen;
  for (const solver::GradedPuzzle& p : six) {
    expectSound(p);
    EXPECT_EQ(p.grade.tier, solver::Tier::Hard) << puzzleText(p);
    EXPECT_TRUE(seen.insert(puzzleText(p)).second) << puzzleText(p);
  }
  const std::vector<solver::GradedPuzzle> three = solver::gradedSeries(5, 2, 28, 3);
  ASSERT_EQ(three.size(), 3u);
  for (std::size_t i = 0; i < three.size(); ++i) EXPECT_EQ(puzzleText(three[i]), puzzleText(six[i])) << i;
  EXPECT_FALSE(seen.count(puzzleText(solver::gradedSeries(6, 2, 28, 1)[0])));
}
