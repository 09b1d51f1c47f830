// sudoku-core page and booklet: the game's pages on paper as PDF files, the page the three
// Save offline entries write for a name ending in .pdf, and a booklet of graded puzzles with
// their solutions. Kept apart from the tool's other commands.
#pragma once

#include <string>

#include "core/Model.h"

namespace coretool {

// Reads a BOARD argument as the tool's other commands do; false, having said why, when there
// is none.
using BoardReader = bool (*)(const char* arg, core::Board& board);

// `sudoku-core page --kind K [--paper P] [--level N] BOARD OUT` (argv[1] "page"); returns the
// exit status: 0, 1 when the board cannot be read or the file cannot be written, 2 for bad
// arguments.
int page(int argc, char** argv, BoardReader readBoard, const std::string& iniText);

// `sudoku-core booklet --level N --seed S --count K [--per-page 4|6] [--paper P] OUT`; the
// exit status as page's.
int booklet(int argc, char** argv, const std::string& iniText);

}  // namespace coretool
