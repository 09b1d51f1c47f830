// The calls due, kept in a short list: a handful wait at any time.
#include "window/Clock.h"

#include <FL/Fl.H>

#include <algorithm>
#include <utility>

Clock::~Clock() { Fl::remove_timeout(timeout, this); }

void Clock::at(const void* key, double seconds, Action action) {
  cancel(key);
  const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::max(0.0, seconds)));
  calls_.push_back({key, std::chrono::steady_clock::now() + delay, std::move(action)});
  schedule();
}

bool Clock::pending(const void* key) const {
  return std::any_of(calls_.begin(), calls_.end(), [key](const Call& c) { return c.key == key; });
}

void Clock::cancel(const void* key) {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [key](const Call& c) { return c.key == key; }),
               calls_.end());
  schedule();
}

double Clock::nextIn() const {
  if (calls_.empty()) return -1;
  Time first = calls_.front().when;
  for (const Call& c : calls_) first = std::min(first, c.when);
  return std::max(0.0, std::chrono::duration<double>(first - std::chrono::steady_clock::now()).count());
}

void Clock::tick() {
  scheduled_ = false;
  // A call may ask for calls of its own (the next step of an animation): those wait for the
  // next turn, so that the loop draws and takes the player's input in between.
  // The toolkit counts a timeout from the start of the loop's pass that asked for it, so it
  // comes a few milliseconds early: a call due that soon is taken now, rather than waking the
  // game once more for the rest.
  const Time now = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEarly);
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->when <= now) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.when < b.when; });
  for (Call& c : due) c.action();
  schedule();
}

void Clock::timeout(void* clock) { static_cast<Clock*>(clock)->tick(); }

void Clock::schedule() {
  Fl::remove_timeout(timeout, this);
  scheduled_ = false;
  const double in = nextIn();
  if (in < 0) return;
  // Never 0: the toolkit would run a call due now in the very pass that asked for it, and
  // the steps of an animation on an output that takes no time would run without a turn of
  // the loop between them.
  Fl::add_timeout(std::max(in, 0.001), timeout, this);
  scheduled_ = true;
}
