// The game window: the design's face. Its members, operations and callbacks keep the names
// the design gives them; the work is done by the parts it holds: the game session (model,
// colours, moves, level and settings, every change an operation: session/GameSession.h),
// the one clock (Clock.h), work on threads (BackgroundWork.h), the explanation (Explainer.h),
// the supply of graded puzzles (GradedSupply.h) and the store (GameStore.h). Every menu entry
// and key of its own names a command of one table (Commands.h). A command calls a session
// operation and shows its outcome (showOutcome). The operations are spread over files by what
// they serve: Sudoku.cxx (window, title, quitting, the outcome, animations), Commands.cxx (the
// table, the menu built from it, the keys and the design's callbacks), SudokuLevels.cxx,
// SudokuStore.cxx, SudokuPuzzles.cxx (new puzzles, plain and graded), SudokuBoard.cxx (the
// cells, hints, checking, solution, restart, undo, what an outcome tells), SudokuCounter.cxx
// (the count, promote and degrade, work for the player), SudokuFiles.cxx and SudokuPrint.cxx.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Help_Dialog.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Counter.h"
#include "core/Geometry.h"
#include "core/Generator.h"
#include "core/Model.h"
#include "core/Printout.h"
#include "solver/Explain.h"
#include "solver/GradedGenerator.h"
#include "window/BackgroundWork.h"
#include "window/BoardView.h"
#include "window/Clock.h"
#include "window/Commands.h"
#include "window/ExplainOverlay.h"
#include "window/Explainer.h"
#include "session/GameSession.h"
#include "window/GameStore.h"
#include "window/GradedSupply.h"
#include "window/SudokuCell.h"

class SudokuSound;

class Sudoku : public Fl_Window {
 public:
  // Process-wide: the per-user store (written to disk when it is destroyed after main
  // returns) and the help dialog, created on the first request and never deleted.
  static GameStore prefs_;
  static const char* const kVendor;
  // The game's application id: its desktop entry, metainfo, icon and window class.
  static const char* const kAppId;
  static Fl_Help_Dialog* help_dialog_;

  // The menu, built from the command table when the window is made and used in place by the
  // menu bar: its entries and the end of the menu. An entry is found by its command's name.
  static Fl_Menu_Item items[48];
  static void buildMenu();
  static Fl_Menu_Item* menuItem(Command name);
  // The entry's label as the design writes it, in no language but its own.
  static const char* commandLabel(Command name);
  static const char* titles[6];

  // The smallest window that shows the whole board, at the natural scale (a 96-dpi screen).
  static constexpr int kMinWidth = 480;
  static constexpr int kMinHeight = 505;
  // The menu bar's height, and the board's side at its natural size.
  static constexpr int kMenuHeight = 25;
  static constexpr int kBoardSide = 480;
  // The same at the game's scale (window/Scaling.h), the smallest window within the screen's
  // work area: what the window asks of the window manager and lays itself out by.
  int minWidth() const { return min_.w; }
  int minHeight() const { return min_.h; }
  int menuHeight() const { return menuHeight_; }

  Sudoku();
  ~Sudoku() override;

  // ---- window, menu, title, quitting, help ----
  void resize(int x, int y, int w, int h) override;
  // Square cells at any window size: the board is the largest square that fits under the
  // menu bar, centred.
  void layoutBoard();
  // Moves a restored window onto a screen, whole, before it is shown: a store written on
  // another screen, or hand-edited, would otherwise leave it out of reach for good.
  void fitOnScreen();
  // Opens the audio device a moment after the window has shown, unless a tone did already.
  void openSoundSoon();
  static constexpr double kOpenSoundAfterSeconds = 0.5;
  // The window's own keys (Commands.cxx: Ctrl+E, undo and redo once no widget has taken the
  // key, Escape), and the store written a moment after every input.
  int handle(int event) override;
  void set_title();
  static void close_cb(Fl_Widget* w, void* data);
  static void help_cb(Fl_Widget* w, void* data);
  // Quits as "&Quit" does and closes whatever dialog is open: the answer to a request from
  // outside (a signal), run on the toolkit's thread.
  static void quitRequested(void* game);

