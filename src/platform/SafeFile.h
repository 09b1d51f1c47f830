// Writing a file so that it is either wholly replaced or left as it was: the bytes go to a
// temporary file in the target's folder, which takes the target's place only once every
// byte is on disk. A save that fails halfway never costs the player the file they had.
#pragma once

#include <string>

namespace platform {

// Replaces the file at `path` (used exactly as given, whatever characters it holds) with
// `bytes`. A symbolic link stays a link: the file it points to is replaced. The new file keeps
// the permissions of the one it replaces, or gets 0666 less the umask when there was none.
// Fails, leaving everything as it was and no temporary file behind, when the folder is
// missing or not writable, when the target is read-only for the player, a folder or another
// non-regular file, or when writing, syncing or closing fails (a full disk, a file size
// limit). On failure `error`, when given, says what went wrong.
bool writeFileSafely(const std::string& path, const std::string& bytes,
                     std::string* error = nullptr);

// Makes `folder` and every missing folder above it, for the player alone; true when it is
// there afterwards.
bool makeFolders(const std::string& folder);

// True when something (a file, a folder, a link even to nothing) has this name.
bool pathExists(const std::string& path);

}  // namespace platform
