// The help document shown by "&About Sudoku".
#pragma once

#include <string>

// The whole document in the player's language, with the techniques of the next-step
// explanation as the solver's table lists them.
std::string helpText();
