// The grade worked out on its thread, polled from the event loop.
#include "window/PuzzleGrade.h"

#include <FL/Fl.H>

#include "solver/Explain.h"

namespace {
constexpr double kPollSeconds = 0.05;

void pollCb(void* grade) { static_cast<PuzzleGrade*>(grade)->poll(); }

// The puzzle the grade is of: its givens.
std::string givensKey(const core::Board& board) {
  std::string key;
  for (const auto& line : board.cells)
    for (const core::Cell& cell : line) key += cell.given ? static_cast<char>('0' + cell.value) : '.';
  return key;
}
}  // namespace

PuzzleGrade::PuzzleGrade(std::function<void()> ready) : ready_(std::move(ready)) {}

PuzzleGrade::~PuzzleGrade() { stop(); }

std::string PuzzleGrade::text(const core::Board& board) {
  const std::string key = givensKey(board);
  if (key == knownKey_) return known_;
  if (working_ && key == workingKey_) return "";
  stop();
  working_ = true;
  workingKey_ = key;
  cancel_.store(false);
  done_.store(false);
  thread_ = std::thread([this, board] {
    result_ = solver::puzzleGradeText(board, &cancel_);
    done_.store(true);
  });
  Fl::add_timeout(kPollSeconds, pollCb, this);
  return "";
}

void PuzzleGrade::poll() {
  if (!working_) return;
  if (!done_.load()) {
    Fl::repeat_timeout(kPollSeconds, pollCb, this);
    return;
  }
  thread_.join();
  working_ = false;
  knownKey_ = workingKey_;
  known_ = result_;
  ready_();
}

void PuzzleGrade::stop() {
  Fl::remove_timeout(pollCb, this);
  if (!working_) return;
  cancel_.store(true);
  thread_.join();
  working_ = false;
}
