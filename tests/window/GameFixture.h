// A game window built for tests: never shown, its dialogs answered by the test, its tones
// recorded instead of played, its store emptied and its working folder a fresh one (the
// game reads sudoku.ini from there).
#pragma once

// Before the toolkit's headers, whose X11 macros (None, Bool) break the test framework's.
#include <gtest/gtest.h>

#include "window/Sudoku.h"
#include "window/SudokuCell.h"
#include "platform/Audio.h"
#include "window/Dialogs.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace testgame {

// Stands in for the player at the dialogs.
class Answers : public ui::DialogHandler {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> questions;  // "question|button 0|button 1|button 2"
  std::deque<int> choices;  // answers to the next questions; 1 when none is left
  std::deque<const char*> inputs;
  std::deque<const char*> files;
  std::vector<std::string> patterns;  // what each file chooser offered
  int beeps = 0;

  void message(const std::string& text) override { messages.push_back(text); }
  int choice(const std::string& question, const char* b0, const char* b1, const char* b2) override;
  const char* input(const std::string&, const char*) override;
  const char* fileChooser(const char*, const char*, const char*, int) override;
  void beep(int) override { ++beeps; }
  // A puzzle still being made after this long is given up, as a player would cancel it: a
  // dig that never reaches its level fails the test instead of hanging it.
  double makeDeadlineSeconds = 60;
  bool makeProgress(double seconds) override { return seconds > makeDeadlineSeconds; }
  // A search for the next step that shows its progress: counted, and cancelled when asked to.
  bool cancelSearch = false;
  int searchesShown = 0;
  bool searchProgress(double) override {
    ++searchesShown;
    return cancelSearch;
  }
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // (Re)builds the window, as a start of the game would (after the store was seeded).
  void rebuild();
  // Writes a saved board into the store: puzzle and values are 81 characters ('.' or '0'
  // for none), solution 81 digits or empty for none.
  void storeBoard(const std::string& puzzle, const std::string& solution = "",
                  const std::string& values = "");
  // storeBoard, then the restore the game runs at start-up.
  void loadBoard(const std::string& puzzle, const std::string& solution = "",
                 const std::string& values = "");
  void writeIni(const std::string& text);

  // The board as 81 characters, '.' for an empty cell.
  std::string values() const;
  int givens() const;
  Fl_Color colour(int row, int col) const { return game->cell(row, col)->color(); }
  // Gives a cell a highlight, as the game's operations would.
  void shade(int row, int col, Shade s) { game->session().paint.shade[row][col] = s; }
  int countColour(Fl_Color c) const;
  // Picks the menu entry of `name` as the toolkit does: flips a toggle or moves a radio mark
  // first, then calls the entry's callback with the menu bar.
  void pick(Command name);
  // What the store holds under `key`, or `absent` when it is not there.
  int stored(const char* key, int absent = -99) const;
  // Whether the entry of `name` carries its check or radio mark.
  bool marked(Command name) const { return Sudoku::menuItem(name)->value() != 0; }
  SudokuCell* cell(int row, int col) const { return game->cell(row, col); }
  // Values of the tones played since the last call.
  std::vector<int> takeTones();
  // Lets the game's clock run until the game is no longer busy: animations taken to their
  // end, the work the player waits for reported. A game still busy after `seconds` fails
  // the test rather than hang it.
  void settle(double seconds = 60);

  Answers answers;
  platform::AudioRecording audio;
  std::unique_ptr<Sudoku> game;

 private:
  std::string oldDir_;
  std::string dir_;
};

}  // namespace testgame
