// The game kept in the preferences store: what a save writes and what a restore rebuilds.
#include "window/GameFixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "core/Geometry.h"
#include "core/StoreCodec.h"

#include <FL/Fl.H>

#include <vector>

using testgame::GameTest;

namespace {
const std::string kSolution =
    "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
}

class Store : public GameTest {};

TEST_F(Store, SaveAndRestoreBringBackTheWholeBoard) {
  Sudoku::prefs_.set("difficulty", 3);
  Sudoku::prefs_.set("hassound", 0);
  rebuild();
  game->new_game(11);
  settle();
  // A player value, hints on an empty cell and on a filled one.
  int userRow = -1, userCol = -1;
  for (int i = 0; i < 81 && userRow < 0; ++i)
    if (!cell(i / 9, i % 9)->readonlyGet()) userRow = i / 9, userCol = i % 9;
  cell(userRow, userCol)->valueSet(4);
  cell(userRow, userCol)->hintsSet(2);
  int emptyRow = -1, emptyCol = -1;
  for (int i = 80; i >= 0 && emptyRow < 0; --i)
    if (cell(i / 9, i % 9)->valueGet() == 0) emptyRow = i / 9, emptyCol = i % 9;
  cell(emptyRow, emptyCol)->hintsSet(2);
  cell(emptyRow, emptyCol)->hintsSet(7);
  const std::string board = values();
  std::string solution;
  for (int i = 0; i < 81; ++i) solution += static_cast<char>('0' + game->solutionAt(i / 9, i % 9));
  game->save_pref_game();

  char key[32];
  std::snprintf(key, sizeof key, "test2%d.%d", emptyRow, emptyCol);
  EXPECT_EQ(stored(key), 2);
  std::snprintf(key, sizeof key, "test7%d.%d", emptyRow, emptyCol);
  EXPECT_EQ(stored(key), 7);
  std::snprintf(key, sizeof key, "test0%d.%d", emptyRow, emptyCol);
  EXPECT_EQ(stored(key), 0);

  rebuild();
  game->load_pref_game();
  settle();
  EXPECT_EQ(values(), board);
  EXPECT_EQ(givens(), 20);
  SudokuCell* restored = cell(emptyRow, emptyCol);
  EXPECT_EQ(restored->hintsGet(2), 2);
  EXPECT_EQ(restored->hintsGet(7), 7);
  EXPECT_EQ(cell(userRow, userCol)->hintsGet(2), 2);
  for (int i = 0; i < 81; ++i) {
    EXPECT_EQ(game->solutionAt(i / 9, i % 9), solution[i] - '0');
    EXPECT_EQ(cell(i / 9, i % 9)->color(), cell(i / 9, i % 9)->readonlyGet() ? FL_GRAY : FL_LIGHT3);
  }
  EXPECT_EQ(game->difficulty(), 3);
  EXPECT_STREQ(game->label(), "Sudoku - Impossible");
}

TEST_F(Store, APartBoardIsADamagedStoreKeptAsideAndANewGameStarts) {
  // The store of a cut-off file: the first cells whole, the rest missing.
  loadBoard("9." + kSolution.substr(2, 38) + std::string(41, '.'), kSolution);
  cell(8, 8)->valueSet(5);
  Sudoku::prefs_.set("difficulty", 1);
  game->save_pref_game();
  Sudoku::prefs_.deleteEntry("test34.0");
  // Where the copy goes: beside the store, under the first name not taken.
  std::string kept = Sudoku::storePath() + ".damaged";
  for (int n = 2; std::ifstream(kept).good(); ++n)
    kept = Sudoku::storePath() + ".damaged." + std::to_string(n);
  answers.messages.clear();
  game->load_pref_game();
  settle();

  ASSERT_EQ(answers.messages.size(), 1u);
  const std::string& said = answers.messages[0];
  EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
  EXPECT_NE(said.find("It is kept as " + ui::shortName(kept) + ","), std::string::npos) << said;
  // The copy holds what the store held: the player's value of (8, 8) among it.
  std::ifstream copy(kept);
  const std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nstate8.8:5\n"), std::string::npos) << kept;
  EXPECT_EQ(text.find("\ntest34.0:"), std::string::npos);
  std::remove(kept.c_str());

  // As on an empty store: the settings' defaults and a new puzzle, written back whole.
  EXPECT_EQ(game->difficulty(), 0);
  EXPECT_EQ(givens(), 50);
  const std::string board = values();
  game->save_pref_game();
  answers.messages.clear();
  game->load_pref_game();
  settle();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(values(), board);
}

