// INI reader: the lookup rules against small files that each case writes into a scratch
// folder, the atoi-like integer lookup, and what the reader does to standard output (a flush
// at entry, nothing else). Files are written in binary so that CR LF line ends reach the reader.
#include "window/GetIniValue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchFolder.h"
#include <unistd.h>
#include <vector>

namespace {


// One lookup's outcome. length is the number the reader returned and value is the text it left in
// the buffer, kept apart so that a test can catch the two disagreeing.
struct Found {
  int length;
  std::string value;
};

// The filler must not be a zero byte, or a terminator the reader failed to write would seem to be
// there. The character also appears in none of the expected values, so leftover filler cannot pass
// for a result.
const char kUntouched = '#';

// Calls GetIniString with a buffer of exactly size + 1 bytes plus one guard byte behind it,
// all filled with kUntouched, so a missing terminator or a write past value[size] shows.
Found lookup(const std::string& file, const std::string& section, const std::string& key,
             long size) {
  // For size 6 this makes 8 bytes: indexes 0 to 5 for text, index 6 as the last place for the
  // terminator, and index 7 as the guard.
  std::vector<char> buffer(static_cast<size_t>(size) + 2, kUntouched);
  // Local copies give data() that is writable, so the const arguments of the caller are never
  // handed to the reader.
  std::string s = section, k = key, f = file;
  int length = GetIniString(s.data(), k.data(), buffer.data(), size, f.data());
  // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and so does
  // not compile in a function that returns one.
  EXPECT_EQ(buffer[static_cast<size_t>(size) + 1], kUntouched) << "wrote past value[size]";
  // The search is bounded, so a missing terminator yields size + 1, which the next check reports,
  // instead of a read past the buffer.
  size_t terminated = strnlen(buffer.data(), static_cast<size_t>(size) + 1);
  EXPECT_LE(terminated, static_cast<size_t>(size)) << "no terminator within size + 1 bytes";
  return {length, std::string(buffer.data(), terminated)};
}

// The same copying for the integer lookup; fallback goes through unchanged, so a case can tell a
// default from a converted number.
int lookupInt(const std::string& file, const std::string& section, const std::string& key,
              int fallback) {
  std::string s = section, k = key, f = file;
  return GetIniInt(s.data(), k.data(), fallback, f.data());
}

// Sends file descriptor 1 to a file, so a test can see which of the bytes printed so far have
// left the stdio buffer of standard output.
class StdoutToFile {
 public:
  // The order matters: the flush sends text printed earlier to the old destination, and the
  // duplicate of descriptor 1 has to be taken before dup2 replaces it.
  explicit StdoutToFile(std::string path) : path_(std::move(path)) {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // If either descriptor could not be had, standard output stays where it was. After dup2
    // descriptor 1 refers to the file by itself, so fd can be closed.
    if (saved_ >= 0 && fd >= 0) dup2(fd, STDOUT_FILENO);
    if (fd >= 0) close(fd);
  }
  // Puts standard output back even when the scope is left early; after an explicit restore() this
  // does nothing.
  ~StdoutToFile() { restore(); }
  // Reads the file through a stream of its own and does not flush stdout. Text still waiting in
  // the stdio buffer is therefore absent from the result, which is what lets a test see whether
  // the reader flushed.
  std::string onDisk() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void restore() {
    // -1 means that dup failed or that the output was already restored, so a second call has no
    // effect.
    if (saved_ < 0) return;
    // Must come before dup2: whatever is still buffered belongs in the capture file and would
    // otherwise come out on the original output.
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
  }

