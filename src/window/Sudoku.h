// The game window: one object that owns the whole game (board, menu, settings, remembered
// solution, tone player). Its operations live in several source files, one per subsystem:
// Sudoku.cxx (window, menu, title, quit, help), SudokuLevels.cxx, SudokuStore.cxx,
// SudokuGenerator.cxx, SudokuGraded.cxx, SudokuCheck.cxx, SudokuCounter.cxx, SudokuHints.cxx,
// SudokuMoves.cxx, SudokuExplain.cxx, SudokuFiles.cxx, SudokuPrint.cxx.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Help_Dialog.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "window/GameStore.h"
#include "window/SudokuCell.h"
#include "core/Board.h"
#include "core/Counter.h"
#include "solver/Explain.h"
#include "core/Generator.h"
#include "solver/GradedGenerator.h"
#include "core/History.h"
#include "core/Model.h"
#include "core/Printout.h"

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

  // The menu table, used in place by the menu bar; entries are addressed by position.
  static Fl_Menu_Item items[48];
  static const char* titles[6];

  // The smallest window that shows the whole board.
  static constexpr int kMinWidth = 480;
  static constexpr int kMinHeight = 505;
  // The menu bar's height, and the board's side at its natural size.
  static constexpr int kMenuHeight = 25;
  static constexpr int kBoardSide = 480;

  // Menu positions the settings code addresses.
  enum MenuEntry {
    kMenuFirstLevel = 15,
    kMenuUserLevel = 19,
    kMenuHasSound = 22,
    kMenuAutoHints = 23,
    kMenuAutoUnique = 24,
    kMenuPromoteUnique = 25,
    kMenuAutoCheckUnique = 42,
  };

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
  // Undo and redo keys (Ctrl+z; Ctrl+Shift+z and Ctrl+y) once no widget has taken the key.
  int handle(int event) override;
  void set_title();
  static void close_cb(Fl_Widget* w, void* data);
  static void help_cb(Fl_Widget* w, void* data);
  // Quits as "&Quit" does and closes whatever dialog is open: the answer to a request from
  // outside (a signal), run on the toolkit's thread.
  static void quitRequested(void* game);

  // ---- levels and settings toggles ----
  static void diff_cb(Fl_Widget* w, void* data);
  static void new_cb(Fl_Widget* w, void* data);
  static void hassound_cb(Fl_Widget* w, void* data);
  static void autohints_cb(Fl_Widget* w, void* data);
  static void autounique_cb(Fl_Widget* w, void* data);
  static void autopromoteunique_cb(Fl_Widget* w, void* data);
  static void autonumbersol_cb(Fl_Widget* w, void* data);
  int getautohints();
  int getautounique();
  int getpromoteunique();
  int read_userdifIni();
  void updateUserDifStrings();
  void updateDiffSetting();
  void importClearDiffRadios();
  int calcDifficulty();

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

  // ---- generator ----
  void new_game(long seed);
  // Every cell empty, no history: the start of every new puzzle.
  void clearForNewPuzzle();
  // The seed of a new puzzle: the time in seconds, but always past the last one used, so that
  // two new puzzles within one second differ.
  long nextSeed();

  // ---- graded puzzles (sudoku.ini [user] Graded=1) ----
  // A puzzle made ahead for a level: its seed, the count of givens it was made for (the
  // user-defined level), its givens and its solution as 81 characters each.
  struct PreparedPuzzle {
    bool ready = false;
    long seed = 0;
    int count = 0;
    std::string puzzle, solution;
  };
  // The setting, read from sudoku.ini at start-up and at every new puzzle, as the
  // user-defined count is; the Difficulty menu's labels follow it.
  static bool gradedSetting();
  static void levelLabels(bool graded);
  // The prepared puzzles kept in the store ("graded0".."graded4"), read at the start.
  void loadPrepared();
  // Starts preparing the next missing puzzle on a thread of its own (the level being played
  // first); preparePoll takes it in from the event loop and starts the next.
  void prepareSoon();
  void preparePoll();
  // Stops the preparing and waits for its thread (quitting, and the destructor).
  void stopPreparing();
  bool preparedFits(int level) const;
  bool preparing() const { return prep_level_ >= 0; }
  const PreparedPuzzle& prepared(int level) const { return prepared_[level]; }
  // A graded puzzle of `level`: the prepared one (when `seed` is 0 or its own), else one
  // made now from `seed` (a new seed when 0) off the event loop. False when the player
  // cancelled or a quit stopped it. `usedSeed` is the seed the puzzle was made from.
  bool obtainGraded(int level, long seed, solver::GradedPuzzle& puzzle, long& usedSeed);
  bool makeOffTheLoop(long seed, int level, int count, solver::GradedPuzzle& puzzle);
  // Shows a graded puzzle as new_game shows a generated one: row by row, with tones.
  void new_graded_game(long seed, const solver::GradedPuzzle& puzzle);

  // ---- check, solution, spoil, restart ----
  static void check_cb(Fl_Widget* w, void* data);
  void check_game(bool explicit_check);
  static void restart_cb(Fl_Widget* w, void* data);
  static void showSolution_cb(Fl_Widget* w, void* data);
  void showSolution_game();
  static void helpme_cb(Fl_Widget* w, void* data);
  void helpme();
  static void cell_callback(Fl_Widget* w, void* data);
  // Carries out what the player asked of the cell at (row, col), with the follow-ups of the
  // automatic settings and the quiet check, in the order the cell used to run them.
  void applyCellRequest(int row, int col, const CellRequest& request);
  // The follow-ups of values placed or emptied, in the cell's order: the unique-hint search
  // and its promotion when their settings are on, then the quiet check.
  void afterValuesChanged();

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
  // Runs the count of `board` on a thread of its own while the event loop goes on, with the
  // progress window once it takes long; false when the player cancelled or a quit stopped it.
  bool countOffTheLoop(const int board[9][9], core::CountResult& result);
  // The end of work on a thread of its own (a count, a graded puzzle), which the game waits
  // for while the event loop turns.
  struct WorkDone {
    std::atomic<bool> flag{false};
    std::mutex mutex;
    std::condition_variable signal;
    // Called by the worker as its last act.
    void set() {
      std::lock_guard<std::mutex> lock(mutex);
      flag.store(true);
      signal.notify_one();
    }
  };
  // Waits for `done`: briefly at once (most work ends within milliseconds, where a turn of
  // the loop would add up to a poll interval), then turning the event loop, so the window
  // stays drawn. Once the work takes kCountProgressAfterSeconds, `progress(seconds)` shows
  // the progress window and a true answer sets `cancel`. True when the window was shown.
  bool waitForWork(WorkDone& done, std::atomic<bool>& cancel,
                   const std::function<bool(double)>& progress);
  // How often the loop looks at a running count, and when the progress window shows.
  static constexpr double kCountPollSeconds = 0.05;
  static constexpr int kCountQuickMilliseconds = 100;
  static constexpr double kCountProgressAfterSeconds = 1.0;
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
  void testcell(SudokuCell* cell, int* table, int pos);

  // ---- explaining the next step (Ctrl+E) ----
  // Shows the next step on the board as the player has it (or what is wrong with it), with
  // the puzzle's grade, in a strip under the board; a second Ctrl+E applies it as one move.
  // Refused with the error beep during animations and counts.
  void explainNext();
  bool explaining() const { return explaining_; }
  // Puts the step shown into effect as one move, then takes the explanation away.
  void applyExplanation();
  // The highlights go and the board is drawn as the model has it.
  void dismissExplanation();
  const solver::Explanation& explanation() const { return explanation_; }
  // What each cell draws over its model cell.
  const CellOverlay (&overlays() const)[9][9] { return overlays_; }
  // The text of the strip: the sentence, then the puzzle's grade.
  std::string explanationText() const;
  static constexpr int kExplainHeight = 64;

  // ---- puzzle strings, puzzle files and game files ----
  static void input_cb(Fl_Widget* w, void* data);
  void input_game(char* text);
  int getNextValue(char* text, int position);
  static void savepuzzle_cb(Fl_Widget* w, void* data);
  static void savegame_cb(Fl_Widget* w, void* data);
  static void loadgame_cb(Fl_Widget* w, void* data);
  // Steps 2 to 8 of "&Load Game": the file onto the board, or the game restored.
  void loadGame(const char* name);
  // Tells the player when two givens break a rule with each other; true when they do.
  bool tellIfGivensClash();
  // Writes a puzzle, game or printable file safely; tells the player when it fails.
  bool writeOrTell(const char* name, const std::string& bytes);

  // ---- printable output ----
  static void printpuzzle_cb(Fl_Widget* w, void* data);
  static void printpuzzlehints_cb(Fl_Widget* w, void* data);
  static void printgame_cb(Fl_Widget* w, void* data);
  void printGame(char* name, int kind);
  void read_offlineIni();

  // ---- helpers of our own ----
  // The game as plain data; the cells show it.
  const core::Game& model() const { return model_; }
  core::Game& model() { return model_; }
  // The game window a callback acts on: the widget's window, or the widget itself.
  static Sudoku* gameOf(Fl_Widget* w);
  // True while the focus cell is on the board (no cell has had the focus before that).
  bool hasFocusCell() const { return focus_row_ >= 0 && focus_col_ >= 0; }
  SudokuCell* cell(int row, int col) const { return grid_cells_[row][col]; }
  SudokuSound* sound() const { return sound_; }
  Fl_Menu_Bar* menubar() const { return menubar_; }
  int difficulty() const { return difficulty_; }
  int imported() const { return model_.imported; }
  int hassolution() const { return model_.hasSolution; }
  int puzzlecells() const { return model_.givens; }
  int userdif() const { return userdif_; }
  int solutionAt(int row, int col) const { return model_.solution[row][col]; }
  uint64_t checks() const { return checks_; }
  // The counter's elapsed time as the result message shows it: hours:minutes:seconds.
  static std::string elapsedText(long seconds);
  // True while an animated operation (generation, solved board, solution, restart) runs:
  // its tones let the toolkit dispatch events, and board-changing commands are refused then.
  bool busy() const { return busy_ != 0; }
  // Refuses a board-changing command while an animation runs: the error beep, and true.
  bool refuseWhileBusy();
  // The values of all cells.
  void readValues(core::Grid& values) const { model_.board.values(values); }
  // After the board changed outside a cell's own request: recount the givens and retitle.
  void recountGivens();
  // After a promotion or degradation: recount, retitle, and count solutions if asked to.
  void afterPuzzleEdit();

  // Marks an animated operation for as long as it lives; a quit asked for meanwhile is
  // carried out when the outermost one ends, so the board saved is a finished one.
  class BusyScope {
   public:
    explicit BusyScope(Sudoku* game);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    Sudoku* game_;
  };

  // One move of the player, for undo: the board and level before the command, recorded when
  // the outermost scope ends if the command changed them. A move on cell `cell` (row * 9 +
  // col) joins the move of a click that selected that cell just before: the click's
  // automatic follow-ups and the key typed into the cell are one step back.
  class MoveScope {
   public:
    explicit MoveScope(Sudoku* game, int cell = -1);
    ~MoveScope();
    MoveScope(const MoveScope&) = delete;
    MoveScope& operator=(const MoveScope&) = delete;
    // This is a click that selects `cell`: a key typed into it next joins this move.
    void offerJoin(int cell) { offer_ = cell; }

   private:
    Sudoku* game_;
    bool outermost_;
    bool join_ = false;
    int offer_ = -1;
    core::MoveState before_;
  };

 private:
  // What handle does with an event before the store is asked to follow.
  int dispatch(int event);
  using GameHistory = core::HistoryOf<core::MoveState>;
  bool historyStep(bool (GameHistory::*step)(core::MoveState&));
  core::MoveState moveState() const { return {model_.board, difficulty_}; }

  // Owned parts and child widgets.
  SudokuSound* sound_;
  Fl_Menu_Bar* menubar_;
  Fl_Group* grid_;
  Fl_Group* grid_groups_[3][3];

  // Level and the texts made from it; the level is persisted at once when it changes.
  int difficulty_;
  int userdif_;
  char userdif_label_[20];
  char userdif_title_[40];
  char imported_title_[30];

  // The game: the board (values, givens, hints, marks, highlights), the remembered solution,
  // the imported and solution flags and the count of givens. Kept in the store at quitting;
  // the two flags are also stored the moment they change. The cells are its views.
  core::Game model_;
  SudokuCell* grid_cells_[9][9];
  // The explanation shown (Ctrl+E): the step, the overlays the cells draw and the strip with
  // its text; the grade is kept for the givens it was worked out for. Never persisted.
  bool explaining_ = false;
  solver::Explanation explanation_;
  CellOverlay overlays_[9][9];
  Fl_Box* explain_box_ = nullptr;
  std::string explain_label_;
  std::string graded_givens_;
  std::string grade_text_;

  // Graded puzzles made ahead, one a level, and the one being made on its thread; the ready
  // ones are kept in the store as well.
  PreparedPuzzle prepared_[5];
  std::thread prep_thread_;
  std::atomic<bool> prep_cancel_{false};
  std::atomic<bool> prep_done_{false};
  int prep_level_ = -1;  // the level being prepared, -1 for none
  long prep_seed_ = 0;
  int prep_count_ = 0;
  solver::GradedPuzzle prep_result_;
  // The game is closing: nothing new starts.
  bool closing_ = false;

  // The player's moves since the puzzle was made, imported, loaded or restored; not kept.
  GameHistory history_;
  // The cell a click selected with a move of its own, which a key into it then joins; -1.
  int join_cell_ = -1;

  // Printable-output size and patterns (the defaults until sudoku.ini gives others),
  // reloaded from sudoku.ini before every output.
  core::PrintSettings print_;

  // Settings flags (0 or 1), each written to the store in the same step as it changes.
  int hassound_;
  int autohints_;
  int autounique_;
  int promoteunique_;
  int autocheckunique_;

  // Work areas of the unique-hint search and of the solution counter.
  signed char uniquehints_[81];
  signed char solve_grid_[9][9][11];

  // Transient input and counter state, never persisted.
  int focus_row_;
  int focus_col_;
  // Checks of the solution counter; 64 bits because boards with few givens pass 2^31.
  uint64_t checks_;
  int stop_solving_;
  core::CountResult last_count_;
  std::atomic<bool>* count_cancel_ = nullptr;  // the running count's stop flag, else null
  bool count_cancelled_ = false;
  bool input_ended_;
  int busy_;
  bool quit_pending_;
  int moving_;  // depth of MoveScope: only the outermost records
  // The game's random numbers: seeded by every new puzzle, which draws from it, and then
  // drawn from by "Help me: spoil a cell", so spoils follow on from the puzzle's draws.
  core::Rng rng_;
  long last_seed_ = 0;
  // The quit was asked for by a signal: nobody may be there to answer a dialog.
  bool quit_by_signal_ = false;
};