  // ---- the one path of every change of the game ----
  // A session operation's outcome made visible: a refusal beeps; otherwise the kept flags
  // go to the store, the menu's level mark and the title follow, the player is told what
  // the outcome says, an animation the session queued starts on the clock, the window is
  // redrawn and the store follows a moment later.
  void showOutcome(const Outcome& outcome);
  // A command that changes the game: `op` runs unless the game is busy (the error beep).
  void command(const std::function<void()>& op);
  // Runs the command `name` as its menu entry or key does: a command that changes the board
  // through `command`, any other as it is. `run` does so on the game window of `w`.
  void perform(Command name);
  static void run(Fl_Widget* w, Command name);
  // The design's callbacks (every `*_cb` here) are kept for their names: each runs the command
  // of its menu entry (Commands.cxx), and close_cb is the window's own callback too.

  // ---- levels and settings toggles ----
  static void diff_cb(Fl_Widget* w, void* data);
  static void new_cb(Fl_Widget* w, void* data);
  static void hassound_cb(Fl_Widget* w, void* data);
  static void autohints_cb(Fl_Widget* w, void* data);
  static void autounique_cb(Fl_Widget* w, void* data);
  static void autopromoteunique_cb(Fl_Widget* w, void* data);
  static void autonumbersol_cb(Fl_Widget* w, void* data);
  int getautohints() { return session_.settings.autohints; }
  int getautounique() { return session_.settings.autounique; }
  int getpromoteunique() { return session_.settings.promoteunique; }
  int read_userdifIni();
  void updateUserDifStrings();
  void updateDiffSetting();
  void importClearDiffRadios();
  int calcDifficulty() { return session_.model.board.countGivens(); }
  // Switches one setting as its menu entry asks, with the ones the rule switches with it;
  // each change is stored and marked in the menu, in one step.
  void changeSetting(Setting which, int on);
  // The menu's check marks and the tone player drawn from the settings; never read back.
  void applySettings(const Settings& settings);

  // ---- the game in the preferences store ----
  void load_pref_game();
  void save_pref_game();
  // The settings and flags from the store, with their defaults (at start-up and restore).
  void loadSettings();
  // Writes the store to disk now; false (after telling the player, once) when the game could
  // not be kept there.
  bool keepStore();
  // The store's file.
  static std::string storePath();
  // The game in progress reaches the disk shortly after every change, so that a crash, a
  // kill or a power cut costs at most the last moment: storeSoon asks for a write within
  // kStoreAfterSeconds, and a burst of changes costs one write.
  void storeSoon();
  static constexpr double kStoreAfterSeconds = 1.0;
  // Writes the game in progress to the store's file now, unless an animation runs (then a
  // moment later); silent: a store that cannot be written is reported when the game quits.
  void storeNow();
  void cancelStoreSoon();

  // ---- new puzzles ----
  // A new puzzle of the level played, from `seed` (a new seed when 0; with graded puzzles
  // on, 0 takes the level's prepared puzzle).
  void new_game(long seed);
  // A new puzzle of `level` (the title set as it starts when `titleFirst`; `kept`: the flags
  // the store takes, Outcome::Kept): a graded one may be made first, off the loop with the
  // progress window; its givens then appear step by step on the clock. `then` is told
  // whether it started (not when the making was cancelled or the game was busy).
  void startNewPuzzle(int level, long seed, bool titleFirst, unsigned kept,
                      std::function<void(bool started)> then = {});
  // The seed of a new puzzle: the time in seconds, but always past the last one used, so that
  // two new puzzles within one second differ.
  long nextSeed();

