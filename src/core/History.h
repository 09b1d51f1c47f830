// Undo and redo: the board before each of the player's moves. A snapshot is the whole board
// (under 1 kB), which makes an undo exact whatever the move touched.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Model.h"

namespace core {

class History {
 public:
  // Enough for any game; the oldest moves go first.
  static constexpr std::size_t kLimit = 2000;

  // A new puzzle, an import, a loaded or a restored game: nothing to undo or redo.
  void clear() {
    undo_.clear();
    redo_.clear();
  }

  // One move took the board from `before` to `after`. A command that changed no value, hint,
  // given or unique mark (only colours, or nothing) is no move.
  void record(const Board& before, const Board& after) {
    if (before.sameContent(after)) return;
    if (undo_.size() == kLimit) undo_.erase(undo_.begin());
    undo_.push_back(before);
    redo_.clear();
  }

  // Puts the board back as it was before the last move; false when there is none.
  bool undo(Board& board) { return step(undo_, redo_, board); }
  // Does the last undone move again; false when there is none.
  bool redo(Board& board) { return step(redo_, undo_, board); }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

 private:
  static bool step(std::vector<Board>& from, std::vector<Board>& to, Board& board) {
    if (from.empty()) return false;
    to.push_back(board);
    board = from.back();
    from.pop_back();
    return true;
  }

  std::vector<Board> undo_;
  std::vector<Board> redo_;
};

}  // namespace core
