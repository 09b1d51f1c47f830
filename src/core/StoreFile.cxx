// The store file's text. A continuation line ("+" first) adds to the value before it, as the
// format allows for values with line feeds; the game's own values never need one.
#include "core/StoreFile.h"

namespace core {

// Turns a store file's text into ordered root entries plus an untouched tail, and back into text.
// Parsing feeds each key line through set, so a repeated key keeps its first position and takes
// the last value. An index from key to position serves the lookups and must match the order of the
// entries after every change.
const std::string* StoreEntries::find(const std::string& key) const {
  const auto at = index_.find(key);
  // The pointer leads into root, so adding or erasing an entry can invalidate it.
  return at == index_.end() ? nullptr : &root[at->second].second;
}

bool StoreEntries::set(const std::string& key, const std::string& value) {
  const auto at = index_.find(key);
  if (at != index_.end()) {
    std::string& stored = root[at->second].second;
    if (stored == value) return false;
    stored = value;
    return true;
  }
  // The size before the append is the position the new entry is about to take.
  index_.emplace(key, root.size());
  root.emplace_back(key, value);
  return true;
}

bool StoreEntries::erase(const std::string& key) {
  const auto at = index_.find(key);
  if (at == index_.end()) return false;
  root.erase(root.begin() + static_cast<std::ptrdiff_t>(at->second));
  // Every entry behind the erased one has moved down by one, so all positions are rebuilt.
  index_.clear();
  for (std::size_t i = 0; i < root.size(); ++i) index_.emplace(root[i].first, i);
  return true;
}

StoreEntries parseStoreText(const std::string& text) {
  StoreEntries entries;
  bool inRoot = true;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Once another section starts, everything after it is copied raw, even a later "[.]".
    if (!inRoot) {
      entries.rest.append(text, at, next - at);
    } else if (line.empty() || line[0] == ';') {
      // a comment or a blank line
    } else if (line[0] == '[') {
      if (line != "[.]") {
        inRoot = false;
        entries.rest.append(text, at, next - at);
      }
    } else if (line[0] == '+') {
      if (!entries.root.empty()) entries.root.back().second += "\n" + line.substr(1);
    } else {
      // Only the first colon separates: "a:b:c" gives key "a" and value "b:c".
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos)
        entries.set(line, "");
      else
        entries.set(line.substr(0, colon), line.substr(colon + 1));
    }
    at = next;
  }
  return entries;
}

std::string storeText(const StoreEntries& entries, const std::string& vendor,
                      const std::string& application) {
  std::string text = "; FLTK preferences file format 1.0\n; vendor: " + vendor +
                     "\n; application: " + application + "\n\n[.]\n\n";
  for (const auto& entry : entries.root) {
    text += entry.first;
    text += ':';
    // A value with a line feed goes on over continuation lines.
    for (char ch : entry.second) {
      if (ch == '\n')
        text += "\n+";
      else
        text += ch;
    }
    text += '\n';
  }
  if (!entries.rest.empty()) {
    // The reader skips this blank line, so repeated saves don't pile up more.
    text += '\n';
    text += entries.rest;
    if (entries.rest.back() != '\n') text += '\n';
  }
  return text;
}

}  // namespace core
