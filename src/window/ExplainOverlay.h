// What an explanation of the next step (Ctrl+E) shows on each cell, drawn over the model
// cell and never stored in it: a plain function of the explanation, tested without a window.
#pragma once

#include "core/Hints.h"
#include "solver/Explain.h"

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

  bool operator==(const CellOverlay& o) const {
    return role == o.role && candidates == o.candidates && pattern == o.pattern && on == o.on && off == o.off &&
           removed == o.removed && placed == o.placed;
  }
};

// Every cell's overlay for `e`: the units a step rests on and those it clears in a pale tint, the cells it rests
// on and the cells it changes in their colours (what a step changes shows over what it rests
// on, which shows over its units), the candidates it involves, and a mistake's cells.
void explainOverlays(const solver::Explanation& e, CellOverlay (&out)[core::N][core::N]);
