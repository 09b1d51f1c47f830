// New puzzles, plain and graded: a plain puzzle is a random solution grid with its givens
// revealed pass by pass; a graded one (sudoku.ini, [user] Graded=1) comes from the supply of
// puzzles made ahead, or is made now off the event loop with the progress window and Cancel.
// Both are shown the same way: the session reveals the givens row by row, a step of the
// clock and a tone for each, so that they show up one by one.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "core/Template.h"
#include "window/Dialogs.h"
#include "window/GetIniValue.h"
#include "window/SudokuSound.h"

#include <FL/Fl.H>

#include <cstring>
#include <ctime>
#include <memory>

long Sudoku::nextSeed() {
  long seed = static_cast<long>(std::time(nullptr));
  if (seed <= last_seed_) seed = last_seed_ + 1;
  last_seed_ = seed;
  return seed;
}

// With graded puzzles on, a seed of 0 takes the level's prepared puzzle if there is one.
void Sudoku::new_game(long seed) { startNewPuzzle(session_.level, seed, false, 0); }

void Sudoku::startNewPuzzle(int level, long seed, bool titleFirst, unsigned kept,
                            std::function<void(bool started)> then) {
  if (level == 4) userdif_ = read_userdifIni();
  clockSetting();
  auto shown = [this, level, titleFirst, then](const Outcome& o) {
    if (!o.refused) {
      if (level == 4) updateUserDifStrings();
      if (titleFirst) set_title();
    }
    showOutcome(o);
    if (then) then(!o.refused);
  };
  if (gradedSetting()) {
    obtainGraded(level, seed, [this, level, kept, shown, then](bool made, const solver::GradedPuzzle& p, long used) {
      // Cancelled: a game that is quitting starts nothing; else a puzzle as without the setting.
      if (!made) {
        if (closing_) return;
        if (then) then(false);
        return;
      }
      shown(session_.newGradedPuzzle(level, used, p.solution, p.given, kept));
    });
    return;
  }
  shown(session_.newPlainPuzzle(level, seed != 0 ? seed : nextSeed(), core::givensForLevel(level, userdif_),
                                kept));
}

bool Sudoku::gradedSetting() {
  const bool graded = core::gradedPuzzles(iniFileText("sudoku.ini"));
  levelLabels(graded);
  return graded;
}

void Sudoku::levelLabels(bool graded) {
  // A graded puzzle has the givens its grade needs, not the level's count: the four graded
  // levels go by their names alone. User defined keeps its count, which it still makes.
  static const char* const counted[4] = {PLAYER_TEXT_NOOP("Easy(50)"), PLAYER_TEXT_NOOP("Medium(40)"),
                                         PLAYER_TEXT_NOOP("Hard(30)"), PLAYER_TEXT_NOOP("Impossible(20)")};
  static const char* const named[4] = {PLAYER_TEXT_NOOP("Easy"), PLAYER_TEXT_NOOP("Medium"), PLAYER_TEXT_NOOP("Hard"),
                                       PLAYER_TEXT_NOOP("Impossible")};
  for (int level = 0; level < 4; ++level)
    menuItem(levelCommand(level))->label(core::playerText(graded ? named[level] : counted[level]));
}

void Sudoku::prepareSoon() {
  if (!gradedSetting()) return;
  graded_.prepareSoon(session_.level, read_userdifIni());
}

void Sudoku::prepareAfterStart() { clock_.at(&graded_, kPrepareAfterSeconds, [this] { prepareSoon(); }); }

void Sudoku::stopPreparing() {
  clock_.cancel(&graded_);
  graded_.stop();
}

void Sudoku::obtainGraded(int level, long seed,
                          std::function<void(bool made, const solver::GradedPuzzle&, long usedSeed)> then) {
  if (level == 4) userdif_ = read_userdifIni();
  // The prepared puzzle of the level, unless a seed of another puzzle is asked for.
  solver::GradedPuzzle puzzle;
  long used = 0;
  if (graded_.take(level, seed, userdif_, puzzle, used)) {
    prepareSoon();
    then(true, puzzle, used);
    return;
  }
  used = seed != 0 ? seed : nextSeed();
  const int count = level == 4 ? userdif_ : 0;
  // Made off the loop, the game busy meanwhile; a quit stops the making, as it stops a count.
  auto made = std::make_shared<solver::GradedPuzzle>();
  runForPlayer(
      [made, used, level, count](const std::atomic<bool>& cancel) {
        *made = solver::generateGraded(used, level, count, &cancel);
      },
      [](double seconds) { return ui::makeProgress(seconds); }, ui::makeProgressDone,
      BackgroundWork::kProgressAfterSeconds,
      [this, made, used, then](bool cancelled) {
        if (cancelled || made->cancelled) {
          then(false, *made, used);
          return;
        }
        prepareSoon();
        then(true, *made, used);
      });
}
