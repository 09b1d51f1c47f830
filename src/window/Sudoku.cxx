// The game window: construction and layout, the title rule, the geometry kept in the store,
// quitting, the help dialog, the one path of every command that changes the game, and the
// order in which an event reaches the explanation, the widgets and the window's keys.
#include "window/Sudoku.h"

#include "core/Template.h"
#include "window/HelpText.h"
#include "core/IniText.h"
#include "core/Geometry.h"
#include "window/SudokuCell.h"
#include "window/SudokuSound.h"
#include "platform/Title.h"
#include "platform/Icon.h"
#include "window/Dialogs.h"
#include "window/Scaling.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

// A short, stable vendor name: the store lives in the toolkit's per-user folder under it.
const char* const Sudoku::kVendor = "sudoku-fl";
const char* const Sudoku::kAppId = "org.sudoku_fl.Sudoku";
GameStore Sudoku::prefs_(Sudoku::kVendor, "Sudoku");
Fl_Help_Dialog* Sudoku::help_dialog_ = nullptr;

// The player's texts, as the design names them; translated where the title is set.
const char* Sudoku::titles[6] = {
    PLAYER_TEXT_NOOP("Sudoku - Easy"),       PLAYER_TEXT_NOOP("Sudoku - Medium"),
    PLAYER_TEXT_NOOP("Sudoku - Hard"),       PLAYER_TEXT_NOOP("Sudoku - Impossible"),
    PLAYER_TEXT_NOOP("Sudoku - User defined difficulty"), PLAYER_TEXT_NOOP("Sudoku - !!Imported!!"),
};

// Filled by buildMenu from the command table; the toolkit uses it in place, so the marks set
// here show in the menu.
Fl_Menu_Item Sudoku::items[48];

// A game restored from the store has drawn no puzzle yet; its spoils still differ from run
// to run.
Sudoku::Sudoku()
    : Fl_Window(ui::px(kMinWidth), ui::px(kMinHeight), "Sudoku"),
      min_(core::minimumWindow({kMinWidth, kMinHeight}, ui::scale(), ui::workArea())),
      menuHeight_(ui::px(kMenuHeight)),
      session_(static_cast<long>(std::time(nullptr))),
      graded_(prefs_, work_, [this] { return nextSeed(); }, [this] { storeSoon(); }) {
  checks_ = 0;
  // The audio system can take longer to answer than the window takes to show: the device is
  // opened at the first tone, or soon after the window is up (openSoundSoon).
  sound_ = new SudokuSound(SudokuSound::kLater);

  loadSettings();
  // A fresh menu, without marks, for every window made.
  buildMenu();
  menuItem(levelCommand(session_.level))->set();
  applySettings(session_.settings);

  // Made at the natural layout; layoutBoard places them at the window's size.
  menubar_ = new Fl_Menu_Bar(0, 0, 480, 25);
  menubar_->menu(items);

  grid_ = new BoardView(0, 25, 480, 480);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      Fl_Group* box = new Fl_Group(160 * j, 25 + 160 * i, 160, 160);
      box->box(ui::boardBorderBox());
      // The four edge-middle boxes are darker than the corners and the centre.
      box->color((i == 1) != (j == 1) ? FL_DARK3 : FL_DARK2);
      box->end();
      grid_groups_[i][j] = box;
    }
  }
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      SudokuCell* cell =
          new SudokuCell(5 + 50 * c + 10 * (c / 3), 30 + 50 * r + 10 * (r / 3), 50, 50);
      cell->callback(cell_callback);
      cell->init(r, c);
      cell->view(&session_.model.board.cells[r][c], &session_.paint.shade[r][c], &session_.paint.unique[r][c]);
      cell->overlay(&explainer_.overlays()[r][c]);
      grid_cells_[r][c] = cell;
    }
  }
  grid_->end();
  grid_->cells(grid_cells_);
  grid_->keys([this](int key) { return explainer_.walkKey(key); });
  end();

  // Desktops match the window to the game's desktop entry by this class (its StartupWMClass);
  // without it every toolkit program shares one class and they are grouped together.
  xclass(kAppId);
  // Message boxes, questions and the input box name the game in their title bar.
  fl_message_title_default("Sudoku");
  ui::translateToolkitWords();
  platform::setWindowIcon(this);
  callback(close_cb);
  resizable(grid_);
  // The window is no smaller than the board needs: at the natural scale 480 x 505.
  size_range(minWidth(), minHeight(), 0, 0, 5, 5, 1);
  // A screen too small for the scaled board makes the smallest window smaller than the scale's.
  if (w() != minWidth() || h() != minHeight()) Fl_Widget::resize(x(), y(), minWidth(), minHeight());
  layoutBoard();

  if (prefs_.entryExists("x")) {
    int x, y, w, h;
    prefs_.get("x", x, -1);
    prefs_.get("y", y, -1);
    prefs_.get("width", w, minWidth());
    prefs_.get("height", h, minHeight());
    // Never smaller than the board needs; where it goes on the screen, fitOnScreen decides.
    resize(x, y, std::max(w, minWidth()), std::max(h, minHeight()));
  }

  focus_row_ = -1;
  focus_col_ = -1;
  input_ended_ = false;

  userdif_ = read_userdifIni();
  // Before any board: the titles name the count sudoku.ini asks for.
  levelTexts(userdif_);
  menuItem(Command::LevelUser)->label(userdif_label_);
  gradedSetting();
  clockSetting();
  // An open dialog holds the game's time.
  ui::onModal([this](bool open) { holdClock(GameClock::kDialog, open); });
  set_title();
}

