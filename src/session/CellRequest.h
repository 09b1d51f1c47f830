// What the player asked of a cell with the last event: the cell widget reports it, the game
// carries it out.
#pragma once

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