 private:
  std::string path_;
  // Duplicate of the original descriptor 1, owned by this object until restore() closes it; -1
  // when there is nothing to put back.
  int saved_ = -1;
};

// One lookup in a file of its own. text is a std::string because some cases are joined from long
// runs of characters.
struct StringCase {
  const char* what;
  std::string text;
  const char* section;
  const char* key;
  // Most characters the value may have, without the terminator. Trailing blanks go first: "ab cd
  // " with size 3 becomes "ab cd" and is then cut to "ab ", whose blank stays.
  long size;
  const char* expected;  // the result is its length
};

TEST(IniString, LookupRules) {
  // Runs around the 1023-character read. After 1023 x the next read starts with "Size=big" and the
  // key is found. After 1022 the first read also takes the "S", leaving "ize=big". After 1024 the
  // second read is "xSize=big", so the key is "xSize".
  const std::string kLong1022(1022, 'x'), kLong1023(1023, 'x'), kLong1024(1024, 'x');
  const StringCase cases[] = {
      {"plain key line", "[saveOffline]\nSize=big\n", "saveOffline", "Size", 6, "big"},
      {"last line without line end", "[saveOffline]\nSize=big", "saveOffline", "Size", 6, "big"},

      // The key is everything before the first '=', blanks included.
      {"blanks around '=' belong to the key", "[saveOffline]\nSize = big\n", "saveOffline",
       "Size", 6, ""},
      {"...and the value keeps its leading blank", "[saveOffline]\nSize = big\n",
       "saveOffline", "Size ", 6, " big"},
      {"a key must match whole", "[saveOffline]\nSiz=dot\nSizes=normal\nSize=big\n",
       "saveOffline", "Size", 6, "big"},
      {"brackets inside a value", "[saveOffline]\nPuzzle9=[-]|v|[_]\n", "saveOffline",
       "Puzzle9", 9, "[-]|v|[_]"},
      {"...do not end the section", "[saveOffline]\nValue9=[-]|v|[_]\nSize=big\n",
       "saveOffline", "Size", 6, "big"},
      {"blank before the key", "[saveOffline]\n Size=big\n", "saveOffline", "Size", 6, ""},

      // Headers.
      {"blanks inside the brackets belong to the name", "[ saveOffline ]\nSize=big\n",
       "saveOffline", "Size", 6, ""},
      {"...so the name with its blanks opens it", "[ saveOffline ]\nSize=big\n",
       " saveOffline ", "Size", 6, "big"},
      {"text after ']' is ignored", "[saveOffline] print settings\nSize=big\n", "saveOffline",
       "Size", 6, "big"},
      {"a key=value after ']' is not a key line", "[saveOffline]Size=dot\nSize=big\n",
       "saveOffline", "Size", 6, "big"},
      {"a header name must match whole", "[save]\nSize=dot\n", "saveOffline", "Size", 6, ""},
      {"name ends at the first ']'", "[saveOffline]]\nSize=big\n", "saveOffline", "Size", 6,
       "big"},
      {"'[' without ']' is a key line", "[saveOffline]\n[Size=big\n", "saveOffline", "[Size",
       6, "big"},
      {"'[' without ']' does not close the section", "[saveOffline]\n[draft=1\nSize=big\n",
       "saveOffline", "Size", 6, "big"},
      {"'[' without ']' does not open a section", "[user]\n[saveOffline=1\nSize=big\n",
       "saveOffline", "Size", 6, ""},
      {"']' only inside a comment is no header", "[saveOffline]\n[user ; later]\nSize=big\n",
       "saveOffline", "Size", 6, "big"},

      // Comments and values.
      {"';' cuts the value", "[saveOffline]\nPuzzle9=ab;cdefghij\n", "saveOffline", "Puzzle9",
       9, "ab"},
      {"blanks before a comment are dropped", "[saveOffline]\nSize=big   ; large cells\n",
       "saveOffline", "Size", 6, "big"},
      {"comment lines are skipped", ";[user]\n[saveOffline]\n;Size=dot\nSize=big\n",
       "saveOffline", "Size", 6, "big"},
      {"a commented header opens nothing", "[user]\n;[saveOffline]\nSize=big\n", "saveOffline",
       "Size", 6, ""},
      {"'=' inside the value is kept", "[saveOffline]\nPuzzle9=a=b=c\n", "saveOffline",
       "Puzzle9", 9, "a=b=c"},
      {"leading blanks kept, trailing blanks and tabs dropped",
       "[saveOffline]\nSize=  big \t \n", "saveOffline", "Size", 6, "  big"},
      {"empty value", "[saveOffline]\nSize=\n", "saveOffline", "Size", 6, ""},
      {"value of blanks only", "[saveOffline]\nSize=   \n", "saveOffline", "Size", 6, ""},
      {"CR LF line ends", "[saveOffline]\r\nSize=big\r\n", "saveOffline", "Size", 6, "big"},
      {"CR LF after trailing blanks", "[saveOffline]\r\nSize= big \r\n", "saveOffline", "Size",
       6, " big"},

      // Scope.
      {"key before any header", "Size=big\n[saveOffline]\n", "saveOffline", "Size", 6, ""},
      {"same key in another section", "[user]\nSize=big\n", "saveOffline", "Size", 6, ""},
      {"a later header ends the section", "[saveOffline]\n[user]\nSize=big\n", "saveOffline",
       "Size", 6, ""},
      {"a section seen again opens again",
       "[saveOffline]\nValue9=x\n[user]\nSize=dot\n[saveOffline]\nSize=big\n", "saveOffline",
       "Size", 6, "big"},
      {"missing section", "[user]\nDifficulty=30\n", "saveOffline", "Size", 6, ""},
      {"missing key", "[saveOffline]\nPuzzle9=abcdefghi\n", "saveOffline", "Size", 6, ""},
      {"first of two equal keys wins", "[saveOffline]\nSize=dot\nSize=big\n", "saveOffline",
       "Size", 6, "dot"},
      {"first wins across two appearances of the section",
       "[saveOffline]\nSize=dot\n[saveOffline]\nSize=big\n", "saveOffline", "Size", 6, "dot"},
      {"an empty first key still wins", "[saveOffline]\nSize=\nSize=big\n", "saveOffline",
       "Size", 6, ""},

      // Letter case.
      {"names match in any case, value keeps its case", "[SAVEOFFLINE]\nsize=BiG\n",
       "saveOffline", "Size", 6, "BiG"},
      {"lookup names in any case", "[saveOffline]\nSize=big\n", "SaveOffline", "SIZE", 6,
       "big"},

      // Size limit.
      {"value longer than size is cut", "[saveOffline]\nSize=normalish\n", "saveOffline",
       "Size", 6, "normal"},
      {"value of exactly size", "[saveOffline]\nPuzzle9=123456789\n", "saveOffline", "Puzzle9",
       9, "123456789"},
      {"trailing blanks go before the cut, an inner blank stays",
       "[saveOffline]\nSize=ab cd  \n", "saveOffline", "Size", 3, "ab "},

      // Reads of at most 1023 characters: the rest of a longer physical line is a line of its own.
      {"key at character 1024 starts a line of its own",
       "[saveOffline]\n" + kLong1023 + "Size=big\n", "saveOffline", "Size", 6, "big"},
      {"key at character 1023 is split", "[saveOffline]\n" + kLong1022 + "Size=big\n",
       "saveOffline", "Size", 6, ""},
      {"key at character 1025 follows other text", "[saveOffline]\n" + kLong1024 + "Size=big\n",
       "saveOffline", "Size", 6, ""},
      {"a header at character 1024 is a header",
       "[user]\n" + kLong1023 + "[saveOffline]\nSize=big\n", "saveOffline", "Size", 6, "big"},
  };

  ScratchFolder folder("ini");
  ASSERT_TRUE(folder.ok());
  int n = 0;
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter gives each case a separate file, so no case can read text left by the one before
    // it.
    std::string file = folder.write("case" + std::to_string(n++) + ".ini", c.text);
    Found found = lookup(file, c.section, c.key, c.size);
    EXPECT_EQ(found.value, c.expected);
    // The returned length is that of the stored text, not of the text in the file: "normalish" cut
    // to size 6 gives "normal" and 6, not 9.
    EXPECT_EQ(found.length, static_cast<int>(std::strlen(c.expected)));
  }
}