TEST_F(Store, NoGameOrOnlyGivensMeansANewPuzzle) {
  game->load_pref_game();  // empty store
  settle();
  EXPECT_EQ(givens(), 50);
  loadBoard(kSolution, kSolution);  // every cell a given
  EXPECT_EQ(givens(), 50);
}

TEST_F(Store, StoredHintsAreKeptAndAutoHintsFillsABoardWithout) {
  Sudoku::prefs_.set("autohints", 1);
  storeBoard(kSolution.substr(0, 40) + std::string(41, '.'), kSolution);
  Sudoku::prefs_.set("test58.8", 5);
  rebuild();
  game->load_pref_game();
  settle();
  EXPECT_EQ(cell(8, 8)->hintsGet(5), 5);
  EXPECT_EQ(cell(8, 8)->hintsGet(9), 0);  // hints() did not run
  Sudoku::prefs_.set("test58.8", 0);
  game->load_pref_game();
  settle();
  EXPECT_EQ(cell(8, 8)->hintsGet(9), 9);  // it did now
  EXPECT_EQ(cell(8, 8)->hintsGet(5), 0);
}

TEST_F(Store, DamagedValuesAreReadAsEmpty) {
  storeBoard(kSolution.substr(0, 40) + std::string(41, '.'), kSolution);
  Sudoku::prefs_.set("difficulty", 9);
  Sudoku::prefs_.set("state8.8", 12);
  Sudoku::prefs_.set("state8.7", -3);
  Sudoku::prefs_.set("value8.6", 200);
  Sudoku::prefs_.set("test38.5", 3);
  Sudoku::prefs_.set("test48.5", 11);
  Sudoku::prefs_.set("test58.5", -1);
  game->load_pref_game();
  settle();
  EXPECT_EQ(cell(8, 8)->valueGet(), 0);
  EXPECT_EQ(cell(8, 7)->valueGet(), 0);
  EXPECT_EQ(game->solutionAt(8, 6), 0);
  EXPECT_EQ(cell(8, 5)->hintsGet(3), 3);
  for (int v : {1, 2, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(cell(8, 5)->hintsGet(v), 0) << v;
  EXPECT_EQ(game->difficulty(), 0);
  EXPECT_STREQ(game->label(), "Sudoku - Easy");
  // The damaged cells neither crash the solution nor reach a tone: the solution shows its
  // one unreadable digit as an empty cell, and a restart empties the user cells again.
  takeTones();
  game->showSolution_game();
  settle();
  EXPECT_EQ(cell(8, 6)->valueGet(), 0);
  EXPECT_EQ(cell(8, 8)->valueGet(), kSolution[80] - '0');
  for (int v : takeTones()) EXPECT_TRUE(v >= 1 && v <= 9) << v;
  Sudoku::restart_cb(game.get(), nullptr);
  settle();
  EXPECT_EQ(values(), kSolution.substr(0, 40) + std::string(41, '.'));
  for (int v : takeTones()) EXPECT_TRUE(v >= 1 && v <= 9) << v;
}

TEST(StoreCodec, EveryHintSlotAndFlagRoundTrips) {
  core::Game game;
  game.board.cells[3][7].setHint(1);
  game.board.cells[3][7].setHint(9);
  game.board.cells[0][0].setValue(5);
  game.board.cells[0][0].given = true;
  game.board.cells[8][8].setValue(4);
  game.board.cells[8][8].setHint(2);
  game.solution[8][8] = 4;
  std::map<std::string, int> store;
  core::saveBoard(game, [&](const char* key, int v) { store[key] = v; });
  EXPECT_EQ(store.size(), 81u * 13u);
  EXPECT_EQ(store["test13.7"], 1);
  EXPECT_EQ(store["test93.7"], 9);
  EXPECT_EQ(store["test03.7"], 0);
  EXPECT_EQ(store["readonly0.0"], 1);
  EXPECT_EQ(store["state8.8"], 4);
  EXPECT_EQ(store["value8.8"], 4);

  core::Game back;
  const core::RestoredBoard r = core::restoreBoard(back, [&](const char* key, int& v) {
    auto it = store.find(key);
    if (it == store.end()) return false;
    v = it->second;
    return true;
  });
  EXPECT_FALSE(r.noUserCell);
  EXPECT_TRUE(r.hintsRestored);
  EXPECT_TRUE(back.board == (game.board));
  EXPECT_EQ(back.solution[8][8], 4);
}

TEST(Geometry, ARestoredWindowLiesWhollyOnItsScreen) {
  const core::Rect screen{0, 0, 1280, 1024};
  const struct {
    core::Rect stored, want;
  } cases[] = {
      {{100, 200, 600, 630}, {100, 200, 600, 630}},          // fits: as it was
      {{-99999, 99999, 99999999, -5}, {0, 519, 1280, 505}},  // far off and absurd
      {{1000, 900, 480, 505}, {800, 519, 480, 505}},         // hanging over the corner
      {{-30, -40, 300, 300}, {0, 0, 480, 505}},              // too small
      {{5, 5, 4000, 3000}, {0, 0, 1280, 1024}},              // larger than the screen
  };
  for (const auto& c : cases) {
    const core::Rect got = core::fitOnScreen(c.stored, screen, 480, 505);
    EXPECT_EQ((std::vector<int>{got.x, got.y, got.w, got.h}),
              (std::vector<int>{c.want.x, c.want.y, c.want.w, c.want.h}));
  }
  // A second screen to the right: its own bounds count.
  const core::Rect right = core::fitOnScreen({3000, 10, 600, 630}, {1280, 0, 1920, 1080}, 480, 505);
  EXPECT_EQ(right.x, 1280 + 1920 - 600);
}

TEST_F(Store, AGivenWithoutAValueIsReadAsAnEmptyUserCell) {
  storeBoard(kSolution.substr(0, 40) + std::string(41, '.'), kSolution);
  Sudoku::prefs_.set("state0.0", 0);  // cut off, or edited by hand
  game->load_pref_game();
  settle();
  EXPECT_FALSE(cell(0, 0)->readonlyGet());
  EXPECT_EQ(cell(0, 0)->color(), FL_LIGHT3);
  EXPECT_EQ(givens(), 39);
  // The keyboard can fill it now.
  Fl::e_keysym = '9';
  Fl::e_state = 0;
  static_cast<Fl_Widget*>(cell(0, 0))->handle(FL_KEYBOARD);
  EXPECT_EQ(cell(0, 0)->valueGet(), 9);
}

TEST_F(Store, NewPuzzlesInTheSameSecondDiffer) {
  Sudoku::prefs_.set("hassound", 0);
  rebuild();
  answers.choices = {1, 1, 1};
  std::vector<std::string> boards;
  for (int i = 0; i < 3; ++i) {
    Sudoku::new_cb(game->menubar(), nullptr);
    settle();
    boards.push_back(values());
  }
  EXPECT_NE(boards[0], boards[1]);
  EXPECT_NE(boards[1], boards[2]);
  EXPECT_NE(boards[0], boards[2]);
  const long a = game->nextSeed(), b = game->nextSeed();
  EXPECT_GT(b, a);
}
