// The running time of the puzzle in play (sudoku.ini [user] Clock=1), and the best times. The
// time runs only while the player can play: it is held while the game is paused, while the
// window is hidden or minimised, while a dialog is open and once the board is solved; each
// reason holds it on its own. The session owns it; the window's one clock looks at it once a
// second to show it, and never while it is held. Time comes from a source the session is
// given, so tests run it at will.
#pragma once

#include <functional>
#include <map>
#include <string>

class GameClock {
 public:
  // Seconds on a clock that never goes back.
  using Source = std::function<double()>;
  enum Hold : unsigned { kPaused = 1, kHidden = 2, kDialog = 4, kSolved = 8 };

  explicit GameClock(Source now);

  // A puzzle starts with `elapsed` seconds on the clock (0, or what the store kept); the holds
  // of the puzzle before go (a hidden window or an open dialog stay).
  void start(double elapsed = 0);
  // Holds the clock for `why`, or lets it go; it runs while nothing holds it.
  void hold(Hold why, bool on);
  bool held(Hold why) const { return (holds_ & why) != 0; }
  bool running() const { return holds_ == 0; }
  // Seconds the puzzle has been played.
  double elapsed() const;
  // Whole seconds as the title shows them: m:ss up to 59:59, h:mm:ss from an hour on.
  static std::string text(long seconds);

 private:
  Source now_;
  unsigned holds_ = 0;
  double before_ = 0;   // seconds played up to the last hold
  double since_ = 0;    // when it last started running
};

// The best time of each kind of puzzle the player solved without help: plain and graded
// puzzles apart, each level apart, the user-defined level by its count of givens. Kept in the
// store as "best.<kind>" keys in whole seconds.
class BestTimes {
 public:
  // The store's key of a kind: "best.plain.1", "best.graded.2", "best.plain.4.28".
  static std::string key(bool graded, int level, int givens);
  // The best for `key`, or -1 when none.
  long best(const std::string& key) const;
  // A solve in `seconds`: true when it is a new best (it is kept then).
  bool record(const std::string& key, long seconds);
  void set(const std::string& key, long seconds) { best_[key] = seconds; }
  const std::map<std::string, long>& all() const { return best_; }

 private:
  std::map<std::string, long> best_;
};
