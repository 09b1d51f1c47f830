// The help document shown by "&About Sudoku".
#pragma once

extern const char* const kHelpText;
