// POSIX: mkstemp beside the target (it creates the name exclusively, so a link planted at a
// temporary name is never followed), write, fsync, close, then rename over the target, which
// replaces it in one step. The umask is read by setting it and putting it back, which is
// safe because the game runs on one thread.
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Symbolic links followed before giving up, as the system itself does.
constexpr int kMaxLinks = 40;

bool fail(std::string* error, const std::string& what, int err) {
  if (error) *error = what + ": " + std::strerror(err);
  return false;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that `path` finally names, following links (a dangling one included: its file is
// then created). Relative link contents are relative to the link's own folder.
bool resolveLinks(std::string& path, std::string* error) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), &target[0], target.size());
    if (n < 0) return fail(error, path, errno);
    if (static_cast<std::size_t>(n) >= target.size()) return fail(error, path, ENAMETOOLONG);
    target.resize(static_cast<std::size_t>(n));
    path = target[0] == '/' ? target : folderOf(path) + "/" + target;
  }
  return fail(error, path, ELOOP);
}

bool writeAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

mode_t currentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Makes the rename itself survive a crash. Nothing is lost when this fails: the file is
// already complete under its name, so errors are ignored.
void syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool writeFileSafely(const std::string& path, const std::string& bytes, std::string* error) {
  std::string target = path;
  if (!resolveLinks(target, error)) return false;

  struct stat old;
  const bool replacing = stat(target.c_str(), &old) == 0;
  // Renaming over a device or a pipe would replace the node itself, not write into it.
  if (replacing && !S_ISREG(old.st_mode))
    return fail(error, target, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
  // A file the player made read-only stays protected, as if it were written in place.
  if (replacing && access(target.c_str(), W_OK) != 0) return fail(error, target, errno);
  const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~currentUmask());

  const std::string folder = folderOf(target);
  std::string temp = folder + "/.sudoku-save-XXXXXX";
  const int fd = mkstemp(&temp[0]);
  if (fd < 0) return fail(error, folder, errno);

  // Ownership first: changing it may clear set-id bits that fchmod then puts back. A player
  // who may not give the file away keeps it as their own, so a refusal is no failure.
  if (replacing && (old.st_uid != geteuid() || old.st_gid != getegid())) {
    const int refused = fchown(fd, old.st_uid, old.st_gid);
    (void)refused;
  }
  bool ok = fchmod(fd, mode) == 0 && writeAll(fd, bytes) && fsync(fd) == 0;
  int err = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    return fail(error, target, err);
  }
  syncFolder(folder);
  return true;
}

bool makeFolders(const std::string& folder) {
  struct stat st;
  if (folder.empty() || stat(folder.c_str(), &st) == 0) return true;
  const std::size_t slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash)))
    return false;
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool pathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace platform
