// Ctrl+E in the window: the explanation is shown on the cells and in the strip under the
// board, a second Ctrl+E applies it as one move, and a click or any other key dismisses it
// with the board as it was.
#include "window/GameFixture.h"

#include "solver/Describe.h"

#include <FL/Fl.H>

using testgame::GameTest;

namespace {
const char* const kPuzzle =
    "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5";
const char* const kSolution =
    "934157826765248931218369457649582713127634598583971264371495682852716349496823175";
}  // namespace

class ExplainWindow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    rebuild();
    answers.inputs = {kPuzzle};
    Sudoku::input_cb(game->menubar(), nullptr);
    settle();
    takeTones();
  }
  // A key as the toolkit hands it to the window once no cell has taken it.
  int windowKey(int keysym, int state = 0) {
    Fl::e_keysym = keysym;
    Fl::e_state = state;
    return game->handle(FL_KEYBOARD);
  }
  int ctrlE() {
    const int used = windowKey('e', FL_CTRL);
    settle();
    return used;
  }
  int cellKey(int row, int col, int keysym) {
    Fl::e_keysym = keysym;
    Fl::e_state = 0;
    return static_cast<Fl_Widget*>(cell(row, col))->handle(FL_KEYBOARD);
  }
  const CellOverlay& overlay(int cell) const { return overlayOf(cell / 9, cell % 9); }
  // The strip's text once the grade, worked out on its thread, has come in.
  std::string textWithGrade() {
    for (int turns = 0; turns < 1200 && game->explanationText().find("being worked out") != std::string::npos; ++turns)
      Fl::wait(0.05);
    return game->explanationText();
  }
  const CellOverlay& overlayOf(int row, int col) const { return game->overlays()[row][col]; }
};

TEST_F(ExplainWindow, CtrlEShowsTheStepAndCtrlEAgainAppliesItAsOneMove) {
  const core::Board start = game->model().board;
  const Paint startPaint = game->session().paint;
  ASSERT_EQ(ctrlE(), 1);
  ASSERT_TRUE(game->explaining());
  const solver::Explanation& e = game->explanation();
  ASSERT_EQ(e.kind, solver::ExplainKind::Step);
  // The step shows at once; its grade follows when it is known.
  EXPECT_EQ(game->explanationText(), e.sentence + "\nPuzzle grade: being worked out\u2026");
  EXPECT_EQ(textWithGrade(), e.sentence + "\nPuzzle grade: Hard (3.2), hardest step: X-Wing.");
  // The cell it fills and the cells it rests on have their roles; the board is unchanged.
  ASSERT_EQ(e.step.placed.size(), 1u);
  const int target = e.step.placed[0].cell;
  EXPECT_EQ(overlay(target).role, CellOverlay::kChanges);
  EXPECT_EQ(overlay(target).placed, kSolution[target] - '0');
  for (std::uint8_t c : e.step.cells) {
    if (c != target) {
      EXPECT_GE(overlay(c).role, CellOverlay::kRestsOn);
    }
  }
  EXPECT_TRUE(game->model().board == (start));
  EXPECT_TRUE(game->session().paint == startPaint);  // not even a colour

  ASSERT_EQ(ctrlE(), 1);
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(game->model().board.cells[target / 9][target % 9].value, kSolution[target] - '0');
  for (int i = 0; i < 81; ++i) EXPECT_EQ(overlay(i).role, CellOverlay::kNone);
  ASSERT_TRUE(game->undo());
  EXPECT_TRUE(game->model().board == (start));
  EXPECT_FALSE(game->undo());
}

TEST_F(ExplainWindow, ARemovalWritesTheCandidatesAsMarks) {
  // Follow the explanations to the X-Wing, which removes candidates only.
  for (int n = 0; n < 100; ++n) {
    ctrlE();
    if (game->explanation().step.technique == solver::Technique::XWing) break;
    ctrlE();
  }
  const solver::Explanation e = game->explanation();
  ASSERT_EQ(e.step.technique, solver::Technique::XWing);
  ASSERT_FALSE(e.step.removed.empty());
  for (const solver::StepCandidate& p : e.step.removed) EXPECT_TRUE(overlay(p.cell).removed & (1u << p.digit));
  ctrlE();
  for (const solver::StepCandidate& p : e.step.removed) {
    const core::Cell& c = game->model().board.cells[p.cell / 9][p.cell % 9];
    EXPECT_NE(c.hints, 0);
    EXPECT_FALSE(c.hasHint(p.digit));
    // The others of the step's candidates stay as marks.
    EXPECT_EQ(c.hints | (1u << p.digit), e.position.cand[p.cell] | c.hints | (1u << p.digit));
  }
}

