// The store's file: read with a bound and only when it is a regular file, written through the
// safe writer under a lock that a second copy of the game, quitting at the same moment, waits
// for.
#include "window/GameStore.h"

#include "platform/FileLock.h"
#include "platform/ReadFile.h"
#include "platform/SafeFile.h"

#include <cstdlib>

namespace {
// Far more than a store of the game ever holds (about 20 kB).
constexpr std::size_t kStoreReadCap = 4 << 20;

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
}  // namespace

GameStore::GameStore(const char* vendor, const char* application)
    : vendor_(vendor), application_(application) {
  const char* home = std::getenv("HOME");
  path_ = std::string(home ? home : "") + "/.fltk/" + vendor_ + "/" + application_ + ".prefs";
  read_ = platform::readRegularFile(path_, kStoreReadCap, readBytes_) == platform::ReadResult::Read;
  if (read_) entries_ = core::parseStoreText(readBytes_);
}

GameStore::~GameStore() { flush(); }

int GameStore::get(const char* key, int& value, int defaultValue) const {
  const std::string* stored = entries_.find(key);
  value = stored ? std::atoi(stored->c_str()) : defaultValue;
  return stored ? 1 : 0;
}

int GameStore::set(const char* key, int value) {
  if (entries_.set(key, std::to_string(value))) dirty_ = true;
  return 1;
}

int GameStore::get(const char* key, std::string& value, const std::string& defaultValue) const {
  const std::string* stored = entries_.find(key);
  value = stored ? *stored : defaultValue;
  return stored ? 1 : 0;
}

int GameStore::set(const char* key, const std::string& value) {
  std::string line = value;
  for (char& ch : line)
    if (ch == '\n' || ch == '\r') ch = ' ';
  if (entries_.set(key, line)) dirty_ = true;
  return 1;
}

int GameStore::entryExists(const char* key) const { return entries_.find(key) ? 1 : 0; }

int GameStore::deleteEntry(const char* key) {
  if (!entries_.erase(key)) return 0;
  dirty_ = true;
  return 1;
}

void GameStore::clear() {
  if (entries_.root.empty() && entries_.rest.empty()) return;
  entries_ = core::StoreEntries();
  dirty_ = true;
}

bool GameStore::flush() {
  if (!dirty_ || readOnly_) return !dirty_;
  if (!platform::makeFolders(folderOf(path_))) return false;
  const std::string text = core::storeText(entries_, vendor_, application_);
  platform::FileLock lock(lockPath());
  if (!platform::writeFileSafely(path_, text)) return false;
  dirty_ = false;
  return true;
}

std::string GameStore::keepCopy(const std::string& suffix) const {
  // The file's own bytes, unless the store changed since: what could not be parsed is kept too.
  const std::string bytes =
      read_ && !dirty_ ? readBytes_ : core::storeText(entries_, vendor_, application_);
  std::string name = path_ + suffix;
  for (int n = 2; platform::pathExists(name); ++n) {
    if (n > 999) return std::string();
    name = path_ + suffix + "." + std::to_string(n);
  }
  if (!platform::makeFolders(folderOf(path_)) || !platform::writeFileSafely(name, bytes)) return std::string();
  return name;
}
