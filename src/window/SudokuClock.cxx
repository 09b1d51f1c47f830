// The game's running time in the window (sudoku.ini [user] Clock=1): the title shows it after
// the level, the one clock moves it once a second while it runs, Pause and Ctrl+Space cover
// the board, and a hidden window or an open dialog holds it. The time itself is the
// session's (session/GameClock.h). With the clock off none of this happens: the titles are
// the design's and the game is silent when idle.
#include "window/Sudoku.h"

#include "core/IniText.h"
#include "window/Dialogs.h"
#include "window/GetIniValue.h"
#include "window/Text.h"

#include <FL/Fl.H>

#include <cmath>
#include <cstdio>

bool Sudoku::clockSetting() {
  session_.clockOn = core::clockOn(iniFileText("sudoku.ini"));
  if (!session_.clockOn) {
    clock_.cancel(&session_.clock);
    resumeGame();
  }
  return session_.clockOn;
}

std::string Sudoku::clockTitle(const char* title) const {
  const GameSession::Solve& solve = session_.solve;
  const long seconds = static_cast<long>(session_.clock.elapsed());
  if (!solve.solved)
    return core::fillTemplate(text::titleWithTime(), {{"title", title}, {"time", GameClock::text(seconds)}});
  if (!solve.counted)
    return core::fillTemplate(text::titleSolved(), {{"title", title}, {"time", GameClock::text(solve.seconds)}});
  if (solve.newBest)
    return core::fillTemplate(text::titleNewBest(), {{"title", title}, {"time", GameClock::text(solve.seconds)}});
  return core::fillTemplate(text::titleBest(), {{"title", title},
                                                {"time", GameClock::text(solve.seconds)},
                                                {"best", GameClock::text(solve.best)}});
}

void Sudoku::tickClock() {
  clock_.cancel(&session_.clock);
  if (!session_.clockOn) return;
  set_title();
  // Once a second, just after the turn of the second the title shows (late enough that a
  // call the clock runs a little early still finds the new second); never while the time is held.
  if (!session_.clock.running()) return;
  const double elapsed = session_.clock.elapsed();
  clock_.at(&session_.clock, std::floor(elapsed) + 1.0 - elapsed + 2 * Clock::kEarly / 1000.0, [this] { tickClock(); });
}

void Sudoku::holdClock(GameClock::Hold why, bool on) {
  if (session_.clock.held(why) == on) return;
  session_.clock.hold(why, on);
  tickClock();
}

void Sudoku::pauseGame() {
  if (!session_.clockOn || paused_ || session_.solve.solved) return;
  dismissExplanation();
  paused_ = true;
  holdClock(GameClock::kPaused, true);
  if (!cover_) {
    cover_ = new Fl_Box(grid_->x(), grid_->y(), grid_->w(), grid_->h());
    cover_->box(FL_FLAT_BOX);
    cover_->color(FL_BACKGROUND_COLOR);
    cover_->labelsize(20);
    add(cover_);
  }
  cover_->label(text::paused());
  cover_->resize(grid_->x(), grid_->y(), grid_->w(), grid_->h());
  cover_->show();
  redraw();
}

void Sudoku::resumeGame() {
  if (!paused_) return;
  paused_ = false;
  if (cover_) cover_->hide();
  holdClock(GameClock::kPaused, false);
  redraw();
}
