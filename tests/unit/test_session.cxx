// The game session without a window: the colours painted from what the rules return, the
// unique marks that a move cannot leave stale, moves with their follow-ups and their history
// (colours included), and the rule that keeps the automatic settings consistent. No window
// is built here.
#include <gtest/gtest.h>

#include "support/Boards.h"
#include "session/GameSession.h"
#include "session/Paint.h"
#include "session/Settings.h"

using namespace testboards;

namespace {
int countShade(const Paint& p, Shade s) {
  int n = 0;
  for (const auto& line : p.shade)
    for (Shade x : line) n += x == s;
  return n;
}

GameSession sessionWith(const std::string& puzzle, const std::string& values = "") {
  GameSession s;
  s.model = game(puzzle, kSolution, values);
  return s;
}
}  // namespace

TEST(Paint, HighlightsAndRemovingThem) {
  GameSession s = sessionWith("3.......8" + empties(63) + "3.......8");
  s.showThisValue(0, 0);
  EXPECT_EQ(s.paint.shade[0][0], Shade::ThisValue);
  EXPECT_EQ(s.paint.shade[8][0], Shade::ThisValue);
  EXPECT_EQ(countShade(s.paint, Shade::ThisValue), 2);
  s.paint.shade[4][4] = Shade::Conflict;
  s.showThisValue(8, 8);  // moves to the 8s; other colours stay
  EXPECT_EQ(s.paint.shade[0][0], Shade::Base);
  EXPECT_EQ(s.paint.shade[0][8], Shade::ThisValue);
  EXPECT_EQ(s.paint.shade[4][4], Shade::Conflict);
  s.showThisValue(4, 4);  // an empty cell changes nothing
  EXPECT_EQ(countShade(s.paint, Shade::ThisValue), 2);

  s.model.board.cells[4][5].setHint(2);
  s.showUniqueHints();
  ASSERT_EQ(s.paint.unique[4][5], 2);
  s.cleanBackgrounds();  // hints stay, marks and colours go
  EXPECT_EQ(countShade(s.paint, Shade::Base), 81);
  EXPECT_EQ(hints(s.model.board.cells[4][5]), "2");
  EXPECT_FALSE(s.paint.anyMark());
  s.showUniqueHints();
  s.paint.shade[0][0] = Shade::Solved;
  s.removeHints();  // values stay, nothing else
  EXPECT_EQ(hints(s.model.board.cells[4][5]), "");
  EXPECT_FALSE(s.paint.anyMark());
  EXPECT_EQ(countShade(s.paint, Shade::Base), 81);
  EXPECT_EQ(values(s.model.board), "3.......8" + empties(63) + "3.......8");
}

TEST(Paint, UniqueMarksTheirColoursAndThePromotion) {
  GameSession s = sessionWith(empties(81));
  s.model.board.cells[4][4].setHint(7);  // the only hint of a cell
  s.model.board.cells[0][0].setHint(3);
  s.showUniqueHints();
  EXPECT_EQ(s.paint.unique[4][4], 7);
  EXPECT_EQ(s.paint.shade[4][4], Shade::Unique);
  EXPECT_EQ(s.singles()[4 * 9 + 4], 7);
  // A new search: the old marks' cells turn light, the new ones cyan.
  s.model.board.cells[4][4].resetHints();
  s.showUniqueHints();
  EXPECT_EQ(s.paint.unique[4][4], 0);
  EXPECT_EQ(s.paint.shade[4][4], Shade::UserBase);
  EXPECT_EQ(s.paint.shade[0][0], Shade::Unique);

  for (bool autoHints : {false, true}) {
    SCOPED_TRACE(autoHints);
    GameSession p = sessionWith(empties(81));
    p.settings.autohints = autoHints;
    p.fillHints();
    p.model.board.cells[0][0].resetHints();
    p.model.board.cells[0][0].setHint(3);
    p.showUniqueHints();
    p.promoteUniqueHints();
    EXPECT_EQ(p.model.board.cells[0][0].value, 3);
    EXPECT_FALSE(p.paint.anyMark());
    EXPECT_EQ(p.paint.shade[0][0], Shade::UserBase);
    // With auto hints the promoted value leaves its peers' hints.
    EXPECT_EQ(p.model.board.cells[0][5].hasHint(3), !autoHints);
  }
}

// A mark is only ever shown or promoted on the board it was found on: a move that changes the
// board without a new search takes the marks away, as a search clears them.
TEST(Paint, AMoveLeavesNoStaleMark) {
  GameSession s = sessionWith(empties(81));
  s.model.board.cells[4][4].setHint(7);
  s.showUniqueHints();
  {
    GameSession::Move move(s);
    s.model.board.cells[4][4].setValue(5);  // the marked cell gets another value
  }
  EXPECT_FALSE(s.paint.anyMark());
  EXPECT_EQ(s.paint.shade[4][4], Shade::UserBase);
  s.promoteUniqueHints();
  EXPECT_EQ(s.model.board.cells[4][4].value, 5);

  // A move that leaves the board as it was keeps them; the search after a move refreshes them.
  s.model.board.cells[4][4].setValue(0);
  s.model.board.cells[4][4].setHint(7);
  s.showUniqueHints();
  { GameSession::Move move(s); }
  EXPECT_EQ(s.paint.unique[4][4], 7);
  s.settings.autohints = s.settings.autounique = 1;
  CellRequest hint;
  hint.kind = CellRequest::kHint;
  hint.digit = 2;
  s.applyCellRequest(0, 0, hint);
  EXPECT_EQ(s.paint.unique[4][4], 7);
  EXPECT_EQ(s.paint.unique[0][0], 2);
}

