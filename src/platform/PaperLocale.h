// The paper the player's locale prints on (LC_ALL, LC_PAPER or LANG, the first that is set),
// as the C library knows it. Read without touching the program's own locale, which stays "C"
// for every file and number the game writes.
#pragma once

namespace platform {

// The paper's width and height in millimetres; false when the C library gives none (then the
// caller chooses).
bool localePaperMillimetres(int& width, int& height);

}  // namespace platform
