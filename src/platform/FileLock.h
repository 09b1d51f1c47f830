// An advisory lock on a file, held for as long as the object lives: two copies of the game on
// one HOME write the store one after the other, never through each other.
#pragma once

#include <string>

namespace platform {

class FileLock {
 public:
  // Waits for the lock on `path` (created when missing), or with `wait` false takes it only
  // when nobody holds it. Without a folder to hold it, there is no lock and nothing else
  // changes.
  explicit FileLock(const std::string& path, bool wait = true);
  // Another process held the lock when it was tried without waiting.
  bool heldElsewhere() const { return heldElsewhere_; }
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
  bool heldElsewhere_ = false;
};

}  // namespace platform
