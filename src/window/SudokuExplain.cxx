// "Explain the next step" in the window: the solver finds it (solver/Explain), the overlay
// says what each cell shows (ExplainOverlay), and a strip of text under the board gives the
// sentence and the puzzle's grade (the board makes room for the strip, so nothing the step
// involves is covered). Ctrl+E again applies it as one move, and the strip and its room stay
// for the next Ctrl+E: the board moves at most once while the player keeps explaining.
// Escape, a click or any other key ends explaining.
#include "window/Sudoku.h"

#include "window/Dialogs.h"

#include <FL/Fl.H>

#include <memory>

std::string Sudoku::explanationText() {
  if (!explaining_) return kAppliedText;
  const std::string& mend = explanation_.mend;
  const std::string* grade = grade_.known(session_.model.board);
  return explanation_.sentence + (mend.empty() ? "" : " " + mend) + "\n" +
         (grade ? *grade : std::string("Puzzle grade: being worked out\u2026"));
}

void Sudoku::explainNext() {
  if (refuseWhileBusy()) return;
  // The search runs off the event loop, with the progress window and Cancel once it takes
  // long; Cancel, Escape there, or a quit, ends it and nothing is shown.
  auto found = std::make_shared<solver::Explanation>();
  const core::Game game = session_.model;
  runForPlayer([found, game](const std::atomic<bool>& cancel) { *found = solver::explainNext(game, &cancel); },
               [](double seconds) { return ui::searchProgress(seconds); }, ui::searchProgressDone,
               searchProgressAfter_, [this, found](bool cancelled) {
                 // Cancelled is cancelled, even when the search ended on its own meanwhile.
                 if (cancelled || found->kind == solver::ExplainKind::Stopped || closing_) return;
                 showExplanation(std::move(*found));
               });
}

void Sudoku::showExplanation(solver::Explanation found) {
  explanation_ = std::move(found);
  grade_.ask(session_.model.board);
  explaining_ = true;
  explainOverlays(explanation_, overlays_);
  grid_->lines(explainLines(explanation_));
  // The strip under the board where the text shows, wrapped at its width; a text longer than
  // the strip scrolls (its scroll bar, the mouse wheel, Page Up and Down). Made at the first
  // explanation of a shown window: it measures its text on the display.
  if (!explain_box_ && shown()) {
    explain_box_ = new ExplainStrip(0, h(), w(), kExplainHeight);
    add(explain_box_);
  }
  if (explain_box_) explain_box_->show(explanationText().c_str());
  openStrip();
}

void Sudoku::showGrade() {
  // The grade line comes after the sentence: the text grows at its end, and a player who
  // scrolled keeps reading where they were.
  if (explaining_ && explain_box_) explain_box_->update(explanationText().c_str());
}

void Sudoku::openStrip() {
  if (stripOpen_ || !explain_box_) return;
  stripOpen_ = true;
  explain_box_->show();
  makeExplainRoom(true);
  layoutBoard();
}

void Sudoku::makeExplainRoom(bool on) {
  if (on) {
    // A window not shown has no screen (and a test builds it without a display).
    if (!shown()) return;
    // Below the window, on its screen, is there room for the strip?
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh, Fl::screen_num(x() + w() / 2, y() + h() / 2));
    if (y() + h() + kExplainHeight <= sy + sh) {
      // The window keeps the board's shape, which the strip's room would not: the window
      // manager is told of the taller window first.
      size_range(kMinWidth, kMinHeight + kExplainHeight, 0, 0, 5, 5, 0);
      grown_ = kExplainHeight;
      grownTo_[0] = w();
      grownTo_[1] = h() + kExplainHeight;
      resize(x(), y(), grownTo_[0], grownTo_[1]);
    }
  } else if (grown_) {
    const int grown = grown_;
    grown_ = 0;
    resize(x(), y(), w(), std::max(kMinHeight, h() - grown));
    size_range(kMinWidth, kMinHeight, 0, 0, 5, 5, 1);
  }
}

void Sudoku::playerResized(int w, int h) {
  // The strip's room was added to a size the player has now replaced with one of their own:
  // that size is kept whole, and the board takes the strip's room back when it goes.
  if (grown_ && (w != grownTo_[0] || h != grownTo_[1])) {
    grown_ = 0;
    size_range(kMinWidth, kMinHeight, 0, 0, 5, 5, 1);
  }
}

void Sudoku::clearStep() {
  explaining_ = false;
  for (auto& line : overlays_)
    for (CellOverlay& o : line) o = CellOverlay();
  grid_->lines({});
}

void Sudoku::dismissExplanation() {
  if (!explaining_ && !stripOpen_) return;
  clearStep();
  if (stripOpen_) {
    stripOpen_ = false;
    if (explain_box_) explain_box_->hide();
    makeExplainRoom(false);
  }
  layoutBoard();
}

void Sudoku::applyExplanation() {
  if (refuseWhileBusy()) return;
  const solver::Explanation e = explanation_;
  const bool mending = e.kind == solver::ExplainKind::Mistake && !e.mend.empty();
  if (e.kind != solver::ExplainKind::Step && e.kind != solver::ExplainKind::Offer && !mending) {
    dismissExplanation();
    return;
  }
  // The step goes from the board; the strip stays, ready for the next one.
  clearStep();
  if (explain_box_ && stripOpen_) explain_box_->show(kAppliedText);
  // The step is a move like a typed value: its values placed as the player's, its removals
  // taken from the pencil marks, then the follow-ups of the values placed. A mended mistake
  // is one too: a cleared value has the follow-ups of a cleared cell.
  showOutcome(session_.applyStep(solver::moveOf(e)));
}
