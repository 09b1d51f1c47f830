// The cell widget: drawing and input handling. The cell never changes its own background;
// the game's operations colour it. After a change it relies on its callback (the game's
// board check) to redraw the window.
#include "SudokuCell.h"

#include "Sudoku.h"
#include "ui/Dialogs.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <cstdio>

SudokuCell::SudokuCell(int x, int y, int w, int h)
    : Fl_Widget(x, y, w, h, nullptr), readonly_(false), value_(0), hints_{}, uniquehint_(0),
      row_(0), col_(0) {
  valueSet(0);
}

SudokuCell::~SudokuCell() = default;

void SudokuCell::init(int row, int col) {
  row_ = static_cast<short>(row);
  col_ = static_cast<short>(col);
}

// Writing any value, even the one already held, wipes all the hints, so a cell never keeps pencil
// marks under a new digit. uniquehint_ is left alone; resetHints clears that too.
void SudokuCell::valueSet(int v) {
  value_ = v;
  for (int& h : hints_) h = 0;
}

void SudokuCell::resetHints() {
  for (int& h : hints_) h = 0;
  uniquehint_ = 0;
}

void SudokuCell::printCell() {
  std::printf("gridCell (%d,%d):%d:", row_, col_, value_);
  for (int v = 1; v <= 9; ++v) std::printf("%d, ", hints_[v]);
  std::printf(": %d\n", readonly_ ? 1 : 0);
}

void SudokuCell::draw() {
  // Hint v sits where digit v sits on a telephone keypad: 1 2 3 along the top.
  static const int align[10] = {0,
                                FL_ALIGN_TOP_LEFT,    FL_ALIGN_TOP,    FL_ALIGN_TOP_RIGHT,
                                FL_ALIGN_LEFT,        FL_ALIGN_CENTER, FL_ALIGN_RIGHT,
                                FL_ALIGN_BOTTOM_LEFT, FL_ALIGN_BOTTOM, FL_ALIGN_BOTTOM_RIGHT};

  // A given looks raised and an editable cell sunken.
  fl_draw_box(readonly_ ? FL_UP_BOX : FL_DOWN_BOX, x(), y(), w(), h(), color());

  Fl_Color text = labelcolor();
  // The focus patch is inset 4 pixels so that the box's edge stays visible, and fl_contrast swaps
  // the digit's colour when it would be hard to read on the blend.
  if (Fl::focus() == this) {
    const Fl_Color blend = fl_color_average(FL_SELECTION_COLOR, color(), 0.5f);
    fl_color(blend);
    fl_rectf(x() + 4, y() + 4, w() - 8, h() - 8);
    text = fl_contrast(labelcolor(), blend);
  }

  if (value_ != 0) {
    // A single character is built, so this holds only for 1 to 9: 7 gives '0' + 7 = '7'.
    const char digit[2] = {static_cast<char>('0' + value_), '\0'};
    fl_color(text);
    fl_font(FL_HELVETICA_BOLD, h() - 10);
    fl_draw(digit, x(), y(), w(), h(), FL_ALIGN_CENTER);
  }

  fl_color(FL_RED);
  fl_font(FL_HELVETICA_BOLD, h() / 5);
  for (int v = 1; v <= 9; ++v) {
    if (hints_[v] == 0) continue;
    // Empty hints were skipped above, so a uniquehint_ of 0 matches nothing. The match is drawn in
    // black, and red must be restored for the hints after it.
    const bool unique = uniquehint_ == hints_[v];
    if (unique) fl_color(FL_BLACK);
    const char digit[2] = {static_cast<char>('0' + hints_[v]), '\0'};
    fl_draw(digit, x() + 5, y() + 5, w() - 10, h() - 10, static_cast<Fl_Align>(align[v]));
    if (unique) fl_color(FL_RED);
  }
}

// The game's automatic help after a change, in this order; a hint toggle does not update the
// hints of the peers.
void SudokuCell::followUps(Sudoku* game, bool updateHints) {
  if (!game) return;
  if (updateHints && game->getautohints()) game->updatehintsfromthis(row_, col_);
  if (game->getautounique()) game->showuniquehints();
  if (game->getpromoteunique()) game->promoteuniquehints();
}

int SudokuCell::handle(int event) {
  // Null when the enclosing window is not a Sudoku; the cell then still works, without busy checks
  // or automatic help.
  Sudoku* game = dynamic_cast<Sudoku*>(window());
  switch (event) {
    case FL_FOCUS:
      Fl::focus(this);
      if (game) game->setFocusCell(row_, col_);
      redraw();
      return 1;

    case FL_UNFOCUS:
      redraw();
      return 1;

    case FL_PUSH: {
      if (!Fl::event_inside(this)) break;
      if (game && game->busy()) {
        ui::beep(FL_BEEP_ERROR);
        return 1;
      }
      // Nonzero from the second click of a double click on. A single click leaves the value as it
      // is and only moves the focus, yet still runs the follow-ups and the callback below. A
      // filled cell counts up, 8 to 9 and then 9 to 1; an empty one takes the game's next_value.
      if (Fl::event_clicks()) {
        int v = value_;
        if (v >= 1 && v <= 8)
          v = v + 1;
        else if (v == 9)
          v = 1;
        else
          v = game ? game->next_value(row_, col_) : 1;
        valueSet(v);
      }
      if (game) game->setFocusCell(row_, col_);
      Fl::focus(this);
      followUps(game, true);
      do_callback();
      return 1;
    }

    case FL_KEYBOARD: {
      const int state = Fl::event_state();
      // Ctrl combinations are left unhandled here, so FLTK can offer them elsewhere, such as to
      // menu shortcuts.
      if (state & FL_CTRL) break;
      const int key = Fl::event_key();
      int d = key - '0';
      // The main row is tried first, then the keypad: keypad 5 is FL_KP + '5', which gives 5.
      // Other keys stay outside 0..9 both ways.
      if (d < 0 || d > 9) d = key - (FL_KP + '0');
      const bool clearKey = d == 0 || key == FL_BackSpace || key == FL_Delete;
      if ((d >= 1 && d <= 9) || clearKey) {
        if (readonly_ || (game && game->busy())) {
          ui::beep(FL_BEEP_ERROR);
          return 1;
        }
      }
      if (d >= 1 && d <= 9) {
        // Fl::event_key reports the key without its shift, so Shift+5 still arrives as 5 and
        // toggles hint 5.
        if (state & (FL_SHIFT | FL_CAPS_LOCK)) {
          if (hintsGet(d))
            hintsRemove(d);
          else
            hintsSet(d);
          followUps(game, false);
        } else {
          valueSet(d);
          followUps(game, true);
        }
        do_callback();
        return 1;
      }
      if (clearKey) {
        // Clearing runs neither followUps nor the callback, so the cell asks for its own redraw.
        valueSet(0);
        if (game && game->getautohints()) game->hintthiscell(row_, col_);
        redraw();
        return 1;
      }
      break;
    }

    default:
      break;
  }
  return Fl_Widget::handle(event);
}
