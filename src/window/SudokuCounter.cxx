// The solution counter, promoting and degrading cells, and the focus-cell services the cell
// widget uses. The count itself is the plain counter of core/Counter; this file loads the
// board into the work grid, replays what the search finds (the solution lines on standard
// output, the first solution remembered) and shows the result.
#include "window/Sudoku.h"

#include "window/SudokuCell.h"
#include "core/Counter.h"
#include "core/Rules.h"
#include "window/Dialogs.h"

#include <FL/Fl.H>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {
// The checks as the message shows them. The count is exact up to 2^64 - 1; a board whose
// search would make more checks shows that number with a "+", never a wrapped one.
std::string checksText(const core::CountResult& result) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRIu64 "%s", result.checks, result.checksOverflow ? "+" : "");
  return text;
}
}  // namespace

std::string Sudoku::elapsedText(long seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, (seconds / 60) % 60,
                seconds % 60);
  return text;
}

void Sudoku::numberOfSolutions() {
  checks_ = 0;
  int solutions = 0;
  const std::time_t start = std::time(nullptr);

  std::memset(solve_grid_, 0, sizeof solve_grid_);
  core::Grid values;
  readValues(values);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      solve_grid_[r][c][0] = static_cast<signed char>(values[r][c]);
      solve_grid_[r][c][10] = values[r][c] != 0;
    }
  }
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (solve_grid_[r][c][10]) continue;
      const unsigned used = core::peerValueMask(values, r, c);
      for (int k = 1; k <= 9; ++k) solve_grid_[r][c][k] = (used & (1u << k)) ? 0 : k;
    }
  }

  stop_solving_ = 0;
  count_cancelled_ = false;
  solveGrid(0, &solutions);
  // A count the player left (or a quit ended) says nothing and changes nothing.
  if (count_cancelled_) return;

  const long elapsed = static_cast<long>(std::time(nullptr) - start);
  const std::string time = elapsedText(elapsed);
  const std::string checks = checksText(last_count_);
  if (solutions == 1) {
    ui::message("This is a REAL Sudoku, there is a SINGLE solution!\n Time spend solving= %s\n done %s checks",
                time.c_str(), checks.c_str());
  } else if (solutions > 1) {
    ui::message("NOT a real sudoku, there are at least %d solutions ;(\nTime spend solving= %s\n done %s checks",
                solutions, time.c_str(), checks.c_str());
  } else {
    ui::message("NO Solution Exists! ;(\nTime spend solving= %s\n done %s checks", time.c_str(),
                checks.c_str());
  }
}

// The game always searches the whole board, from position 0; the counter reproduces what the
// row-by-row search finds and how many checks it makes, without making them one by one.
void Sudoku::solveGrid(int, int* solutions) {
  int board[9][9];
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) board[r][c] = solve_grid_[r][c][0];
  if (!countOffTheLoop(board, last_count_)) {
    count_cancelled_ = true;
    return;
  }

  for (int s = 0; s < last_count_.solutions; ++s) {
    const core::CountResult::Found& found = last_count_.found[s];
    *solutions = s + 1;
    checks_ = found.checks;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) solve_grid_[r][c][0] = static_cast<signed char>(found.grid[r][c]);
    std::printf("Solution [%d] checks:%" PRIu64 " => ", *solutions, checks_);
    printGrid();
    std::fflush(stdout);
    if (*solutions == 2) stop_solving_ = 1;
    core::Game& model = session_.model;
    if (!model.hasSolution && *solutions == 1) {
      for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) model.solution[r][c] = static_cast<signed char>(found.grid[r][c]);
      model.hasSolution = 1;
      prefs_.set("hassolution", 1);
    }
  }
  // The search leaves every free cell empty again.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (!solve_grid_[r][c][10]) solve_grid_[r][c][0] = 0;
  checks_ = last_count_.checks;
}

int Sudoku::checkGrid() {
  ++checks_;
  core::Grid values;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) values[r][c] = solve_grid_[r][c][0];
  return core::obeysRules(values) ? 1 : 0;
}

void Sudoku::printGrid() {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) std::printf("%d", solve_grid_[r][c][0]);
  std::printf("\n");
}

void Sudoku::printGridcell(int row, int col) {
  std::printf("CELL (%d,%d):", row, col);
  for (int k = 0; k < 11; ++k) std::printf("%d, ", solve_grid_[row][col][k]);
  std::printf(";\n");
}

void Sudoku::printHints(int* values) {
  std::printf("hints =[");
  for (int k = 0; k < 9; ++k) std::printf("%d, ", values[k]);
  std::printf("]\n");
}

void Sudoku::recountGivens() {
  updateUserDifStrings();
  set_title();
}

bool Sudoku::countOffTheLoop(const int board[9][9], core::CountResult& result) {
  // A count can take longer than anyone waits: it runs on a thread of its own while the
  // toolkit goes on drawing the window and taking signals; commands wait for it (busy).
  std::atomic<uint64_t> checks{0};
  offTheLoop(
      [&](const std::atomic<bool>& cancel) {
        core::CountControl control;
        control.cancel = &cancel;
        control.checksSoFar = &checks;
        result = core::countSolutions(board, control);
      },
      [&checks](double seconds) { return ui::countProgress(seconds, checks.load()); }, ui::countProgressDone);
  return !result.stopped;
}

BackgroundWork::Waited Sudoku::offTheLoop(const std::function<void(const std::atomic<bool>& cancel)>& work,
                                          const std::function<bool(double seconds)>& progress, void (*done)(),
                                          double progressAfter) {
  BusyScope busy(this);
  // A click on the progress window's Cancel gives that button the keyboard, and it keeps it
  // after the window has gone: the keys typed next would reach no cell.
  Fl_Widget* keys = Fl::focus();
  const BackgroundWork::Waited waited = work_.run(work, progress, progressAfter);
  if (waited.shown) {
    done();
    if (keys && contains(keys) && shown()) Fl::focus(keys);
  }
  return waited;
}

void Sudoku::afterPuzzleEdit() {
  updateUserDifStrings();
  updateDiffSetting();
  set_title();
  if (session_.settings.autocheckunique) numberOfSolutions();
}

void Sudoku::toPuzzleCell() {
  if (hasFocusCell() && core::promoteCell(session_.model.board, focus_row_, focus_col_)) {
    session_.paint.shade[focus_row_][focus_col_] = Shade::Base;
    grid_cells_[focus_row_][focus_col_]->redraw();
    afterPuzzleEdit();
  }
  std::fflush(stdout);
}

void Sudoku::toUserCell() {
  if (hasFocusCell() && core::degradeCell(session_.model.board, focus_row_, focus_col_, session_.settings.autohints != 0)) {
    session_.paint.shade[focus_row_][focus_col_] = Shade::Base;
    grid_cells_[focus_row_][focus_col_]->redraw();
    afterPuzzleEdit();
  }
  std::fflush(stdout);
}

void Sudoku::setFocusCell(int row, int col) {
  focus_row_ = row;
  focus_col_ = col;
}

int Sudoku::next_value(int row, int col) { return core::nextValue(session_.model.board, row, col); }