  // ---- the game's running time (sudoku.ini [user] Clock=1): SudokuClock.cxx ----
  // The setting, read from sudoku.ini at start-up and at every new puzzle.
  bool clockSetting();
  // The title with the time after the design's `title`, or the solve and its best.
  std::string clockTitle(const char* title) const;
  // Shows the time now, and asks the clock to come back at the next second while it runs.
  void tickClock();
  void holdClock(GameClock::Hold why, bool on);
  // Pause (the Pause key, Ctrl+Space): the board covered, the time held; a key or a click
  // goes on, and does nothing else.
  void pauseGame();
  void resumeGame();
  bool paused() const { return paused_; }

  // ---- graded puzzles (sudoku.ini [user] Graded=1) ----
  using PreparedPuzzle = GradedSupply::Prepared;
  // The setting, read from sudoku.ini at start-up and at every new puzzle, as the
  // user-defined count is; the Difficulty menu's labels follow it.
  static bool gradedSetting();
  static void levelLabels(bool graded);
  void loadPrepared() { graded_.load(); }
  // Starts preparing the next missing puzzle, the level being played first.
  void prepareSoon();
  // prepareSoon a moment after the window is up (kPrepareAfterSeconds): reading sudoku.ini,
  // checking the puzzles kept in the store and the making's thread would otherwise compete
  // with the window's first map for the processors. New Puzzle meanwhile still shows a
  // prepared puzzle at once: the supply reads the store when it is first asked.
  void prepareAfterStart();
  static constexpr double kPrepareAfterSeconds = 0.5;
  // No more making: the one under way is stopped (its thread waited for), none starts later.
  void stopPreparing();
  bool preparing() const { return graded_.preparing(); }
  const PreparedPuzzle& prepared(int level) const { return graded_.prepared(level); }
  // A graded puzzle of `level` for `then`: the prepared one (when `seed` is 0 or its own) at
  // once, else one made from `seed` (a new seed when 0) off the event loop; `made` is false
  // when the player cancelled or a quit stopped it. `usedSeed` is the seed it was made from.
  void obtainGraded(int level, long seed,
                    std::function<void(bool made, const solver::GradedPuzzle&, long usedSeed)> then);

  // ---- the cells, check, solution, spoil, restart ----
  static void check_cb(Fl_Widget* w, void* data);
  // The check: Check Game's (the highlights go, conflicts shown) or a quiet one.
  void checkGameCommand();
  void check_game(bool explicit_check);
  static void restart_cb(Fl_Widget* w, void* data);
  void restart();
  static void showSolution_cb(Fl_Widget* w, void* data);
  void showSolution_game();
  static void helpme_cb(Fl_Widget* w, void* data);
  void helpme();
  static void cell_callback(Fl_Widget* w, void* data);
  // Carries out what the player asked of the cell at (row, col), with its follow-ups.
  void applyCellRequest(int row, int col, const CellRequest& request);

  // ---- undo and redo ----
  // The board before the last move, then the quiet check; false when there is nothing to
  // undo or an animation runs (the error beep).
  bool undo();
  bool redo();

  // ---- solution counter and puzzle editing ----
  static void NumberOfSolutions_cb(Fl_Widget* w, void* data);
  void numberOfSolutions();
  void solveGrid(int position, int* solutions);
  int checkGrid();
  void printGrid();
  void printGridcell(int row, int col);
  void printHints(int* values);
  // Work the player waits for, on a thread while the event loop goes on; the game is busy
  // meanwhile. `progress` is asked once it takes `progressAfter` seconds and `progressDone`
  // takes its window away; the cell that had the keyboard has it again afterwards, whichever
  // way the window went. `done` follows on the loop, told whether it was cancelled.
  void runForPlayer(std::function<void(const std::atomic<bool>& cancel)> work,
                    std::function<bool(double seconds)> progress, void (*progressDone)(), double progressAfter,
                    std::function<void(bool cancelled)> done);
  void toPuzzleCell();
  void toUserCell();
  static void ToPuzzleCell_cb(Fl_Widget* w, void* data);
  static void ToUserCell_cb(Fl_Widget* w, void* data);
  void setFocusCell(int row, int col);
  int next_value(int row, int col);

