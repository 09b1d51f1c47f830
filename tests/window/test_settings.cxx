// Levels, "&New Puzzle" and the settings toggles: what they change, what they store, and the
// rule that keeps the automatic settings consistent.
#include "window/GameFixture.h"

#include <cstdio>

using testgame::GameTest;

namespace {
constexpr Command kEasy = Command::LevelEasy;
constexpr Command kHard = Command::LevelHard;
constexpr Command kUser = Command::LevelUser;
constexpr Command kSound = Command::HasSound;
constexpr Command kHints = Command::AutoHints;
constexpr Command kUnique = Command::AutoUnique;
// The last link of a chain: promoting needs unique hints, and those need automatic hints.
// Switching one on pulls in what it needs; switching one off drops what rests on it.
constexpr Command kPromote = Command::AutoPromoteUnique;
constexpr Command kCount = Command::AutoCheckUnique;
}  // namespace

class SettingsWindow : public GameTest {};

TEST_F(SettingsWindow, AutomaticSettingsPullTheOnesTheyNeedAndDropTheOnesThatNeedThem) {
  // With kPromote picked first all three settings are on, so picking kUnique switches it off:
  // hints stay, unique hints and promotion go. Picking kHints there takes down the other two as
  // well. The printed text is compared whole; kUnique pulls in the hints without printing
  // anything.
  const struct {
    std::vector<Command> before;  // entries switched on first, in order
    Command picked;
    bool hints, unique, promote;
    const char* printed;
  } cases[] = {
      {{}, kPromote, true, true, true,
       "item[23] = Auto hints update\nswitch ON autohints TOO \n"
       "item[24] = Auto unique hints\nswitch ON autounique TOO \n"},
      {{kHints}, kPromote, true, true, true,
       "item[24] = Auto unique hints\nswitch ON autounique TOO \n"},
      {{}, kUnique, true, true, false, ""},
      {{kPromote}, kHints, false, false, false, ""},  // switched off again
      {{kPromote}, kUnique, true, false, false, ""},
      {{kHints}, kHints, false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.picked));
    // Settings are stored as they change, so those of the case before have to go before the window
    // is built again.
    Sudoku::prefs_.clear();
    rebuild();
    // These picks come before the capture starts: anything they print is no part of c.printed.
    for (Command e : c.before) pick(e);
    testing::internal::CaptureStdout();
    pick(c.picked);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(game->getautohints(), c.hints);
    EXPECT_EQ(game->getautounique(), c.unique);
    EXPECT_EQ(game->getpromoteunique(), c.promote);
    // The window's own flag, the menu mark and the stored preference show the same setting in
    // three places and must agree after each pick.
    EXPECT_EQ(marked(kHints), c.hints);
    EXPECT_EQ(marked(kUnique), c.unique);
    EXPECT_EQ(marked(kPromote), c.promote);
    EXPECT_EQ(stored("autohints"), c.hints ? 1 : 0);
    // The 0 covers a setting that no pick has written, such as autounique in the last case.
    // autohints goes without one, since each case picks it or pulls it in.
    EXPECT_EQ(stored("autounique", 0), c.unique ? 1 : 0);
    EXPECT_EQ(stored("promoteunique", 0), c.promote ? 1 : 0);
  }
}

TEST_F(SettingsWindow, SoundAndSolutionCountTogglesStoreTheirFlag) {
  // Sound is on with nothing picked yet, so the first pick switches it off. No rebuild() follows:
  // the next game has to be silent in the same window.
  EXPECT_TRUE(marked(kSound));
  pick(kSound);
  EXPECT_EQ(stored("hassound"), 0);
  game->new_game(5);
  settle();
  EXPECT_TRUE(audio.events.empty());
  pick(kCount);
  EXPECT_EQ(stored("autocheckunique"), 1);
  pick(kCount);
  EXPECT_EQ(stored("autocheckunique"), 0);
}

TEST_F(SettingsWindow, UserDefinedGivensFromTheIniFile) {
  // 0, 81, a word, an empty value and a wrong section all fall back to 28, as a missing file does.
  // 80 is still taken, one cell short of a full board.
  const struct {
    const char* ini;
    int givens;
  } cases[] = {{nullptr, 28},
               {"[user]\nDifficulty=0\n", 28},
               {"[user]\nDifficulty=81\n", 28},
               {"[user]\nDifficulty=lots\n", 28},
               {"[user]\nDifficulty=\n", 28},
               {"[user]\nDifficulty=80\n", 80},
               {"[user]\nDifficulty=35\n", 35},
               {"[other]\nDifficulty=35\n", 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "no file");
    std::remove("sudoku.ini");
    if (c.ini) writeIni(c.ini);
    // Comes after the file is written, because the menu label checked below carries the count read
    // from it.
    rebuild();
    EXPECT_EQ(game->read_userdifIni(), c.givens);
    EXPECT_EQ(std::string(Sudoku::menuItem(kUser)->label()), "User defined(" + std::to_string(c.givens) + ")");
  }
}

class Levels : public GameTest {};

