// The player's language: which one the environment asks for, and where the game's catalogues
// of the player's texts are. Numbers are left alone: files, the store, the scores and what
// the game prints keep the C form in every language.
#pragma once

#include <string>

namespace platform {

// Takes the messages and the character type (never the numbers) from the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and binds `domain` to the catalogues in
// `catalogueFolder`, their texts in UTF-8 whatever the environment's character set.
void usePlayerLanguage(const char* domain, const std::string& catalogueFolder);

// Where a program's catalogues are: the folder "locale" beside the program when it has one
// (a build tree, where the catalogues are built), else `installed`.
std::string catalogueFolder(const char* installed);

}  // namespace platform
