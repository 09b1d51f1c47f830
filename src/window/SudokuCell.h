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

// What an explanation of the next step shows on a cell, drawn over the model cell and never
// stored in it: the cell's part in the step, and the candidates it involves.
struct CellOverlay {
  enum Role : unsigned char {
    kNone,      // the cell is drawn as the model has it
    kUnit,      // a cell of a row, column or box the step rests on: a paler tint
    kRestsOn,   // the step rests on this cell
    kChanges,   // the step places a value here or removes candidates
    kMistake,   // a value or marks that cannot be right
  };
  Role role = kNone;
  core::HintMask candidates = 0;  // an empty cell's candidates, drawn instead of its marks
  core::HintMask pattern = 0;     // candidates the step rests on
  core::HintMask on = 0;          // chain links taken as true (a colouring's first colour)
  core::HintMask off = 0;         // chain links taken as false (the second colour)
  core::HintMask removed = 0;     // candidates the step removes: struck out
  int placed = 0;                 // the value the step places here
};

class SudokuCell : public Fl_Widget {
 public:
  SudokuCell(int x, int y, int w, int h);
  ~SudokuCell() override;

  void init(int row, int col);
  // Shows `model` from now on; until then the cell shows a model cell of its own.
  void view(core::Cell* model) { cell_ = model; }
  // Draws `overlay` over the model cell whenever its role is not kNone.
  void overlay(const CellOverlay* overlay) { overlay_ = overlay; }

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
  // The background of a cell with an explanation over it, by its role.
  static Fl_Color overlayColour(int role);

  int row() const { return row_; }
  int col() const { return col_; }
  const CellRequest& request() const { return request_; }

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  // Hands a request to the game through the callback.
  void report(CellRequest::Kind kind, int digit = 0);
  // The cell with an explanation over it.
  void drawOverlay();

  core::Cell own_;
  core::Cell* cell_;
  const CellOverlay* overlay_ = nullptr;
  short row_;
  short col_;
  CellRequest request_;
};