TEST_F(ExplainWindow, EscapeAClickOrAnotherKeyDismissesAndThenDoesItsUsualWork) {
  const core::Board start = game->model().board;
  ctrlE();
  ASSERT_TRUE(game->explaining());
  EXPECT_EQ(windowKey(FL_Escape), 1);
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(game->model().board, start);

  // Ctrl alone (on the way to another Ctrl key) keeps the explanation.
  ctrlE();
  windowKey(FL_Control_L, FL_CTRL);
  EXPECT_TRUE(game->explaining());

  // A digit typed into a cell: the explanation goes and the digit is placed.
  const int empty = 1;
  game->setFocusCell(0, empty);
  cellKey(0, empty, '7');
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(cell(0, empty)->valueGet(), 7);

  // A click anywhere (on the strip of text here).
  ctrlE();
  ASSERT_TRUE(game->explaining());
  Fl::e_x = 240;
  Fl::e_y = game->h() - 5;
  game->handle(FL_PUSH);
  EXPECT_FALSE(game->explaining());
}

// A mistake comes first, says how Ctrl+E again mends it, and is mended as one move that Ctrl+Z
// takes back: a wrong value is cleared, marks that leave out what a cell needs get back every
// candidate the values around the cell allow.
TEST_F(ExplainWindow, AMistakeIsShownFirstAndMendedAsOneMove) {
  // r1c2 holds 3; a 2 breaks no rule but leaves no solution.
  game->setFocusCell(0, 1);
  cellKey(0, 1, '2');
  ctrlE();
  EXPECT_EQ(game->explanation().kind, solver::ExplainKind::Mistake);
  EXPECT_EQ(overlayOf(0, 1).role, CellOverlay::kMistake);
  EXPECT_EQ(game->explanation().sentence,
            "Mistake: the 2 in r1c2 cannot be right: with it the puzzle has no solution.");
  EXPECT_EQ(game->explanationText().substr(0, game->explanationText().find('\n')),
            "Mistake: the 2 in r1c2 cannot be right: with it the puzzle has no solution. Ctrl+E again "
            "clears it.");
  ctrlE();
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(cell(0, 1)->valueGet(), 0);
  ASSERT_TRUE(game->undo());
  EXPECT_EQ(cell(0, 1)->valueGet(), 2);
  ASSERT_TRUE(game->undo());
  EXPECT_EQ(cell(0, 1)->valueGet(), 0);

  // Marks of r1c2 without its 3: shown as a mistake, the marks still drawn; mended, the cell
  // has what Hint This cell gives it.
  for (int d : {1, 2, 7}) cell(0, 1)->hintsSet(d);
  ctrlE();
  ASSERT_EQ(game->explanation().kind, solver::ExplainKind::Mistake);
  EXPECT_EQ(overlayOf(0, 1).role, CellOverlay::kMistake);
  EXPECT_EQ(overlayOf(0, 1).candidates, 0);  // the cell draws its own marks
  EXPECT_NE(game->explanationText().find("Ctrl+E again gives it back every candidate the values around it allow."),
            std::string::npos);
  ctrlE();
  core::Grid values;
  game->readValues(values);
  EXPECT_EQ(game->model().board.cells[0][1].hints, core::candidates(values, 0, 1));
  EXPECT_EQ(cell(0, 1)->hintsGet(3), 3);
  ASSERT_TRUE(game->undo());
  EXPECT_EQ(cell(0, 1)->hintsGet(3), 0);
  EXPECT_EQ(cell(0, 1)->hintsGet(7), 7);
}

TEST_F(ExplainWindow, ASeveralSolutionsPuzzleEndsWithTheRememberedValueOffered) {
  answers.inputs = {"................................................................................."};
  Sudoku::input_cb(game->menubar(), nullptr);
  settle();
  Sudoku::NumberOfSolutions_cb(game->menubar(), nullptr);  // remembers a first solution
  settle();
  ASSERT_TRUE(game->hassolution());
  ctrlE();
  ASSERT_EQ(game->explanation().kind, solver::ExplainKind::Offer);
  EXPECT_NE(textWithGrade().find("Puzzle grade: none, the puzzle has more than one solution."),
            std::string::npos);
  const solver::StepCandidate offered = game->explanation().step.placed.at(0);
  EXPECT_EQ(offered.digit, game->solutionAt(offered.cell / 9, offered.cell % 9));
  ctrlE();
  EXPECT_EQ(cell(offered.cell / 9, offered.cell % 9)->valueGet(), offered.digit);
}

