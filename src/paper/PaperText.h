// The texts a player reads on paper, in one place: each a whole template with named places,
// marked PLAYER_TEXT (a translation will be looked up there) and filled by core::fillTemplate.
#pragma once

#include "core/Template.h"

namespace paper::text {

// A page's title, and what it names as {level}.
inline const char* title() { return PLAYER_TEXT("Sudoku \u2013 {level}"); }
inline const char* levelName(int level) {
  switch (level) {
    case 0: return PLAYER_TEXT("Easy");
    case 1: return PLAYER_TEXT("Medium");
    case 2: return PLAYER_TEXT("Hard");
    default: return PLAYER_TEXT("Impossible");
  }
}
inline const char* userLevel() { return PLAYER_TEXT("User defined difficulty, {count} givens"); }
inline const char* imported() { return PLAYER_TEXT("{count} givens"); }

// A booklet: the heading of each page, each puzzle's label, and the last page's heading.
inline const char* bookletHeading() { return PLAYER_TEXT("Sudoku \u2013 {level} \u2013 page {page} of {pages}"); }
inline const char* puzzleLabel() { return PLAYER_TEXT("Puzzle {number}"); }
inline const char* solutions() { return PLAYER_TEXT("Solutions"); }

}  // namespace paper::text
