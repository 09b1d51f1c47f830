// "Explain the next step" on the board as the player has it: first whatever makes the board
// wrong (a value that breaks a rule or leaves no solution, pencil marks that leave out the
// value a cell needs), then the simplest step of the techniques, and where reasoning ends a
// value from the solution. The player's marks are the candidates of their cells, but they
// are never taken on trust: marks that leave no solution are a mistake, shown as such.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BoardMove.h"
#include "core/Model.h"
#include "solver/Solver.h"

namespace solver {

enum class ExplainKind : std::uint8_t {
  Step,        // a step of the techniques; applying it is the next move
  Mistake,     // values or marks that cannot be right: `cells` shows them
  NoSolution,  // the puzzle itself (its givens) has no solution
  Offer,       // reasoning ends here: `step` places one value of the solution
  Solved,      // the board is full and right
  Stopped,     // the search was asked to end: nothing to show
};

struct Explanation {
  ExplainKind kind = ExplainKind::Solved;
  // Step and Offer: what applying the explanation does, and what it rests on.
  Step step;
  // The position the step was found on: the candidates the window draws.
  Position position;
  // Mistake: the cells that are wrong; NoSolution: the givens that clash, if any.
  std::vector<std::uint8_t> cells;
  // The sentence the player reads.
  std::string sentence;
  // Mistake: how Ctrl+E again mends it, as a sentence and as one move (a wrong value cleared,
  // marks given back every candidate the values around them allow). Empty when there is
  // nothing to mend (the givens themselves).
  std::string mend;
  core::BoardMove mendMove;
};

// What makes `game`'s board wrong, as the first thing its explanation shows: givens or
// values that break a rule or leave no solution (NoSolution or Mistake), or pencil marks that
// leave out the value a cell needs (Mistake); nothing when the board can still be solved.
std::optional<Explanation> boardMistake(const Game& game);

// The explanation for `game`'s board. The remembered solution (when the game has one that
// agrees with the board) is the one an Offer takes its value from.
// A search that `stop` (when given) asks to end is Stopped.
Explanation explainNext(const Game& game, const std::atomic<bool>* stop = nullptr);

// What putting a Step or an Offer into effect does to the board, as one move: its values
// placed as the player's, its removals taken from the cells' pencil marks (a cell without
// marks starts from the candidates the step saw, so the removal shows); for a Mistake, its
// mend. Anything else is an empty move.
core::BoardMove moveOf(const Explanation& explanation);

// The puzzle's grade, from its givens alone, as a value: a window may keep it and word it when
// it shows it.
struct GivensGrade {
  enum class Kind : std::uint8_t {
    Graded,            // `grade` holds it; a puzzle the techniques cannot finish is not solved
    NoSolution,        // the givens have no solution: no grade
    SeveralSolutions,  // nor when they have more than one
    Stopped,           // `stop` asked to end the grading: nothing to tell
  };
  Kind kind = Kind::Stopped;
  Grade grade;
};
GivensGrade puzzleGrade(const Board& board, const std::atomic<bool>* stop = nullptr);

// The grade for the player: "Puzzle grade: Hard (4.2), hardest step: XY-Wing.", or why there
// is none; empty when Stopped.
std::string gradeText(const GivensGrade& grade);
// Both at once, for a caller that only shows the line.
std::string puzzleGradeText(const Board& board, const std::atomic<bool>* stop = nullptr);

}  // namespace solver
