// The game without a window: the model, what the view paints over it, the history of the
// player's moves, the level and the settings; applying a move with its follow-ups. It
// includes neither the window nor the toolkit: the window hands it the player's requests and
// draws what it holds, and its tests build no window. Animations (a solved board turning
// green row by row, the solution shown) are the window's: the session paints a row when
// asked and says which tone goes with it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/BoardMove.h"
#include "core/History.h"
#include "core/Model.h"
#include "core/Rules.h"
#include "session/CellRequest.h"
#include "session/Paint.h"
#include "session/Settings.h"

class GameSession {
 public:
  // ---- the state, each part with who owns and keeps it ----
  // The board, the remembered solution and the two flags; kept in the store by the window.
  core::Game model;
  // The highlights and unique marks over the board; never stored, kept in every undo step.
  Paint paint;
  // The Difficulty menu's level, 0..4; the window stores it the moment it changes.
  int level = 0;
  // The player's settings; the window stores them the moment they change.
  Settings settings;

  // ---- moves and their history ----
  // What one move of the game can change: the board, the level the title and the menu show
  // (a promoted or degraded cell moves a generated game to User defined), and the colours.
  struct State {
    core::Board board;
    int level = 0;
    Paint paint;
    // A move that changed only colours is no move of the player's.
    friend bool sameContent(const State& a, const State& b) { return a.board == b.board && a.level == b.level; }
  };
  State state() const { return {model.board, level, paint}; }

  // One move of the player, as one step back: the state before it is recorded when the
  // outermost Move ends, if the board or the level changed. Marks that the move left stale
  // go first. A move on `cell` (row * 9 + col) joins the move of a click that selected that
  // cell just before: the click's follow-ups and the key typed into it are one step back.
  class Move {
   public:
    explicit Move(GameSession& session, int cell = -1);
    ~Move();
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;
    // This is a click that selects `cell`: a key typed into it next joins this move.
    void offerJoin(int cell) { offer_ = cell; }

   private:
    GameSession& session_;
    bool outermost_;
    bool join_ = false;
    int offer_ = -1;
    State before_;
  };

  // The state before the last move (or after the last undone one); false when there is none.
  // The board, the level and the colours come back as they were.
  bool undo() { return historyStep(&History::undo); }
  bool redo() { return historyStep(&History::redo); }
  // A new, typed-in, loaded or restored game: nothing to undo, not even the move that made it.
  void forgetMoves();
  // The moves as they are, to be brought back when a restore that starts a new history
  // brings back the very game they belong to (a failed load).
  using History = core::HistoryOf<State>;
  const History& moves() const { return history_; }
  void restoreMoves(const History& kept) {
    history_ = kept;
    forgotten_ = false;
  }

  // ---- what follows placed or emptied values, in one order everywhere ----
  struct FollowUp {
    // The hint update, when Auto hints update is on: none, the hints of the peers of
    // `cells` (their values placed), fresh hints for `cells` (emptied), or the whole board.
    enum class Hints { Unchanged, PeersOf, OwnCells, WholeBoard };
    Hints hints = Hints::Unchanged;
    std::vector<std::uint8_t> cells;
    bool unique = false;   // the unique-hint search, when Auto unique hints is on
    bool promote = false;  // the promotion of unique hints, when Auto promote is on
    bool check = false;    // the check
    bool explicitCheck = false;
  };
  // Carries out `f`; true when the check found the board solved (the window animates that).
  bool followUp(const FollowUp& f);
  // The follow-ups of values the player (or a step) placed in `cells`: their peers' hints,
  // the unique-hint search, its promotion and the quiet check.
  static FollowUp afterPlacing(std::vector<std::uint8_t> cells);

  // ---- placing values and removing candidates ----
  // Applies one move of values and candidates (core/BoardMove.h): what a typed value, a
  // multiple click and an applied explanation all are. Returns the cells given a value.
  std::vector<std::uint8_t> applyMove(const core::BoardMove& m) { return core::applyMove(model.board, m); }

  // ---- the player's requests of a cell ----
  enum class Outcome { Nothing, Focused, Refused, Changed, Solved };
  // A click, a value, a hint or a clear on (row, col), with its follow-ups, as one move.
  // Refused: the keyboard never changes a given. Solved: the board was found solved.
  Outcome applyCellRequest(int row, int col, const CellRequest& request);

  // ---- the rules on the board, with their colours ----
  void fillHints() { core::fillHints(model.board); }
  void hintCell(int row, int col) { core::hintCell(model.board, row, col); }
  void updateHintsFrom(int row, int col) { core::removeFromPeers(model.board, row, col); }
  void removeHints();
  void cleanBackgrounds() { paintClean(paint); }
  void showThisValue(int row, int col) { paintThisValue(paint, model.board, row, col); }
  void showUniqueHints();
  void promoteUniqueHints();
  // Paints what the check finds; true when the board is solved (its rows are then painted
  // one by one with solvedRow as the window animates them).
  bool check(bool explicitCheck);
  // One row of a solved board turns green; returns the value whose tone the row plays.
  int solvedRow(int row);
  // One row takes the remembered solution; returns its tone's value.
  int solutionRow(int row);
  // Fills one empty cell from the solution, in green, drawing from `rng`.
  core::SpoilResult spoil(core::Rng& rng);

  // The single-digit unique hints of the last search (the window's work area).
  const signed char (&singles() const)[core::N * core::N] { return single_; }

  // The cell a click selected with a move of its own, which a key into it then joins; -1.
  int joinCell() const { return joinCell_; }

 private:
  bool historyStep(bool (History::*step)(State&));

  History history_;
  int joinCell_ = -1;
  int moving_ = 0;  // depth of Move: only the outermost records
  bool forgotten_ = false;  // the moves were forgotten during the running Move
  signed char single_[core::N * core::N] = {};
};
