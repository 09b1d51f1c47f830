// The player's store: the settings, the window's place and the game in progress, kept in
// $HOME/.fltk/<vendor>/<application>.prefs between runs. It is read once, when it is made,
// and written whole: the new text goes to a file beside the old one, is synced and is then
// renamed over it, so a crash or a power cut leaves the old store or the new one, never a
// cut-off one. The get and set calls keep the toolkit's preferences interface.
#pragma once

#include <string>

#include "core/StoreFile.h"

class GameStore {
 public:
  // The store of `application` in the player's folder for `vendor`, read now.
  GameStore(const char* vendor, const char* application);
  // Writes what changed, as a quit does; whatever goes wrong then is not reported.
  ~GameStore();
  GameStore(const GameStore&) = delete;
  GameStore& operator=(const GameStore&) = delete;

  // Like the toolkit's preferences: the stored value read as atoi reads it, else the
  // default; returns 1 when the key was there.
  int get(const char* key, int& value, int defaultValue) const;
  int set(const char* key, int value);
  // A text value, kept as it is; it holds no line end.
  int get(const char* key, std::string& value, const std::string& defaultValue) const;
  int set(const char* key, const std::string& value);
  int entryExists(const char* key) const;
  int deleteEntry(const char* key);
  void clear();

  // Writes the store to its file when anything changed since it was read or last written,
  // under the store's lock; false when the file could not be written.
  bool flush();
  bool dirty() const { return dirty_; }
  // Another copy of the game owns the store: nothing is ever written from here.
  void neverWrite() { readOnly_ = true; }

  const std::string& path() const { return path_; }
  // The file that locks the store while it is written.
  std::string lockPath() const { return path_ + ".lock"; }
  // Keeps the store's file as it was read (or, when it changed since or there was none, what
  // the store holds now) under a new name beside it: `suffix` added, then ".2", ".3"... when that is taken.
  // Returns the name, or an empty one when nothing could be written.
  std::string keepCopy(const std::string& suffix) const;

 private:
  std::string vendor_;
  std::string application_;
  std::string path_;
  core::StoreEntries entries_;
  std::string readBytes_;  // the file as read when the store was made
  bool read_ = false;      // there was a file to read
  bool dirty_ = false;
  bool readOnly_ = false;
};
