// The preferences store's file as text: a few comment lines, the root section "[.]" with one
// "key:value" line per entry, and possibly further sections, which are kept as they are.
// Earlier versions of the game wrote this format through the toolkit, so stores written by
// them read back unchanged, and stores written now read back in them.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

struct StoreEntries {
  // Root entries in file order: the key and the value as the file writes it. Changed only
  // through set and erase, which keep the index.
  std::vector<std::pair<std::string, std::string>> root;
  // Every line from the first other section on, line ends included: not the game's, kept.
  std::string rest;

  // The entry's value, or null.
  const std::string* find(const std::string& key) const;
  // Sets an entry (added at the end when new); true when that changed anything.
  bool set(const std::string& key, const std::string& value);
  bool erase(const std::string& key);

 private:
  // Where each key stands in `root`: a whole board is over a thousand keys, read and
  // written at every start and every save.
  std::unordered_map<std::string, std::size_t> index_;
};

// Reads the text of a store file. Anything it cannot make sense of is skipped, never fatal.
StoreEntries parseStoreText(const std::string& text);
// The text of a store file with `entries`, as the reader above and earlier versions read it.
std::string storeText(const StoreEntries& entries, const std::string& vendor,
                      const std::string& application);

}  // namespace core
