// The player's language on a system whose C library carries gettext: setlocale for the two
// categories that choose the messages and their characters, and the program's own folder
// found through /proc.
#include "platform/Language.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>

namespace platform {

void usePlayerLanguage(const char* domain, const std::string& catalogueFolder) {
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  bindtextdomain(domain, catalogueFolder.c_str());
  // The toolkit draws UTF-8 only.
  bind_textdomain_codeset(domain, "UTF-8");
}

std::string catalogueFolder(const char* installed) {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) {
    std::string beside(path, static_cast<std::size_t>(n));
    beside = beside.substr(0, beside.rfind('/') + 1) + "locale";
    struct stat st;
    if (stat(beside.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return beside;
  }
  return installed;
}

}  // namespace platform
