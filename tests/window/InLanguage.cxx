// Switching the test process's language with the game's own call.
#include "window/InLanguage.h"

#include "core/Template.h"
#include "platform/Language.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace testgame {

InLanguage::InLanguage(const char* locale) {
  // Copied before unsetenv, which may invalidate the pointer getenv gave.
  if (const char* l = std::getenv("LANGUAGE")) language_ = l;
  unsetenv("LANGUAGE");
  setenv("LC_ALL", locale, 1);
  platform::usePlayerLanguage(core::kTextDomain, SUDOKU_BUILD_LOCALE_DIR);
  // A null argument only asks for the locale in force; when the system lacks the wanted one, the
  // names differ and available_ is false.
  const char* now = std::setlocale(LC_MESSAGES, nullptr);
  available_ = now && std::strcmp(now, locale) == 0;
}

InLanguage::~InLanguage() {
  unsetenv("LC_ALL");
  if (!language_.empty()) setenv("LANGUAGE", language_.c_str(), 1);
  std::setlocale(LC_MESSAGES, "C");
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace testgame
