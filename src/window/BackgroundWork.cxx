// The jobs, each with its thread, its cancel flag and its end flag.
#include "window/BackgroundWork.h"

#include <FL/Fl.H>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "window/Clock.h"

// Runs each job on a thread of its own and brings the result back to the thread that polls.
// start() puts a Running record in jobs_ and arms the clock; poll() takes out the records whose
// work has ended, reports them, and arms the clock again while jobs remain. The worker and the
// polling side share just the atomic cancel flag and `ended`, which the mutex guards.
struct BackgroundWork::Running {
  int id = 0;
  Job job;
  std::atomic<bool> cancel{false};
  std::chrono::steady_clock::time_point started;
  bool shown = false;
  // The end of the work, which the worker signals as its last act.
  std::mutex mutex;
  std::condition_variable signal;
  bool ended = false;
  std::thread thread;

  bool hasEnded() {
    std::lock_guard<std::mutex> lock(mutex);
    return ended;
  }
};

BackgroundWork::BackgroundWork(Clock& clock) : clock_(clock) {}

BackgroundWork::~BackgroundWork() {
  // The clock's pending call holds `this`, so it goes first. Every flag is then set before the
  // first join, so the jobs wind down together.
  clock_.cancel(this);
  for (auto& job : jobs_) job->cancel.store(true);
  for (auto& job : jobs_)
    if (job->thread.joinable()) job->thread.join();
}

int BackgroundWork::start(Job job) {
  auto running = std::make_unique<Running>();
  running->id = nextId_++;
  running->job = std::move(job);
  running->started = std::chrono::steady_clock::now();
  Running* r = running.get();
  // The worker keeps a bare pointer: the record stays at its heap address while its unique_ptr
  // moves between lists, and is joined before it is freed.
  r->thread = std::thread([r] {
    r->job.work(r->cancel);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->ended = true;
    r->signal.notify_all();
  });
  jobs_.push_back(std::move(running));
  keepPolling();
  return r->id;
}

bool BackgroundWork::running(int id) const {
  // Stays true after the work has ended until poll() takes the job out, so it is already false
  // inside the job's own `done`.
  return std::any_of(jobs_.begin(), jobs_.end(), [id](const auto& j) { return j->id == id; });
}

void BackgroundWork::cancel(int id) {
  for (auto& job : jobs_)
    if (job->id == id) job->cancel.store(true);
}

void BackgroundWork::cancelAll() {
  for (auto& job : jobs_) job->cancel.store(true);
}

void BackgroundWork::report(std::unique_ptr<Running> job) {
  job->thread.join();
  if (job->shown && job->job.progressDone) job->job.progressDone();
  if (job->job.done) job->job.done(job->cancel.load());
}

void BackgroundWork::poll() {
  const auto now = std::chrono::steady_clock::now();
  // Reports may start jobs of their own: the list is taken apart first.
  std::vector<std::unique_ptr<Running>> ended;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if ((*it)->hasEnded()) {
      ended.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& job : ended) report(std::move(job));
  // By index, since a progress callback that starts a job makes jobs_ grow.
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    Running& job = *jobs_[i];
    if (!job.job.progress || job.cancel.load()) continue;
    const double seconds = std::chrono::duration<double>(now - job.started).count();
    if (seconds < job.job.progressAfter) continue;
    job.shown = true;
    // The progress window runs no loop of its own: it is drawn when the loop turns.
    if (job.job.progress(seconds)) job.cancel.store(true);
  }
  keepPolling();
}

void BackgroundWork::keepPolling() {
  if (jobs_.empty()) {
    clock_.cancel(this);
    return;
  }
  if (clock_.pending(this)) return;
  const bool waitedFor = std::any_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->job.foreground; });
  clock_.at(this, waitedFor ? kPollSeconds : kBackgroundPollSeconds, [this] { poll(); });
}

void BackgroundWork::settle() {
  const auto now = std::chrono::steady_clock::now();
  for (auto& job : jobs_) {
    if (!job->job.foreground) continue;
    // Counted from the job's start: one begun 0.03 s ago is waited for at most 0.07 s more.
    const auto quickEnd = job->started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(kQuickSeconds));
    if (now >= quickEnd) continue;
    std::unique_lock<std::mutex> lock(job->mutex);
    job->signal.wait_until(lock, quickEnd, [&job] { return job->ended; });
  }
  poll();
}

void BackgroundWork::finishAll() {
  // Sets no cancel flag and has no time limit, so a job not cancelled beforehand runs to its
  // natural end.
  for (auto& job : jobs_) {
    std::unique_lock<std::mutex> lock(job->mutex);
    job->signal.wait(lock, [&job] { return job->ended; });
  }
  poll();
}