// Ctrl+E and whatever a key asks of a cell are refused while an animation runs: the error
// beep, and the board as it was.
TEST_F(ExplainWindow, RefusedDuringAnAnimation) {
  GameSession::Hold busy(game->session());
  const core::Board start = game->model().board;
  int beeps = answers.beeps;
  windowKey('e', FL_CTRL);
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(answers.beeps, ++beeps);
  game->setFocusCell(0, 1);
  for (const int key : {'3', '0'}) {
    cellKey(0, 1, key);
    EXPECT_EQ(answers.beeps, ++beeps) << static_cast<char>(key);
  }
  Fl::e_keysym = '3';
  Fl::e_state = FL_SHIFT;
  static_cast<Fl_Widget*>(cell(0, 1))->handle(FL_KEYBOARD);
  EXPECT_EQ(answers.beeps, ++beeps);
  EXPECT_EQ(game->model().board, start);
}

// A search the player cancels shows nothing, whether or not it had come to an end by then:
// no step, no highlight, no strip.
TEST_F(ExplainWindow, ACancelledSearchShowsNothing) {
  // A puzzle whose first step is a nested forcing chain: its search takes long.
  answers.inputs = {".....18.77.......1...4...6...4....5.1....39...2.......9....8.....26...7...652...."};
  Sudoku::input_cb(game->menubar(), nullptr);
  settle();
  game->searchProgressAfter(0);
  answers.cancelSearch = true;
  const core::Board start = game->model().board;
  ASSERT_EQ(ctrlE(), 1);
  EXPECT_GT(answers.searchesShown, 0);
  EXPECT_FALSE(game->explaining());
  EXPECT_FALSE(game->stripOpen());
  for (int i = 0; i < 81; ++i) EXPECT_EQ(overlay(i).role, CellOverlay::kNone);
  EXPECT_TRUE(game->chainLines().empty());
  EXPECT_EQ(game->model().board, start);
}

// A value a mend clears is a cleared cell: under Auto hints it gets fresh marks, as a value
// the player clears does.
TEST_F(ExplainWindow, AValueAMendClearsGetsFreshMarksUnderAutoHints) {
  game->changeSetting(Setting::AutoHints, 1);
  game->setFocusCell(0, 1);
  cellKey(0, 1, '2');  // r1c2 needs 3
  ctrlE();
  ASSERT_EQ(game->explanation().kind, solver::ExplainKind::Mistake);
  ctrlE();
  EXPECT_EQ(cell(0, 1)->valueGet(), 0);
  core::Grid values;
  game->readValues(values);
  EXPECT_EQ(game->model().board.cells[0][1].hints, core::candidates(values, 0, 1));
  EXPECT_NE(game->model().board.cells[0][1].hints, 0);
}

// Along the whole path, the cells tinted are exactly the cells of the rows, columns and boxes
// a step rests on and the cells it involves: boxes off the diagonal included, where a box
// walked with its rows and columns swapped would tint the wrong cells.
TEST_F(ExplainWindow, TheTintCoversTheStepsUnitsAndCellsInEveryBox) {
  bool offDiagonal = false;
  for (int n = 0; n < 100; ++n) {
    ctrlE();
    if (game->explanation().kind != solver::ExplainKind::Step) break;
    const solver::Step& step = game->explanation().step;
    bool expected[81] = {};
    for (int i = 0; i < 81; ++i) {
      const int r = i / 9, c = i % 9, box = 3 * (r / 3) + c / 3;
      std::vector<std::uint8_t> units = step.units;
      units.insert(units.end(), step.targets.begin(), step.targets.end());
      for (std::uint8_t u : units) {
        expected[i] = expected[i] || (u < 9 ? r == u : u < 18 ? c == u - 9 : box == u - 18);
        offDiagonal = offDiagonal || (u >= 18 && (u - 18) % 4 != 0);
      }
    }
    for (std::uint8_t c : step.cells) expected[c] = true;
    for (const auto* list : {&step.pattern, &step.placed, &step.removed})
      for (const solver::StepCandidate& p : *list) expected[p.cell] = true;
    for (int i = 0; i < 81; ++i)
      EXPECT_EQ(overlay(i).role != CellOverlay::kNone, expected[i]) << solver::describe(step) << " r" << i / 9 + 1 << "c" << i % 9 + 1;
    ctrlE();
  }
  EXPECT_TRUE(offDiagonal);
}
