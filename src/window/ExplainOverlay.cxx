// The overlay of an explanation, cell by cell; units are walked with the board's one table.
#include "window/ExplainOverlay.h"

#include "core/Units.h"

namespace {
void addRole(CellOverlay& o, CellOverlay::Role role) {
  if (role > o.role) o.role = role;
}
}  // namespace

void explainOverlays(const solver::Explanation& e, CellOverlay (&out)[core::N][core::N]) {
  for (auto& line : out)
    for (CellOverlay& o : line) o = CellOverlay();
  auto at = [&out](int cell) -> CellOverlay& { return out[core::rowOf(cell)][core::colOf(cell)]; };
  for (std::uint8_t cell : e.cells) at(cell).role = CellOverlay::kMistake;
  for (const auto* units : {&e.step.units, &e.step.targets})
    for (std::uint8_t u : *units)
      for (int cell : core::kUnitTables.unitCells[u]) addRole(at(cell), CellOverlay::kUnit);
  for (std::uint8_t cell : e.step.cells) addRole(at(cell), CellOverlay::kRestsOn);
  for (const solver::StepCandidate& p : e.step.pattern) {
    CellOverlay& o = at(p.cell);
    addRole(o, CellOverlay::kRestsOn);
    const core::HintMask bit = static_cast<core::HintMask>(1u << p.digit);
    if (p.role == solver::Role::On)
      o.on |= bit;
    else if (p.role == solver::Role::Off)
      o.off |= bit;
    else
      o.pattern |= bit;
  }
  for (const solver::StepCandidate& p : e.step.removed) {
    CellOverlay& o = at(p.cell);
    addRole(o, CellOverlay::kChanges);
    o.removed |= static_cast<core::HintMask>(1u << p.digit);
  }
  for (const solver::StepCandidate& p : e.step.placed) {
    CellOverlay& o = at(p.cell);
    addRole(o, CellOverlay::kChanges);
    o.placed = p.digit;
  }
  // The cells involved show their candidates as the step sees them.
  for (int cell = 0; cell < core::kCells; ++cell) {
    CellOverlay& o = at(cell);
    if (o.role == CellOverlay::kRestsOn || o.role == CellOverlay::kChanges) o.candidates = e.position.cand[cell];
  }
}
