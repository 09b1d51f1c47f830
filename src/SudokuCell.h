// One board cell: value, pencil-mark hints, the unique-hint mark and the given flag; it draws
// itself and turns mouse and keyboard input into changes, then runs the game's follow-ups.
#pragma once

#include <FL/Fl_Widget.H>

class Sudoku;

class SudokuCell : public Fl_Widget {
 public:
  SudokuCell(int x, int y, int w, int h);
  ~SudokuCell() override;

  void init(int row, int col);

  int valueGet() const { return value_; }
  // Setting a value clears the hints but keeps the unique-hint mark.
  void valueSet(int v);
  bool readonlyGet() const { return readonly_; }
  void readonlySet(bool b) { readonly_ = b; }
  int hintsGet(int v) const { return hints_[v]; }
  void hintsSet(int v) { hints_[v] = v; }
  void hintsRemove(int v) { hints_[v] = 0; }
  // Clears the hints and the unique-hint mark; the value stays.
  void resetHints();
  int uniquehintGet() const { return uniquehint_; }
  void uniquehintSet(int v) { uniquehint_ = v; }
  char hintsGetChar(int v) const { return hints_[v] ? static_cast<char>('0' + hints_[v]) : '.'; }
  void printCell();

  int row() const { return row_; }
  int col() const { return col_; }

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  void followUps(Sudoku* game, bool updateHints);

  bool readonly_;
  int value_;
  int hints_[10];
  int uniquehint_;
  short row_;
  short col_;
};
