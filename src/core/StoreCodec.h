// The board as the preferences store keeps it: per cell "value%d.%d" (the remembered
// solution), "state%d.%d" (the value), "readonly%d.%d" (the given flag) and ten hint slots
// "test%d%d.%d" (slot h holds h when hint h is set). The store itself is the caller's: these
// functions only turn the model into keys and back, through `set(key, int)` and
// `get(key, int&) -> bool found`.
#pragma once

#include <cstdio>

#include "core/Model.h"

namespace core {

namespace detail {
// A damaged or hand-edited store may hold anything; a value or a solution digit outside
// 0..9 would index tables and tones, so it is read as an empty cell.
inline int storedDigit(int v) { return v >= 0 && v <= 9 ? v : 0; }
}  // namespace detail

template <class Set>
void saveBoard(const Game& game, Set&& set) {
  char key[32];
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      const Cell& cell = game.board.cells[r][c];
      std::snprintf(key, sizeof key, "value%d.%d", r, c);
      set(key, static_cast<int>(game.solution[r][c]));
      std::snprintf(key, sizeof key, "state%d.%d", r, c);
      set(key, cell.value);
      std::snprintf(key, sizeof key, "readonly%d.%d", r, c);
      set(key, cell.given ? 1 : 0);
      for (int h = 0; h <= 9; ++h) {
        std::snprintf(key, sizeof key, "test%d%d.%d", h, r, c);
        set(key, h >= 1 && cell.hasHint(h) ? h : 0);
      }
    }
  }
}

// Keys a whole board has in the store: per cell the solution, the value, the given flag and
// ten hint slots.
constexpr int kBoardKeys = N * N * 13;

// How many of the board's keys the store holds; `has(key)` tells whether one is there.
template <class Has>
int storedBoardKeys(Has&& has) {
  static const char* const kCellKeys[] = {"value", "state", "readonly"};
  int found = 0;
  char key[32];
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      for (const char* name : kCellKeys) {
        std::snprintf(key, sizeof key, "%s%d.%d", name, r, c);
        if (has(key)) ++found;
      }
      for (int h = 0; h <= 9; ++h) {
        std::snprintf(key, sizeof key, "test%d%d.%d", h, r, c);
        if (has(key)) ++found;
      }
    }
  }
  return found;
}

struct RestoredBoard {
  bool noUserCell = true;      // every cell read is a given (or none was read): no game
  bool hintsRestored = false;  // at least one hint came back from the store
};

// Reads the cells row by row until the first cell without its solution key: the cells read
// are restored, the others keep what they hold, and the solution of the first cell is then
// cleared. Missing value, given and hint keys read as 0; stored hints outside 1..9 set none.
template <class Get>
RestoredBoard restoreBoard(Game& game, Get&& get) {
  RestoredBoard result;
  for (auto& line : game.solution)
    for (signed char& v : line) v = 0;
  char key[32];
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      int v = 0;
      std::snprintf(key, sizeof key, "value%d.%d", r, c);
      if (!get(key, v)) {
        game.solution[0][0] = 0;
        return result;
      }
      game.solution[r][c] = static_cast<signed char>(detail::storedDigit(v));

      Cell& cell = game.board.cells[r][c];
      v = 0;
      std::snprintf(key, sizeof key, "state%d.%d", r, c);
      get(key, v);
      cell.setValue(detail::storedDigit(v));

      v = 0;
      std::snprintf(key, sizeof key, "readonly%d.%d", r, c);
      get(key, v);
      // A given without a value (a store cut off midway, or edited by hand) could never be
      // filled in: it is read as an empty user cell.
      cell.given = v != 0 && cell.value != 0;
      if (!cell.given) result.noUserCell = false;

      for (int h = 0; h <= 9; ++h) {
        v = 0;
        std::snprintf(key, sizeof key, "test%d%d.%d", h, r, c);
        get(key, v);
        if (v >= 1 && v <= 9) cell.setHint(v);
        if (v == h && h != 0) result.hintsRestored = true;
      }
    }
  }
  return result;
}

}  // namespace core