TEST_F(Levels, PickingTheMarkedLevelOfAGeneratedGameChangesNothing) {
  game->new_game(3);
  settle();
  const std::string before = values();
  // Easy is the level already marked, so the pick is ignored, and the -99 shows that no level was
  // stored. kHard below stores 2.
  pick(kEasy);
  EXPECT_EQ(values(), before);
  EXPECT_EQ(stored("difficulty"), -99);
  pick(kHard);
  EXPECT_NE(values(), before);
  EXPECT_EQ(givens(), 30);
  EXPECT_EQ(stored("difficulty"), 2);
  EXPECT_STREQ(game->label(), "Sudoku - Hard");
}

TEST_F(Levels, AnyLevelPickedInAnImportedGameStartsANewPuzzle) {
  Sudoku::prefs_.set("imported", 1);
  Sudoku::prefs_.set("hassolution", 0);
  Sudoku::prefs_.set("difficulty", 2);
  rebuild();
  // The replace leaves a 1 and 19 dots; with 61 more dots that makes 81 characters and a single
  // given at (0, 0).
  loadBoard(std::string(20, '1').replace(1, 19, std::string(19, '.')) + std::string(61, '.'));
  EXPECT_STREQ(game->label(), "Sudoku - !!Imported(1)!!");
  EXPECT_TRUE(marked(kHard));  // the mark is set even for an imported game
  game->importClearDiffRadios();
  EXPECT_FALSE(marked(kHard));
  // Level 2 is already the stored one, yet the pick is not ignored as it is in a generated game.
  // The new puzzle also resets the imported flag and has a solution again.
  pick(kHard);
  EXPECT_EQ(givens(), 30);
  EXPECT_EQ(stored("imported"), 0);
  EXPECT_EQ(stored("hassolution"), 1);
  EXPECT_EQ(stored("difficulty"), 2);
  EXPECT_STREQ(game->label(), "Sudoku - Hard");
}

TEST_F(Levels, NewPuzzleAsksUnlessTheBoardIsSolved) {
  game->new_game(3);
  settle();
  const std::string before = values();
  // The answer is the index of the button: 0 keeps the current game, 1 starts a new one.
  answers.choices = {0};
  Sudoku::new_cb(game->menubar(), nullptr);
  settle();
  ASSERT_EQ(answers.questions.size(), 1u);
  EXPECT_EQ(answers.questions[0],
            "Are you sure you want to change the difficulty level and discard the current game?"
            "|Keep Current Game|Start New Game|");
  EXPECT_EQ(values(), before);
  EXPECT_EQ(stored("imported"), -99);

  answers.choices = {1};
  Sudoku::new_cb(game->menubar(), nullptr);
  settle();
  EXPECT_NE(values(), before);
  EXPECT_EQ(stored("imported"), 0);
  EXPECT_EQ(stored("hassolution"), 1);

  // Whether the game is finished is a fact of the board, not of a colour: r1c1 filled green
  // by a spoil with another cell still empty is an unfinished game, and so is a full board
  // that breaks a rule; a full board that breaks none goes without asking.
  for (int i = 0; i < 81; ++i)
    if (!cell(i / 9, i % 9)->readonlyGet())
      cell(i / 9, i % 9)->valueSet(i == 80 ? 0 : game->solutionAt(i / 9, i % 9));
  // (0, 0) may be a given of this puzzle, so it is made editable before it is filled like a
  // spoiled cell.
  cell(0, 0)->readonlySet(false);
  cell(0, 0)->valueSet(game->solutionAt(0, 0));
  shade(0, 0, Shade::Spoiled);
  // The values come from this puzzle's solution, before the loop runs. For the broken rule 4
  // becomes 5 and 9 becomes 9 % 9 + 1 = 1, a digit the rest of row 8 already holds. The solved
  // board has to stay last: it goes without asking, and a new puzzle takes its place.
  const struct {
    const char* name;
    int last;  // the value of (8, 8)
    bool asked;
  } boards[] = {
      {"a cell empty", 0, true},
      {"a rule broken", game->solutionAt(8, 8) % 9 + 1, true},
      {"solved", game->solutionAt(8, 8), false},
  };
  for (const auto& b : boards) {
    SCOPED_TRACE(b.name);
    cell(8, 8)->readonlySet(false);
    cell(8, 8)->valueSet(b.last);
    const std::string board = values();
    // Cleared so that only this round's question is counted. The answer 0 keeps the game, so the
    // board is unchanged exactly when the question was asked.
    answers.questions.clear();
    answers.choices = {0};
    Sudoku::new_cb(game->menubar(), nullptr);
    settle();
    EXPECT_EQ(answers.questions.size(), b.asked ? 1u : 0u);
    EXPECT_EQ(values() == board, b.asked);
  }
}

TEST_F(Levels, EditingAGeneratedPuzzleMakesItUserDefined) {
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    Sudoku::prefs_.set("difficulty", level);
    rebuild();
    game->new_game(3);
    settle();
    // Stands in for an edit: no cell is changed here. Each of the levels 0 to 3 gives way to 4,
    // and the menu mark moves with it.
    game->updateDiffSetting();
    EXPECT_EQ(game->difficulty(), 4);
    EXPECT_EQ(stored("difficulty"), 4);
    EXPECT_TRUE(marked(kUser));
    EXPECT_FALSE(marked(levelCommand(level)));
  }

  Sudoku::prefs_.set("difficulty", 1);
  Sudoku::prefs_.set("imported", 1);
  rebuild();
  // An imported game keeps its level: 1 stays 1, where a generated puzzle goes to 4.
  game->updateDiffSetting();
  EXPECT_EQ(game->difficulty(), 1);
}
