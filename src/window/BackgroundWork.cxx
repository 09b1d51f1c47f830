// Starting work on a thread and waiting for it with the event loop turning.
#include "window/BackgroundWork.h"

#include <FL/Fl.H>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// The end of the work, which the worker signals as its last act.
struct Done {
  std::atomic<bool> flag{false};
  std::mutex mutex;
  std::condition_variable signal;
  void set() {
    std::lock_guard<std::mutex> lock(mutex);
    flag.store(true);
    signal.notify_one();
  }
};
}  // namespace

BackgroundWork::Waited BackgroundWork::run(const std::function<void(const std::atomic<bool>& cancel)>& work,
                                           const std::function<bool(double seconds)>& progress,
                                           double progressAfter) {
  std::atomic<bool> cancel{false};
  Done done;
  std::thread worker([&] {
    work(cancel);
    done.set();
  });
  std::atomic<bool>* outer = cancel_;
  cancel_ = &cancel;
  const auto start = std::chrono::steady_clock::now();
  {
    std::unique_lock<std::mutex> lock(done.mutex);
    const int quick = std::min(kQuickMilliseconds, static_cast<int>(progressAfter * 1000));
    done.signal.wait_for(lock, std::chrono::milliseconds(quick), [&done] { return done.flag.load(); });
  }
  Waited waited;
  while (!done.flag.load()) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds >= progressAfter && !cancel.load()) {
      waited.shown = true;
      if (progress(seconds)) cancel.store(true);
    }
    if (!done.flag.load()) Fl::wait(kPollSeconds);
  }
  worker.join();
  cancel_ = outer;
  waited.cancelled = cancel.load();
  return waited;
}

void BackgroundWork::stop() {
  if (cancel_) cancel_->store(true);
}
