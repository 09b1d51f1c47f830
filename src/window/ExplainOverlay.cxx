// The overlay of an explanation, cell by cell; units are walked with the board's one table.
#include "window/ExplainOverlay.h"

#include "core/Units.h"

namespace {
// A role only ever rises, so the order of the enumerators is the precedence: a cell already at
// kChanges (3) stays there when kRestsOn (2) is added. Reordering the enum changes what shows over
// what.
void addRole(CellOverlay& o, CellOverlay::Role role) {
  if (role > o.role) o.role = role;
}

// A peer of `cell` that holds `digit`, or -1.
int holderAmongPeers(const solver::Position& p, int cell, int digit) {
  // The first holder in the peer table's order is enough: one value already rules the digit out,
  // so further holders stay unmarked.
  for (int q : core::kUnitTables.peers[cell])
    if (p.value[q] == digit) return q;
  return -1;
}

// The values that leave a single's cell the only place, or its digit the only candidate.
void markWitnesses(const solver::Explanation& e, CellOverlay (&out)[core::N][core::N]) {
  const solver::Step& step = e.step;
  // Only a step that places exactly one value can be a single; this also guards the reads of
  // placed[0] below.
  if (step.placed.size() != 1) return;
  const int cell = step.placed[0].cell, digit = step.placed[0].digit;
  auto mark = [&out](int w) {
    if (w >= 0) out[core::rowOf(w)][core::colOf(w)].witness = true;
  };
  if (step.technique == solver::Technique::HiddenSingle) {
    // Each other empty cell of the unit needs a reason why the digit cannot go there. One value
    // may rule out several cells; marking it again changes nothing.
    for (int q : core::kUnitTables.unitCells[step.units.at(0)])
      if (q != cell && !e.position.value[q]) mark(holderAmongPeers(e.position, q, digit));
  } else if (step.technique == solver::Technique::NakedSingle) {
    // With 5 placed, the digits 1 to 4 and 6 to 9 are each looked up among the cell's peers; a
    // digit no peer holds gives -1 and marks nothing.
    for (int d = 1; d <= 9; ++d)
      if (d != digit) mark(holderAmongPeers(e.position, cell, d));
  }
}

// Inner branches are walked recursively and keep the outermost branch's number, so they share its
// colour and differ only by the nested flag.
void addLines(const solver::Branch& b, int branch, bool nested, std::vector<ChainLine>& out) {
  for (const solver::Link& l : b.links) {
    ChainLine line{l.from.cell, l.from.digit, l.to.cell, l.to.digit};
    // A single is drawn as a strong link: its end holds once its start does.
    line.strong = l.kind == solver::LinkKind::CellStrong || l.kind == solver::LinkKind::UnitStrong ||
                  l.kind == solver::LinkKind::CellSingle || l.kind == solver::LinkKind::UnitSingle;
    line.nested = nested;
    line.branch = branch;
    // A Nested link gets no line of its own; the recursion below draws the links of the inner
    // branches.
    if (l.kind != solver::LinkKind::Nested) out.push_back(line);
  }
  for (const solver::Branch& inner : b.nested) addLines(inner, branch, true, out);
}
}  // namespace

std::vector<ChainLine> explainLines(const solver::Explanation& e) {
  std::vector<ChainLine> out;
  if (e.kind != solver::ExplainKind::Step) return out;
  for (std::size_t i = 0; i < e.step.branches.size(); ++i) addLines(e.step.branches[i], static_cast<int>(i), false, out);
  return out;
}

void explainOverlays(const solver::Explanation& e, CellOverlay (&out)[core::N][core::N]) {
  // The caller's array is reused from one explanation to the next, and the masks below are only
  // added to, so old marks must go first.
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
    // Bit d stands for digit d: digit 3 sets 1 << 3 = 8, and bit 0 stays unused.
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
    // This has to follow all the role changes above. Cells at kUnit or kMistake keep an empty
    // candidate mask.
    CellOverlay& o = at(cell);
    if (o.role == CellOverlay::kRestsOn || o.role == CellOverlay::kChanges) o.candidates = e.position.cand[cell];
  }
  if (e.kind == solver::ExplainKind::Step) markWitnesses(e, out);
}

void nudgeOverlays(const solver::Nudge& n, CellOverlay (&out)[core::N][core::N]) {
  for (auto& line : out)
    for (CellOverlay& o : line) o = CellOverlay();
  for (std::uint8_t u : n.units)
    for (int cell : core::kUnitTables.unitCells[u]) out[core::rowOf(cell)][core::colOf(cell)].role = CellOverlay::kUnit;
  // Roles are assigned outright here, so the cells must come after the units or the pale tint
  // would cover them.
  for (std::uint8_t cell : n.cells) out[core::rowOf(cell)][core::colOf(cell)].role = CellOverlay::kRestsOn;
}
