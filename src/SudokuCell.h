// One board cell, as a view: it draws its model cell (value, pencil-mark hints, the unique
// hint, the given flag and the highlight) and turns mouse and keyboard input into a request
// that its callback, the game's cell_callback, carries out. The accessors forward to the
// model cell.
#pragma once

#include <FL/Fl_Widget.H>

#include "core/Model.h"

// What the player asked of a cell with the last event: the game reads it in the callback.
struct CellRequest {
  enum Kind {
    kNone,
    kFocus,       // the cell took the keyboard focus
    kClick,       // a single click: focus and the follow-ups, the cell unchanged
    kMultiClick,  // a press that continues a double or multiple click: steps the value
    kValue,       // a digit: set the value
    kHint,        // a digit with Shift or Caps Lock: toggle the hint
    kClear,       // '0', BackSpace or Delete
  };
  Kind kind = kNone;
  int digit = 0;  // kValue, kHint: 1..9
};

class SudokuCell : public Fl_Widget {
 public:
  SudokuCell(int x, int y, int w, int h);
  ~SudokuCell() override;

  void init(int row, int col);
  // Shows `model` from now on; until then the cell shows a model cell of its own.
  void view(core::Cell* model) { cell_ = model; }

  int valueGet() const { return cell_->value; }
  // Setting a value clears the hints but keeps the unique-hint mark.
  void valueSet(int v) { cell_->setValue(v); }
  bool readonlyGet() const { return cell_->given; }
  void readonlySet(bool b) { cell_->given = b; }
  int hintsGet(int v) const { return cell_->hasHint(v) ? v : 0; }
  void hintsSet(int v) { cell_->setHint(v); }
  void hintsRemove(int v) { cell_->removeHint(v); }
  // Clears the hints and the unique-hint mark; the value stays.
  void resetHints() { cell_->resetHints(); }
  int uniquehintGet() const { return cell_->unique; }
  void uniquehintSet(int v) { cell_->unique = v; }
  char hintsGetChar(int v) const { return cell_->hasHint(v) ? static_cast<char>('0' + v) : '.'; }
  void printCell();

  // The background this cell shows: drawn from the model's highlight, never stored here.
  Fl_Color color() const;

  int row() const { return row_; }
  int col() const { return col_; }
  const CellRequest& request() const { return request_; }

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  // Hands a request to the game through the callback.
  void report(CellRequest::Kind kind, int digit = 0);

  core::Cell own_;
  core::Cell* cell_;
  short row_;
  short col_;
  CellRequest request_;
};
