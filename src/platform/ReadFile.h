// Reading a file the player named, or one the game looks for, without being held up by it:
// opening never waits (a named pipe with no writer, a device), only a regular file is read,
// and never more than a bound, so a link to an endless device costs nothing.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

enum class ReadResult {
  Read,        // `bytes` holds the file's first bytes, at most the bound
  Missing,     // no such file, or it cannot be opened (no permission, a dangling link)
  NotRegular,  // a folder, a pipe, a socket or a device: refused without reading
  Failed,      // opened but reading failed
};

// Reads at most `cap` bytes of the file at `path` (used exactly as given) into `bytes`.
ReadResult readRegularFile(const std::string& path, std::size_t cap, std::string& bytes);
// The file at `path` opened the same way, as a stream for a reader that takes it a bounded
// piece at a time, however long it is; null for anything but a readable regular file. The
// caller closes it.
std::FILE* openRegularFile(const std::string& path);

}  // namespace platform
