// The game without a window: the model, what the view paints over it, the history of the
// player's moves, the level and the settings; applying a move with its follow-ups. It
// includes neither the window nor the toolkit: the window hands it the player's requests and
// draws what it holds, and its tests build no window. Animations (a solved board turning
// green row by row, the solution shown) are the window's: the session paints a row when
// asked and says which tone goes with it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "core/BoardMove.h"
#include "core/GameFiles.h"
#include "core/Generator.h"
#include "core/History.h"
#include "core/Model.h"
#include "core/Rules.h"
#include "session/CellRequest.h"
#include "session/GameClock.h"
#include "session/Paint.h"
#include "session/Settings.h"

// What an operation of the session changed, for the window to show: the model and the paint
// have changed already; the window redraws, animates what the session queued, tells the
// player and keeps the game.
struct Outcome {
  // The kept flags of the game the store takes from the session after this change.
  enum Kept : unsigned { kImported = 1, kHasSolution = 2, kLevel = 4 };
  // What the player is told, beyond what the board shows.
  enum class Notice {
    Nothing,
    ImportTooShort,   // a typed puzzle of fewer than 81 cells, padded with empty ones
    ImportTooLong,    // a typed puzzle of more, cut
    GivensClash,      // two givens break a rule with each other (`clash`)
    NoSolution,       // Show solution without a remembered solution
    SpoilNoSolution,  // Help me without one
    SpoilNoEmptyCell  // Help me on a full board
  };
  struct Clash {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0, value = 0;
  };

  bool refused = false;  // nothing changed: busy, or a change the rules refuse
  bool moved = false;    // undo or redo found a move to take back or make again
  bool solved = false;   // the check found the board solved: its rows turn green (queued)
  bool retitle = false;  // the count of givens, the level or the imported mark may have changed
  bool relevel = false;  // the Difficulty menu's mark follows the level (none when imported)
  unsigned kept = 0;     // Kept flags to store now
  Notice notice = Notice::Nothing;
  Clash clash;

  static Outcome refusal() {
    Outcome o;
    o.refused = true;
    return o;
  }
};

class GameSession {
 public:
  // `seed` starts the game's random numbers (each new puzzle seeds them again).
  // `seed` starts the game's random numbers (each new puzzle seeds them again); `now` is the
  // game clock's source of time (a steady clock when none is given).
  explicit GameSession(long seed = 0, GameClock::Source now = {});

  // ---- the state, each part with who owns and keeps it ----
  // The board, the remembered solution and the two flags; kept in the store by the window.
  core::Game model;
  // The highlights and unique marks over the board; never stored, kept in every undo step.
  Paint paint;
  // The Difficulty menu's level, 0..4; the window stores it the moment it changes.
  int level = 0;
  // The player's settings; the window stores them the moment they change.
  Settings settings;
  // The game's random numbers: seeded by every new puzzle, which draws from it, and then
  // drawn from by "Help me: spoil a cell", so spoils follow on from the puzzle's draws.
  core::Rng rng;

  // ---- the game's running time (sudoku.ini [user] Clock=1) ----
  // Whether the clock is on; read by the window from sudoku.ini at start-up and at every new
  // puzzle. With it off the game keeps nothing of its time.
  bool clockOn = false;
  GameClock clock;
  BestTimes bests;
  // The puzzle in play had help: Help me, Show solution, a step applied by Ctrl+E, a nudge
  // (Ctrl+G), or it was typed in or loaded. Its time is then no best.
  bool aided = false;
  // The puzzle in play is a graded one: graded and plain puzzles keep their bests apart.
  bool graded = false;
  // The last solve of the puzzle in play, for the title: its time and the best it met.
  struct Solve {
    bool solved = false;
    long seconds = 0;
    long best = -1;      // the best before it, or -1
    bool newBest = false;
    bool counted = false;  // unaided: compared with the best
  };
  Solve solve;
  // The clock's keys in the store ("clock", "aided", "graded" and the bests), written and read
  // only with the clock on.
  void keepClock(const std::function<void(const char*, int)>& set) const;
  void restoreClock(const std::function<bool(const char*, int&)>& get);
  // The board was found solved: the clock stops, and an unaided solve meets the best of its
  // kind (once per puzzle).
  void solvedNow();

