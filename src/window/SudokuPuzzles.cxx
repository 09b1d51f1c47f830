// New puzzles, plain and graded: a plain puzzle is a random solution grid with its givens
// revealed pass by pass; a graded one (sudoku.ini, [user] Graded=1) comes from the supply of
// puzzles made ahead, or is made now off the event loop with the progress window and Cancel.
// Both are shown the same way: the givens appear row by row, a tone for each step, and with
// sound on every tone lets the toolkit repaint, so they show up one by one.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "window/Dialogs.h"
#include "window/GetIniValue.h"
#include "window/SudokuSound.h"

#include <FL/Fl.H>

#include <cstring>
#include <ctime>

long Sudoku::nextSeed() {
  long seed = static_cast<long>(std::time(nullptr));
  if (seed <= last_seed_) seed = last_seed_ + 1;
  last_seed_ = seed;
  return seed;
}

// With graded puzzles on, a seed of 0 takes the level's prepared puzzle if there is one.
void Sudoku::new_game(long seed) {
  if (gradedSetting()) {
    solver::GradedPuzzle puzzle;
    long used = seed;
    if (obtainGraded(session_.level, seed, puzzle, used)) {
      new_graded_game(used, puzzle);
      return;
    }
    // Cancelled: a game that is quitting starts nothing; else a puzzle as without the setting.
    if (closing_ || quit_pending_) return;
  }
  if (seed == 0) seed = nextSeed();
  rng_.srand(seed);
  int solution[9][9];
  core::fillSolution(solution, rng_);
  if (session_.level == 4) userdif_ = read_userdifIni();
  // The reveal draws from the game's numbers, and spoils follow on from its draws.
  std::vector<Reveal> reveals;
  bool given[9][9];
  core::revealGivens(solution, given, core::givensForLevel(session_.level, userdif_), rng_,
                     [&reveals](int row, int value, int col) { reveals.push_back({row, col, value}); });
  showNewPuzzle(solution, reveals);
}

void Sudoku::new_graded_game(long seed, const solver::GradedPuzzle& puzzle) {
  // Spoils draw from the game's numbers, seeded by the puzzle as always.
  rng_.srand(seed);
  // Row by row, a tone for every given as it appears.
  std::vector<Reveal> reveals;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (puzzle.given[r][c]) reveals.push_back({r, c, puzzle.solution[r][c]});
  showNewPuzzle(puzzle.solution, reveals);
}

void Sudoku::showNewPuzzle(const int (&solution)[9][9], const std::vector<Reveal>& reveals) {
  BusyScope busy(this);
  core::Game& model = session_.model;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) model.solution[r][c] = static_cast<signed char>(solution[r][c]);
  // Every cell empty, no colour, no history: the start of every new puzzle.
  session_.forgetMoves();
  model.board = core::Board();
  clearPaint(session_.paint);
  const bool sound = session_.settings.hassound != 0;
  if (sound) redraw();
  if (session_.level == 4) updateUserDifStrings();
  for (const Reveal& step : reveals) {
    if (step.col >= 0) {
      core::Cell& cell = model.board.cells[step.row][step.col];
      cell.setValue(step.value);
      cell.given = true;
      if (sound) grid_cells_[step.row][step.col]->redraw();
    }
    sound_->play(static_cast<char>(step.value + 64));
  }
  GameSession::FollowUp f;
  f.hints = GameSession::FollowUp::Hints::WholeBoard;
  followUp(f);
  // The title names the givens of this puzzle; the loop may have drawn the window while a
  // graded puzzle was being made.
  recountGivens();
  redraw();
}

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
    menuItem(levelCommand(level))->label(graded ? named[level] : counted[level]);
}

void Sudoku::prepareSoon() {
  if (!gradedSetting()) return;
  graded_.prepareSoon(session_.level, read_userdifIni());
}

namespace {
void prepareAfterStartCb(void* game) { static_cast<Sudoku*>(game)->prepareSoon(); }
}  // namespace

void Sudoku::prepareAfterStart() {
  Fl::remove_timeout(prepareAfterStartCb, this);
  Fl::add_timeout(kPrepareAfterSeconds, prepareAfterStartCb, this);
}

void Sudoku::stopPreparing() {
  Fl::remove_timeout(prepareAfterStartCb, this);
  graded_.stop();
}

bool Sudoku::obtainGraded(int level, long seed, solver::GradedPuzzle& puzzle, long& usedSeed) {
  if (level == 4) userdif_ = read_userdifIni();
  // The prepared puzzle of the level, unless a seed of another puzzle is asked for.
  if (graded_.take(level, seed, userdif_, puzzle, usedSeed)) {
    prepareSoon();
    return true;
  }
  usedSeed = seed != 0 ? seed : nextSeed();
  const int count = level == 4 ? userdif_ : 0;
  // A quit asked for meanwhile stops the making, as it stops a count.
  offTheLoop([&](const std::atomic<bool>& cancel) { puzzle = solver::generateGraded(usedSeed, level, count, &cancel); },
             [](double seconds) { return ui::makeProgress(seconds); }, ui::makeProgressDone);
  if (puzzle.cancelled) return false;
  prepareSoon();
  return true;
}
