// The grade worked out as a job: the givens are its key.
#include "window/PuzzleGrade.h"

#include <memory>

#include "window/BackgroundWork.h"

namespace {
// The puzzle the grade is of: its givens.
std::string givensKey(const core::Board& board) {
  std::string key;
  for (const auto& line : board.cells)
    for (const core::Cell& cell : line) key += cell.given ? static_cast<char>('0' + cell.value) : '.';
  return key;
}
}  // namespace

PuzzleGrade::PuzzleGrade(BackgroundWork& work, std::function<void()> ready) : work_(work), ready_(std::move(ready)) {}

void PuzzleGrade::ask(const core::Board& board) {
  const std::string key = givensKey(board);
  if (key == knownKey_ || (job_ && work_.running(job_) && key == workingKey_)) return;
  stop();
  workingKey_ = key;
  auto graded = std::make_shared<solver::GivensGrade>();
  BackgroundWork::Job job;
  job.work = [board, graded](const std::atomic<bool>& cancel) { *graded = solver::puzzleGrade(board, &cancel); };
  const int asked = ++asked_;
  job.done = [this, key, graded, asked](bool cancelled) {
    // A job stopped for a later one has nothing more to say.
    if (asked != asked_) return;
    job_ = 0;
    if (cancelled || graded->kind == solver::GivensGrade::Kind::Stopped) return;
    knownKey_ = key;
    known_ = *graded;
    ready_();
  };
  job_ = work_.start(std::move(job));
}

const solver::GivensGrade* PuzzleGrade::known(const core::Board& board) const {
  return givensKey(board) == knownKey_ ? &known_ : nullptr;
}

void PuzzleGrade::stop() {
  if (job_) work_.cancel(job_);
  job_ = 0;
}
