// The puzzle's grade for the explanation's strip, worked out on a thread of its own: grading
// a puzzle beyond the easier techniques takes long, and the first Ctrl+E shows its step at
// once. Asked for the grade of the board's givens, it answers at once when it knows it, and
// otherwise starts working it out and tells (on the event loop) when it is done.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "core/Model.h"

class PuzzleGrade {
 public:
  // `ready` is called on the event loop when a grade has come in.
  explicit PuzzleGrade(std::function<void()> ready);
  ~PuzzleGrade();
  PuzzleGrade(const PuzzleGrade&) = delete;
  PuzzleGrade& operator=(const PuzzleGrade&) = delete;

  // The grade line of the puzzle `board` holds, or an empty text while it is worked out.
  std::string text(const core::Board& board);
  // Stops the work and waits for its thread (quitting).
  void stop();
  // Called by the event loop while a grade is being worked out.
  void poll();

 private:
  std::function<void()> ready_;
  std::thread thread_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  bool working_ = false;
  std::string workingKey_, knownKey_, known_, result_;
};
