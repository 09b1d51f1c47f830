/*
 * Builds a game window for each test on a cleared store, in a fresh working folder, with scripted
 * dialogs and recorded audio. SetUp installs these before it constructs the game, and TearDown
 * takes them away after the game is gone. Tests seed the static store or the settings file,
 * rebuild or load, and act through the menu's callbacks. Loading and picking run settle, which
 * lets the toolkit process events until the game is idle, so that board, store and tones are read
 * at rest.
 */
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include <chrono>

#include <FL/Fl_Menu_Item.H>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace testgame {

// The question is logged even when no answer is queued, and a null button leaves its place empty:
// "Sure?" with only b0 "No" gives "Sure?|No||".
int Answers::choice(const std::string& question, const char* b0, const char* b1, const char* b2) {
  questions.push_back(question + "|" + (b0 ? b0 : "") + "|" + (b1 ? b1 : "") + "|" + (b2 ? b2 : ""));
  if (choices.empty()) return 1;
  const int a = choices.front();
  choices.pop_front();
  return a;
}

// Hands out the queued pointer itself, so its text must outlive the caller's use of it.
const char* Answers::input(const std::string&, const char*) {
  if (inputs.empty()) return nullptr;
  const char* a = inputs.front();
  inputs.pop_front();
  return a;
}

const char* Answers::fileChooser(const char*, const char* pattern, const char*, int) {
  patterns.push_back(pattern ? pattern : "");
  if (files.empty()) return nullptr;
  const char* a = files.front();
  files.pop_front();
  return a;
}

void GameTest::SetUp() {
  // The store is the player's own unless the test runner gave the tests a HOME of their own
  // (CTest does); never empty a player's store.
  const char* home = std::getenv("HOME");
  // A failed ASSERT returns from SetUp at once, so the clear below is not reached.
  ASSERT_TRUE(home && std::string(home).find("unit-home") != std::string::npos)
      << "run the window tests through ctest, which gives them their own HOME";
  char buf[4096];
  oldDir_ = getcwd(buf, sizeof buf) ? buf : ".";
  // A writable array, since mkdtemp puts the folder's real name over the X's.
  char pattern[] = "/tmp/sudoku-unit-XXXXXX";
  dir_ = mkdtemp(pattern);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  Sudoku::prefs_.clear();
  platform::useRecordingAudio(&audio);
  ui::setHandler(&answers);
  rebuild();
}

void GameTest::TearDown() {
  // The game goes first, while its dialog handler and recording are still installed.
  game.reset();
  ui::setHandler(nullptr);
  platform::useRecordingAudio(nullptr);
  if (chdir(oldDir_.c_str()) != 0) std::perror("chdir");
  std::filesystem::remove_all(dir_);
}

void GameTest::rebuild() {
  // The assignment alone would construct the new window before destroying the old one.
  game.reset();
  game = std::make_unique<Sudoku>();
}

void GameTest::storeBoard(const std::string& puzzle, const std::string& solution,
                          const std::string& values) {
  char key[32];
  for (int i = 0; i < 81; ++i) {
    const int r = i / 9, c = i % 9;
    const bool given = static_cast<size_t>(i) < puzzle.size() && puzzle[i] >= '1' && puzzle[i] <= '9';
    int v = given ? puzzle[i] - '0' : 0;
    // A values string shorter than the board leaves the rest empty.
    if (!given && static_cast<size_t>(i) < values.size() && values[i] >= '1' && values[i] <= '9')
      v = values[i] - '0';
    std::snprintf(key, sizeof key, "value%d.%d", r, c);
    Sudoku::prefs_.set(key, static_cast<size_t>(i) < solution.size() ? solution[i] - '0' : 0);
    std::snprintf(key, sizeof key, "state%d.%d", r, c);
    Sudoku::prefs_.set(key, v);
    std::snprintf(key, sizeof key, "readonly%d.%d", r, c);
    Sudoku::prefs_.set(key, given ? 1 : 0);
    // A whole board, as the game stores one: a board with keys missing is a damaged store.
    for (int h = 0; h <= 9; ++h) {
      std::snprintf(key, sizeof key, "test%d%d.%d", h, r, c);
      // Keys set beforehand are kept, so a test can seed them; h 3 at row 4, column 5 is
      // "test34.5".
      if (!Sudoku::prefs_.entryExists(key)) Sudoku::prefs_.set(key, 0);
    }
  }
}

void GameTest::loadBoard(const std::string& puzzle, const std::string& solution,
                         const std::string& values) {
  storeBoard(puzzle, solution, values);
  game->load_pref_game();
  settle();
  // Drops the tones of loading, so that a test later sees only its own.
  takeTones();
}

void GameTest::writeIni(const std::string& text) {
  std::ofstream("sudoku.ini", std::ios::binary) << text;
}

std::string GameTest::values() const {
  std::string s;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const int v = game->cell(r, c)->valueGet();
      s += v ? static_cast<char>('0' + v) : '.';
    }
  return s;
}

int GameTest::givens() const {
  int n = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) n += game->cell(r, c)->readonlyGet();
  return n;
}

int GameTest::countColour(Fl_Color c) const {
  int n = 0;
  for (int r = 0; r < 9; ++r)
    for (int col = 0; col < 9; ++col) n += game->cell(r, col)->color() == c;
  return n;
}

void GameTest::pick(Command name) {
  Fl_Menu_Item& item = *Sudoku::menuItem(name);
  if (item.flags & FL_MENU_TOGGLE) {
    if (item.value())
      item.clear();
    else
      item.set();
  } else if (item.flags & FL_MENU_RADIO) {
    item.setonly();
  }
  // Sets the bar's current item, which a callback may ask the bar for.
  game->menubar()->value(&item);
  item.callback()(game->menubar(), item.user_data());
  settle();
}

int GameTest::stored(const char* key, int absent) const {
  int v = absent;
  if (!Sudoku::prefs_.get(key, v, absent)) return absent;
  return v;
}

// An idle game returns without running any event; the failure is not fatal, so the test goes on
// after a timeout.
void GameTest::settle(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (game->busy()) {
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "the game was still busy after " << seconds << " s";
      return;
    }
    Fl::wait(0.005);
  }
}

std::vector<int> GameTest::takeTones() {
  std::vector<int> tones;
  for (const platform::AudioEvent& e : audio.events)
    if (e.kind == platform::AudioEvent::kTone) tones.push_back(e.value);
  // Events of other kinds are dropped too.
  audio.events.clear();
  return tones;
}


}  // namespace testgame
