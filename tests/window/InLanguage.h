// The game's texts in a player's language for as long as a value of this class lives: the
// process takes the messages of a locale from the environment, as the game's start does, and
// reads the catalogues built in this tree; the C locale, and the texts as written, come back
// when it goes.
#pragma once

#include <string>

namespace testgame {

class InLanguage {
 public:
  // `locale` as the environment names it ("de_DE.UTF-8").
  explicit InLanguage(const char* locale);
  ~InLanguage();
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
  // Whether the system has the locale (the test set-up makes it).
  bool available() const { return available_; }

 private:
  bool available_ = false;
  std::string language_;  // LANGUAGE as it was: it would outrank the locale
};

}  // namespace testgame
