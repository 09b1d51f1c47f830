// What an explanation of the next step (Ctrl+E) shows on each cell, drawn over the model
// cell and never stored in it: a plain function of the explanation, tested without a window.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Hints.h"
#include "solver/Explain.h"
#include "solver/Nudge.h"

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
  // A value that rules a place out for a single: the cell's value is marked.
  bool witness = false;
  // While a chain is walked: what its branch takes as true here so far (a pencilled guess)
  // and as false (struck in its place).
  int assumedValue = 0;
  core::HintMask assumedOff = 0;

  bool operator==(const CellOverlay& o) const {
    return role == o.role && candidates == o.candidates && pattern == o.pattern && on == o.on && off == o.off &&
           removed == o.removed && placed == o.placed && witness == o.witness && assumedValue == o.assumedValue &&
           assumedOff == o.assumedOff;
  }
};

// What a nudge (Ctrl+G) shows: its units in the pale tint and its cells in the colour of what a
// step rests on, as Ctrl+E tints them; no candidate, value or witness, so the cells draw the
// player's own marks.
void nudgeOverlays(const solver::Nudge& n, CellOverlay (&out)[core::N][core::N]);

// One link of a chain as the board draws it: a line from candidate to candidate, solid for a
// strong link and dashed for a weak one, in its branch's colour; a nested branch's links
// dotted. While the chain is walked link by link, the link at hand is drawn stronger and the
// others fainter.
struct ChainLine {
  enum Emphasis : unsigned char { kNormal, kCurrent, kFaint };
  std::uint8_t fromCell, fromDigit, toCell, toDigit;
  bool strong = false;
  bool nested = false;
  int branch = 0;  // 0, 1, ...: which branch of a forcing chain
  Emphasis emphasis = kNormal;
  bool operator==(const ChainLine& o) const {
    return fromCell == o.fromCell && fromDigit == o.fromDigit && toCell == o.toCell && toDigit == o.toDigit &&
           strong == o.strong && nested == o.nested && branch == o.branch && emphasis == o.emphasis;
  }
};

// Every cell's overlay for `e`: the units a step rests on and those it clears in a pale tint, the cells it rests
// on and the cells it changes in their colours (what a step changes shows over what it rests
// on, which shows over its units), the candidates it involves, and a mistake's cells.
// For a single, the values that rule out the other places of its unit (or the other digits of
// its cell) are marked as witnesses.
void explainOverlays(const solver::Explanation& e, CellOverlay (&out)[core::N][core::N]);

// The lines of the step's chains: every link of every branch, and of the branches their links
// rest on. None for a step without chains.
std::vector<ChainLine> explainLines(const solver::Explanation& e);
