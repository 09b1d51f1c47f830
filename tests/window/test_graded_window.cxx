// Graded puzzles in the window (sudoku.ini [user] Graded=1): New Puzzle and the levels give
// a puzzle with one solution graded as its level, the next one of each level is made ahead
// and kept in the store, and with the setting off nothing of it happens.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include <algorithm>
#include <chrono>

#include "core/FastSolver.h"
#include "solver/GradedGenerator.h"
#include "solver/Position.h"
#include "solver/Solver.h"

using testgame::GameTest;

class GradedWindow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    writeIni("[user]\nGraded=1\nDifficulty=30\n");
  }
  std::string givensText() const {
    std::string s;
    for (int i = 0; i < 81; ++i) {
      const core::Cell& c = game->model().board.cells[i / 9][i % 9];
      s += c.given ? static_cast<char>('0' + c.value) : '.';
    }
    return s;
  }
  // The givens: one solution, the level's grade, symmetric, and the remembered solution.
  void expectGraded(int level) {
    core::Grid givens;
    for (int i = 0; i < 81; ++i) {
      const core::Cell& c = game->model().board.cells[i / 9][i % 9];
      givens[i / 9][i % 9] = c.given ? c.value : 0;
      EXPECT_EQ(c.given, game->model().board.cells[8 - i / 9][8 - i % 9].given) << i;
      if (c.given) {
        EXPECT_EQ(c.value, game->solutionAt(i / 9, i % 9));
      }
    }
    const core::FastCount count = core::countFast(givens);
    ASSERT_EQ(count.solutions, 1);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(count.solution[i / 9][i % 9], game->solutionAt(i / 9, i % 9));
    if (level < 4) {
      solver::SolverOptions unique;
      unique.unique = true;
      const solver::Grade g = solver::grade(solver::positionFromValues(givens), unique);
      EXPECT_TRUE(g.solved);
      EXPECT_EQ(static_cast<int>(g.tier), level);
    }
  }
  // Makes a graded puzzle of `level` and keeps it in the store as the one made ahead for the
  // level, as a game that quit would have left it; returns its givens as 81 characters.
  static std::string storePrepared(int level, long seed, int count) {
    const solver::GradedPuzzle made = solver::generateGraded(seed, level, count);
    std::string puzzle, solution;
    for (int i = 0; i < 81; ++i) {
      solution += static_cast<char>('0' + made.solution[i / 9][i % 9]);
      puzzle += made.given[i / 9][i % 9] ? solution.back() : '.';
    }
    Sudoku::prefs_.set(("graded" + std::to_string(level)).c_str(),
                       std::to_string(seed) + " " + std::to_string(count) + " " + puzzle + " " + solution);
    return puzzle;
  }
  // A game in progress in the store, so that a start restores it instead of showing a puzzle.
  void storeGame() {
    const std::string solution = "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
    std::string puzzle = solution;
    for (std::size_t i = 1; i < 81; i += 2) puzzle[i] = '.';
    storeBoard(puzzle, solution);
  }
  // Turns the event loop until `done` or the time is up.
  template <class F>
  bool pumpUntil(F&& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Fl::wait(0.05);
    }
    return true;
  }
};

TEST_F(GradedWindow, EachLevelGivesAPuzzleGradedAsItAndTheSeedDecidesIt) {
  for (int level : {0, 1, 2, 4}) {
    SCOPED_TRACE(level);
    Sudoku::prefs_.set("difficulty", level);
    rebuild();
    game->new_game(4711);
    settle();
    expectGraded(level);
    const std::string first = givensText();
    game->new_game(4711);
    settle();
    EXPECT_EQ(givensText(), first);
    game->new_game(4712);
    settle();
    EXPECT_NE(givensText(), first);
    // The title names the real count of givens.
    if (level == 4) {
      EXPECT_EQ(std::string(game->label()),
                "Sudoku - User defined difficulty(" + std::to_string(givens()) + ")");
    }
  }
}

TEST_F(GradedWindow, TheNextPuzzleIsMadeAheadKeptInTheStoreAndShownAtOnce) {
  Sudoku::prefs_.set("difficulty", 1);
  rebuild();
  game->load_pref_game();  // an empty store: a first puzzle, then the next ones made ahead
  settle();
  expectGraded(1);
  ASSERT_TRUE(pumpUntil([this] { return game->prepared(1).ready; }, 60));
  const Sudoku::PreparedPuzzle next = game->prepared(1);
  std::string kept;
  ASSERT_TRUE(Sudoku::prefs_.get("graded1", kept, ""));
  EXPECT_EQ(kept, std::to_string(next.seed) + " 0 " + next.puzzle + " " + next.solution);

  // A restart of the game finds it in the store.
  game->stopPreparing();
  rebuild();
  game->loadPrepared();
  ASSERT_TRUE(game->prepared(1).ready);
  EXPECT_EQ(game->prepared(1).puzzle, next.puzzle);

  answers.choices = {1};
  const auto started = std::chrono::steady_clock::now();
  Sudoku::new_cb(game->menubar(), nullptr);
  settle();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.5);
  EXPECT_EQ(givensText(), next.puzzle);
  expectGraded(1);
  // Taken: it leaves the store, and the next one is being made.
  EXPECT_FALSE(Sudoku::prefs_.entryExists("graded1"));
  EXPECT_TRUE(game->preparing());
}

