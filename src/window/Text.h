// The texts the window shows the player, in one place: each is one whole template with named
// places in braces, marked PLAYER_TEXT (its translation is looked up there, in the player's
// language) and filled by the one renderer, core::fillTemplate. The design's own wording is
// kept word for word in English. What the design prints on standard output and what files
// hold are not here: they stay beside the code that writes them, marked FIXED_TEXT, the same
// in every language.
#pragma once

#include <string>

#include "core/Template.h"

namespace text {

// ---- what an outcome of the game tells ----
// Input Puzzle, shown after the board is filled, by the length of the typed string.
inline const char* importTooShort() { return PLAYER_TEXT("import string is TOO SHORT, padding empty cells!\n"); }
inline const char* importTooLong() {
  return PLAYER_TEXT("import string is TOO LONG, ignoring additional characters!!!\n");
}
// A puzzle whose givens break a rule can never be solved; the player is told which.
inline const char* givensClash() {
  return PLAYER_TEXT("This puzzle breaks the rules: {cell1} and {cell2} both hold {digit}.\nIt has no solution.\n");
}
// Show solution without a remembered solution.
inline const char* noSolution() {
  return PLAYER_TEXT(
      "NO Solution Exists!\nDue to imported game.\nFind a solution using \"Calculate number of solutions\"\n");
}
// Help me without a remembered solution, and on a full board.
inline const char* spoilNoSolution() {
  return PLAYER_TEXT(
      "Helpme not possible because no solution is available.\nUse \"Calculate number of solutions\" for imported "
      "puzzles to create a solution.\n");
}
inline const char* spoilNoEmptyCell() {
  return PLAYER_TEXT(
      "No cell to help with found, all cells filled in.\nUse \"Check Game\" to find out the result of your work.\n");
}

// ---- the solution counter ----
inline const char* countSingle() {
  return PLAYER_TEXT("This is a REAL Sudoku, there is a SINGLE solution!\n Time spend solving= {time}\n done {checks} checks");
}
inline const char* countSeveral() {
  return PLAYER_TEXT(
      "NOT a real sudoku, there are at least {solutions} solutions ;(\nTime spend solving= {time}\n done {checks} "
      "checks");
}
inline const char* countNone() {
  return PLAYER_TEXT("NO Solution Exists! ;(\nTime spend solving= {time}\n done {checks} checks");
}
// The progress of long work: the count's, and the others' with what they do.
inline const char* countProgress() { return PLAYER_TEXT("Counting solutions\u2026\n{seconds} s, {checks} checks so far"); }
inline const char* makeProgress() { return PLAYER_TEXT("Making a puzzle\u2026\n{seconds} s so far"); }
inline const char* searchProgress() { return PLAYER_TEXT("Looking for the next step\u2026\n{seconds} s so far"); }
inline const char* cancel() { return PLAYER_TEXT("Cancel"); }

// ---- new puzzles and levels ----
inline const char* newPuzzleQuestion() {
  return PLAYER_TEXT("Are you sure you want to change the difficulty level and discard the current game?");
}
inline const char* keepCurrentGame() { return PLAYER_TEXT("Keep Current Game"); }
inline const char* startNewGame() { return PLAYER_TEXT("Start New Game"); }
// The user-defined level's menu label, and the titles that name a count of givens.
inline const char* userLevelLabel() { return PLAYER_TEXT("User defined({count})"); }
inline const char* userLevelTitle() { return PLAYER_TEXT("Sudoku - User defined difficulty({count})"); }
inline const char* importedTitle() { return PLAYER_TEXT("Sudoku - !!Imported({count})!!"); }

// ---- files ----
inline const char* inputLabel() { return PLAYER_TEXT("new sudoku:"); }
inline const char* replaceQuestion() { return PLAYER_TEXT("The file {file} already exists.\nDo you want to replace it?"); }
inline const char* replace() { return PLAYER_TEXT("Replace"); }
inline const char* unableToOpen() { return PLAYER_TEXT("Unable to open file ({file})\n"); }
inline const char* unableToWrite() { return PLAYER_TEXT("Unable to write file ({file})\n"); }
inline const char* invalidCharacter() {
  return PLAYER_TEXT("Invalid character on position {position}, cell({row},{col}). Quitting input.\n");
}
// A game file with a line that is not a cell line; the line's number is the one the design
// prints on standard output, which counts the cell lines.
inline const char* notLoaded() {
  return PLAYER_TEXT(
      "The file {file} could not be loaded:\nline {line} after the puzzle line is not a cell line: [{text}]\n"
      "The game goes on as it was.\n");
}

// ---- the store ----
inline const char* storeNotKept() {
  return PLAYER_TEXT("The game could not be kept for the next start:\nthe file {file} cannot be written.\n");
}
inline const char* storeDamaged() {
  return PLAYER_TEXT(
      "The saved game could not be read back: the file {file} is damaged.\nIt is kept as {kept}, and a new game "
      "starts.\n");
}
inline const char* storeDamagedNotKept() {
  return PLAYER_TEXT("The saved game could not be read back: the file {file} is damaged.\nA new game starts.\n");
}
inline const char* alreadyOpen() {
  return PLAYER_TEXT(
      "Sudoku is already open: the game in progress belongs to the copy that is running.\nOnly one copy can keep a "
      "game in {file} at a time.\n");
}

// ---- explaining ----
inline const char* gradeWorkedOut() { return PLAYER_TEXT("Puzzle grade: being worked out\u2026"); }
inline const char* stepApplied() { return PLAYER_TEXT("Done. Ctrl+E shows the next step; Escape closes this strip."); }
// The strip's text: the sentence, how Ctrl+E again mends a mistake, and the grade line.
inline const char* stripText() { return PLAYER_TEXT("{sentence}\n{grade}"); }
inline const char* stripTextMended() { return PLAYER_TEXT("{sentence} {mend}\n{grade}"); }
// A chain walked link by link: where the walk stands, then the link's own sentence (and, at a
// branch's last link, how it ends). The link counts are of the branch at hand.
inline const char* walkLink() { return PLAYER_TEXT("Link {link} of {links}: {sentence}"); }
inline const char* walkBranchLink() {
  return PLAYER_TEXT("Branch {branch} of {branches}, if {assumption}: link {link} of {links}: {sentence}");
}
inline const char* walkNestedLink() {
  return PLAYER_TEXT("Nested branch, if {assumption}: link {link} of {links}: {sentence}");
}
inline const char* walkLinkEnd() { return PLAYER_TEXT("{sentence} {end}"); }

// ---- the game's clock ----
// The title with the running time after the design's title (the level), and after a solve.
inline const char* titleWithTime() { return PLAYER_TEXT("{title} - {time}"); }
inline const char* titleSolved() { return PLAYER_TEXT("{title} - solved in {time}"); }
inline const char* titleNewBest() { return PLAYER_TEXT("{title} - solved in {time}, new best"); }
inline const char* titleBest() { return PLAYER_TEXT("{title} - solved in {time}, best {best}"); }
// Over the board while the game is paused.
inline const char* paused() { return PLAYER_TEXT("Paused\n\nA key or a click goes on."); }

// A cell as the messages name it: "r1c5".
inline std::string cell(int row, int col) {
  return core::fillTemplate(PLAYER_TEXT("r{row}c{col}"), {{"row", row + 1}, {"col", col + 1}});
}

}  // namespace text
