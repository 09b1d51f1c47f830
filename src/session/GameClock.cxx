// The game's running time and the best times.
#include "session/GameClock.h"

#include <cstdio>
#include <utility>

// Keeps the played time as two parts: before_ sums the finished stretches, and since_ marks where
// the current one began. holds_ is a set of bits, and time counts only while it is zero. The best
// times are a map in which a lower time replaces a higher one.
GameClock::GameClock(Source now) : now_(std::move(now)) { since_ = now_(); }

void GameClock::start(double elapsed) {
  holds_ &= kHidden | kDialog;
  before_ = elapsed;
  since_ = now_();
}

void GameClock::hold(Hold why, bool on) {
  const bool was = running();
  if (on)
    holds_ |= why;
  else
    holds_ &= ~static_cast<unsigned>(why);
  // Only the change between running and held moves time. With before_ at 10, since_ at 100 and the
  // source at 105, the first hold makes before_ 15; a second reason added meanwhile adds nothing.
  if (was && !running()) before_ += now_() - since_;
  if (!was && running()) since_ = now_();
}

double GameClock::elapsed() const { return running() ? before_ + (now_() - since_) : before_; }

std::string GameClock::text(long seconds) {
  char out[32];
  if (seconds < 3600)
    std::snprintf(out, sizeof out, "%ld:%02ld", seconds / 60, seconds % 60);
  else
    std::snprintf(out, sizeof out, "%ld:%02ld:%02ld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
  return out;
}

std::string BestTimes::key(bool graded, int level, int givens) {
  std::string k = std::string("best.") + (graded ? "graded." : "plain.") + std::to_string(level);
  if (level == 4) k += "." + std::to_string(givens);
  return k;
}

long BestTimes::best(const std::string& key) const {
  const auto it = best_.find(key);
  return it == best_.end() ? -1 : it->second;
}

bool BestTimes::record(const std::string& key, long seconds) {
  const long before = best(key);
  if (before >= 0 && before <= seconds) return false;
  best_[key] = seconds;
  return true;
}