TEST(IniString, MissingFileGivesEmptyResult) {
  ScratchFolder folder("ini");
  ASSERT_TRUE(folder.ok());
  Found found = lookup(folder.path("absent.ini"), "saveOffline", "Size", 6);
  EXPECT_EQ(found.length, 0);
  // The buffer started out full of filler, so an empty value shows that the reader wrote a
  // terminator even though there was no file.
  EXPECT_EQ(found.value, "");
}

TEST(IniString, EveryLookupReadsTheFileAgain) {
  ScratchFolder folder("ini");
  ASSERT_TRUE(folder.ok());
  std::string file = folder.write("sudoku.ini", "[saveOffline]\nSize=dot\n");
  EXPECT_EQ(lookup(file, "saveOffline", "Size", 6).value, "dot");
  // The same path with new content: a reader that remembered the first lookup would still answer
  // "dot".
  folder.write("sudoku.ini", "[saveOffline]\nSize=big\n");
  EXPECT_EQ(lookup(file, "saveOffline", "Size", 6).value, "big");
  // With the file gone, a remembered "big" would show as length 3 instead of 0.
  std::filesystem::remove(file);
  EXPECT_EQ(lookup(file, "saveOffline", "Size", 6).length, 0);
}

TEST(IniInt, ConvertsLikeAtoi) {
  struct IntCase {
    const char* what;
    const char* text;  // nullptr: no file at all
    int expected;      // with 28 as the default
  };
  // The default stands in only when the value is missing or empty; "abc" is present and converts
  // to 0. No case converts to 28, so that result can come only from the default. The lowest int is
  // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  const IntCase cases[] = {
      {"number", "[user]\nDifficulty=35\n", 35},
      {"empty value gives the default", "[user]\nDifficulty=\n", 28},
      {"blanks only give the default", "[user]\nDifficulty=   \r\n", 28},
      {"missing key gives the default", "[user]\nLevel=35\n", 28},
      {"missing section gives the default", "[saveOffline]\nDifficulty=35\n", 28},
      {"missing file gives the default", nullptr, 28},
      {"letters give 0, not the default", "[user]\nDifficulty=abc\n", 0},
      {"digits then letters give the digits", "[user]\nDifficulty=35abc\n", 35},
      {"leading blanks and a sign", "[user]\nDifficulty=  -12\n", -12},
      {"plus sign", "[user]\nDifficulty=+7\n", 7},
      {"comment after the number", "[user]\nDifficulty=80 ; at most\n", 80},
      {"0 is returned as 0", "[user]\nDifficulty=0\n", 0},
      {"past the range of int saturates", "[user]\nDifficulty=2147483648\n", 2147483647},
      {"far past it too", "[user]\nDifficulty=99999999999999999999999\n", 2147483647},
      {"and below it", "[user]\nDifficulty=-2147483649\n", -2147483647 - 1},
  };

  ScratchFolder folder("ini");
  ASSERT_TRUE(folder.ok());
  int n = 0;
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string name = "int" + std::to_string(n++) + ".ini";
    // A null text writes nothing and passes on just the path, which gives the missing-file case.
    std::string file = c.text ? folder.write(name, c.text) : folder.path(name);
    EXPECT_EQ(lookupInt(file, "user", "Difficulty", 28), c.expected);
  }
}

