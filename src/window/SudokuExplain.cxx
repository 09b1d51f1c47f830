// "Explain the next step" in the window: the solver finds it (solver/Explain), the overlay
// says what each cell shows (ExplainOverlay), and a strip of text under the board gives the
// sentence and the puzzle's grade (the board makes room for the strip, so nothing the step
// involves is covered). Ctrl+E again applies it as one move; anything else dismisses it.
#include "window/Sudoku.h"

#include "window/Dialogs.h"

#include <FL/Fl.H>

namespace {
std::string givensKey(const core::Board& board) {
  std::string key;
  for (const auto& line : board.cells)
    for (const core::Cell& cell : line) key += cell.given ? static_cast<char>('0' + cell.value) : '.';
  return key;
}
}  // namespace

std::string Sudoku::explanationText() const {
  return explanation_.sentence + "\n" + grade_text_;
}

void Sudoku::explainNext() {
  if (refuseWhileBusy()) return;
  explanation_ = solver::explainNext(session_.model);
  const std::string givens = givensKey(session_.model.board);
  if (givens != graded_givens_) {
    grade_text_ = solver::puzzleGradeText(session_.model.board);
    graded_givens_ = givens;
  }
  explainOverlays(explanation_, overlays_);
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
  // The step is a move like a typed value: its values placed as the player's, its removals
  // taken from the pencil marks, then the follow-ups of the values placed.
  const core::BoardMove m = solver::moveOf(e);
  command([this, &m] {
    const std::vector<std::uint8_t> placed = session_.applyMove(m);
    if (!placed.empty()) followUp(GameSession::afterPlacing(placed));
  });
}
