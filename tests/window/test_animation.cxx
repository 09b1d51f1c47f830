// Animated operations let the toolkit dispatch events at every tone. A command given then
// must not start a second operation inside the first; quitting waits for the running one.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include <functional>

using testgame::GameTest;

namespace {
// Runs `action` from inside the toolkit's event processing, as a key press dispatched
// during a tone would; `times` limits how often.
struct DuringTones {
  std::function<void()> action;
  int times = 1;
  static void run(void* self) {
    auto* d = static_cast<DuringTones*>(self);
    if (d->times-- > 0) d->action();
  }
  explicit DuringTones(std::function<void()> a, int n = 1) : action(std::move(a)), times(n) {
    Fl::add_check(run, this);
  }
  ~DuringTones() { Fl::remove_check(run, this); }
};
}  // namespace

class Animation : public GameTest {};

TEST_F(Animation, CommandsDuringGenerationAreRefusedWithTheErrorBeep) {
  DuringTones during(
      [&] {
        Sudoku::new_cb(game.get(), nullptr);
        Sudoku::restart_cb(game.get(), nullptr);
        Sudoku::showSolution_cb(game.get(), nullptr);
        Sudoku::diff_cb(game->menubar(), const_cast<char*>("3"));
        Sudoku::hints_cb(game.get(), nullptr);
      },
      1);
  game->new_game(42);
  settle();
  EXPECT_EQ(answers.beeps, 5);
  EXPECT_TRUE(answers.questions.empty());
  EXPECT_EQ(givens(), 50);
  EXPECT_EQ(game->difficulty(), 0);
  EXPECT_TRUE(marked(Command::LevelEasy));
  EXPECT_FALSE(marked(Command::LevelImpossible));
  // Once it has ended, the same commands work again.
  answers.choices = {0};
  Sudoku::new_cb(game.get(), nullptr);
  settle();
  EXPECT_EQ(answers.questions.size(), 1u);
}

TEST_F(Animation, ARefusedLevelPickLeavesTheMarksAsTheyWere) {
  // An imported game has no level marked; a pick refused during a restart keeps it so.
  Sudoku::prefs_.set("imported", 1);
  rebuild();
  game->new_game(4);
  settle();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (!cell(r, c)->readonlyGet()) cell(r, c)->valueSet(game->solutionAt(r, c));
  game->importClearDiffRadios();
  DuringTones during([&] {
    Sudoku::menuItem(Command::LevelHard)->setonly();  // what the toolkit does on a pick
    Sudoku::diff_cb(game->menubar(), const_cast<char*>("2"));
  });
  Sudoku::restart_cb(game.get(), nullptr);
  settle();
  EXPECT_EQ(answers.beeps, 1);
  for (int level = 0; level <= 4; ++level)
    EXPECT_FALSE(marked(levelCommand(level))) << level;
}

TEST_F(Animation, QuittingDuringGenerationSavesTheFinishedBoard) {
  DuringTones during([&] { Sudoku::close_cb(game.get(), nullptr); }, 1);
  game->new_game(42);
  settle();
  EXPECT_EQ(givens(), 50);
  // Only the tone already under way sounded; the rest of the generation ran silently.
  EXPECT_EQ(takeTones().size(), 1u);
  // The board reached the store when the generation had ended.
  int given = 0, v = 0;
  char key[32];
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      std::snprintf(key, sizeof key, "readonly%d.%d", r, c);
      Sudoku::prefs_.get(key, v, 0);
      given += v;
    }
  EXPECT_EQ(given, 50);
  EXPECT_FALSE(game->shown());
}
