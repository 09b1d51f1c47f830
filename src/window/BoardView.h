// The board: the box frames and the cells, with an explanation's chains drawn over them, link
// by link from candidate to candidate.
#pragma once

#include <FL/Fl_Group.H>

#include <functional>
#include <vector>

#include "window/ExplainOverlay.h"

class SudokuCell;

class BoardView : public Fl_Group {
 public:
  BoardView(int x, int y, int w, int h);
  // The cells, row by row, whose candidates the lines join.
  void cells(SudokuCell* const (&cells)[9][9]);
  // The lines drawn over the cells; empty for none.
  void lines(std::vector<ChainLine> lines);
  const std::vector<ChainLine>& lines() const { return lines_; }
  // Asked first of every key the cells leave, before the arrow keys move the selection: true
  // when it took the key (Right and Left while a chain is walked).
  void keys(std::function<bool(int key)> take) { keys_ = std::move(take); }

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  SudokuCell* cells_[9][9] = {};
  std::vector<ChainLine> lines_;
  std::function<bool(int key)> keys_;
};
