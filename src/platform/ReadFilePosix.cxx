// POSIX: open with O_NONBLOCK so that a pipe or device cannot stall the open, then fstat the
// descriptor (not the name, which could be swapped meanwhile) and read only a regular file.
#include "platform/ReadFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ReadResult readRegularFile(const std::string& path, std::size_t cap, std::string& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ReadResult::Missing;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ReadResult::NotRegular;
  }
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

}  // namespace platform