// Whatever was printed before a lookup must be out of the buffer when the lookup returns,
// found or not, and the reader itself prints nothing.
TEST(IniStdout, FlushesPendingOutputAndPrintsNothing) {
  ScratchFolder folder("ini");
  ASSERT_TRUE(folder.ok());
  std::string ini = folder.write("sudoku.ini", "[user]\nDifficulty=35\n");
  std::string absent = folder.path("absent.ini");

  // No assertions while standard output is redirected: their messages would vanish into it.
  char user[] = "user", key[] = "Difficulty", other[] = "Level", value[7];
  // Declared outside the block so that the snapshots outlive the redirection and can be checked
  // once messages are visible again.
  std::vector<std::string> seen;
  {
    StdoutToFile capture(folder.path("stdout.txt"));
    // No line end, so the text stays buffered whether standard output is line buffered or fully
    // buffered, and only a flush brings it to the file.
    std::printf("before-missing-file");
    // Size 6 fits value[7], which leaves one byte for the terminator.
    GetIniString(user, key, value, 6, absent.data());
    seen.push_back(capture.onDisk());
    std::printf("|before-found-key");
    GetIniString(user, key, value, 6, ini.data());
    seen.push_back(capture.onDisk());
    std::printf("|before-missing-key");
    // Takes the integer lookup through a missing key, so the flush is checked for that function
    // too.
    GetIniInt(user, other, 28, ini.data());
    seen.push_back(capture.onDisk());
    capture.restore();
    // restore() has flushed the rest, so anything the last lookup printed after its own flush
    // would appear here and make this snapshot longer than the one before.
    seen.push_back(capture.onDisk());
  }
  // The file is never emptied between lookups, so each snapshot holds all the text so far, and
  // output from the reader would show up between the marks.
  EXPECT_EQ(seen[0], "before-missing-file");
  EXPECT_EQ(seen[1], "before-missing-file|before-found-key");
  EXPECT_EQ(seen[2], "before-missing-file|before-found-key|before-missing-key");
  EXPECT_EQ(seen[3], seen[2]) << "the reader printed something";
}

}  // namespace
