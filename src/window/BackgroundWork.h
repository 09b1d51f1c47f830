// Work on a thread of its own (a solution count, a graded puzzle being made), waited for
// while the event loop turns, so that the window stays drawn and a quit or a signal is still
// taken. One way to start such work and wait for it, with the progress window after a while.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class BackgroundWork {
 public:
  // How often the loop looks at the running work, and when the progress window shows: a
  // search the player waits on at once, a count (which the player asked to take its time)
  // after a second.
  static constexpr double kPollSeconds = 0.05;
  static constexpr int kQuickMilliseconds = 100;
  static constexpr double kSearchProgressAfterSeconds = 0.1;
  static constexpr double kProgressAfterSeconds = 1.0;

  struct Waited {
    bool shown = false;      // the progress was shown (and is to be taken away)
    bool cancelled = false;  // the player cancelled, or stop() was called
  };
  // Runs `work(cancel)` on a thread of its own and waits for it: briefly at once (most work
  // ends within milliseconds, where a turn of the loop would add up to a poll interval), then
  // turning the event loop. Once the work takes `progressAfter` seconds, `progress(seconds)`
  // is asked a few times a second; a true answer sets the work's cancel flag. Returns when
  // the work has ended. While it runs, stop() from the event loop (a quit) sets the cancel
  // flag too.
  Waited run(const std::function<void(const std::atomic<bool>& cancel)>& work,
             const std::function<bool(double seconds)>& progress, double progressAfter = kProgressAfterSeconds);
  // Asks the running work, if any, to stop.
  void stop();
  bool running() const { return cancel_ != nullptr; }

 private:
  std::atomic<bool>* cancel_ = nullptr;
};