// A user-defined puzzle made ahead for one count is not shown once sudoku.ini asks for another:
// New Puzzle makes one with the count the menu and the title name.
TEST_F(GradedWindow, APreparedUserPuzzleOfAnotherCountIsNotShown) {
  Sudoku::prefs_.set("difficulty", 4);
  const std::string puzzle = storePrepared(4, 77, 30);
  ASSERT_EQ(std::count(puzzle.begin(), puzzle.end(), '.'), 81 - 30);
  rebuild();
  game->loadPrepared();
  ASSERT_TRUE(game->prepared(4).ready);
  writeIni("[user]\nGraded=1\nDifficulty=34\n");
  answers.choices = {1};
  Sudoku::new_cb(game->menubar(), nullptr);
  settle();
  EXPECT_NE(givensText(), puzzle);
  EXPECT_EQ(givens(), 34);
  EXPECT_STREQ(Sudoku::menuItem(Command::LevelUser)->label(), "User defined(34)");
  EXPECT_EQ(std::string(game->label()), "Sudoku - User defined difficulty(34)");
  expectGraded(4);
}

TEST_F(GradedWindow, ADamagedPreparedPuzzleIsMadeAgain) {
  Sudoku::prefs_.set("difficulty", 0);
  // Two solutions: not a puzzle the game may show.
  Sudoku::prefs_.set("graded0", std::string("5 0 ") + std::string(81, '.') + " " +
                                    "976814532182653947435972681364798215719325468528146793653289174291437856847561329");
  rebuild();
  game->loadPrepared();
  EXPECT_FALSE(game->prepared(0).ready);
}

// A restored game leaves the puzzles made ahead alone until the window is up; a player who
// asks for a new puzzle before that still gets the one kept for the level at once.
TEST_F(GradedWindow, APreparedPuzzleKeptBeforeTheStartIsShownAtOnceByTheFirstNewPuzzle) {
  Sudoku::prefs_.set("difficulty", 2);
  storeGame();
  const std::string kept = storePrepared(2, 4711, 0);
  rebuild();
  game->load_pref_game();
  ASSERT_FALSE(game->preparing());
  answers.choices = {1};
  const auto started = std::chrono::steady_clock::now();
  Sudoku::new_cb(game->menubar(), nullptr);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.5);
  EXPECT_EQ(givensText(), kept);
  EXPECT_FALSE(Sudoku::prefs_.entryExists("graded2"));
  EXPECT_TRUE(game->preparing());  // its successor
}

// After a start with a game to restore, the making waits for the window; then a damaged entry
// is made again like a missing one, and the ones kept whole are not made again.
TEST_F(GradedWindow, AfterTheStartADamagedPreparedPuzzleIsMadeAgain) {
  Sudoku::prefs_.set("difficulty", 0);
  storeGame();
  const std::string kept = storePrepared(0, 4711, 0);
  const std::string damaged = std::string("5 0 ") + std::string(81, '.') + " " +
                              "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
  Sudoku::prefs_.set("graded1", damaged);
  rebuild();
  game->load_pref_game();
  // Nothing runs on a thread while the window maps.
  EXPECT_FALSE(game->preparing());
  ASSERT_TRUE(pumpUntil([this] { return game->prepared(1).ready; }, 60));
  std::string text;
  ASSERT_TRUE(Sudoku::prefs_.get("graded1", text, ""));
  EXPECT_NE(text, damaged);
  EXPECT_EQ(text, std::to_string(game->prepared(1).seed) + " 0 " + game->prepared(1).puzzle + " " +
                      game->prepared(1).solution);
  EXPECT_EQ(game->prepared(0).puzzle, kept);
}

// Graded puzzles have the givens their grade needs: the four graded levels go by name, and the
// labels follow the setting whenever it is read (at the start and at every new puzzle).
TEST_F(GradedWindow, TheDifficultyMenuNamesTheGradedLevelsWithoutACount) {
  auto labels = [] {
    std::string all;
    for (int level = 0; level < 5; ++level) all += std::string(Sudoku::menuItem(levelCommand(level))->label()) + "|";
    return all;
  };
  rebuild();
  EXPECT_EQ(labels(), "Easy|Medium|Hard|Impossible|User defined(30)|");
  writeIni("[user]\nGraded=0\nDifficulty=30\n");
  game->new_game(4711);
  settle();
  EXPECT_EQ(labels(), "Easy(50)|Medium(40)|Hard(30)|Impossible(20)|User defined(30)|");
  // Read as the user-defined count is, from the start of the value.
  for (const char* value : {"1x", "01", " 1"}) {
    writeIni(std::string("[user]\nGraded=") + value + "\nDifficulty=30\n");
    EXPECT_TRUE(Sudoku::gradedSetting()) << value;
    EXPECT_EQ(labels(), "Easy|Medium|Hard|Impossible|User defined(30)|") << value;
    writeIni("[user]\nGraded=2\n");
    EXPECT_FALSE(Sudoku::gradedSetting());
  }
}

TEST_F(GradedWindow, TheSettingOffChangesNothing) {
  writeIni("[user]\nGraded=0\n");
  Sudoku::prefs_.set("difficulty", 2);
  rebuild();
  game->load_pref_game();
  settle();
  EXPECT_FALSE(game->preparing());
  EXPECT_EQ(givens(), 30);  // the design's count
  for (int level = 0; level < 5; ++level)
    EXPECT_FALSE(Sudoku::prefs_.entryExists(("graded" + std::to_string(level)).c_str()));
}
