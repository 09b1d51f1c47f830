// The puzzle's grade for the explanation's strip, worked out as a job of its own: grading a
// puzzle beyond the easier techniques takes long, and the first Ctrl+E shows its step at
// once. Asked for the grade of the board's givens, it starts working it out unless it knows
// it or is at it already, and tells (on the event loop) when it is done.
#pragma once

#include <functional>
#include <string>

#include "core/Model.h"
#include "solver/Explain.h"

class BackgroundWork;

class PuzzleGrade {
 public:
  // `ready` is called on the event loop when a grade has come in.
  PuzzleGrade(BackgroundWork& work, std::function<void()> ready);
  PuzzleGrade(const PuzzleGrade&) = delete;
  PuzzleGrade& operator=(const PuzzleGrade&) = delete;

  // Starts working out the grade of the puzzle `board` holds, unless it is known or under way.
  void ask(const core::Board& board);
  // The grade of that puzzle (tier, score, hardest technique, or why there is none), or null
  // while it is worked out (or was never asked for).
  const solver::GivensGrade* known(const core::Board& board) const;
  // Stops the work (quitting); its thread ends with the work's own.
  void stop();

 private:
  BackgroundWork& work_;
  std::function<void()> ready_;
  int job_ = 0;    // the job at it, 0 for none
  int asked_ = 0;  // how many were started: a stopped job's end is told apart
  std::string workingKey_, knownKey_;
  solver::GivensGrade known_;
};
