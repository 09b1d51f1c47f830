// A nudge (Ctrl+G): how much of the next step a player is told before its answer. First only
// where to look, then the technique and where it stands; never the value a step places or the
// digit it rests on, so that the player still finds the step on the board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Explain.h"

namespace solver {

struct Nudge {
  // Where to look: whole units, or single cells (in board order); never both.
  std::vector<std::uint8_t> units;
  std::vector<std::uint8_t> cells;
  // "Look at box 5.": the place alone.
  std::string where;
  // "A Hidden Single in box 5.": the technique at that place.
  std::string what;
};

// Where a step's reasoning starts, as a player looks for it: the unit of a single found by
// its unit (a full house, a hidden single) or of locked candidates, a fish's base lines, the
// cell of a single found by its candidates, the cells a chain starts from (a step with
// branches), or else the cells of its pattern.
Nudge nudgeOf(const Step& step);

// The nudge of an explanation: a step's, or the cell whose value is offered where no technique
// goes on. Nothing for a mistake, a solved board, a puzzle without a solution or a stopped
// search: those are told as a full explanation, which names no value of the solution either.
std::optional<Nudge> nudgeOf(const Explanation& explanation);

}  // namespace solver
