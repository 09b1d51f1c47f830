// Walking a nested chain step in the window: Ctrl+E shows its summary, Right walks link by
// link (the link at hand drawn current, the branch's guesses pencilled in), into a nested
// branch at its link and out after its end, Left walks back to the summary, and Ctrl+E still
// applies the step. Outside a chain step the arrow keys stay the selection's.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include "solver/ChainSummary.h"

using testgame::GameTest;

namespace {
// The first of tests/data/extreme-puzzles.txt: its second step is a Nested Forcing Chain.
const char* const kPuzzle = "..6.....48..9...3..2....1.....8.9.1....7.5...7...3..5...2...6..5....8.7..4......1";
}  // namespace

class WalkWindow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    rebuild();
    loadBoard(kPuzzle);
  }
  int windowKey(int keysym, int state = 0) {
    Fl::e_keysym = keysym;
    Fl::e_state = state;
    const int used = game->handle(FL_KEYBOARD);
    settle();
    return used;
  }
  // A key as it comes to the board when a cell has the focus and leaves it.
  int boardKey(int keysym) {
    Fl::e_keysym = keysym;
    Fl::e_state = 0;
    return static_cast<Fl_Widget*>(game->boardView())->handle(FL_KEYBOARD);
  }
  std::string sentence() const {
    const std::string text = game->explanationText();
    return text.substr(0, text.find('\n'));
  }
  int current() const {
    int n = 0;
    for (const ChainLine& l : game->chainLines()) n += l.emphasis == ChainLine::kCurrent;
    return n;
  }
  const ChainWalk& walk() { return game->explainer().walk(); }
};

TEST_F(WalkWindow, RightWalksIntoANestedBranchAndOutLeftWalksBackToTheSummary) {
  // The first step is no chain: the arrow keys are not the explanation's.
  windowKey('e', FL_CTRL);
  ASSERT_TRUE(game->explaining());
  ASSERT_NE(game->explanation().step.technique, solver::Technique::NestedForcingChain);
  EXPECT_TRUE(walk().empty());
  EXPECT_EQ(boardKey(FL_Right), 0);
  EXPECT_EQ(sentence(), game->explanation().sentence);
  windowKey('e', FL_CTRL);
  windowKey('e', FL_CTRL);
  const solver::Explanation& e = game->explanation();
  ASSERT_EQ(e.step.technique, solver::Technique::NestedForcingChain);
  const solver::Branch& b = e.step.branches.at(0);
  const std::string summary = solver::chainSummary(e.step);
  EXPECT_EQ(sentence(), summary);
  EXPECT_GT(e.sentence.size(), 500u);
  EXPECT_EQ(current(), 0);
  const std::size_t lines = game->chainLines().size();

  // Right through the board's keys, as a player with a cell selected presses it.
  ASSERT_EQ(boardKey(FL_Right), 1);
  settle();
  EXPECT_EQ(sentence().rfind("Link 1 of " + std::to_string(b.links.size()) + ": ", 0), 0u) << sentence();
  EXPECT_EQ(game->chainLines().size(), lines);
  const int a = b.assumption.cell;
  const CellOverlay& assumed = game->overlays()[a / 9][a % 9];
  EXPECT_TRUE(b.assumption.on ? assumed.assumedValue == b.assumption.digit
                              : (assumed.assumedOff & (1u << b.assumption.digit)) != 0);

  // On to the first nested link, into its branch, and through it out to the link after.
  std::size_t opening = 0;
  while (b.links[opening].kind != solver::LinkKind::Nested) {
    EXPECT_EQ(current(), 1) << opening;
    windowKey(FL_Right);
    ++opening;
  }
  EXPECT_EQ(walk().linkIndex(), static_cast<int>(opening));
  EXPECT_NE(sentence().find(": if it were, a branch of "), std::string::npos) << sentence();
  windowKey(FL_Right);
  ASSERT_EQ(walk().depth(), 1);
  EXPECT_EQ(sentence().rfind("Nested branch, if ", 0), 0u) << sentence();
  EXPECT_EQ(current(), 1);
  const std::size_t inner = walk().branch().links.size();
  for (std::size_t i = 1; i < inner; ++i) windowKey(FL_Right);
  EXPECT_EQ(walk().depth(), 1);
  windowKey(FL_Right);
  EXPECT_EQ(walk().depth(), 0);
  EXPECT_EQ(walk().linkIndex(), static_cast<int>(opening) + 1);

  // Back: onto the nested link, and link by link to the summary, where the lines are as
  // Ctrl+E first drew them and no guess is left.
  windowKey(FL_Left);
  EXPECT_EQ(walk().linkIndex(), static_cast<int>(opening));
  for (std::size_t i = 0; i <= opening; ++i) windowKey(FL_Left);
  EXPECT_TRUE(walk().atSummary());
  EXPECT_EQ(sentence(), summary);
  EXPECT_EQ(current(), 0);
  for (const ChainLine& l : game->chainLines()) EXPECT_EQ(l.emphasis, ChainLine::kNormal);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(game->overlays()[i / 9][i % 9].assumedValue, 0);
  // Left at the summary stays there, and keeps the explanation.
  EXPECT_EQ(windowKey(FL_Left), 1);
  EXPECT_TRUE(game->explaining());

  // Ctrl+E applies the step from wherever the walk stands.
  windowKey(FL_Right);
  const solver::StepCandidate removed = e.step.removed.empty() ? e.step.placed.at(0) : e.step.removed.at(0);
  const bool placing = e.step.removed.empty();
  windowKey('e', FL_CTRL);
  EXPECT_FALSE(game->explaining());
  const core::Cell& changed = game->model().board.cells[removed.cell / 9][removed.cell % 9];
  EXPECT_TRUE(placing ? changed.value == removed.digit : !changed.hasHint(removed.digit));
  EXPECT_EQ(boardKey(FL_Right), 0);
}