void Sudoku::openSoundSoon() {
  clock_.at(sound_, kOpenSoundAfterSeconds, [this] { sound_->openDevice(); });
}

Sudoku::~Sudoku() {
  ui::onModal(nullptr);
  stopPreparing();
  explainer_.stop();
  clock_.cancel(sound_);
  cancelStoreSoon();
  delete sound_;
  sound_ = nullptr;
}

Sudoku* Sudoku::gameOf(Fl_Widget* w) {
  Fl_Window* win = w->window();
  return static_cast<Sudoku*>(win ? win : w);
}

void Sudoku::resize(int x, int y, int w, int h) {
  explainer_.resized(w, h);
  Fl_Window::resize(x, y, w, h);
  layoutBoard();
  // The size kept is the one the player chose: the room an explanation added is not.
  prefs_.set("x", x);
  prefs_.set("y", y);
  prefs_.set("width", w);
  prefs_.set("height", h - explainer_.grown());
}

void Sudoku::layoutBoard() {
  // The board keeps the shape it has at its natural size (480 pixels a side): the largest
  // square under the menu bar, centred, every piece scaled from its natural place. Scaling
  // each edge from the natural one, not each size, leaves no gaps that drift.
  const int strip = explainer_.stripHeight();
  explainer_.place(w(), h());
  const int menu = menuHeight_;
  const int side = std::max(1, std::min(w(), h() - menu - strip));
  const int left = (w() - side) / 2;
  const int top = menu + (h() - menu - strip - side) / 2;
  auto at = [side](int natural) { return (natural * side + kBoardSide / 2) / kBoardSide; };
  menubar_->resize(0, 0, w(), menu);
  // The groups' own resize would move their children again: only their frames are set here.
  grid_->Fl_Widget::resize(left, top, side, side);
  if (cover_) cover_->resize(left, top, side, side);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      grid_groups_[i][j]->Fl_Widget::resize(left + at(160 * j), top + at(160 * i),
                                            at(160 * (j + 1)) - at(160 * j),
                                            at(160 * (i + 1)) - at(160 * i));
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int x0 = 5 + 50 * c + 10 * (c / 3), y0 = 5 + 50 * r + 10 * (r / 3);
      grid_cells_[r][c]->resize(left + at(x0), top + at(y0), at(x0 + 50) - at(x0),
                                at(y0 + 50) - at(y0));
    }
  }
  redraw();
}

void Sudoku::fitOnScreen() {
  if (!prefs_.entryExists("x")) return;
  int sx, sy, sw, sh;
  Fl::screen_work_area(sx, sy, sw, sh, Fl::screen_num(x() + w() / 2, y() + h() / 2));
  const core::Rect fitted = core::fitOnScreen({x(), y(), w(), h()}, {sx, sy, sw, sh}, minWidth(), minHeight());
  if (fitted.x != x() || fitted.y != y() || fitted.w != w() || fitted.h != h())
    resize(fitted.x, fitted.y, fitted.w, fitted.h);
}

void Sudoku::set_title() {
  const char* title = session_.model.imported ? imported_title_
                      : session_.level == 4  ? userdif_title_
                                             : core::playerText(titles[session_.level]);
  if (!session_.clockOn) {
    label(title);
    return;
  }
  clock_title_ = clockTitle(title);
  platform::retitleQuietly(*this, [this] { label(clock_title_.c_str()); });
}

bool Sudoku::refuseWhileBusy() {
  // A key typed right behind a quick command (a second Ctrl+E) finds its work done.
  if (session_.busy()) work_.settle();
  if (!session_.busy()) return false;
  ui::beep(FL_BEEP_ERROR);
  return true;
}

void Sudoku::command(const std::function<void()>& op) {
  if (refuseWhileBusy()) return;
  op();
}

void Sudoku::showOutcome(const Outcome& o) {
  if (o.refused) {
    ui::beep(FL_BEEP_ERROR);
    return;
  }
  // The flags the store keeps are written from the session, the moment they change.
  session_.keep(o.kept, [](const char* key, int value) { prefs_.set(key, value); });
  if (o.relevel) markLevel();
  if (o.retitle) recountGivens();
  redraw();
  tell(o);
  animate();
  // A solve stops the time and the title says so; an undo of it goes on.
  if (session_.clockOn) tickClock();
  storeSoon();
}

