// The game's running time and its best times, on a time source the test moves: it runs only
// while nothing holds it, a restart of the game goes on from the time kept in the store, and
// only a puzzle solved without help meets the best of its kind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "session/GameClock.h"
#include "session/GameSession.h"
#include "support/Boards.h"

using namespace testboards;

namespace {
struct FakeTime {
  double now = 1000;
  GameClock::Source source() {
    return [this] { return now; };
  }
};
}  // namespace

TEST(GameClock, RunsOnlyWhileNothingHoldsIt) {
  FakeTime t;
  GameClock clock(t.source());
  clock.start();
  t.now += 10;
  EXPECT_EQ(clock.elapsed(), 10);
  // Each reason holds it on its own; it runs again once the last one lets go.
  clock.hold(GameClock::kPaused, true);
  t.now += 100;
  clock.hold(GameClock::kHidden, true);
  clock.hold(GameClock::kPaused, false);
  t.now += 100;
  EXPECT_EQ(clock.elapsed(), 10);
  EXPECT_FALSE(clock.running());
  clock.hold(GameClock::kHidden, false);
  t.now += 5;
  EXPECT_EQ(clock.elapsed(), 15);
  // A new puzzle starts from a given time; a hidden window still holds it, a pause does not.
  clock.hold(GameClock::kPaused, true);
  clock.hold(GameClock::kDialog, true);
  clock.start(120);
  EXPECT_TRUE(clock.held(GameClock::kDialog));
  EXPECT_FALSE(clock.held(GameClock::kPaused));
  t.now += 30;
  EXPECT_EQ(clock.elapsed(), 120);
  clock.hold(GameClock::kDialog, false);
  t.now += 30;
  EXPECT_EQ(clock.elapsed(), 150);

  const struct {
    long seconds;
    const char* text;
  } texts[] = {{0, "0:00"}, {9, "0:09"}, {754, "12:34"}, {3599, "59:59"}, {3600, "1:00:00"}, {37230, "10:20:30"}};
  for (const auto& c : texts) EXPECT_EQ(GameClock::text(c.seconds), c.text);
}

// A solve stops the time; an unaided one is compared with the best of its kind (plain and
// graded apart, the user-defined level by its count), once; help of any kind, or a puzzle of
// the player's own, leaves the bests alone.
TEST(GameClock, OnlyAnUnaidedSolveMeetsTheBestOfItsKind) {
  FakeTime t;
  GameSession s(1, t.source());
  s.clockOn = true;
  auto playToTheEnd = [&](long seconds) {
    s.clock.start();
    s.solve = GameSession::Solve();
    const int imported = s.model.imported;
    s.model = game(std::string(kSolution).substr(0, 80) + ".", kSolution);
    s.model.imported = imported;
    t.now += static_cast<double>(seconds);
    CellRequest value;
    value.kind = CellRequest::kValue;
    value.digit = kSolution[80] - '0';
    EXPECT_TRUE(s.applyCellRequest(8, 8, value).solved);
    s.finishAnimation();
  };
  s.level = 1;
  playToTheEnd(700);
  EXPECT_TRUE(s.solve.solved && s.solve.counted && s.solve.newBest);
  EXPECT_EQ(s.solve.seconds, 700);
  EXPECT_EQ(s.bests.best("best.plain.1"), 700);
  // Stopped: the time stays.
  t.now += 50;
  EXPECT_EQ(static_cast<long>(s.clock.elapsed()), 700);

  playToTheEnd(800);
  EXPECT_FALSE(s.solve.newBest);
  EXPECT_EQ(s.solve.best, 700);
  playToTheEnd(600);
  EXPECT_TRUE(s.solve.newBest);
  EXPECT_EQ(s.bests.best("best.plain.1"), 600);

  // Graded and plain apart; the user-defined level by its count of givens.
  s.graded = true;
  playToTheEnd(900);
  EXPECT_TRUE(s.solve.newBest);
  EXPECT_EQ(s.bests.best("best.graded.1"), 900);
  s.graded = false;
  s.level = 4;
  playToTheEnd(650);
  EXPECT_EQ(s.bests.best("best.plain.4.80"), 650);

  // Help: no best.
  s.level = 1;
  s.aided = true;
  playToTheEnd(100);
  EXPECT_TRUE(s.solve.solved);
  EXPECT_FALSE(s.solve.counted);
  EXPECT_EQ(s.bests.best("best.plain.1"), 600);
  s.aided = false;
  s.model.imported = 1;
  playToTheEnd(100);
  EXPECT_FALSE(s.solve.counted);
}

// What makes a puzzle aided: Help me, Show solution, a step applied by Ctrl+E, or a typed-in
// puzzle; a new puzzle starts unaided and from nothing.
TEST(GameClock, HelpOfAnyKindMarksThePuzzle) {
  FakeTime t;
  GameSession s(1, t.source());
  s.clockOn = true;
  s.model = game(std::string(kSolution).substr(0, 70) + std::string(11, '.'), kSolution);
  EXPECT_FALSE(s.aided);
  s.helpMe();
  EXPECT_TRUE(s.aided);
  t.now += 40;
  s.newPlainPuzzle(0, 7, 50, Outcome::kImported | Outcome::kHasSolution);
  s.finishAnimation();
  EXPECT_FALSE(s.aided);
  EXPECT_EQ(s.clock.elapsed(), 0);
  s.showSolution();
  s.finishAnimation();
  EXPECT_TRUE(s.aided);
  s.newPlainPuzzle(0, 7, 50, Outcome::kImported | Outcome::kHasSolution);
  s.finishAnimation();
  core::BoardMove step;
  s.applyStep(step);
  EXPECT_TRUE(s.aided);
  s.newPlainPuzzle(0, 7, 50, Outcome::kImported | Outcome::kHasSolution);
  s.finishAnimation();
  s.importPuzzle(kSolution);
  s.afterImported();
  EXPECT_TRUE(s.aided);
}

// The store keeps the time, the help, the kind and the bests with the game; a restart goes on
// from them, and a solve already counted is not counted again.
TEST(GameClock, TheStoreKeepsTheTimeAndTheBests) {
  FakeTime t;
  GameSession s(1, t.source());
  s.clockOn = true;
  s.clock.start(42);
  s.aided = true;
  s.graded = true;
  s.bests.set("best.plain.2", 321);
  s.bests.set("best.graded.4.30", 654);
  std::map<std::string, int> store;
  s.keepClock([&store](const char* key, int v) { store[key] = v; });
  EXPECT_EQ(store.at("clock.elapsed"), 42);
  EXPECT_EQ(store.at("best.graded.4.30"), 654);

  GameSession back(2, t.source());
  back.clockOn = true;
  back.restoreClock([&store](const char* key, int& v) {
    const auto it = store.find(key);
    if (it == store.end()) return false;
    v = it->second;
    return true;
  });
  t.now += 8;
  EXPECT_EQ(back.clock.elapsed(), 50);
  EXPECT_TRUE(back.aided);
  EXPECT_TRUE(back.graded);
  EXPECT_EQ(back.bests.best("best.plain.2"), 321);
  EXPECT_EQ(back.bests.best("best.graded.4.30"), 654);
  EXPECT_EQ(back.bests.best("best.plain.1"), -1);
}
