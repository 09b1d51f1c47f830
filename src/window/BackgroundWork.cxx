// Starting work on a thread and waiting for it with the event loop turning.
#include "window/BackgroundWork.h"

#include <FL/Fl.H>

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

bool BackgroundWork::run(const std::function<void(const std::atomic<bool>& cancel)>& work,
                         const std::function<bool(double seconds)>& progress) {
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
    done.signal.wait_for(lock, std::chrono::milliseconds(kQuickMilliseconds), [&done] { return done.flag.load(); });
  }
  bool shown = false;
  while (!done.flag.load()) {
    Fl::wait(kPollSeconds);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds >= kProgressAfterSeconds && !cancel.load()) {
      shown = true;
      if (progress(seconds)) cancel.store(true);
    }
  }
  worker.join();
  cancel_ = outer;
  return shown;
}

void BackgroundWork::stop() {
  if (cancel_) cancel_->store(true);
}