  // ---- busy: a change shown step by step, or work the player waits for ----
  // A change shown step by step (a new puzzle's givens appearing, a solved board turning
  // green, the solution shown, a restart): each step changes the model and names the value
  // whose tone it plays; the window's clock takes the steps a tone apart. When the last one
  // is taken, `then` runs (it may queue more).
  struct Animation {
    std::deque<std::function<int()>> steps;
    std::function<void()> then;
  };
  bool animating() const { return !animation_.steps.empty(); }
  // Takes the next step; returns its tone's value (1..9).
  int advance();
  // Takes every step left at once (a quit, or sound off).
  void finishAnimation();
  // Work the player waits for (a count, a puzzle being made, a search) holds the game busy
  // for as long as the hold lives.
  class Hold {
   public:
    explicit Hold(GameSession& session) : session_(&session) { ++session_->holds_; }
    ~Hold() {
      if (session_) --session_->holds_;
    }
    Hold(Hold&& o) noexcept : session_(o.session_) { o.session_ = nullptr; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Hold& operator=(Hold&&) = delete;

   private:
    GameSession* session_;
  };
  // Every change of the board is refused while this holds.
  bool busy() const { return holds_ > 0 || animating(); }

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
  // Carries out `f`; true when the check found the board solved (its rows are then queued
  // to turn green).
  bool followUp(const FollowUp& f);
  // The check, quiet or explicit, on its own (after a clash was told).
  Outcome checkBoard(bool explicitCheck);
  // The shapes of follow-up the game knows, each named once:
  // values the player (or a step) placed in `cells`: their peers' hints, the unique-hint
  // search, its promotion and the quiet check;
  static FollowUp afterPlacing(std::vector<std::uint8_t> cells);
  // a pencil mark set or taken away: the same without the hint update;
  static FollowUp afterMarking();
  // values emptied: fresh hints for those cells, nothing else;
  static FollowUp afterClearing(std::vector<std::uint8_t> cells);
  // a new puzzle's givens all shown: hints for the whole board;
  static FollowUp afterNewPuzzle();
  // a typed-in puzzle: hints for the whole board, the unique-hint search and its promotion;
  static FollowUp afterImport();
  // the game from the store: hints unless they came back, the search, and the quiet check of
  // a game with cells of the player's;
  static FollowUp afterRestore(bool hintsRestored, bool userCells);
  // a restart: the whole board's hints, the search, its promotion and the check;
  static FollowUp afterRestart();
  // unique hints shown: their promotion and the check;
  static FollowUp afterUniqueShown();
  // unique hints promoted: the check.
  static FollowUp afterPromoted();

  // ---- placing values and removing candidates ----
  // Applies one move of values and candidates (core/BoardMove.h): what a typed value, a
  // multiple click and an applied explanation all are. Returns the cells given a value.
  std::vector<std::uint8_t> applyMove(const core::BoardMove& m) { return core::applyMove(model.board, m); }

  // ---- the player's requests of a cell ----
  // A click, a value, a hint or a clear on (row, col), with its follow-ups, as one move.
  // Refused: the keyboard never changes a given, and nothing changes while busy.
  Outcome applyCellRequest(int row, int col, const CellRequest& request);

