// The texts the window tells the player in its message boxes, in one place. Each is a whole
// sentence (printf places where a value goes); the design's own wording is kept word for
// word. Texts that the design prints on standard output, and file contents, are not here:
// they stay beside the code that writes them, fixed in every language.
#pragma once

namespace text {

// Input Puzzle, shown after the board is filled, by the length of the typed string.
constexpr const char* kImportTooShort = "import string is TOO SHORT, padding empty cells!\n";
constexpr const char* kImportTooLong = "import string is TOO LONG, ignoring additional characters!!!\n";
// A puzzle whose givens break a rule can never be solved; the player is told which.
constexpr const char* kGivensClash = "This puzzle breaks the rules: r%dc%d and r%dc%d both hold %d.\nIt has no solution.\n";
// Show solution without a remembered solution.
constexpr const char* kNoSolution =
    "NO Solution Exists!\nDue to imported game.\nFind a solution using \"Calculate number of solutions\"\n";
// Help me without a remembered solution, and on a full board.
constexpr const char* kSpoilNoSolution =
    "Helpme not possible because no solution is available.\nUse \"Calculate number of solutions\" for imported "
    "puzzles to create a solution.\n";
constexpr const char* kSpoilNoEmptyCell =
    "No cell to help with found, all cells filled in.\nUse \"Check Game\" to find out the result of your work.\n";

}  // namespace text
