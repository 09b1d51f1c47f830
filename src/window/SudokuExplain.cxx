// "Explain the next step" in the window: core/Explain finds it; here it is shown as overlays
// on the cells and a strip of text under the board (the board makes room for the strip, so
// nothing the step involves is covered), applied as one move, or dismissed.
#include "window/Sudoku.h"

#include "core/Rules.h"
#include "window/Dialogs.h"

#include <FL/Fl.H>

namespace {
std::string givensKey(const core::Board& board) {
  std::string key;
  for (const auto& line : board.cells)
    for (const core::Cell& cell : line) key += cell.given ? static_cast<char>('0' + cell.value) : '.';
  return key;
}

void addRole(CellOverlay& o, CellOverlay::Role role) {
  // What a step changes shows over what it rests on, which shows over its units.
  if (role > o.role) o.role = role;
}

// Cell k (0..8) of unit u: rows 0..8, columns 9..17, boxes 18..26.
int unitCell(int u, int k) {
  if (u < 9) return u * 9 + k;
  if (u < 18) return k * 9 + (u - 9);
  const int box = u - 18;
  return (3 * (box / 3) + k / 3) * 9 + 3 * (box % 3) + k % 3;
}
}  // namespace

std::string Sudoku::explanationText() const {
  return explanation_.sentence + "\n" + grade_text_;
}

void Sudoku::explainNext() {
  if (refuseWhileBusy()) return;
  explanation_ = solver::explainNext(model_);
  const std::string givens = givensKey(model_.board);
  if (givens != graded_givens_) {
    grade_text_ = solver::puzzleGradeText(model_.board);
    graded_givens_ = givens;
  }

  for (auto& line : overlays_)
    for (CellOverlay& o : line) o = CellOverlay();
  const solver::Explanation& e = explanation_;
  for (std::uint8_t cell : e.cells)
    overlays_[cell / 9][cell % 9].role = CellOverlay::kMistake;
  for (std::uint8_t u : e.step.units)
    for (int k = 0; k < 9; ++k) {
      const int cell = unitCell(u, k);
      addRole(overlays_[cell / 9][cell % 9], CellOverlay::kUnit);
    }
  for (std::uint8_t cell : e.step.cells) addRole(overlays_[cell / 9][cell % 9], CellOverlay::kRestsOn);
  for (const solver::StepCandidate& p : e.step.pattern) {
    CellOverlay& o = overlays_[p.cell / 9][p.cell % 9];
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
    CellOverlay& o = overlays_[p.cell / 9][p.cell % 9];
    addRole(o, CellOverlay::kChanges);
    o.removed |= static_cast<core::HintMask>(1u << p.digit);
  }
  for (const solver::StepCandidate& p : e.step.placed) {
    CellOverlay& o = overlays_[p.cell / 9][p.cell % 9];
    addRole(o, CellOverlay::kChanges);
    o.placed = p.digit;
  }
  // The cells involved show their candidates as the step sees them.
  for (int i = 0; i < 81; ++i) {
    CellOverlay& o = overlays_[i / 9][i % 9];
    if (o.role == CellOverlay::kRestsOn || o.role == CellOverlay::kChanges)
      o.candidates = e.position.cand[i];
  }

  explain_label_ = ui::literalLabel(explanationText());
  explain_box_->label(explain_label_.c_str());
  explaining_ = true;
  explain_box_->show();
  layoutBoard();
}

void Sudoku::dismissExplanation() {
  if (!explaining_) return;
  explaining_ = false;
  for (auto& line : overlays_)
    for (CellOverlay& o : line) o = CellOverlay();
  explain_box_->hide();
  layoutBoard();
}

void Sudoku::applyExplanation() {
  if (refuseWhileBusy()) return;
  const solver::Explanation e = explanation_;
  dismissExplanation();
  if (e.kind != solver::ExplainKind::Step && e.kind != solver::ExplainKind::Offer) return;
  MoveScope move(this);
  const std::vector<std::uint8_t> placed = solver::applyExplanation(model_.board, e);
  // A placed value has the follow-ups of a typed one.
  if (autohints_)
    for (std::uint8_t cell : placed) updatehintsfromthis(cell / 9, cell % 9);
  if (!placed.empty()) afterValuesChanged();
  redraw();
}
