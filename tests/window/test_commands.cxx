// The commands by name: the menu built from their table is the one players know, entry by
// entry, each entry reaching its own command; the window's own keys are taken with the
// modifiers they need and left alone with others.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include <cstring>
#include <iterator>

using testgame::GameTest;

namespace {
// No command: a submenu's title or the end of a (sub)menu.
constexpr Command kNone = static_cast<Command>(-1);

struct Entry {
  const char* label;
  int shortcut;
  int flags;
  Command name;
};

// The menu as players have always had it.
const Entry kMenu[] = {
    {"&Game", 0, FL_SUBMENU, kNone},
    {"&New Puzzle", FL_CTRL + 'n', FL_MENU_DIVIDER, Command::NewPuzzle},
    {"&Check Game", FL_CTRL + 'c', 0, Command::CheckGame},
    {"&Restart Game", FL_CTRL + 'r', 0, Command::RestartGame},
    {"&Show solution", FL_CTRL + 's', FL_MENU_DIVIDER, Command::ShowSolution},
    {"&Input Puzzle", FL_CTRL + 'i', 0, Command::InputPuzzle},
    {"Save Puzzle", FL_CTRL + 'x', 0, Command::SavePuzzle},
    {"S&ave Game", FL_CTRL + 'a', 0, Command::SaveGame},
    {"&Load Game", FL_CTRL + 'l', FL_MENU_DIVIDER, Command::LoadGame},
    {"Save offline &Puzzle", 'p', 0, Command::PrintPuzzle},
    {"Save &offline Puzzle with &hints", 'h', 0, Command::PrintPuzzleHints},
    {"Save &offline Game", FL_CTRL + 'o', FL_MENU_DIVIDER, Command::PrintGame},
    {"&Quit", FL_CTRL + 'q', 0, Command::Quit},
    {nullptr, 0, 0, kNone},
    {"&Difficulty", 0, FL_SUBMENU, kNone},
    {"Easy(50)", 0, FL_MENU_RADIO, Command::LevelEasy},
    {"Medium(40)", 0, FL_MENU_RADIO, Command::LevelMedium},
    {"Hard(30)", 0, FL_MENU_RADIO, Command::LevelHard},
    {"Impossible(20)", 0, FL_MENU_RADIO, Command::LevelImpossible},
    {"User defined(?\?)", 0, FL_MENU_RADIO, Command::LevelUser},
    {nullptr, 0, 0, kNone},
    {"&Settings", 0, FL_SUBMENU, kNone},
    {"Has &Sound", FL_ALT + 's', FL_MENU_TOGGLE | FL_MENU_DIVIDER, Command::HasSound},
    {"Auto hints update", 0, FL_MENU_TOGGLE, Command::AutoHints},
    {"Auto unique hints", 0, FL_MENU_TOGGLE, Command::AutoUnique},
    {"Auto promote unique to values", 0, FL_MENU_TOGGLE, Command::AutoPromoteUnique},
    {nullptr, 0, 0, kNone},
    {"&Functions", 0, FL_SUBMENU, kNone},
    {"&Hints", FL_CTRL + 'h', 0, Command::Hints},
    {"&Hint This cell", FL_ALT + 'h', 0, Command::HintThisCell},
    {"&Update Hints from this cell", FL_CTRL + 'u', 0, Command::UpdateHintsFromThisCell},
    {"Show unique hints", FL_CTRL + '1', 0, Command::ShowUniqueHints},
    {"&Promote unique to values", FL_CTRL + 'p', 0, Command::PromoteUniqueHints},
    {"&Remove Hints", FL_ALT + 'r', 0, Command::RemoveHints},
    {"Show this value", 'v', 0, Command::ShowThisValue},
    {"Remove background colors", ' ', 0, Command::RemoveBackgrounds},
    {"Help me: spoil a cell", '?', 0, Command::SpoilCell},
    {nullptr, 0, 0, kNone},
    {"&Unique Puzzle", 0, FL_SUBMENU, kNone},
    {"Calculate number of solutions", 0, 0, Command::CountSolutions},
    {"Promote cell to puzzle", 0, 0, Command::ToPuzzleCell},
    {"Degrade puzzle cell to user cell", 0, 0, Command::ToUserCell},
    {"Auto check number of solutions", 0, FL_MENU_TOGGLE, Command::AutoCheckUnique},
    {nullptr, 0, 0, kNone},
    {"Help", 0, FL_SUBMENU, kNone},
    {"&About Sudoku", FL_F + 1, 0, Command::About},
    {nullptr, 0, 0, kNone},
    {nullptr, 0, 0, kNone},
};
}  // namespace

