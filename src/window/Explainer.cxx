// The explanation's part: the solver finds the step (solver/Explain), the overlay says what
// each cell shows (ExplainOverlay), the strip under the board gives the sentence and the
// grade. Ctrl+E again applies it as one move, and the strip and its room stay for the next
// Ctrl+E: the board moves at most once while the player keeps explaining. A nudge (Ctrl+G) is
// the same step found the same way, shown in part: only Ctrl+E ever applies it.
#include "window/Explainer.h"

#include <FL/Fl.H>

#include <algorithm>
#include <memory>

#include "solver/ChainSummary.h"
#include "solver/Describe.h"
#include "window/Commands.h"
#include "window/Dialogs.h"
#include "window/ExplainStrip.h"
#include "window/Scaling.h"
#include "window/Sudoku.h"
#include "window/Text.h"

int Explainer::height() { return ui::px(kHeight); }

Explainer::Explainer(Sudoku& game) : game_(game), grade_(game.work(), [this] { showGrade(); }) {}

int Explainer::handle(int event) {
  if (!explaining_ && !stripOpen_) return 0;
  // The strip's own scroll bar, and Page Up and Down, scroll a long text and keep it shown.
  if (event == FL_PUSH && !(strip_ && Fl::event_inside(strip_))) dismiss();
  if (event != FL_KEYBOARD) return 0;
  const int key = Fl::event_key();
  if (walkKey(key)) return 1;
  if (strip_ && stripOpen_ && (key == FL_Page_Up || key == FL_Page_Down)) {
    strip_->page(key == FL_Page_Down);
    return 1;
  }
  if (modifierKey(key)) return 0;
  dismiss();
  // Escape does nothing more.
  return key == FL_Escape ? 1 : 0;
}

void Explainer::ctrlE() {
  if (!explaining_)
    next();
  else if (shown_ != Shown::All)
    showAs(Shown::All);
  else
    apply();
}

void Explainer::ctrlG() {
  if (!explaining_)
    next(Shown::Where);
  else if (shown_ == Shown::Where)
    showAs(Shown::What);
}

std::string Explainer::text() const {
  if (!explaining_) return text::stepApplied();
  const solver::GivensGrade* grade = grade_.known(game_.model().board);
  const std::string sentence = shown_ == Shown::Where  ? nudge_.where
                               : shown_ == Shown::What ? nudge_.what
                               : !walk_.empty()        ? walkText()
                                                       : explanation_.sentence;
  return core::fillTemplate(explanation_.mend.empty() ? text::stripText() : text::stripTextMended(),
                            {{"sentence", sentence},
                             {"mend", explanation_.mend},
                             {"grade", grade ? solver::gradeText(*grade) : std::string(text::gradeWorkedOut())}});
}

void Explainer::next(Shown shown) {
  if (game_.refuseWhileBusy()) return;
  // The search runs off the event loop, with the progress window and Cancel once it takes
  // long; Cancel, Escape there, or a quit, ends it and nothing is shown.
  auto found = std::make_shared<solver::Explanation>();
  const core::Game game = game_.model();
  game_.runForPlayer([found, game](const std::atomic<bool>& cancel) { *found = solver::explainNext(game, &cancel); },
                     [](double seconds) { return ui::searchProgress(seconds); }, ui::searchProgressDone,
                     searchProgressAfter_, [this, found, shown](bool cancelled) {
                       // Cancelled is cancelled, even when the search ended on its own meanwhile.
                       if (cancelled || found->kind == solver::ExplainKind::Stopped || game_.closing()) return;
                       show(std::move(*found), shown);
                     });
}

void Explainer::show(solver::Explanation found, Shown shown) {
  explanation_ = std::move(found);
  grade_.ask(game_.model().board);
  explaining_ = true;
  // What has no nudge (a mistake first of all) shows as Ctrl+E shows it.
  std::optional<solver::Nudge> nudge = shown == Shown::All ? std::nullopt : solver::nudgeOf(explanation_);
  nudge_ = nudge ? std::move(*nudge) : solver::Nudge();
  showAs(nudge ? shown : Shown::All);
  // A nudge is help, as a step applied is: the time of this puzzle is no best.
  if (nudge) game_.showOutcome(game_.session().nudged());
}

void Explainer::showAs(Shown shown) {
  shown_ = shown;
  walk_ = ChainWalk();
  if (shown_ == Shown::All) {
    // A chain step too long to read at once is summarised, and walked with Right and Left.
    if (explanation_.kind == solver::ExplainKind::Step && solver::summarised(explanation_.step, explanation_.sentence))
      walk_ = ChainWalk(explanation_.step.branches);
    explainOverlays(explanation_, overlays_);
    game_.boardView()->lines(explainLines(explanation_));
  } else {
    nudgeOverlays(nudge_, overlays_);
    game_.boardView()->lines({});
  }
  // The strip under the board where the text shows, wrapped at its width; a text longer than
  // the strip scrolls (its scroll bar, the mouse wheel, Page Up and Down). Made at the first
  // explanation of a shown window: it measures its text on the display.
  if (!strip_ && game_.shown()) {
    strip_ = new ExplainStrip(0, game_.h(), game_.w(), height());
    game_.add(strip_);
  }
  if (strip_) strip_->show(text().c_str());
  openStrip();
}

