// Saving a file safely: a save replaces the file whole or leaves it byte for byte, never
// leaves a temporary file behind, keeps links and permissions, and takes any name as given.
// Tests may run as root, for whom permission bits stop nothing, so a write is made to fail
// for real with a file size limit.
#include "platform/ReadFile.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "safefile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // Names in the folder, so a stray temporary file shows.
  std::set<std::string> entries(const std::string& folder = "") const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.empty() ? dir_ : folder))
      names.insert(e.path().filename().string());
    return names;
  }
  static unsigned modeOf(const std::string& file) {
    struct stat st;
    return stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  std::string dir_;
};

}  // namespace

TEST_F(SafeFile, ReplacesTheContentUnderAnyName) {
  const char* names[] = {"game.su", "my game.su", "100% done.su", "it's \"mine\".sdk",
                         "sudoku \xc3\xa9t\xc3\xa9.su", "-dash"};
  std::set<std::string> expected;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    write(path(name), "an old and much longer content that must go entirely");
    std::string error;
    ASSERT_TRUE(platform::writeFileSafely(path(name), "new\n", &error)) << error;
    EXPECT_EQ(read(path(name)), "new\n");
    expected.insert(name);
  }
  EXPECT_EQ(entries(), expected);
}

TEST_F(SafeFile, KeepsTheModeOfTheReplacedFileAndTheUmaskForANewOne) {
  const mode_t saved = umask(027);
  EXPECT_TRUE(platform::writeFileSafely(path("new.su"), "x"));
  write(path("kept.su"), "old");
  chmod(path("kept.su").c_str(), 0604);
  EXPECT_TRUE(platform::writeFileSafely(path("kept.su"), "y"));
  umask(saved);
  EXPECT_EQ(modeOf(path("new.su")), 0640u);
  EXPECT_EQ(modeOf(path("kept.su")), 0604u);
}

TEST_F(SafeFile, ALinkStaysALinkToTheReplacedFile) {
  fs::create_directory(path("real"));
  write(path("real/game.su"), "old");
  fs::create_symlink("real/game.su", path("link.su"));          // relative to the link
  fs::create_symlink(path("link.su"), path("real/chain.su"));  // a link to a link
  ASSERT_TRUE(platform::writeFileSafely(path("real/chain.su"), "new"));
  EXPECT_TRUE(fs::is_symlink(path("link.su")));
  EXPECT_TRUE(fs::is_symlink(path("real/chain.su")));
  EXPECT_EQ(read(path("real/game.su")), "new");
  EXPECT_EQ(entries(path("real")), (std::set<std::string>{"game.su", "chain.su"}));
  EXPECT_EQ(entries(), (std::set<std::string>{"real", "link.su"}));

  // A dangling link creates the file it names.
  fs::create_symlink("real/fresh.su", path("dangling.su"));
  ASSERT_TRUE(platform::writeFileSafely(path("dangling.su"), "made"));
  EXPECT_TRUE(fs::is_symlink(path("dangling.su")));
  EXPECT_EQ(read(path("real/fresh.su")), "made");
}

TEST_F(SafeFile, RefusesAMissingFolderAFolderAndAPipe) {
  std::string error;
  EXPECT_FALSE(platform::writeFileSafely(path("nowhere/game.su"), "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(path("nowhere")));

  fs::create_directory(path("folder"));
  write(path("folder/inside"), "kept");
  EXPECT_FALSE(platform::writeFileSafely(path("folder"), "x"));
  EXPECT_TRUE(fs::is_directory(path("folder")));
  EXPECT_EQ(read(path("folder/inside")), "kept");
  // Renaming over a pipe would replace the pipe itself.
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(platform::writeFileSafely(path("pipe"), "x"));
  EXPECT_EQ(fs::status(path("pipe")).type(), fs::file_type::fifo);
  EXPECT_EQ(entries(), (std::set<std::string>{"folder", "pipe"}));

  EXPECT_FALSE(platform::writeFileSafely("", "x"));
}

TEST_F(SafeFile, AWriteThatFailsMidwayLeavesTheOldFileByteForByte) {
  std::string old = "0,0:0123456789";
  old += std::string(1, '\0') + "\r\n\xff end";
  write(path("game.su"), old);
  const std::string big(64 * 1024, '7');

  // Writes past 4 KiB now fail with EFBIG instead of killing the process. Nothing may be
  // printed until both are restored.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = platform::writeFileSafely(path("game.su"), big, &error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(read(path("game.su")), old);
  EXPECT_EQ(entries(), std::set<std::string>{"game.su"});
}

// Only a regular file is read, and never past the bound: a pipe without a writer, an endless
// device, a folder or a link to one is refused unread, so that nothing the player names can
// hold the game up or fill its memory.
TEST_F(SafeFile, ReadsOnlyRegularFilesAndNeverPastTheBound) {
  write(path("game.su"), "0123456789");
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  fs::create_directory(path("folder"));
  fs::create_symlink(path("game.su"), path("link.su"));
  fs::create_symlink("/dev/zero", path("zero.su"));
  const struct {
    std::string name;
    std::size_t cap;
    platform::ReadResult result;
    std::string bytes;
  } cases[] = {
      {path("game.su"), 100, platform::ReadResult::Read, "0123456789"},
      {path("game.su"), 4, platform::ReadResult::Read, "0123"},
      {path("link.su"), 100, platform::ReadResult::Read, "0123456789"},
      {path("pipe"), 100, platform::ReadResult::NotRegular, ""},
      {"/dev/zero", 100, platform::ReadResult::NotRegular, ""},
      {path("zero.su"), 100, platform::ReadResult::NotRegular, ""},
      {path("folder"), 100, platform::ReadResult::NotRegular, ""},
      {path("missing.su"), 100, platform::ReadResult::Missing, ""},
  };
  for (const auto& c : cases) {
    std::string bytes = "left over";
    EXPECT_EQ(platform::readRegularFile(c.name, c.cap, bytes), c.result) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
    // Opened as a stream, the same files are taken and the same refused, unread.
    std::FILE* file = platform::openRegularFile(c.name);
    EXPECT_EQ(file != nullptr, c.result == platform::ReadResult::Read) << c.name;
    if (file) {
      EXPECT_EQ(std::fgetc(file), '0') << c.name;
      std::fclose(file);
    }
  }
}
