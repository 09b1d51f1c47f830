// Graded puzzles made ahead: the job that makes them, and the store's entries.
#include "window/GradedSupply.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "core/Board.h"
#include "core/FastSolver.h"
#include "window/BackgroundWork.h"

namespace {
std::string keyOf(int level) { return "graded" + std::to_string(level); }

// The store's text of a prepared puzzle: "seed count puzzle solution".
std::string textOf(const GradedSupply::Prepared& p) {
  return std::to_string(p.seed) + " " + std::to_string(p.count) + " " + p.puzzle + " " + p.solution;
}

GradedSupply::Prepared preparedOf(long seed, int count, const solver::GradedPuzzle& g) {
  GradedSupply::Prepared p;
  p.ready = true;
  p.seed = seed;
  p.count = count;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      p.puzzle += g.given[r][c] ? static_cast<char>('0' + g.solution[r][c]) : '.';
      p.solution += static_cast<char>('0' + g.solution[r][c]);
    }
  return p;
}

// A stored puzzle is used only when it is whole and right: a full grid that obeys the rules,
// givens taken from it, and one solution.
bool gradedOf(const GradedSupply::Prepared& p, solver::GradedPuzzle& g) {
  if (p.puzzle.size() != 81 || p.solution.size() != 81) return false;
  core::Grid solution, givens;
  g.givens = 0;
  for (int i = 0; i < 81; ++i) {
    const char s = p.solution[static_cast<std::size_t>(i)], q = p.puzzle[static_cast<std::size_t>(i)];
    if (s < '1' || s > '9' || (q != '.' && q != s)) return false;
    solution[i / 9][i % 9] = g.solution[i / 9][i % 9] = s - '0';
    g.given[i / 9][i % 9] = q != '.';
    givens[i / 9][i % 9] = q == '.' ? 0 : q - '0';
    if (q != '.') ++g.givens;
  }
  return core::obeysRules(solution) && core::countFast(givens).solutions == 1;
}
}  // namespace

GradedSupply::GradedSupply(GameStore& store, BackgroundWork& work, std::function<long()> nextSeed,
                           std::function<void()> stored)
    : store_(store), work_(work), nextSeed_(std::move(nextSeed)), stored_(std::move(stored)) {}

GradedSupply::~GradedSupply() { stop(); }

void GradedSupply::load() {
  loaded_ = true;
  for (int level = 0; level < 5; ++level) {
    prepared_[level] = Prepared();
    std::string text;
    if (!store_.get(keyOf(level).c_str(), text, "")) continue;
    std::istringstream in(text);
    Prepared p;
    solver::GradedPuzzle check;
    if (in >> p.seed >> p.count >> p.puzzle >> p.solution && gradedOf(p, check)) {
      p.ready = true;
      prepared_[level] = p;
    }
  }
}

bool GradedSupply::fits(int level, int userCount) const {
  const Prepared& p = prepared_[level];
  return p.ready && (level != 4 || p.count == userCount);
}

void GradedSupply::prepareSoon(int first, int userCount) {
  first_ = first;
  userCount_ = userCount;
  if (level_ >= 0) return;
  if (!loaded_) load();
  // The level being played first, then the others.
  int level = -1;
  if (!fits(first, userCount)) level = first;
  for (int l = 0; l < 5 && level < 0; ++l)
    if (!fits(l, userCount)) level = l;
  if (level < 0) return;
  level_ = level;
  seed_ = nextSeed_();
  count_ = level == 4 ? userCount : 0;
  auto made = std::make_shared<solver::GradedPuzzle>();
  BackgroundWork::Job job;
  job.work = [made, seed = seed_, level, count = count_](const std::atomic<bool>& cancel) {
    *made = solver::generateGraded(seed, level, count, &cancel);
  };
  const int asked = ++asked_;
  job.done = [this, made, level, asked](bool cancelled) {
    // A making stopped for a later one has nothing more to say.
    if (asked != asked_) return;
    level_ = -1;
    job_ = 0;
    if (cancelled || made->cancelled) return;
    prepared_[level] = preparedOf(seed_, count_, *made);
    store_.set(keyOf(level).c_str(), textOf(prepared_[level]));
    stored_();
    prepareSoon(first_, userCount_);
  };
  job_ = work_.start(std::move(job));
}

void GradedSupply::stop() {
  if (level_ < 0) return;
  // The job's end comes back cancelled, and nothing more is made.
  work_.cancel(job_);
  ++asked_;
  level_ = -1;
  job_ = 0;
}

bool GradedSupply::take(int level, long seed, int userCount, solver::GradedPuzzle& puzzle, long& usedSeed) {
  if (!loaded_) load();
  if (!fits(level, userCount) || (seed != 0 && prepared_[level].seed != seed) ||
      !gradedOf(prepared_[level], puzzle))
    return false;
  usedSeed = prepared_[level].seed;
  prepared_[level] = Prepared();
  store_.deleteEntry(keyOf(level).c_str());
  return true;
}
