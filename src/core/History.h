// Undo and redo: the state before each of the player's moves. A state is a snapshot (the
// whole board is under 1 kB), which makes an undo exact whatever the move touched.
// `sameContent(a, b)` (found beside the state's type) tells a move from a change of what is
// only drawn over the board.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Model.h"

namespace core {

// A board alone: every change of it is a move.
inline bool sameContent(const Board& a, const Board& b) { return a == b; }

template <class State>
class HistoryOf {
 public:
  // Enough for any game; the oldest moves go first.
  static constexpr std::size_t kLimit = 2000;

  // A new puzzle, an import, a loaded or a restored game: nothing to undo or redo.
  void clear() {
    undo_.clear();
    redo_.clear();
  }

  // One move took the state from `before` to `after`; false when it changed nothing the
  // player keeps (only colours, or nothing), which is no move. With `joinLast` the move
  // becomes part of the last one: undoing it goes back to where that one started.
  bool record(const State& before, const State& after, bool joinLast = false) {
    if (sameContent(before, after)) return false;
    redo_.clear();
    if (joinLast && !undo_.empty()) {
      // Together they may have changed nothing at all.
      if (sameContent(undo_.back(), after)) undo_.pop_back();
      return true;
    }
    if (undo_.size() == kLimit) undo_.erase(undo_.begin());
    undo_.push_back(before);
    return true;
  }

  // Puts the state back as it was before the last move; false when there is none.
  bool undo(State& state) { return step(undo_, redo_, state); }
  // Does the last undone move again; false when there is none.
  bool redo(State& state) { return step(redo_, undo_, state); }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

 private:
  static bool step(std::vector<State>& from, std::vector<State>& to, State& state) {
    if (from.empty()) return false;
    to.push_back(state);
    state = from.back();
    from.pop_back();
    return true;
  }

  std::vector<State> undo_;
  std::vector<State> redo_;
};

// The board's history alone.
using History = HistoryOf<Board>;

}  // namespace core
