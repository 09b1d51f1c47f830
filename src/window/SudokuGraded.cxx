// Graded puzzles (sudoku.ini, [user] Graded=1): one solution, graded by the techniques they
// need (core/GradedGenerator). Making one can take seconds, so the next puzzle of each level
// is prepared on a thread of its own while the player plays and kept in the store; New Puzzle
// then shows it at once. When none is ready, the puzzle is made off the event loop, with the
// progress window and Cancel after a second, and the window stays drawn.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "window/GetIniValue.h"
#include "window/SudokuSound.h"
#include "core/FastSolver.h"
#include "window/Dialogs.h"

#include <FL/Fl.H>

#include <cstdio>
#include <sstream>

namespace {
// How often the loop looks at a puzzle being made.
constexpr double kPreparePollSeconds = 0.2;

void preparePollCb(void* game) { static_cast<Sudoku*>(game)->preparePoll(); }

// The store's text of a prepared puzzle: "seed count puzzle solution".
std::string preparedText(const Sudoku::PreparedPuzzle& p) {
  return std::to_string(p.seed) + " " + std::to_string(p.count) + " " + p.puzzle + " " + p.solution;
}

Sudoku::PreparedPuzzle preparedOf(long seed, int count, const solver::GradedPuzzle& g) {
  Sudoku::PreparedPuzzle p;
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
// givens taken from it, and one solution. A damaged or edited entry is made again.
bool gradedOf(const Sudoku::PreparedPuzzle& p, solver::GradedPuzzle& g) {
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

bool Sudoku::gradedSetting() {
  const bool graded = core::gradedPuzzles(iniFileText("sudoku.ini"));
  levelLabels(graded);
  return graded;
}

void Sudoku::levelLabels(bool graded) {
  // A graded puzzle has the givens its grade needs, not the level's count: the four graded
  // levels go by their names alone. User defined keeps its count, which it still makes.
  static const char* const counted[4] = {"Easy(50)", "Medium(40)", "Hard(30)", "Impossible(20)"};
  static const char* const named[4] = {"Easy", "Medium", "Hard", "Impossible"};
  for (int level = 0; level < 4; ++level)
    items[kMenuFirstLevel + level].label(graded ? named[level] : counted[level]);
}

void Sudoku::loadPrepared() {
  char key[16];
  for (int level = 0; level < 5; ++level) {
    std::snprintf(key, sizeof key, "graded%d", level);
    std::string text;
    prepared_[level] = PreparedPuzzle();
    if (!prefs_.get(key, text, "")) continue;
    std::istringstream in(text);
    PreparedPuzzle p;
    solver::GradedPuzzle check;
    if (in >> p.seed >> p.count >> p.puzzle >> p.solution && gradedOf(p, check)) {
      p.ready = true;
      prepared_[level] = p;
    }
  }
}

void Sudoku::prepareSoon() {
  if (prep_level_ >= 0 || !gradedSetting()) return;
  // The level being played first, then the others.
  int level = -1;
  if (!preparedFits(difficulty_)) level = difficulty_;
  for (int l = 0; l < 5 && level < 0; ++l)
    if (!preparedFits(l)) level = l;
  if (level < 0) return;
  prep_level_ = level;
  prep_seed_ = nextSeed();
  prep_count_ = level == 4 ? read_userdifIni() : 0;
  prep_cancel_.store(false);
  prep_done_.store(false);
  prep_thread_ = std::thread([this, level] {
    prep_result_ = solver::generateGraded(prep_seed_, level, prep_count_, &prep_cancel_);
    prep_done_.store(true);
  });
  Fl::add_timeout(kPreparePollSeconds, preparePollCb, this);
}

void Sudoku::preparePoll() {
  if (prep_level_ < 0) return;
  if (!prep_done_.load()) {
    Fl::repeat_timeout(kPreparePollSeconds, preparePollCb, this);
    return;
  }
  prep_thread_.join();
  const int level = prep_level_;
  prep_level_ = -1;
  if (!prep_result_.cancelled) {
    prepared_[level] = preparedOf(prep_seed_, prep_count_, prep_result_);
    char key[16];
    std::snprintf(key, sizeof key, "graded%d", level);
    prefs_.set(key, preparedText(prepared_[level]));
    storeSoon();
  }
  prepareSoon();
}

void Sudoku::stopPreparing() {
  Fl::remove_timeout(preparePollCb, this);
  if (prep_level_ < 0) return;
  prep_cancel_.store(true);
  prep_thread_.join();
  prep_level_ = -1;
}

bool Sudoku::preparedFits(int level) const {
  const PreparedPuzzle& p = prepared_[level];
  return p.ready && (level != 4 || p.count == userdif_);
}

bool Sudoku::obtainGraded(int level, long seed, solver::GradedPuzzle& puzzle, long& usedSeed) {
  if (level == 4) userdif_ = read_userdifIni();
  // The prepared puzzle of the level, unless a seed of another puzzle is asked for.
  if (preparedFits(level) && (seed == 0 || prepared_[level].seed == seed) &&
      gradedOf(prepared_[level], puzzle)) {
    usedSeed = prepared_[level].seed;
    prepared_[level] = PreparedPuzzle();
    char key[16];
    std::snprintf(key, sizeof key, "graded%d", level);
    prefs_.deleteEntry(key);
    prepareSoon();
    return true;
  }
  usedSeed = seed != 0 ? seed : nextSeed();
  if (!makeOffTheLoop(usedSeed, level, level == 4 ? userdif_ : 0, puzzle)) return false;
  prepareSoon();
  return true;
}

bool Sudoku::makeOffTheLoop(long seed, int level, int count, solver::GradedPuzzle& puzzle) {
  std::atomic<bool> cancel{false};
  WorkDone done;
  std::thread worker([&] {
    puzzle = solver::generateGraded(seed, level, count, &cancel);
    done.set();
  });
  BusyScope busy(this);
  // A quit asked for meanwhile stops the making, as it stops a count.
  count_cancel_ = &cancel;
  const bool shown = waitForWork(done, cancel, [](double seconds) { return ui::makeProgress(seconds); });
  worker.join();
  count_cancel_ = nullptr;
  if (shown) ui::makeProgressDone();
  return !puzzle.cancelled;
}

void Sudoku::new_graded_game(long seed, const solver::GradedPuzzle& puzzle) {
  BusyScope busy(this);
  // Spoils draw from the game's numbers, seeded by the puzzle as always.
  rng_.srand(seed);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) model_.solution[r][c] = static_cast<signed char>(puzzle.solution[r][c]);
  clearForNewPuzzle();
  if (difficulty_ == 4) updateUserDifStrings();
  // Row by row, a tone for every given as it appears.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (!puzzle.given[r][c]) continue;
      core::Cell& cell = model_.board.cells[r][c];
      cell.setValue(puzzle.solution[r][c]);
      cell.given = true;
      cell.toBase();
      if (hassound_) grid_cells_[r][c]->redraw();
      sound_->play(static_cast<char>(puzzle.solution[r][c] + 64));
    }
  if (autohints_) hints();
  recountGivens();
  // The loop may have drawn the window while the puzzle was being made.
  redraw();
}
