// POSIX: flock on a file of its own beside the one it guards. The file is opened without
// waiting, so that a named pipe put in its place cannot stall the game.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FileLock::FileLock(const std::string& path, bool wait)
    : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)) {
  if (fd_ < 0) return;
  if (!wait) {
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      heldElsewhere_ = errno == EWOULDBLOCK;
      close(fd_);
      fd_ = -1;
    }
    return;
  }
  while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace platform
