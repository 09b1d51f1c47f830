// The game session: moves with their history, the follow-ups of placed values, and the rules
// with their colours.
#include "session/GameSession.h"

#include <chrono>
#include <utility>

namespace {
// Carries out the player's requests on the session's board and paint. A Move opened around a
// change takes the state beforehand, and its destructor has the change recorded once nothing is
// moving. followUp then runs what a FollowUp asks for: hints, unique marks, promotion and the
// check, in that order. The functions named after... only build such requests, and
// applyCellRequest ties it all together for one cell.
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

GameSession::GameSession(long seed, GameClock::Source now)
    : rng(seed), clock(now ? std::move(now) : GameClock::Source(steadySeconds)) {}

// moving_ counts nested moves. Only the one that finds it at 0 takes the state, so moves made
// inside another become part of its single history step.
GameSession::Move::Move(GameSession& session, int cell)
    : session_(session), outermost_(session.moving_++ == 0) {
  if (!outermost_) return;
  before_ = session_.state();
  // An offer lasts for one move: it is compared here, then cleared. After a recorded click on cell
  // 40, a digit typed in cell 40 joins that step; a move made with cell -1 never joins.
  join_ = cell >= 0 && cell == session_.joinCell_;
  session_.joinCell_ = -1;
  session_.forgotten_ = false;
}

GameSession::Move::~Move() {
  --session_.moving_;
  if (!outermost_) return;
  // A move shown step by step ends with its last step: what it leaves is recorded then.
  GameSession& s = session_;
  // Read now, not in the lambda: the next outermost Move resets the flag.
  const bool forgotten = s.forgotten_;
  // The lambda copies what it needs from the Move, which may be gone when it runs. Stale marks go
  // first, so the state recorded below no longer holds them.
  s.whenStill([&s, forgotten, before = before_, join = join_, offer = offer_] {
    dropStaleMarks(s.paint, s.model.board);
    // A solved board the player changed again (an undo, a cleared cell) is played on.
    if (s.solve.solved && !core::isSolved(s.model.board)) {
      s.solve.solved = false;
      s.clock.hold(GameClock::kSolved, false);
    }
    if (forgotten) return;
    const bool recorded = s.history_.record(before, s.state(), join);
    // A click that recorded nothing offers nothing to join.
    if (recorded && offer >= 0) s.joinCell_ = offer;
  });
}

void GameSession::forgetMoves() {
  history_.clear();
  joinCell_ = -1;
  // Inside a move, the flag keeps its destructor from recording a step back to the state just
  // forgotten.
  forgotten_ = moving_ > 0;
}

// The step gets the present state and overwrites it with the one to show. When it returns false,
// only the pending join has changed.
bool GameSession::historyStep(bool (History::*step)(State&)) {
  joinCell_ = -1;
  State s = state();
  if (!(history_.*step)(s)) return false;
  model.board = s.board;
  level = s.level;
  paint = s.paint;
  return true;
}

// The order matters: unique marks are sought among the updated hints, promotion reads
// paint.unique, and the check judges the board promotion leaves. The result is true only when a
// check was asked for and succeeded.
bool GameSession::followUp(const FollowUp& f) {
  if (settings.autohints) {
    switch (f.hints) {
      case FollowUp::Hints::Unchanged:
        break;
      case FollowUp::Hints::PeersOf:
        // A cell is packed as row * N + col: with N at 9, cell 41 is row 4, column 5, both counted
        // from 0.
        for (std::uint8_t cell : f.cells) updateHintsFrom(cell / core::N, cell % core::N);
        break;
      case FollowUp::Hints::OwnCells:
        for (std::uint8_t cell : f.cells) hintCell(cell / core::N, cell % core::N);
        break;
      case FollowUp::Hints::WholeBoard:
        fillHints();
        break;
    }
  }
  if (f.unique && settings.autounique) showUniqueHints();
  if (f.promote && settings.promoteunique) promoteUniqueHints();
  return f.check && checkAndAnimate(f.explicitCheck);
}

GameSession::FollowUp GameSession::afterPlacing(std::vector<std::uint8_t> cells) {
  FollowUp f;
  f.hints = FollowUp::Hints::PeersOf;
  f.cells = std::move(cells);
  f.unique = f.promote = f.check = true;
  return f;
}

GameSession::FollowUp GameSession::afterMarking() {
  FollowUp f;
  f.unique = f.promote = f.check = true;
  return f;
}

GameSession::FollowUp GameSession::afterClearing(std::vector<std::uint8_t> cells) {
  FollowUp f;
  f.hints = FollowUp::Hints::OwnCells;
  f.cells = std::move(cells);
  return f;
}

GameSession::FollowUp GameSession::afterNewPuzzle() {
  FollowUp f;
  f.hints = FollowUp::Hints::WholeBoard;
  return f;
}

GameSession::FollowUp GameSession::afterImport() {
  FollowUp f;
  f.hints = FollowUp::Hints::WholeBoard;
  f.unique = f.promote = true;
  return f;
}

GameSession::FollowUp GameSession::afterRestore(bool hintsRestored, bool userCells) {
  FollowUp f;
  // Hints that came back from the store are kept; filling the whole board would overwrite them.
  if (!hintsRestored) f.hints = FollowUp::Hints::WholeBoard;
  f.unique = true;
  f.check = userCells;
  return f;
}

GameSession::FollowUp GameSession::afterRestart() {
  FollowUp f;
  f.hints = FollowUp::Hints::WholeBoard;
  f.unique = f.promote = f.check = true;
  return f;
}

GameSession::FollowUp GameSession::afterUniqueShown() {
  FollowUp f;
  f.promote = f.check = true;
  return f;
}

GameSession::FollowUp GameSession::afterPromoted() {
  FollowUp f;
  f.check = true;
  return f;
}

Outcome GameSession::applyCellRequest(int row, int col, const CellRequest& request) {
  core::Cell& cell = model.board.cells[row][col];
  const std::uint8_t at = static_cast<std::uint8_t>(row * core::N + col);
  const bool fromKeyboard = request.kind != CellRequest::kClick && request.kind != CellRequest::kMultiClick;
  // Refused before the Move exists, so a pending join and the history stay untouched. Clicks pass
  // even on a given.
  if (busy() || (fromKeyboard && cell.given)) return Outcome::refusal();
  const bool typed = request.kind == CellRequest::kValue || request.kind == CellRequest::kHint ||
                     request.kind == CellRequest::kClear;
  // Only typed requests name their cell and so may join the step before; a click starts a step of
  // its own.
  Move move(*this, typed ? at : -1);
  FollowUp f = afterPlacing({at});
  switch (request.kind) {
    case CellRequest::kMultiClick: {
      // A multiple click steps a given's value too; it stays a given.
      core::BoardMove m;
      m.placed.push_back({at, static_cast<std::uint8_t>(core::clickStep(model.board, row, col))});
      applyMove(m);
      move.offerJoin(at);
      break;
    }
    case CellRequest::kClick:
      move.offerJoin(at);
      break;
    case CellRequest::kValue: {
      core::BoardMove m;
      m.placed.push_back({at, static_cast<std::uint8_t>(request.digit)});
      applyMove(m);
      break;
    }
    case CellRequest::kHint:
      if (cell.hasHint(request.digit))
        cell.removeHint(request.digit);
      else
        cell.setHint(request.digit);
      // A pencil mark is no placed value: the peers keep their hints.
      f = afterMarking();
      break;
    case CellRequest::kClear:
      // Clearing gets the cell fresh hints, and runs neither the unique-hint follow-ups nor
      // the check.
      cell.setValue(0);
      f = afterClearing({at});
      break;
    // Focus leaves the board alone and runs no follow-ups, but the Move above has already dropped
    // a pending join.
    default:
      return {};
  }
  Outcome o;
  o.solved = followUp(f);
  return o;
}

void GameSession::removeHints() {
  core::removeHints(model.board);
  paintClean(paint);
}

void GameSession::showUniqueHints() {
  int marks[core::N][core::N];
  core::findUniqueHints(model.board, marks, single_);
  paintUniqueMarks(paint, model.board, marks);
}

void GameSession::promoteUniqueHints() {
  // Works from the marks held in paint.unique, not from a new search, which is why
  // afterUniqueShown can ask for promotion alone.
  core::promoteUniqueHints(model.board, paint.unique, settings.autohints != 0);
  paintPromoted(paint, model.board);
}

// explicitCheck affects only the colouring, never the result.
bool GameSession::check(bool explicitCheck) {
  const core::CheckResult result = core::checkBoard(model.board);
  // A board with a coloured conflict is never solved, so no animation follows a colouring.
  paintCheck(paint, model.board, result, explicitCheck);
  return result.solved;
}

int GameSession::solvedRow(int row) {
  paintSolvedRow(paint, row);
  return model.board.cells[row][core::N - 1].value;
}

int GameSession::solutionRow(int row) {
  // Comes before the painting, which reads the board as this call leaves it.
  const int value = core::solutionRow(model, row);
  paintSolutionRow(paint, model.board, row);
  return value;
}

// The parameter hides the session's own rng, so the draw uses the caller's generator. The row and
// column are used only when a cell was spoiled.
core::SpoilResult GameSession::spoil(core::Rng& rng) {
  int row = 0, col = 0;
  const core::SpoilResult result = core::spoil(model, rng, row, col);
  if (result == core::SpoilResult::Spoiled) paint.shade[row][col] = Shade::Spoiled;
  return result;
}