void Sudoku::animate() {
  if (!session_.animating() || clock_.pending(&session_)) return;
  // Sound off: the tones would not be heard, and the change shows at once, as it always has.
  if (sound_->toneSeconds() <= 0 && !sound_->soundonGet()) {
    session_.finishAnimation();
    recountGivens();
    redraw();
    return;
  }
  animationStep();
}

void Sudoku::animationStep() {
  if (!session_.animating()) return;
  // Only the cells a step changes are drawn again: a row turning green, a given appearing.
  const core::Board board = session_.model.board;
  const Paint paint = session_.paint;
  const int tone = session_.advance();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (!(board.cells[r][c] == session_.model.board.cells[r][c]) || paint.shade[r][c] != session_.paint.shade[r][c] ||
          paint.unique[r][c] != session_.paint.unique[r][c])
        grid_cells_[r][c]->redraw();
  sound_->play(static_cast<char>(tone + 64));
  if (session_.animating()) {
    clock_.at(&session_, sound_->toneSeconds(), [this] { animationStep(); });
  } else {
    // The title names the givens the board now holds.
    recountGivens();
    storeSoon();
  }
}

void Sudoku::quit() {
  // The running work stops and the running change ends at once, without tones: the board
  // kept is a finished one.
  closing_ = true;
  work_.cancelAll();
  work_.finishAll();
  clock_.cancel(&session_);
  session_.finishAnimation();
  stopPreparing();
  explainer_.stop();
  save_pref_game();
  keepStore();
  hide();
  if (help_dialog_) help_dialog_->hide();
}

void Sudoku::quitRequested(void* data) {
  Sudoku* game = static_cast<Sudoku*>(data);
  game->quit_by_signal_ = true;
  game->quit();
  // A modal dialog left open would keep the process alive.
  while (Fl_Window* w = Fl::first_window()) w->hide();
}

void Sudoku::showHelp() {
  if (!help_dialog_) {
    {
      ui::NaturalSizes natural;
      help_dialog_ = new Fl_Help_Dialog();
    }
    if (!ui::scale().natural()) {
      // The dialog keeps its window to itself: the window just shown is the first of the
      // toolkit's list. It is scaled before it is first drawn; the text is laid out at the
      // scaled size when it is given below.
      help_dialog_->show();
      Fl_Window* shown = Fl::first_window();
      if (shown && shown->w() == help_dialog_->w() && shown->h() == help_dialog_->h()) ui::scaleWindow(shown);
    }
    // The dialog keeps its own copy of the text.
    help_dialog_->value(helpText().c_str());
  }
  help_dialog_->show();
}


int Sudoku::handle(int event) {
  // A hidden or minimised window holds the game's time.
  if (event == FL_HIDE || event == FL_SHOW) holdClock(GameClock::kHidden, event == FL_HIDE);
  // A key or a click that comes right behind a quick command (within a tenth of a second, as
  // a second Ctrl+E or a Page Down typed on) finds that command's work done, as it would
  // have had the work not needed a thread.
  if ((event == FL_KEYBOARD || event == FL_SHORTCUT || event == FL_PUSH) && session_.busy()) work_.settle();
  const int used = dispatch(event);
  // Whatever the player did may have changed the game: it reaches the disk a moment later.
  // Asked for once the event is handled, so that a menu entry picked in the menu's own loop,
  // or a dialog answered, is in the write, however long it took.
  if (event == FL_PUSH || event == FL_KEYBOARD || event == FL_SHORTCUT || event == FL_PASTE)
    storeSoon();
  return used;
}

int Sudoku::dispatch(int event) {
  // Ctrl+E explains the next step, and again applies it; Ctrl+G nudges toward it. A click or
  // any other key takes the explanation away and then does what it always does; Escape does
  // nothing more. (The keys a cell takes reach the game through the cell's request, which
  // dismisses too.)
  // A paused game goes on at a key or a click, which does nothing else.
  if (paused_ && (event == FL_PUSH || (event == FL_KEYBOARD && !modifierKey(Fl::event_key())))) {
    resumeGame();
    return 1;
  }
  if (event == FL_KEYBOARD && runKey(KeyStage::First)) return 1;
  if (event == FL_KEYBOARD && session_.clockOn && runKey(KeyStage::FirstWithClock)) return 1;
  if (explainer_.handle(event)) return 1;
  // Undo, redo and Escape once neither a widget nor a menu entry has taken the key.
  const int used = Fl_Window::handle(event);
  if (used || event != FL_SHORTCUT) return used;
  return runKey(KeyStage::Shortcut) ? 1 : 0;
}
