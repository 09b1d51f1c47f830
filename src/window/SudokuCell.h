// One board cell, as a view: it draws its model cell (value, pencil-mark hints, the given
// flag) with what the view paints over it (the highlight, the unique hint, an explanation's
// overlay), and turns mouse and keyboard input into a request that its callback, the game's
// cell_callback, carries out. The accessors forward to the model cell and the paint.
#pragma once

#include <FL/Fl_Widget.H>

#include "core/Model.h"
#include "session/CellRequest.h"
#include "window/ExplainOverlay.h"
#include "session/Paint.h"

class SudokuCell : public Fl_Widget {
 public:
  SudokuCell(int x, int y, int w, int h);
  ~SudokuCell() override;

  void init(int row, int col);
  // Shows `model` with the highlight `shade` and the unique mark `mark` over it from now on;
  // until then the cell shows a model cell of its own, unpainted.
  void view(core::Cell* model, Shade* shade, int* mark) {
    cell_ = model;
    shade_ = shade;
    mark_ = mark;
  }
  // Draws `overlay` over the model cell whenever its role is not kNone.
  void overlay(const CellOverlay* overlay) { overlay_ = overlay; }
  // The candidates an explanation draws in this cell, one to a place as on a telephone
  // keypad (bits 1 to 9), or 0 when it draws none.
  core::HintMask candidatesShown() const;
  // Those of them ringed: the candidates the step removes.
  core::HintMask candidatesRinged() const {
    return candidatesShown() ? static_cast<core::HintMask>(overlay_->candidates & overlay_->removed) : 0;
  }

  int valueGet() const { return cell_->value; }
  // Setting a value clears the hints.
  void valueSet(int v) { cell_->setValue(v); }
  bool readonlyGet() const { return cell_->given; }
  void readonlySet(bool b) { cell_->given = b; }
  int hintsGet(int v) const { return cell_->hasHint(v) ? v : 0; }
  void hintsSet(int v) { cell_->setHint(v); }
  void hintsRemove(int v) { cell_->removeHint(v); }
  // Clears the hints and the unique-hint mark; the value stays.
  void resetHints() {
    cell_->resetHints();
    uniquehintSet(0);
  }
  int uniquehintGet() const { return *mark_; }
  void uniquehintSet(int v) { *mark_ = v; }
  char hintsGetChar(int v) const { return cell_->hasHint(v) ? static_cast<char>('0' + v) : '.'; }
  void printCell();

  // The background this cell shows: drawn from the paint's highlight, never stored here.
  Fl_Color color() const;
  // The background of a cell with an explanation over it, by its role.
  static Fl_Color overlayColour(int role);
  // The candidates a step takes as true and as false (a chain's ends, a colouring's two
  // colours): orange and violet, hues far from the chains' branch colours (blue, green,
  // crimson, teal), from the step's blue and red, and from the board's highlights.
  static constexpr Fl_Color kOnColour = 0xC8500000;   // (200, 80, 0)
  static constexpr Fl_Color kOffColour = 0x7828DC00;  // (120, 40, 220)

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
  Shade ownShade_ = Shade::Base;
  int ownMark_ = 0;
  core::Cell* cell_;
  Shade* shade_;
  int* mark_;
  const CellOverlay* overlay_ = nullptr;
  short row_;
  short col_;
  CellRequest request_;
};