TEST(CommandTable, BuildsTheMenuPlayersKnowEntryByEntry) {
  static_assert(std::size(kMenu) == std::size(Sudoku::items), "one expected entry per place in the menu");
  Sudoku::buildMenu();
  Fl_Callback* shared = nullptr;
  for (size_t i = 0; i < std::size(kMenu); ++i) {
    SCOPED_TRACE(i);
    const Entry& want = kMenu[i];
    const Fl_Menu_Item& item = Sudoku::items[i];
    if (want.label)
      EXPECT_STREQ(item.label(), want.label);
    else
      EXPECT_EQ(item.label(), nullptr);
    EXPECT_EQ(item.shortcut(), want.shortcut);
    EXPECT_EQ(item.flags, want.flags);
    if (want.name == kNone) {
      EXPECT_EQ(item.callback(), nullptr);
      continue;
    }
    // Found by its name, and one callback serves every entry.
    EXPECT_EQ(Sudoku::menuItem(want.name), &item);
    if (!shared) shared = item.callback();
    EXPECT_NE(item.callback(), nullptr);
    EXPECT_EQ(item.callback(), shared);
  }
}

class CommandKeys : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    rebuild();
    game->new_game(3);
    settle();
    while (cell(0, empty_)->readonlyGet()) ++empty_;
  }
  int send(int event, int keysym, int state) {
    Fl::e_keysym = keysym;
    Fl::e_state = state;
    return game->handle(event);
  }
  // A 7 typed into the first empty cell of the top row, emptied first: one step back.
  void type7() {
    cell(0, empty_)->valueSet(0);
    Fl::e_keysym = '7';
    Fl::e_state = 0;
    static_cast<Fl_Widget*>(cell(0, empty_))->handle(FL_KEYBOARD);
  }
  int value() const { return cell(0, empty_)->valueGet(); }

 private:
  int empty_ = 0;
};

TEST_F(CommandKeys, UndoRedoAndEscapeOnlyWithTheirModifiers) {
  const struct {
    const char* name;
    int keysym, state;
    bool undoneFirst;
    int used, value;  // what the window answers, and the cell's value after the key
  } cases[] = {
      {"Ctrl+Z undoes", 'z', FL_CTRL, false, 1, 0},
      {"Ctrl+Alt+Z is none of the window's", 'z', FL_CTRL | FL_ALT, false, 0, 7},
      {"Z alone is none of the window's", 'z', 0, false, 0, 7},
      {"Ctrl+Shift+Z redoes", 'z', FL_CTRL | FL_SHIFT, true, 1, 7},
      {"Ctrl+Y redoes", 'y', FL_CTRL, true, 1, 7},
      {"Ctrl+Alt+Y is none of the window's", 'y', FL_CTRL | FL_ALT, true, 0, 0},
      // Taken, so that the toolkit does not close the window.
      {"Escape keeps the game, with Ctrl too", FL_Escape, FL_CTRL, false, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    type7();
    ASSERT_EQ(value(), 7);
    if (c.undoneFirst) {
      ASSERT_TRUE(game->undo());
    }
    EXPECT_EQ(send(FL_SHORTCUT, c.keysym, c.state), c.used);
    EXPECT_EQ(value(), c.value);
  }
}

TEST_F(CommandKeys, CtrlEWithShiftExplainsWithAltOrMetaNot) {
  EXPECT_EQ(send(FL_KEYBOARD, 'e', FL_CTRL | FL_ALT), 0);
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(send(FL_KEYBOARD, 'e', FL_CTRL | FL_META), 0);
  EXPECT_FALSE(game->explaining());
  EXPECT_EQ(send(FL_KEYBOARD, 'e', FL_CTRL | FL_SHIFT), 1);
  settle();  // the search runs off the loop
  EXPECT_TRUE(game->explaining());
  // Page Down scrolls the strip only while there is one: a window never shown has none, and
  // the key takes the explanation away as any other does.
  send(FL_KEYBOARD, FL_Page_Down, 0);
  EXPECT_FALSE(game->explaining());
}
