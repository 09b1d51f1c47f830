// Ctrl+G in the window: a nudge tints only where to look and says so, a second names the
// technique, Ctrl+E then shows the whole step and only a further Ctrl+E applies it. A nudge
// is help for the best times; a mistake comes first and shows as Ctrl+E shows it.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include "solver/ChainSummary.h"

using testgame::GameTest;

namespace {
// Rated 8.3: a hidden single in box 4 first (r4c2 is 6), and the sixth step a Unit Forcing
// Chain that starts from the places of 4 in row 1 (see sudoku-core explain).
const char* const kPuzzle =
    "100070009026100050008002000500010800030906070001030006000400900010007460200060005";
const char* const kSolution =
    "143578629926143758758692314567214893432986571891735246685421937319857462274369185";
}  // namespace

class NudgeWindow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    rebuild();
    // A game of the player's own level, neither typed in nor loaded: no help had yet.
    loadBoard(kPuzzle, kSolution);
  }
  int press(char key) {
    Fl::e_keysym = key;
    Fl::e_state = FL_CTRL;
    const int used = game->handle(FL_KEYBOARD);
    settle();
    return used;
  }
  int cellKey(int row, int col, int keysym) {
    Fl::e_keysym = keysym;
    Fl::e_state = 0;
    return static_cast<Fl_Widget*>(cell(row, col))->handle(FL_KEYBOARD);
  }
  // The strip's first line: the sentence shown.
  std::string sentence() const {
    const std::string text = game->explanationText();
    return text.substr(0, text.find('\n'));
  }
  // The cells drawn with `role`, as "r4c2" names.
  std::vector<std::string> drawnAs(CellOverlay::Role role) const {
    std::vector<std::string> cells;
    for (int i = 0; i < 81; ++i)
      if (game->overlays()[i / 9][i % 9].role == role) cells.push_back(solver::cellName(i));
    return cells;
  }
  // A nudge draws a tint and nothing else: no candidate, no value, no witness, no chain.
  void expectOnlyTints() const {
    for (int i = 0; i < 81; ++i) {
      const CellOverlay& o = game->overlays()[i / 9][i % 9];
      EXPECT_EQ(o, (CellOverlay{o.role})) << solver::cellName(i);
    }
    EXPECT_TRUE(game->chainLines().empty());
  }
};

TEST_F(NudgeWindow, TwoNudgesThenCtrlEShowAHiddenSingleByDegrees) {
  const core::Board start = game->model().board;
  const std::vector<std::string> box4 = {"r4c1", "r4c2", "r4c3", "r5c1", "r5c2", "r5c3", "r6c1", "r6c2", "r6c3"};
  ASSERT_FALSE(game->session().aided);

  ASSERT_EQ(press('g'), 1);
  ASSERT_TRUE(game->explaining());
  EXPECT_EQ(game->explainer().shown(), Explainer::Shown::Where);
  EXPECT_EQ(sentence(), "Look at box 4.");
  EXPECT_EQ(drawnAs(CellOverlay::kUnit), box4);
  expectOnlyTints();
  EXPECT_TRUE(game->session().aided);

  // Again, and once more: the technique, and no further.
  for (int n = 0; n < 2; ++n) {
    press('g');
    EXPECT_EQ(game->explainer().shown(), Explainer::Shown::What);
    EXPECT_EQ(sentence(), "A Hidden Single in box 4.");
    EXPECT_EQ(drawnAs(CellOverlay::kUnit), box4);
    expectOnlyTints();
  }
  EXPECT_EQ(game->model().board, start);

  // Ctrl+E: the whole step, as Ctrl+E alone shows it; only Ctrl+E again applies it.
  press('e');
  EXPECT_EQ(game->explainer().shown(), Explainer::Shown::All);
  EXPECT_EQ(sentence(), "Hidden Single: in box 4, only r4c2 can hold 6.");
  EXPECT_EQ(game->overlays()[3][1].placed, 6);
  EXPECT_EQ(game->model().board, start);
  press('e');
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(cell(3, 1)->valueGet(), 6);
}

TEST_F(NudgeWindow, AChainIsNudgedAtTheCellsItStartsFrom) {
  // Five steps carried out: the next is the chain.
  for (int n = 0; n < 5; ++n) {
    press('e');
    ASSERT_EQ(game->explanation().kind, solver::ExplainKind::Step);
    press('e');
  }
  press('g');
  ASSERT_EQ(game->explanation().step.technique, solver::Technique::UnitForcingChain);
  EXPECT_EQ(sentence(), "Look at r1c2, r1c3 and r1c8.");
  EXPECT_EQ(drawnAs(CellOverlay::kRestsOn), (std::vector<std::string>{"r1c2", "r1c3", "r1c8"}));
  EXPECT_TRUE(drawnAs(CellOverlay::kUnit).empty());
  expectOnlyTints();
  press('g');
  EXPECT_EQ(sentence(), "A Unit Forcing Chain starting at r1c2, r1c3 and r1c8.");
  expectOnlyTints();
  // The whole step: a forcing chain shows its summary first.
  press('e');
  EXPECT_EQ(sentence(), solver::chainSummary(game->explanation().step));
  EXPECT_EQ(sentence().rfind("Unit Forcing Chain: ", 0), 0u) << sentence();
  EXPECT_FALSE(game->chainLines().empty());
}

TEST_F(NudgeWindow, AMistakeShowsAsCtrlEShowsItAndEscapeEndsANudge) {
  // r1c2 is 4: a 5 there breaks no rule but leaves no solution.
  game->setFocusCell(0, 1);
  cellKey(0, 1, '5');
  press('g');
  ASSERT_EQ(game->explanation().kind, solver::ExplainKind::Mistake);
  EXPECT_EQ(game->explainer().shown(), Explainer::Shown::All);
  EXPECT_EQ(sentence(), "Mistake: the 5 in r1c2 cannot be right: with it the puzzle has no solution. Ctrl+E again "
                        "clears it.");
  EXPECT_EQ(drawnAs(CellOverlay::kMistake), std::vector<std::string>{"r1c2"});
  // Showing a mistake is no help with the puzzle.
  EXPECT_FALSE(game->session().aided);
  Fl::e_keysym = FL_Escape;
  Fl::e_state = 0;
  game->handle(FL_KEYBOARD);

  // Cleared, the nudge points at box 4; Escape ends it and the board is as it was.
  cellKey(0, 1, '0');
  const core::Board before = game->model().board;
  press('g');
  EXPECT_EQ(sentence(), "Look at box 4.");
  Fl::e_keysym = FL_Escape;
  Fl::e_state = 0;
  EXPECT_EQ(game->handle(FL_KEYBOARD), 1);
  EXPECT_FALSE(game->explaining());
  EXPECT_FALSE(game->stripOpen());
  for (int i = 0; i < 81; ++i) EXPECT_EQ(game->overlays()[i / 9][i % 9].role, CellOverlay::kNone);
  EXPECT_EQ(game->model().board, before);
}
