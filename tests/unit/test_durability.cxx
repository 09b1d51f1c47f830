// What makes a save survive a crash and two copies of the game writing at once, seen from
// outside: the order of the system calls of a save (the new bytes are synced before the new
// file takes the old one's name), and the store's lock, which a writer waits for.
#include "platform/FileLock.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// The calls of interest while a test traces them: "fsync <file>" and "rename <from>".
std::vector<std::string> g_calls;
bool g_tracing = false;

std::string fileOf(int fd) {
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  return n > 0 ? std::filesystem::path(std::string(target, static_cast<std::size_t>(n))).filename().string()
               : std::string("?");
}
}  // namespace

// Stand-ins for the system's calls, for the whole test program: they note the call while a
// test traces, and always make the real one.
extern "C" int fsync(int fd) {
  static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (g_tracing) g_calls.push_back("fsync " + fileOf(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  if (g_tracing) g_calls.push_back("rename " + std::filesystem::path(from).filename().string());
  return real(from, to);
}

namespace {

std::string scratch() {
  std::string pattern = ::testing::TempDir() + "durability-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

TEST(Durability, ASaveSyncsTheNewFileBeforeItTakesTheName) {
  const std::string dir = scratch();
  g_calls.clear();
  g_tracing = true;
  const bool saved = platform::writeFileSafely(dir + "/game.su", "a game\n");
  g_tracing = false;
  ASSERT_TRUE(saved);
  std::size_t renamed = g_calls.size();
  for (std::size_t i = 0; i < g_calls.size(); ++i)
    if (g_calls[i].rfind("rename ", 0) == 0) renamed = i;
  ASSERT_LT(renamed, g_calls.size()) << "no rename";
  const std::string temporary = g_calls[renamed].substr(7);
  bool synced = false;
  for (std::size_t i = 0; i < renamed; ++i) synced = synced || g_calls[i] == "fsync " + temporary;
  EXPECT_TRUE(synced) << "the new file was not synced before it was renamed";
  std::filesystem::remove_all(dir);
}

TEST(Durability, AWriterWaitsForTheStoreLockHeldElsewhere) {
  // Another copy of the game holds the lock, even only for reading: the writer waits.
  const std::string dir = scratch();
  const std::string lock = dir + "/Sudoku.prefs.lock";
  const int other = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_SH), 0);
  std::atomic<bool> locked{false};
  std::thread writer([&] {
    platform::FileLock held(lock);
    locked = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(locked.load());
  close(other);  // releases it
  writer.join();
  EXPECT_TRUE(locked.load());

  // Tried without waiting, a lock held elsewhere says so and is not taken.
  const int again = open(lock.c_str(), O_RDWR);
  ASSERT_EQ(flock(again, LOCK_EX), 0);
  platform::FileLock tried(lock, false);
  EXPECT_TRUE(tried.heldElsewhere());
  close(again);
  platform::FileLock free(lock, false);
  EXPECT_FALSE(free.heldElsewhere());
  std::filesystem::remove_all(dir);
}

}  // namespace
