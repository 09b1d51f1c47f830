// Work on threads of their own (a solution count, a puzzle being made, a search for the next
// step, a puzzle's grade, the graded puzzles made ahead): the one place the game starts a
// thread. A job runs its work on its thread and is reported back on the event loop, through
// the window's clock, which looks at the running jobs a few times a second: its `done` runs
// there, once, and a job the player waits on shows its progress window after a while.
// Nothing ever waits for a job inside a command, but for the moment a player's key typed
// right behind a quick one takes (see settle).
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class Clock;

class BackgroundWork {
 public:
  // How often the clock looks at running jobs, and when a progress window shows: a search
  // the player waits on at once, a count (which the player asked to take its time) after a
  // second. A job that ends within kQuickSeconds is one a key typed behind it waits for.
  static constexpr double kPollSeconds = 0.01;
  // Work nobody waits for (the grade, the puzzles made ahead) is looked at less often.
  static constexpr double kBackgroundPollSeconds = 0.1;
  static constexpr double kQuickSeconds = 0.1;
  static constexpr double kSearchProgressAfterSeconds = 0.1;
  static constexpr double kProgressAfterSeconds = 1.0;

  struct Job {
    // On the job's thread; `cancel` asks it to end early.
    std::function<void(const std::atomic<bool>& cancel)> work;
    // On the event loop once the work has ended; `cancelled` when the player, a quit or
    // cancel() asked it to stop.
    std::function<void(bool cancelled)> done;
    // Asked a few times a second once the job has run `progressAfter` seconds (none when
    // empty): true cancels it. `progressDone` takes the progress window away.
    std::function<bool(double seconds)> progress;
    std::function<void()> progressDone;
    double progressAfter = kProgressAfterSeconds;
    // The player waits for it (a count, a puzzle being made, a search): settle waits for it.
    bool foreground = false;
  };

  explicit BackgroundWork(Clock& clock);
  // Stops every job and waits for its thread; no `done` runs then.
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Starts `job`; returns its number.
  int start(Job job);
  bool running(int id) const;
  bool any() const { return !jobs_.empty(); }
  // Asks a job (or every job) to stop; its `done` follows with `cancelled`.
  void cancel(int id);
  void cancelAll();
  // Waits for every job that was asked to stop or is about to end, and reports them: a quit
  // that must not leave before the work it stopped has ended.
  void finishAll();
  // Reports the jobs that have ended; a job the player waits for that is younger than
  // kQuickSeconds is waited for first.
  // A key typed right behind a quick command then finds it done, as it would have been had
  // the command not needed a thread.
  void settle();
  // Looks at the running jobs: reports those that ended, shows progress.
  void poll();

 private:
  struct Running;
  void report(std::unique_ptr<Running> job);
  void keepPolling();

  Clock& clock_;
  std::vector<std::unique_ptr<Running>> jobs_;
  int nextId_ = 1;
};
