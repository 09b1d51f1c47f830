// The game's operations on the board: each is one move of the player (refused while the game
// is busy), changes the model and the paint, runs its named follow-up, and says what changed.
// Changes the player watches happen step by step are queued as an animation for the window's
// clock; the animation's own steps are taken here. New games are in NewGames.cxx.
#include "session/GameSession.h"

#include <utility>


namespace {
using Cells = std::vector<std::uint8_t>;
}  // namespace

int GameSession::advance() {
  if (animation_.steps.empty()) return 0;
  std::function<int()> step = std::move(animation_.steps.front());
  animation_.steps.pop_front();
  const int tone = step();
  if (animation_.steps.empty() && animation_.then) {
    // The follow-up may queue the next animation (a restart that solved the board).
    std::function<void()> then = std::move(animation_.then);
    animation_.then = nullptr;
    then();
  }
  return tone;
}

void GameSession::finishAnimation() {
  while (animating()) advance();
}

void GameSession::animate(std::deque<std::function<int()>> steps, std::function<void()> then) {
  for (auto& step : steps) animation_.steps.push_back(std::move(step));
  if (!then) return;
  if (!animating()) {
    then();
    return;
  }
  if (animation_.then) {
    animation_.then = [first = std::move(animation_.then), next = std::move(then)] {
      first();
      next();
    };
  } else {
    animation_.then = std::move(then);
  }
}

void GameSession::whenStill(std::function<void()> f) { animate({}, std::move(f)); }

void GameSession::solvedNow() {
  clock.hold(GameClock::kSolved, true);
  if (solve.solved) return;
  solve.solved = true;
  solve.seconds = static_cast<long>(clock.elapsed());
  if (!clockOn || aided || model.imported || solve.counted) return;
  solve.counted = true;
  const std::string key = BestTimes::key(graded, level, model.board.countGivens());
  solve.best = bests.best(key);
  solve.newBest = bests.record(key, solve.seconds);
}

bool GameSession::checkAndAnimate(bool explicitCheck) {
  if (!check(explicitCheck)) return false;
  solvedNow();
  std::deque<std::function<int()>> rows;
  for (int r = 0; r < core::N; ++r) rows.push_back([this, r] { return solvedRow(r); });
  animate(std::move(rows));
  return true;
}

// ---- the board's commands ----

Outcome GameSession::checkBoard(bool explicitCheck) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  Outcome o;
  o.solved = checkAndAnimate(explicitCheck);
  return o;
}

Outcome GameSession::checkGame() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  cleanBackgrounds();
  Outcome o;
  o.solved = checkAndAnimate(true);
  return o;
}

Outcome GameSession::restart() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  cleanBackgrounds();
  // Cell by cell, row by row: each step empties the cells up to the next one that held a
  // value, and plays that value's tone; the cells after the last one empty at the end.
  std::deque<std::function<int()>> steps;
  int from = 0;
  auto emptyUpTo = [this](int first, int last) {
    for (int i = first; i <= last; ++i) {
      core::Cell& cell = model.board.cells[i / core::N][i % core::N];
      if (!cell.given) cell.setValue(0);
    }
  };
  for (int i = 0; i < core::N * core::N; ++i) {
    const core::Cell& cell = model.board.cells[i / core::N][i % core::N];
    if (cell.given || cell.value == 0) continue;
    const int noted = cell.value;
    steps.push_back([emptyUpTo, from, i, noted] {
      emptyUpTo(from, i);
      return noted;
    });
    from = i + 1;
  }
  animate(std::move(steps), [this, emptyUpTo, from] {
    emptyUpTo(from, core::N * core::N - 1);
    followUp(afterRestart());
  });
  return {};
}

Outcome GameSession::showSolution() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  cleanBackgrounds();
  Outcome o;
  if (!model.hasSolution) {
    o.notice = Outcome::Notice::NoSolution;
    return o;
  }
  // The solution shown is help: the time of this puzzle is no best.
  aided = true;
  std::deque<std::function<int()>> rows;
  for (int r = 0; r < core::N; ++r) rows.push_back([this, r] { return solutionRow(r); });
  animate(std::move(rows));
  return o;
}

