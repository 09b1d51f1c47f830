// The solution counter, promoting and degrading cells, and the focus-cell services the cell
// widget uses. The count itself is the plain counter of core/Counter; this file loads the
// board into the work grid, replays what the search finds (the solution lines on standard
// output, the first solution remembered) and shows the result.
#include "window/Sudoku.h"

#include "window/SudokuCell.h"
#include "core/Counter.h"
#include "core/Rules.h"
#include "window/Dialogs.h"
#include "window/Text.h"

#include <FL/Fl.H>

#include <atomic>
#include <memory>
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
  core::Grid values;
  readValues(values);
  int board[9][9];
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) board[r][c] = values[r][c];
  // A count can take longer than anyone waits: it runs on a thread of its own while the
  // toolkit goes on drawing the window and taking signals; commands wait for it (busy).
  auto checks = std::make_shared<std::atomic<uint64_t>>(0);
  auto result = std::make_shared<core::CountResult>();
  const std::time_t start = std::time(nullptr);
  runForPlayer(
      [board, checks, result](const std::atomic<bool>& cancel) {
        core::CountControl control;
        control.cancel = &cancel;
        control.checksSoFar = checks.get();
        *result = core::countSolutions(board, control);
      },
      [checks](double seconds) { return ui::countProgress(seconds, checks->load()); }, ui::countProgressDone,
      BackgroundWork::kProgressAfterSeconds,
      [this, result, start](bool cancelled) {
        // A count the player left (or a quit ended) says nothing and changes nothing.
        if (cancelled || result->stopped) return;
        last_count_ = *result;
        int solutions = 0;
        solveGrid(0, &solutions);
        const long elapsed = static_cast<long>(std::time(nullptr) - start);
        const char* form = solutions == 1 ? text::countSingle() : solutions > 1 ? text::countSeveral() : text::countNone();
        ui::message("%s", core::fillTemplate(form, {{"solutions", solutions},
                                                    {"time", elapsedText(elapsed)},
                                                    {"checks", checksText(last_count_)}})
                              .c_str());
      });
}

// The game always searches the whole board, from position 0; the counter has found what the
// row-by-row search finds and how many checks it makes, without making them one by one:
// here its finds are printed as the search would print them, and the first one remembered
// when the game has no solution.
void Sudoku::solveGrid(int, int* solutions) {
  signed char first[9][9] = {};
  for (int s = 0; s < last_count_.solutions; ++s) {
    const core::CountResult::Found& found = last_count_.found[s];
    *solutions = s + 1;
    checks_ = found.checks;
    std::printf(FIXED_TEXT("Solution [%d] checks:%" PRIu64 " => "), *solutions, checks_);
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) std::printf("%d", found.grid[r][c]);
    std::printf("\n");
    std::fflush(stdout);
    if (s == 0)
      for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) first[r][c] = static_cast<signed char>(found.grid[r][c]);
  }
  showOutcome(session_.rememberSolution(first, last_count_.solutions));
  checks_ = last_count_.checks;
}

// The design's names for the search's own work, kept as thin forwards over the board: the
// counter does the searching (core/Counter) and nothing here is called by the game.
int Sudoku::checkGrid() {
  ++checks_;
  core::Grid values;
  readValues(values);
  return core::obeysRules(values) ? 1 : 0;
}

void Sudoku::printGrid() {
  core::Grid values;
  readValues(values);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) std::printf("%d", values[r][c]);
  std::printf("\n");
}

void Sudoku::printGridcell(int row, int col) {
  core::Grid values;
  readValues(values);
  const unsigned used = core::peerValueMask(values, row, col);
  std::printf("CELL (%d,%d):%d, ", row, col, values[row][col]);
  for (int k = 1; k <= 9; ++k) std::printf("%d, ", values[row][col] == 0 && !(used & (1u << k)) ? k : 0);
  std::printf("%d, ;\n", values[row][col] != 0);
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

void Sudoku::runForPlayer(std::function<void(const std::atomic<bool>& cancel)> work,
                          std::function<bool(double seconds)> progress, void (*progressDone)(),
                          double progressAfter, std::function<void(bool cancelled)> done) {
  // A click on the progress window's Cancel gives that button the keyboard, and it keeps it
  // after the window has gone: the keys typed next would reach no cell.
  Fl_Widget* keys = Fl::focus();
  auto hold = std::make_shared<GameSession::Hold>(session_);
  BackgroundWork::Job job;
  job.work = std::move(work);
  job.progress = std::move(progress);
  job.progressDone = [this, keys, progressDone] {
    progressDone();
    if (keys && contains(keys) && shown()) Fl::focus(keys);
  };
  job.progressAfter = progressAfter;
  job.foreground = true;
  job.done = [hold, done = std::move(done)](bool cancelled) mutable {
    // The game is no longer busy once the work has ended: what it found may change the board.
    hold.reset();
    done(cancelled);
  };
  work_.start(std::move(job));
}

void Sudoku::afterPuzzleEdit() {
  if (session_.settings.autocheckunique) numberOfSolutions();
}

void Sudoku::toPuzzleCell() {
  if (hasFocusCell()) {
    const Outcome o = session_.promoteCell(focus_row_, focus_col_);
    showOutcome(o);
    if (!o.refused && o.retitle) afterPuzzleEdit();
  }
  std::fflush(stdout);
}

void Sudoku::toUserCell() {
  if (hasFocusCell()) {
    const Outcome o = session_.degradeCell(focus_row_, focus_col_);
    showOutcome(o);
    if (!o.refused && o.retitle) afterPuzzleEdit();
  }
  std::fflush(stdout);
}

void Sudoku::setFocusCell(int row, int col) {
  focus_row_ = row;
  focus_col_ = col;
}

int Sudoku::next_value(int row, int col) { return core::nextValue(session_.model.board, row, col); }