  // ---- the game's operations: each one move (refused while busy), its named follow-up,
  // and what changed ----
  // A new puzzle of `level`: `solution`, its givens revealed one step at a time (`reveals`:
  // a row visited, the cell revealed in it or -1, and the tone), then afterNewPuzzle. The
  // plain generator draws the puzzle from `seed`; a graded one comes made.
  struct Reveal {
    int row, col, value;
  };
  // `kept`: the kept flags the store takes (a puzzle the player asked for keeps its flags,
  // and its level when picked; the game's own start of one keeps none).
  Outcome newPuzzle(int level, const int (&solution)[core::N][core::N], const std::vector<Reveal>& reveals,
                    unsigned kept);
  Outcome newPlainPuzzle(int level, long seed, int givens, unsigned kept);
  Outcome newGradedPuzzle(int level, long seed, const int (&solution)[core::N][core::N],
                          const bool (&given)[core::N][core::N], unsigned kept);
  // Input Puzzle, in two parts so that the player reads what was wrong with the text over the
  // board it made: the text onto the board, then the import's follow-ups and its check.
  Outcome importPuzzle(const char* text);
  Outcome afterImported();
  // A game file's board, loaded (the file read whole and found right).
  Outcome loadGame(const core::Board& board);
  // The game from the store: `get(key, value)` reads a key, false when it is missing. The
  // settings, the level and the flags come back with their defaults; then the board, its
  // follow-ups, and a new puzzle when the store held no game. `newSeed` gives its seed.
  using StoreGet = std::function<bool(const char*, int&)>;
  void restoreSettings(const StoreGet& get);
  // The board from the store, and its follow-ups unless the store held no game (`noGame`:
  // the window starts a new puzzle, and runs afterRestore once its givens are shown).
  Outcome restoreGame(const StoreGet& get, bool& noGame, bool& hintsRestored);
  // Runs `f` once the running animation has ended, or now.
  void whenStill(std::function<void()> f);
  // The store held no game and a new puzzle was started in its place: once its givens are
  // shown, the follow-ups of a restore.
  void finishRestore();
  // Switches one setting with the ones the rule switches with it; returns the settings as
  // they were.
  Settings changeSetting(Setting which, int on);
  // Writes the kept flags `kept` names, and the settings, with `set(key, value)`.
  void keep(unsigned kept, const std::function<void(const char*, int)>& set) const;
  // Every user cell emptied, cell by cell with a tone, then afterRestart.
  Outcome restart();
  // The remembered solution, row by row with a tone.
  Outcome showSolution();
  // "Help me: spoil a cell".
  Outcome helpMe();
  // "Check Game": the highlights go, and the check colours what it finds.
  Outcome checkGame();
  // The hint commands.
  Outcome hints();
  Outcome hintThisCell(int row, int col);
  Outcome updateHintsFromThis(int row, int col);
  Outcome showUniqueHintsAndFollow();
  Outcome promoteUniqueAndFollow();
  Outcome removeHintsCommand();
  Outcome showThisValueCommand(int row, int col);
  Outcome cleanBackgroundsCommand();
  // A count found `found` solutions of the board: the first one is remembered when the game
  // had none.
  Outcome rememberSolution(const signed char (&first)[core::N][core::N], int found);
  // A filled user cell becomes a given, or a given an empty user cell; a generated game moves
  // to User defined.
  Outcome promoteCell(int row, int col);
  Outcome degradeCell(int row, int col);
  // An explanation's step, or a mistake's mend, applied as one move with the follow-ups of
  // the values it placed and cleared.
  Outcome applyStep(const core::BoardMove& m);
  // A nudge toward the next step was shown (Ctrl+G): no change of the board, but help all
  // the same.
  Outcome nudged();
  // Undo and redo, with the quiet check after them.
  Outcome undoMove();
  Outcome redoMove();
  // A generated game whose puzzle was edited moves to User defined.
  Outcome toUserLevel();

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
  // The quiet check after a change (`explicitCheck` for Check Game); a solved board's rows
  // are queued to turn green. True when it is solved.
  bool checkAndAnimate(bool explicitCheck);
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

  // Queues `steps`, then `then`; a change that is not animated runs `then` at once.
  void animate(std::deque<std::function<int()>> steps, std::function<void()> then = {});
  // Undo or redo as an operation.
  Outcome historyMove(bool (GameSession::*step)());
  // A typed-in or loaded puzzle: imported, no solution, a new history.
  Outcome becomeImported();
  // A new puzzle's common start: everything of the game before goes.
  void startPuzzle(int level, const int (&solution)[core::N][core::N], bool asked);

  Animation animation_;
  int holds_ = 0;
  History history_;
  int joinCell_ = -1;
  int moving_ = 0;  // depth of Move: only the outermost records
  bool forgotten_ = false;  // the moves were forgotten during the running Move
  signed char single_[core::N * core::N] = {};
};