TEST(Paint, TheCheckQuietOrAskedForAndTheSolvedBoard) {
  const std::string solution = kSolution;
  std::string wrong = solution;
  std::swap(wrong[0], wrong[1]);
  std::string incomplete = wrong;
  incomplete[80] = '.';
  std::string givensClash = solution;
  givensClash[0] = '7';
  const std::string clashPuzzle = "77" + empties(34) + "7" + empties(44);
  const struct {
    const char* name;
    std::string puzzle, values;
    bool explicitCheck, solved;
    int conflicts;
  } cases[] = {
      {"full and right", solution.substr(0, 9) + empties(72), solution, false, true, 0},
      {"one empty cell", empties(81), solution.substr(0, 80) + ".", false, false, 0},
      {"conflict, not full, quiet", empties(81), incomplete, false, false, 0},
      {"conflict, not full, asked", empties(81), incomplete, true, false, 4},
      {"full and wrong, quiet", empties(81), wrong, false, false, 4},
      {"clashing givens, full", clashPuzzle, givensClash, false, false, 3},
      {"clashing givens, not full, quiet", "11" + empties(79), empties(79) + "5.", false, false, 0},
      {"clashing givens, not full, asked", "11" + empties(79), empties(79) + "5.", true, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameSession s = sessionWith(c.puzzle, c.values);
    s.paint.shade[8][7] = Shade::Spoiled;
    EXPECT_EQ(s.check(c.explicitCheck), c.solved);
    EXPECT_EQ(countShade(s.paint, Shade::Conflict), c.conflicts);
    if (c.conflicts) {
      EXPECT_EQ(s.paint.shade[0][0], Shade::Conflict);
    }
    // A quiet check never turns a cell back to its base colour; an explicit one does.
    if (!c.solved) {
      EXPECT_EQ(s.paint.shade[8][7], c.explicitCheck ? Shade::Base : Shade::Spoiled);
    }
  }
  GameSession s = sessionWith(empties(81), solution);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(s.solvedRow(r), solution[9 * r + 8] - '0');
  EXPECT_EQ(countShade(s.paint, Shade::Solved), 81);
}

TEST(Paint, SolutionAndSpoil) {
  GameSession s = sessionWith(std::string(kSolution).substr(0, 27) + empties(54));
  for (int r = 0; r < 9; ++r) EXPECT_EQ(s.solutionRow(r), kSolution[9 * r + 8] - '0');
  EXPECT_EQ(values(s.model.board), kSolution);
  EXPECT_EQ(countShade(s.paint, Shade::Solution), 54);

  GameSession one = sessionWith(empties(81), std::string(kSolution).substr(0, 40) + "." +
                                                  std::string(kSolution).substr(41));
  core::Rng rng(5);
  EXPECT_EQ(one.spoil(rng), core::SpoilResult::Spoiled);
  EXPECT_EQ(one.paint.shade[4][4], Shade::Spoiled);
  EXPECT_EQ(countShade(one.paint, Shade::Spoiled), 1);
}

// What undo restores on screen as well as on the board: a spoiled cell's green, a shown
// value's magenta, the level.
TEST(Session, UndoBringsBackTheBoardTheLevelAndTheColours) {
  GameSession s = sessionWith(std::string(kSolution).substr(0, 27) + empties(54));
  core::Rng rng(5);
  {
    GameSession::Move move(s);
    s.spoil(rng);
  }
  const GameSession::State spoiled = s.state();
  {
    GameSession::Move move(s);
    s.showThisValue(0, 0);  // colours only: no move of its own
  }
  {
    GameSession::Move move(s);
    s.level = 4;
    s.model.board.cells[8][8].setValue(1);
  }
  ASSERT_TRUE(s.undo());
  EXPECT_EQ(s.model.board, spoiled.board);
  EXPECT_EQ(s.level, 0);
  EXPECT_EQ(countShade(s.paint, Shade::Spoiled) + countShade(s.paint, Shade::ThisValue) > 1, true);
  ASSERT_TRUE(s.redo());
  EXPECT_EQ(s.level, 4);
  ASSERT_TRUE(s.undo());
  ASSERT_TRUE(s.undo());
  EXPECT_EQ(countShade(s.paint, Shade::Spoiled), 0);
  EXPECT_FALSE(s.undo());

  // A move that starts a new game leaves nothing to undo, not even itself.
  {
    GameSession::Move move(s);
    s.model.board = core::Board();
    s.forgetMoves();
  }
  EXPECT_FALSE(s.undo());
}

// The follow-ups of a typed value, in their one order: the peers' hints, the unique-hint
// search, its promotion, the check; a clear gets fresh hints and nothing else.
TEST(Session, ACellRequestAndItsFollowUps) {
  GameSession s = sessionWith(std::string(kSolution).substr(0, 72) + empties(9));
  s.settings.autohints = s.settings.autounique = s.settings.promoteunique = 1;
  s.fillHints();
  CellRequest value;
  value.kind = CellRequest::kValue;
  value.digit = kSolution[72] - '0';
  // Each value leaves one cell of the row with one hint, which is promoted; the last one
  // fills the board, and the check finds it solved.
  EXPECT_TRUE(s.applyCellRequest(8, 0, value).solved);
  EXPECT_EQ(values(s.model.board), kSolution);
  // The solved board turns green row by row, each row a step of the window's clock; the
  // game is busy until the last.
  ASSERT_TRUE(s.animating());
  EXPECT_TRUE(s.applyCellRequest(8, 1, value).refused);
  for (int row = 0; row < 9; ++row) EXPECT_EQ(s.advance(), kSolution[row * 9 + 8] - '0') << row;
  EXPECT_FALSE(s.busy());
  ASSERT_TRUE(s.undo());
  EXPECT_EQ(values(s.model.board), std::string(kSolution).substr(0, 72) + empties(9));

  CellRequest clear;
  clear.kind = CellRequest::kClear;
  s.model.board.cells[8][0].setValue(5);
  const Outcome cleared = s.applyCellRequest(8, 0, clear);
  EXPECT_FALSE(cleared.refused || cleared.solved);
  EXPECT_EQ(hints(s.model.board.cells[8][0]), std::string(1, kSolution[72]));
  // The keyboard never changes a given.
  EXPECT_TRUE(s.applyCellRequest(0, 0, clear).refused);
}

TEST(Settings, TheAutomaticSettingsPullWhatTheyNeedAndDropWhatNeedsThem) {
  const struct {
    Setting which;
    int on;
    Settings before, after;
  } cases[] = {
      {Setting::PromoteUnique, 1, {1, 0, 0, 0, 0}, {1, 1, 1, 1, 0}},
      {Setting::AutoUnique, 1, {1, 0, 0, 0, 0}, {1, 1, 1, 0, 0}},
      {Setting::AutoHints, 0, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 1}},
      {Setting::AutoUnique, 0, {1, 1, 1, 1, 0}, {1, 1, 0, 0, 0}},
      {Setting::PromoteUnique, 0, {1, 1, 1, 1, 0}, {1, 1, 1, 0, 0}},
      {Setting::HasSound, 0, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 1}},
      {Setting::AutoCheckUnique, 1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(withSetting(c.before, c.which, c.on) == c.after);
}

// A change shown step by step is one move, recorded when its last step is taken: until then
// the game is busy and every other change is refused; undo then brings back the board before.
TEST(Session, AnAnimatedChangeIsOneMoveRecordedWhenItsLastStepIsTaken) {
  const std::string typed = std::string(kSolution).substr(0, 9) + empties(72);
  GameSession s = sessionWith(std::string(9, '.') + std::string(kSolution).substr(9), typed);
  const Outcome o = s.restart();
  EXPECT_FALSE(o.refused);
  std::vector<int> tones;
  while (s.animating()) {
    EXPECT_TRUE(s.hints().refused);
    EXPECT_TRUE(s.undoMove().refused);
    tones.push_back(s.advance());
  }
  // A tone for each value emptied, in the order the cells are emptied.
  std::vector<int> row1;
  for (int c = 0; c < 9; ++c) row1.push_back(kSolution[c] - '0');
  EXPECT_EQ(tones, row1);
  EXPECT_EQ(values(s.model.board), empties(9) + std::string(kSolution).substr(9));
  EXPECT_TRUE(s.undoMove().moved);
  EXPECT_EQ(values(s.model.board), typed.substr(0, 9) + std::string(kSolution).substr(9));
}

// The store takes the kept flags an outcome names, and only those, from the session.
TEST(Session, TheStoreKeepsTheFlagsAnOutcomeNames) {
  GameSession s = sessionWith(kSolution);
  s.model.imported = 1;
  s.model.hasSolution = 0;
  s.level = 3;
  const struct {
    unsigned kept;
    const char* written;
  } cases[] = {
      {0, ""},
      {Outcome::kImported, "imported=1 "},
      {Outcome::kImported | Outcome::kHasSolution | Outcome::kLevel, "imported=1 hassolution=0 difficulty=3 "},
      {Outcome::kLevel, "difficulty=3 "},
  };
  for (const auto& c : cases) {
    std::string written;
    s.keep(c.kept, [&written](const char* key, int value) { written += std::string(key) + "=" + std::to_string(value) + " "; });
    EXPECT_EQ(written, c.written) << c.kept;
  }
}
