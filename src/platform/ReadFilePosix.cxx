// POSIX: open with O_NONBLOCK so that a pipe or device cannot stall the open, then fstat the
// descriptor (not the name, which could be swapped meanwhile) and read only a regular file.
#include "platform/ReadFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// The descriptor of the regular file at `path` and its status, or why there is none.
ReadResult openRegular(const std::string& path, int& fd, struct stat& st) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ReadResult::Missing;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    fd = -1;
    return ReadResult::NotRegular;
  }
  return ReadResult::Read;
}
}  // namespace

ReadResult readRegularFile(const std::string& path, std::size_t cap, std::string& bytes) {
  bytes.clear();
  int fd;
  struct stat st;
  if (const ReadResult opened = openRegular(path, fd, st); opened != ReadResult::Read) return opened;
  // Room for the size the file has now (it may still grow while it is read), never more
  // than the bound.
  const std::size_t expected = static_cast<std::size_t>(st.st_size) + 1;
  bytes.resize(expected < cap ? expected : cap);
  std::size_t got = 0;
  bool failed = false;
  while (got < cap) {
    if (got == bytes.size()) bytes.resize(bytes.size() * 2 < cap ? bytes.size() * 2 : cap);
    const ssize_t n = read(fd, &bytes[got], bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      failed = true;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes.resize(failed ? 0 : got);
  return failed ? ReadResult::Failed : ReadResult::Read;
}

std::FILE* openRegularFile(const std::string& path) {
  int fd;
  struct stat st;
  if (openRegular(path, fd, st) != ReadResult::Read) return nullptr;
  std::FILE* file = fdopen(fd, "r");
  if (!file) close(fd);
  return file;
}

}  // namespace platform
