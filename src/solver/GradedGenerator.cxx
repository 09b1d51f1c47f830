// Graded puzzles by digging: a random solution grid from the seed's Rng, then the symmetric
// pairs of cells (and the centre) emptied in an order drawn from the same Rng, a removal kept
// only while the puzzle keeps one solution and, below Impossible, the techniques of its level
// and below still finish it. An attempt that ends off its level starts again with a new order (and every eighth
// time a new grid) from the same stream, so how many attempts a seed takes, and the puzzle it
// ends with, follow from the seed alone.
#include "solver/GradedGenerator.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/FastSolver.h"
#include "core/Generator.h"
#include "solver/Position.h"

namespace solver {

using core::countFast;
using core::givensForLevel;
using core::kMaxGivens;
using core::Rng;

namespace {

constexpr int kCentre = 40;
// What a dig empties at once: unit u < 40 is cell u with its mirror 80 - u, unit 40 the centre.
constexpr int kUnits = 41;
// Level 4 gives up on its exact count after this many digs, about half a second at counts
// no dig reaches (below 22 or so): a budget counted in digs rather than time keeps the seed's
// puzzle the same on a slow machine.
constexpr int kUserAttempts = 400;
// A fill costs about 8 ms on average, as much as several digs, and the level of a puzzle
// depends far more on the order of the dig than on the grid: a grid serves this many digs.
constexpr int kDigsPerGrid = 8;

bool stopped(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// One attempt's board: the full solution and what is still given of it (0 where dug out).
struct Dig {
  Grid solution;
  Grid values;
  int givens = 0;

  // fillSolution's loop, with a look at `cancel` between its tries (a fill takes a few
  // thousand of them and some milliseconds). False when cancelled.
  bool fill(Rng& rng, const std::atomic<bool>* cancel) {
    while (!core::detail::fillAttempt(solution, rng))
      if (stopped(cancel)) return false;
    restart();
    return true;
  }
  // Every cell given again, for a new dig of the same grid.
  void restart() {
    std::memcpy(values, solution, sizeof values);
    givens = kCells;
  }
  void set(int unit, bool given) {
    const int cells[2] = {unit, kCells - 1 - unit};
    for (int k = 0; k < (unit == kCentre ? 1 : 2); ++k) {
      int& v = values[rowOf(cells[k])][colOf(cells[k])];
      if ((v != 0) == given) continue;
      v = given ? solution[rowOf(cells[k])][colOf(cells[k])] : 0;
      givens += given ? 1 : -1;
    }
  }
  bool unique() const { return countFast(values).solutions == 1; }
};

// The units 0..count-1 in a random order (Fisher-Yates, from the last place down).
void drawOrder(int* order, int count, Rng& rng) {
  for (int i = 0; i < count; ++i) order[i] = i;
  for (int i = count - 1; i > 0; --i) std::swap(order[i], order[core::detail::randBelow(rng, static_cast<unsigned>(i + 1))]);
}

// The grade of the dug board when it is at most `limit`, else Beyond: a puzzle above the
// level is given up once the techniques up to the level are stuck.
Grade gradeUpTo(const Grid& values, Tier limit, const std::atomic<bool>* cancel) {
  SolverOptions options;
  options.unique = true;
  options.stop = cancel;
  return gradeWithin(positionFromValues(values), limit, options);
}

GradedPuzzle result(const Dig& dig, const Grade& g) {
  GradedPuzzle out;
  std::memcpy(out.solution, dig.solution, sizeof out.solution);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) out.given[r][c] = dig.values[r][c] != 0;
  out.givens = dig.givens;
  out.grade = g;
  return out;
}

GradedPuzzle cancelledPuzzle() {
  GradedPuzzle out;
  out.cancelled = true;
  return out;
}

// Easy, Medium, Hard: digs while the puzzle stays within the level and stops at the first
// puzzle that needs the level and has at most its usual givens. Empty when the dig ran out
// of units first (or was cancelled).
std::optional<GradedPuzzle> digWithin(Dig& dig, Tier level, const int (&order)[kUnits],
                                      const std::atomic<bool>* cancel) {
  const int usual = givensForLevel(static_cast<int>(level), 0);
  for (int unit : order) {
    if (stopped(cancel)) return std::nullopt;
    dig.set(unit, false);
    if (!dig.unique()) {
      dig.set(unit, true);
      continue;
    }
    const Grade g = gradeUpTo(dig.values, level, cancel);
    if (!g.solved) {
      dig.set(unit, true);
      continue;
    }
    // Within the level, the grade is the whole grade: a lower tier would have finished first.
    if (g.tier == level && dig.givens <= usual) return result(dig, g);
  }
  return std::nullopt;
}

// Impossible: digs to a minimal puzzle with uniqueness alone, then grades it once; puzzles the
// techniques up to Hard finish are turned away before the expensive run of the chains.
std::optional<GradedPuzzle> digImpossible(Dig& dig, const int (&order)[kUnits], const std::atomic<bool>* cancel) {
  for (int unit : order) {
    if (stopped(cancel)) return std::nullopt;
    dig.set(unit, false);
    if (!dig.unique()) dig.set(unit, true);
  }
  const Grade g = gradeUpTo(dig.values, Tier::Impossible, cancel);
  if (!stopped(cancel) && g.solved && g.tier == Tier::Impossible) return result(dig, g);
  return std::nullopt;
}

GradedPuzzle gradedLevel(Rng& rng, Tier level, const std::atomic<bool>* cancel) {
  Dig dig;
  for (int attempt = 0;; ++attempt) {
    if (attempt % kDigsPerGrid == 0) {
      if (!dig.fill(rng, cancel)) return cancelledPuzzle();
    } else {
      dig.restart();
    }
    int order[kUnits];
    drawOrder(order, kUnits, rng);
    std::optional<GradedPuzzle> found =
        level == Tier::Impossible ? digImpossible(dig, order, cancel) : digWithin(dig, level, order, cancel);
    if (stopped(cancel)) return cancelledPuzzle();
    if (found) return *found;
  }
}

// Level 4: the count's parity settles the centre (an odd count keeps it), then pairs go while
// the puzzle keeps one solution, until the count is reached.
GradedPuzzle userDefined(Rng& rng, int count, const std::atomic<bool>* cancel) {
  std::optional<Dig> best;
  Dig dig;
  for (int attempt = 0; attempt < kUserAttempts; ++attempt) {
    if (attempt % kDigsPerGrid == 0) {
      if (!dig.fill(rng, cancel)) return cancelledPuzzle();
    } else {
      dig.restart();
    }
    if (count % 2 == 0) dig.set(kCentre, false);
    int order[kUnits - 1];
    drawOrder(order, kUnits - 1, rng);
    for (int unit : order) {
      if (dig.givens <= count) break;
      if (stopped(cancel)) return cancelledPuzzle();
      dig.set(unit, false);
      if (!dig.unique()) dig.set(unit, true);
    }
    if (!best || dig.givens < best->givens) best = dig;
    if (dig.givens <= count) break;
  }
  // Up to the game's own levels: a puzzle past Impossible is graded Beyond (stuck), as the
  // nested chains take seconds where a graded puzzle should take milliseconds.
  const Grade g = gradeUpTo(best->values, Tier::Impossible, cancel);
  if (stopped(cancel)) return cancelledPuzzle();
  return result(*best, g);
}

}  // namespace

GradedPuzzle generateGraded(long seed, int level, int userCount, const std::atomic<bool>* cancel) {
  Rng rng(seed);
  level = std::clamp(level, 0, 4);
  if (level == 4) return userDefined(rng, std::clamp(userCount, 1, kMaxGivens), cancel);
  return gradedLevel(rng, static_cast<Tier>(level), cancel);
}

std::vector<GradedPuzzle> gradedSeries(long seed, int level, int userCount, int count) {
  Rng rng(seed);
  std::vector<GradedPuzzle> series;
  for (int i = 0; i < count; ++i) series.push_back(generateGraded(rng.rand(), level, userCount));
  return series;
}

}  // namespace solver
