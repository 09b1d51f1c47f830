// The operations that bring a whole game onto the board: a new puzzle (plain or graded), its
// givens revealed one step at a time; a typed-in puzzle; a loaded game file; the game from the
// store; and the flags of the game the store keeps.
#include "session/GameSession.h"

#include "core/StoreCodec.h"

// ---- new puzzles ----

void GameSession::startPuzzle(int lvl, const int (&solution)[core::N][core::N], bool asked) {
  level = lvl;
  // A puzzle the player asked for is a generated one with its solution; the game's own start
  // of one (no game in the store) keeps the flags the store gave.
  if (asked) {
    model.imported = 0;
    model.hasSolution = 1;
  }
  for (int r = 0; r < core::N; ++r)
    for (int c = 0; c < core::N; ++c) model.solution[r][c] = static_cast<signed char>(solution[r][c]);
  // Every cell empty, no colour, no history, no time: the start of every new puzzle.
  forgetMoves();
  model.board = core::Board();
  clearPaint(paint);
  clock.start(0);
  aided = false;
  solve = Solve();
}

Outcome GameSession::newPuzzle(int lvl, const int (&solution)[core::N][core::N], const std::vector<Reveal>& reveals,
                               unsigned kept) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  startPuzzle(lvl, solution, (kept & Outcome::kImported) != 0);
  std::deque<std::function<int()>> steps;
  for (const Reveal& step : reveals) {
    steps.push_back([this, step] {
      if (step.col >= 0) {
        core::Cell& cell = model.board.cells[step.row][step.col];
        cell.setValue(step.value);
        cell.given = true;
      }
      return step.value;
    });
  }
  animate(std::move(steps), [this] { followUp(afterNewPuzzle()); });
  Outcome o;
  o.kept = kept;
  return o;
}

Outcome GameSession::newPlainPuzzle(int lvl, long seed, int givens, unsigned kept) {
  if (busy()) return Outcome::refusal();
  graded = false;
  rng.srand(seed);
  int solution[core::N][core::N];
  core::fillSolution(solution, rng);
  // The reveal draws from the game's numbers, and spoils follow on from its draws.
  std::vector<Reveal> reveals;
  bool given[core::N][core::N];
  core::revealGivens(solution, given, givens, rng,
                     [&reveals](int row, int value, int col) { reveals.push_back({row, col, value}); });
  return newPuzzle(lvl, solution, reveals, kept);
}

Outcome GameSession::newGradedPuzzle(int lvl, long seed, const int (&solution)[core::N][core::N],
                                     const bool (&given)[core::N][core::N], unsigned kept) {
  if (busy()) return Outcome::refusal();
  graded = true;
  // Spoils draw from the game's numbers, seeded by the puzzle as always.
  rng.srand(seed);
  // Row by row, a tone for every given as it appears.
  std::vector<Reveal> reveals;
  for (int r = 0; r < core::N; ++r)
    for (int c = 0; c < core::N; ++c)
      if (given[r][c]) reveals.push_back({r, c, solution[r][c]});
  return newPuzzle(lvl, solution, reveals, kept);
}

// ---- puzzles typed in, games loaded and restored ----

Outcome GameSession::importPuzzle(const char* text) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  const core::ImportLength length = core::importPuzzle(model, text);
  clearPaint(paint);
  Outcome o;
  if (length == core::ImportLength::TooShort) o.notice = Outcome::Notice::ImportTooShort;
  if (length == core::ImportLength::TooLong) o.notice = Outcome::Notice::ImportTooLong;
  return o;
}

namespace {
bool clashOf(const core::Board& board, Outcome& o) {
  Outcome::Clash& c = o.clash;
  if (!core::findGivenClash(board, c.row1, c.col1, c.row2, c.col2)) return false;
  c.value = board.cells[c.row1][c.col1].value;
  o.notice = Outcome::Notice::GivensClash;
  return true;
}
}  // namespace

Outcome GameSession::becomeImported() {
  model.imported = 1;
  model.hasSolution = 0;
  forgetMoves();
  // A puzzle of the player's own has its time, but no best.
  clock.start(0);
  aided = true;
  graded = false;
  solve = Solve();
  Outcome o;
  o.retitle = o.relevel = true;
  o.kept = Outcome::kImported | Outcome::kHasSolution;
  return o;
}

