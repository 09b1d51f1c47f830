// The window's one timer. Whatever must happen later (the next step of an animation, a look
// at work running on a thread, the store's write a moment after a change, the sound device
// opened once the window is up) is a call due at a time, under a key; one toolkit timeout
// waits for the earliest. Nothing waits inside a command: a command asks for a call and
// returns. The game's own running time will be one more call of it.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

class Clock {
 public:
  using Action = std::function<void()>;
  // How early, in milliseconds, a call may run: the toolkit's timeouts come about that much early.
  static constexpr int kEarly = 5;
  Clock() = default;
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // `action` runs once, `seconds` from now (at the next turn of the event loop for 0); a call
  // already waiting under `key` is replaced.
  void at(const void* key, double seconds, Action action);
  bool pending(const void* key) const;
  void cancel(const void* key);
  // Runs every call that is due, in the order they fell due; the timeout's callback.
  void tick();
  // Seconds until the next call, or a negative number when none waits.
  double nextIn() const;

 private:
  using Time = std::chrono::steady_clock::time_point;
  struct Call {
    const void* key;
    Time when;
    Action action;
  };
  void schedule();
  static void timeout(void* clock);

  std::vector<Call> calls_;
  bool scheduled_ = false;
};