Outcome GameSession::helpMe() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  Outcome o;
  switch (spoil(rng)) {
    case core::SpoilResult::NoSolution:
      o.notice = Outcome::Notice::SpoilNoSolution;
      break;
    case core::SpoilResult::NoEmptyCell:
      o.notice = Outcome::Notice::SpoilNoEmptyCell;
      break;
    case core::SpoilResult::Spoiled:
      aided = true;
      break;
  }
  return o;
}

namespace {
// The plain commands: one move, no follow-up of their own.
template <class F>
Outcome simple(GameSession& session, F&& change) {
  if (session.busy()) return Outcome::refusal();
  GameSession::Move move(session);
  change();
  return {};
}
}  // namespace

Outcome GameSession::hints() {
  return simple(*this, [this] { fillHints(); });
}
Outcome GameSession::hintThisCell(int row, int col) {
  return simple(*this, [=] { hintCell(row, col); });
}
Outcome GameSession::updateHintsFromThis(int row, int col) {
  return simple(*this, [=] { updateHintsFrom(row, col); });
}
Outcome GameSession::removeHintsCommand() {
  return simple(*this, [this] { removeHints(); });
}
Outcome GameSession::showThisValueCommand(int row, int col) {
  return simple(*this, [=] { showThisValue(row, col); });
}
Outcome GameSession::cleanBackgroundsCommand() {
  return simple(*this, [this] { cleanBackgrounds(); });
}

Outcome GameSession::showUniqueHintsAndFollow() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  showUniqueHints();
  Outcome o;
  o.solved = followUp(afterUniqueShown());
  return o;
}

Outcome GameSession::promoteUniqueAndFollow() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  promoteUniqueHints();
  Outcome o;
  o.solved = followUp(afterPromoted());
  return o;
}

// ---- the solution counter and editing the puzzle ----

Outcome GameSession::rememberSolution(const signed char (&first)[core::N][core::N], int found) {
  Outcome o;
  if (model.hasSolution || found < 1) return o;
  for (int r = 0; r < core::N; ++r)
    for (int c = 0; c < core::N; ++c) model.solution[r][c] = first[r][c];
  model.hasSolution = 1;
  o.kept = Outcome::kHasSolution;
  return o;
}

Outcome GameSession::toUserLevel() {
  Outcome o;
  o.retitle = true;
  if (model.imported == 0 && level <= 3) {
    level = 4;
    o.relevel = true;
    o.kept |= Outcome::kLevel;
  }
  return o;
}

Outcome GameSession::promoteCell(int row, int col) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  Outcome o;
  if (!core::promoteCell(model.board, row, col)) return o;
  paint.shade[row][col] = Shade::Base;
  return toUserLevel();
}

Outcome GameSession::degradeCell(int row, int col) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  Outcome o;
  if (!core::degradeCell(model.board, row, col, settings.autohints != 0)) return o;
  paint.shade[row][col] = Shade::Base;
  return toUserLevel();
}

// ---- explained steps, undo and redo ----

Outcome GameSession::applyStep(const core::BoardMove& m) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  Outcome o;
  // A step Ctrl+E found is help.
  aided = true;
  const Cells placed = applyMove(m);
  if (!placed.empty()) o.solved = followUp(afterPlacing(placed));
  if (!m.cleared.empty()) followUp(afterClearing(m.cleared));
  return o;
}

Outcome GameSession::nudged() {
  if (busy()) return Outcome::refusal();
  // Where to look is help, though the player still places the value: the time is no best.
  aided = true;
  return {};
}

Outcome GameSession::undoMove() { return historyMove(&GameSession::undo); }

Outcome GameSession::redoMove() { return historyMove(&GameSession::redo); }

Outcome GameSession::historyMove(bool (GameSession::*step)()) {
  if (busy()) return Outcome::refusal();
  const int before = level;
  Outcome o;
  if (!(this->*step)()) return o;
  o.moved = o.retitle = true;
  // A promotion or degradation undone brings back the level it changed, with its mark.
  if (level != before) {
    o.relevel = true;
    o.kept = Outcome::kLevel;
  }
  o.solved = checkAndAnimate(false);
  return o;
}