Outcome GameSession::afterImported() {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  Outcome o = becomeImported();
  followUp(afterImport());
  // Givens that break a rule are told at once, whether or not the board is full, then shown
  // by the check (checkBoard).
  clashOf(model.board, o);
  return o;
}

Outcome GameSession::loadGame(const core::Board& board) {
  if (busy()) return Outcome::refusal();
  Move move(*this);
  model.board = board;
  clearPaint(paint);
  Outcome o = becomeImported();
  // A load computes no hints and checks nothing: the board shows what the file holds, but
  // givens that break a rule are told, then shown by the check (checkBoard).
  clashOf(model.board, o);
  return o;
}

void GameSession::restoreSettings(const StoreGet& get) {
  auto read = [&get](const char* key, int& into, int fallback) {
    if (!get(key, into)) into = fallback;
  };
  int lvl;
  read("difficulty", lvl, 0);
  // A level outside the menu (a damaged store) is taken as Easy.
  level = lvl < 0 || lvl > 4 ? 0 : lvl;
  read("hassound", settings.hassound, 1);
  read("autohints", settings.autohints, 0);
  read("autounique", settings.autounique, 0);
  read("promoteunique", settings.promoteunique, 0);
  read("hassolution", model.hasSolution, 1);
  read("imported", model.imported, 0);
  read("autocheckunique", settings.autocheckunique, 0);
}

Outcome GameSession::restoreGame(const StoreGet& get, bool& noGame, bool& hintsRestored) {
  const core::RestoredBoard restored = core::restoreBoard(model, [&get](const char* key, int& v) { return get(key, v); });
  forgetMoves();
  clearPaint(paint);
  restoreSettings(get);
  // The time goes on from where it was (before the check that may find the board solved).
  solve = Solve();
  if (clockOn) restoreClock(get);
  noGame = restored.noUserCell;
  hintsRestored = restored.hintsRestored;
  Outcome o;
  o.retitle = true;
  if (!noGame) o.solved = followUp(afterRestore(hintsRestored, true));
  return o;
}

void GameSession::finishRestore() {
  whenStill([this] { followUp(afterRestore(false, false)); });
}

Settings GameSession::changeSetting(Setting which, int on) {
  const Settings before = settings;
  settings = withSetting(before, which, on);
  return before;
}

void GameSession::keep(unsigned kept, const std::function<void(const char*, int)>& set) const {
  if (kept & Outcome::kImported) set("imported", model.imported);
  if (kept & Outcome::kHasSolution) set("hassolution", model.hasSolution);
  if (kept & Outcome::kLevel) set("difficulty", level);
}


// ---- the clock's keys ----

namespace {
// Every kind a best is kept for: plain and graded, levels 0 to 3, and User defined by count.
template <class F>
void forEachBestKey(F&& f) {
  for (const bool g : {false, true}) {
    for (int level = 0; level < 4; ++level) f(BestTimes::key(g, level, 0));
    for (int count = 1; count <= 80; ++count) f(BestTimes::key(g, 4, count));
  }
}
}  // namespace

void GameSession::keepClock(const std::function<void(const char*, int)>& set) const {
  set("clock.elapsed", static_cast<int>(clock.elapsed()));
  set("clock.aided", aided ? 1 : 0);
  set("clock.graded", graded ? 1 : 0);
  set("clock.counted", solve.counted ? 1 : 0);
  for (const auto& [key, seconds] : bests.all()) set(key.c_str(), static_cast<int>(seconds));
}

void GameSession::restoreClock(const std::function<bool(const char*, int&)>& get) {
  int v = 0;
  clock.start(get("clock.elapsed", v) && v > 0 ? v : 0);
  aided = get("clock.aided", v) && v != 0;
  graded = get("clock.graded", v) && v != 0;
  solve.counted = get("clock.counted", v) && v != 0;
  forEachBestKey([this, &get](const std::string& key) {
    int seconds = 0;
    if (get(key.c_str(), seconds) && seconds >= 0) bests.set(key, seconds);
  });
}