  // ---- hints ----
  static void hints_cb(Fl_Widget* w, void* data);
  static void hintthis_cb(Fl_Widget* w, void* data);
  static void updatehintsfromthis_cb(Fl_Widget* w, void* data);
  static void showuniquehints_cb(Fl_Widget* w, void* data);
  static void promoteunique_cb(Fl_Widget* w, void* data);
  static void removehints_cb(Fl_Widget* w, void* data);
  static void showthisvalue_cb(Fl_Widget* w, void* data);
  static void removebckgrnds_cb(Fl_Widget* w, void* data);
  void hints();
  void removehints();
  void hintthiscell(int row, int col);
  void updatehintsfromthis(int row, int col);
  void showthisvalue(int row, int col);
  void cleanBackgrounds();
  void showuniquehints();
  void promoteuniquehints();
  // What the unique-hint search does with one cell, under the window's name.
  void testcell(SudokuCell* cell, int* table, int pos);

  // ---- explaining the next step (Ctrl+E): the explanation's part (Explainer.h) ----
  Explainer& explainer() { return explainer_; }
  void explainNext() { explainer_.next(); }
  bool explaining() const { return explainer_.explaining(); }
  bool stripOpen() const { return explainer_.stripOpen(); }
  void applyExplanation() { explainer_.apply(); }
  void dismissExplanation() { explainer_.dismiss(); }
  const solver::Explanation& explanation() const { return explainer_.explanation(); }
  const CellOverlay (&overlays() const)[9][9] { return explainer_.overlays(); }
  const std::vector<ChainLine>& chainLines() const { return grid_->lines(); }
  std::string explanationText() const { return explainer_.text(); }
  void searchProgressAfter(double seconds) { explainer_.searchProgressAfter(seconds); }
  BoardView* boardView() const { return grid_; }
  // The game is closing: nothing new starts.
  bool closing() const { return closing_; }

  // ---- puzzle strings, puzzle files and game files ----
  static void input_cb(Fl_Widget* w, void* data);
  void input_game(char* text);
  int getNextValue(char* text, int position);
  static void savepuzzle_cb(Fl_Widget* w, void* data);
  static void savegame_cb(Fl_Widget* w, void* data);
  static void loadgame_cb(Fl_Widget* w, void* data);
  // Steps 2 to 9 of "&Load Game": the file onto the board, or the game restored.
  void loadGame(const char* name);
  // Writes a puzzle, game or printable file safely; tells the player when it fails.
  bool writeOrTell(const char* name, const std::string& bytes);

  // ---- printable output ----
  static void printpuzzle_cb(Fl_Widget* w, void* data);
  static void printpuzzlehints_cb(Fl_Widget* w, void* data);
  static void printgame_cb(Fl_Widget* w, void* data);
  void printGame(char* name, int kind);
  void read_offlineIni();

  // ---- helpers of our own ----
  GameSession& session() { return session_; }
  // The game as plain data; the cells show it.
  const core::Game& model() const { return session_.model; }
  core::Game& model() { return session_.model; }
  // The game window a callback acts on: the widget's window, or the widget itself.
  static Sudoku* gameOf(Fl_Widget* w);
  // True while the focus cell is on the board (no cell has had the focus before that).
  bool hasFocusCell() const { return focus_row_ >= 0 && focus_col_ >= 0; }
  SudokuCell* cell(int row, int col) const { return grid_cells_[row][col]; }
  SudokuSound* sound() const { return sound_; }
  Fl_Menu_Bar* menubar() const { return menubar_; }
  int difficulty() const { return session_.level; }
  int imported() const { return session_.model.imported; }
  int hassolution() const { return session_.model.hasSolution; }
  // The puzzle cells, counted when asked.
  int puzzlecells() const { return session_.model.board.countGivens(); }
  int userdif() const { return userdif_; }
  int solutionAt(int row, int col) const { return session_.model.solution[row][col]; }
  uint64_t checks() const { return checks_; }
  // The counter's elapsed time as the result message shows it: hours:minutes:seconds.
  static std::string elapsedText(long seconds);
  // True while an animation (new puzzle, solved board, solution, restart) runs on the clock,
  // or work the player waits for (a count, a puzzle being made, a search): every change of
  // the board is refused then.
  bool busy() const { return session_.busy(); }
  // Refuses a change while busy: the error beep, and true. A key typed right behind a quick
  // command finds that command's work done first.
  bool refuseWhileBusy();
  // The window's one timer, and the work on threads it looks after.
  Clock& clock() { return clock_; }
  BackgroundWork& work() { return work_; }
  // The values of all cells.
  void readValues(core::Grid& values) const { session_.model.board.values(values); }
  // After the board changed outside a cell's own request: the title names the givens now.
  void recountGivens();
  // After a promotion or degradation: retitle, and count solutions if asked to.
  void afterPuzzleEdit();


