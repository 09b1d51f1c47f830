// The help document shown by "&About Sudoku".
#pragma once

#include <string>

// The fixed part of the document.
extern const char* const kHelpText;
// The whole document: the fixed part with the techniques of the next-step explanation, as
// the solver's table lists them.
std::string helpText();