bool Explainer::walkKey(int key) {
  if (!explaining_ || shown_ != Shown::All || walk_.empty() || (key != FL_Right && key != FL_Left)) return false;
  // At either end the key is still the walk's: the selection stays where it is.
  if (key == FL_Right ? walk_.next() : walk_.prev()) showWalk();
  return true;
}

void Explainer::showWalk() {
  explainOverlays(explanation_, overlays_);
  walk_.markAssumed(explanation_.position, overlays_);
  std::vector<ChainLine> lines = explainLines(explanation_);
  walk_.emphasise(lines);
  game_.boardView()->lines(std::move(lines));
  if (strip_) strip_->show(text().c_str());
}

std::string Explainer::walkText() const {
  if (walk_.atSummary()) return solver::chainSummary(explanation_.step);
  const solver::Branch& b = walk_.branch();
  std::string sentence = solver::linkSentence(b, walk_.link());
  if (walk_.atBranchEnd() && b.end != solver::BranchEnd::Open)
    sentence = core::fillTemplate(text::walkLinkEnd(), {{"sentence", sentence}, {"end", solver::branchEndSentence(b)}});
  const int link = walk_.linkIndex() + 1, links = static_cast<int>(b.links.size());
  if (walk_.depth() > 0)
    return core::fillTemplate(text::walkNestedLink(), {{"assumption", solver::nodeText(b.assumption)},
                                                       {"link", link},
                                                       {"links", links},
                                                       {"sentence", sentence}});
  if (walk_.branchCount() > 1)
    return core::fillTemplate(text::walkBranchLink(), {{"branch", walk_.branchIndex() + 1},
                                                       {"branches", walk_.branchCount()},
                                                       {"assumption", solver::nodeText(b.assumption)},
                                                       {"link", link},
                                                       {"links", links},
                                                       {"sentence", sentence}});
  return core::fillTemplate(text::walkLink(), {{"link", link}, {"links", links}, {"sentence", sentence}});
}

void Explainer::showGrade() {
  // The grade line comes after the sentence: the text grows at its end, and a player who
  // scrolled keeps reading where they were.
  if (explaining_ && strip_) strip_->update(text().c_str());
}

void Explainer::openStrip() {
  if (stripOpen_ || !strip_) return;
  stripOpen_ = true;
  strip_->show();
  makeRoom(true);
  game_.layoutBoard();
}

void Explainer::place(int windowWidth, int windowHeight) {
  if (strip_) strip_->resize(0, windowHeight - stripHeight(), windowWidth, stripHeight());
}

void Explainer::makeRoom(bool on) {
  Sudoku& g = game_;
  if (on) {
    // A window not shown has no screen (and a test builds it without a display).
    if (!g.shown()) return;
    // Below the window, on its screen, is there room for the strip?
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh, Fl::screen_num(g.x() + g.w() / 2, g.y() + g.h() / 2));
    if (g.y() + g.h() + height() <= sy + sh) {
      // The window keeps the board's shape, which the strip's room would not: the window
      // manager is told of the taller window first.
      g.size_range(g.minWidth(), g.minHeight() + height(), 0, 0, 5, 5, 0);
      grown_ = height();
      grownTo_[0] = g.w();
      grownTo_[1] = g.h() + height();
      g.resize(g.x(), g.y(), grownTo_[0], grownTo_[1]);
    }
  } else if (grown_) {
    const int grown = grown_;
    grown_ = 0;
    g.resize(g.x(), g.y(), g.w(), std::max(g.minHeight(), g.h() - grown));
    g.size_range(g.minWidth(), g.minHeight(), 0, 0, 5, 5, 1);
  }
}

void Explainer::resized(int w, int h) {
  // The strip's room was added to a size the player has now replaced with one of their own:
  // that size is kept whole, and the board takes the strip's room back when it goes.
  if (grown_ && (w != grownTo_[0] || h != grownTo_[1])) {
    grown_ = 0;
    game_.size_range(game_.minWidth(), game_.minHeight(), 0, 0, 5, 5, 1);
  }
}

void Explainer::clearStep() {
  explaining_ = false;
  walk_ = ChainWalk();
  for (auto& line : overlays_)
    for (CellOverlay& o : line) o = CellOverlay();
  game_.boardView()->lines({});
}

void Explainer::dismiss() {
  if (!explaining_ && !stripOpen_) return;
  clearStep();
  if (stripOpen_) {
    stripOpen_ = false;
    if (strip_) strip_->hide();
    makeRoom(false);
  }
  game_.layoutBoard();
}

void Explainer::apply() {
  if (game_.refuseWhileBusy()) return;
  const solver::Explanation e = explanation_;
  const bool mending = e.kind == solver::ExplainKind::Mistake && !e.mend.empty();
  if (e.kind != solver::ExplainKind::Step && e.kind != solver::ExplainKind::Offer && !mending) {
    dismiss();
    return;
  }
  // The step goes from the board; the strip stays, ready for the next one.
  clearStep();
  if (strip_ && stripOpen_) strip_->show(text::stepApplied());
  // The step is a move like a typed value: its values placed as the player's, its removals
  // taken from the pencil marks, then the follow-ups of the values placed. A mended mistake
  // is one too: a cleared value has the follow-ups of a cleared cell.
  game_.showOutcome(game_.session().applyStep(solver::moveOf(e)));
}