 private:
  // The commands: the menu's entries in order, then the ones only keys reach. A member, so
  // that its handlers reach what the window's own operations reach.
  static const CommandRow commands_[];
  // The menu entries' one callback: the entry's user data names its command.
  static void menu_cb(Fl_Widget* w, void* data);
  // Runs the command of the key being handled, when the key table has one for `stage`.
  bool runKey(KeyStage stage);
  // Commands whose work takes more than a line of the table.
  void newPuzzle();
  void chooseLevel(int level);
  void importPuzzle();
  void quit();
  static void showHelp();
  // The Difficulty menu's radio mark on the level played, or on none in an imported game.
  void markLevel();
  void storeSetting(const char* key, int before, int after);
  // The user-defined level's menu label and the titles that name a count of givens.
  void levelTexts(int givens);
  // What handle does with an event before the store is asked to follow.
  int dispatch(int event);
  // Takes the steps of the session's animation: a step a tone apart on the clock with sound
  // on, all at once with sound off (as the tones would not be heard). When the last is taken
  // the title and the board follow it.
  void animate();
  void animationStep();
  // Tells the player what an outcome says.
  void tell(const Outcome& outcome);

  // The window's measures at the game's scale, fixed when it is made.
  core::Size min_;
  int menuHeight_;

  // Owned parts and child widgets.
  SudokuSound* sound_;
  Fl_Menu_Bar* menubar_ = nullptr;
  BoardView* grid_;
  Fl_Group* grid_groups_[3][3];
  SudokuCell* grid_cells_[9][9];

  // The game: model, colours, moves, level and settings. The board is kept in the store at
  // quitting and a moment after every change; level and settings the moment they change.
  GameSession session_;
  // The one timer, and the work on threads it looks after: made before the parts that use
  // them, gone after them.
  Clock clock_;
  BackgroundWork work_{clock_};

  // Texts made from the level; the user-defined count read from sudoku.ini.
  int userdif_;
  char userdif_label_[20];
  char userdif_title_[40];
  char imported_title_[30];
  // The title with the time, when the clock is on.
  std::string clock_title_;
  // Paused: the cover over the board.
  bool paused_ = false;
  Fl_Box* cover_ = nullptr;

  // Explaining the next step: its state, its strip and its grade.
  Explainer explainer_{*this};
  // The graded puzzles made ahead.
  GradedSupply graded_;
  // The game is closing: nothing new starts.
  bool closing_ = false;

  // Printable-output size and patterns (the defaults until sudoku.ini gives others),
  // reloaded from sudoku.ini before every output.
  core::PrintSettings print_;

  // The design's names of the search's work area and stop flag: the counter of core does the
  // search, and neither is used.
  signed char solve_grid_[9][9][11] = {};

  // Transient input and counter state, never persisted.
  int focus_row_;
  int focus_col_;
  // Checks of the solution counter; 64 bits because boards with few givens pass 2^31.
  uint64_t checks_;
  int stop_solving_ = 0;
  core::CountResult last_count_;
  bool input_ended_;
  long last_seed_ = 0;
  // The quit was asked for by a signal: nobody may be there to answer a dialog.
  bool quit_by_signal_ = false;
};
