// Explaining the next step (Ctrl+E), a part of the window of its own: the search for the
// step (off the loop, with the progress window), how much of it shows (a nudge, Ctrl+G, tells
// only where to look, then the technique; Ctrl+E all of it), what the board draws over each
// cell and the chains, the strip of text under the board with the sentence and the puzzle's
// grade, the room the window makes for the strip, applying a step or mending a mistake as one
// move of the session, and the keys and clicks that end explaining. The window routes its
// events here first.
#pragma once

#include <string>

#include "solver/Explain.h"
#include "solver/Nudge.h"
#include "window/BackgroundWork.h"
#include "window/ChainWalk.h"
#include "window/ExplainOverlay.h"
#include "window/PuzzleGrade.h"

class ExplainStrip;
class Sudoku;

class Explainer {
 public:
  // The strip's height: five lines of its text, at the natural scale; height() at the
  // game's scale.
  static constexpr int kHeight = 96;
  static int height();

  // How much of the step found shows: where to look, what to look for there, or all of it
  // (and a mistake, a solved board or a puzzle without a solution are always shown whole).
  enum class Shown : unsigned char { Where, What, All };

  explicit Explainer(Sudoku& game);
  Explainer(const Explainer&) = delete;
  Explainer& operator=(const Explainer&) = delete;

  // The window's event, before the window's own handling: 1 when explaining takes it whole
  // (Page Up and Down in the strip, Right and Left walking a chain, Escape ending it), else 0
  // (a click or another key ends explaining and then does what it always does).
  int handle(int event);
  // Right and Left while a chain step is shown whole: one link forward or back, and true;
  // false for any other key or moment, which then moves the selection as it always does.
  bool walkKey(int key);
  const ChainWalk& walk() const { return walk_; }
  // Ctrl+E: the next step, the whole of a step nudged at, or the step shown carried out.
  void ctrlE();
  // Ctrl+G: where to look for the next step, then what to look for there; it applies nothing.
  void ctrlG();
  // Shows the next step on the board as the player has it (or what is wrong with it), as
  // much of it as `shown` asks.
  void next(Shown shown = Shown::All);
  // Puts the step shown into effect as one move; its highlights go, the strip stays.
  void apply();
  // Explaining ends: the highlights and the strip go.
  void dismiss();
  // Quitting: the grade's work stops.
  void stop() { grade_.stop(); }

  bool explaining() const { return explaining_; }
  bool stripOpen() const { return stripOpen_; }
  Shown shown() const { return shown_; }
  const solver::Explanation& explanation() const { return explanation_; }
  const CellOverlay (&overlays() const)[9][9] { return overlays_; }
  // The strip's text: the sentence, then the puzzle's grade (or that it is being worked out).
  std::string text() const;
  // How long a search runs before its progress window shows (tests shorten it).
  void searchProgressAfter(double seconds) { searchProgressAfter_ = seconds; }

  // The window's layout: the strip's height now, and its place.
  int stripHeight() const { return stripOpen_ ? height() : 0; }
  void place(int windowWidth, int windowHeight);
  // How much the window grew for the strip: the size the player chose is the rest.
  int grown() const { return grown_; }
  // The window takes size (w, h): a size the player gave it while the strip shows is kept.
  void resized(int w, int h);

 private:
  void show(solver::Explanation found, Shown shown);
  void showAs(Shown shown);
  void showGrade();
  void showWalk();
  std::string walkText() const;
  void openStrip();
  void makeRoom(bool on);
  void clearStep();

  Sudoku& game_;
  // The explanation shown: the step, the overlays the cells draw and the strip with its
  // text; never persisted.
  bool explaining_ = false;
  bool stripOpen_ = false;
  solver::Explanation explanation_;
  Shown shown_ = Shown::All;
  solver::Nudge nudge_;
  // A chain step shown whole: its summary first, then the link the player walked to; empty
  // for any other step.
  ChainWalk walk_;
  CellOverlay overlays_[9][9];
  ExplainStrip* strip_ = nullptr;
  double searchProgressAfter_ = BackgroundWork::kSearchProgressAfterSeconds;
  // How much the window grew to make room for the strip, given back when it goes, and the
  // size it grew to: another size is the player's own.
  int grown_ = 0;
  int grownTo_[2] = {0, 0};
  // The grade, worked out as a job of its own.
  PuzzleGrade grade_;
};
