// The cell widget: drawing its model cell and turning input into requests. The cell changes
// nothing itself: its callback (the game) applies the request, runs the follow-ups and the
// board check, and redraws.
#include "window/SudokuCell.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "window/Scaling.h"

#include <cstdio>

SudokuCell::SudokuCell(int x, int y, int w, int h)
    : Fl_Widget(x, y, w, h, nullptr), cell_(&own_), shade_(&ownShade_), mark_(&ownMark_), row_(0), col_(0) {}

SudokuCell::~SudokuCell() = default;

void SudokuCell::init(int row, int col) {
  row_ = static_cast<short>(row);
  col_ = static_cast<short>(col);
}

void SudokuCell::printCell() {
  std::printf("gridCell (%d,%d):%d:", row_, col_, cell_->value);
  for (int v = 1; v <= 9; ++v) std::printf("%d, ", hintsGet(v));
  std::printf(": %d\n", cell_->given ? 1 : 0);
}

Fl_Color SudokuCell::color() const {
  switch (*shade_) {
    case Shade::Base: return cell_->given ? FL_GRAY : FL_LIGHT3;
    case Shade::UserBase: return FL_LIGHT3;
    case Shade::Conflict: return FL_YELLOW;
    case Shade::Solved:
    case Shade::Spoiled: return FL_GREEN;
    case Shade::Unique: return FL_CYAN;
    case Shade::Solution: return FL_DARK_YELLOW;
    case Shade::ThisValue: return FL_MAGENTA;
  }
  return FL_LIGHT3;
}

void SudokuCell::draw() {
  // Hint v sits where digit v sits on a telephone keypad: 1 2 3 along the top.
  static const int align[10] = {0,
                                FL_ALIGN_TOP_LEFT,    FL_ALIGN_TOP,    FL_ALIGN_TOP_RIGHT,
                                FL_ALIGN_LEFT,        FL_ALIGN_CENTER, FL_ALIGN_RIGHT,
                                FL_ALIGN_BOTTOM_LEFT, FL_ALIGN_BOTTOM, FL_ALIGN_BOTTOM_RIGHT};
  const core::Cell& cell = *cell_;
  const bool explained = overlay_ && overlay_->role != CellOverlay::kNone;
  const Fl_Color background = explained ? overlayColour(overlay_->role) : color();

  fl_draw_box(cell.given ? FL_UP_BOX : FL_DOWN_BOX, x(), y(), w(), h(), background);
  // At a larger scale the bevel widens with the board's other lines: its frame drawn again
  // inside itself, as many times as a pixel line is wide there.
  const int bevel = Fl::box_dx(FL_UP_BOX);
  for (int k = 1; k < ui::scale().line(1); ++k)
    fl_draw_box(cell.given ? FL_UP_FRAME : FL_DOWN_FRAME, x() + k * bevel, y() + k * bevel, w() - 2 * k * bevel,
                h() - 2 * k * bevel, background);

  Fl_Color text = labelcolor();
  const int inset = ui::px(4);
  if (Fl::focus() == this) {
    const Fl_Color blend = fl_color_average(FL_SELECTION_COLOR, background, 0.5f);
    fl_color(blend);
    fl_rectf(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
    text = fl_contrast(labelcolor(), blend);
  }

  if (cell.value >= 1 && cell.value <= 9) {
    const char digit[2] = {static_cast<char>('0' + cell.value), '\0'};
    fl_color(text);
    fl_font(FL_HELVETICA_BOLD, h() - ui::px(10));
    fl_draw(digit, x(), y(), w(), h(), FL_ALIGN_CENTER);
    // A value that rules out a place of a single: ringed in the step's blue.
    if (overlay_ && overlay_->witness) {
      fl_color(fl_rgb_color(0, 60, 200));
      fl_line_style(FL_SOLID, ui::scale().line(2));
      fl_arc(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset, 0, 360);
      fl_line_style(0);
    }
  }
  // An explanation draws the candidates of the cells a step rests on or changes, as the step
  // sees them (the player's marks, less the digits a peer holds, or every candidate of a cell
  // without marks); every other cell keeps its marks drawn under the tint.
  if (candidatesShown()) {
    drawOverlay();
    return;
  }

  fl_color(FL_RED);
  fl_font(FL_HELVETICA_BOLD, h() / 5);
  for (int v = 1; v <= 9; ++v) {
    if (!cell.hasHint(v)) continue;
    const bool unique = uniquehintGet() == v;
    if (unique) fl_color(FL_BLACK);
    const char digit[2] = {static_cast<char>('0' + v), '\0'};
    fl_draw(digit, x() + ui::px(5), y() + ui::px(5), w() - ui::px(10), h() - ui::px(10), static_cast<Fl_Align>(align[v]));
    if (unique) fl_color(FL_RED);
  }
}

Fl_Color SudokuCell::overlayColour(int role) {
  // Two colours of the explanation's own, unlike any of the board's highlights: pale blue
  // for what the step rests on, pale orange for what it changes; a mistake in pale red.
  switch (role) {
    case CellOverlay::kUnit: return fl_rgb_color(224, 236, 255);
    case CellOverlay::kRestsOn: return fl_rgb_color(186, 214, 255);
    case CellOverlay::kChanges: return fl_rgb_color(255, 206, 150);
    case CellOverlay::kMistake: return fl_rgb_color(255, 160, 160);
    default: return FL_LIGHT3;
  }
}

core::HintMask SudokuCell::candidatesShown() const {
  if (!overlay_ || overlay_->role == CellOverlay::kNone || cell_->value != 0 || overlay_->candidates == 0) return 0;
  return static_cast<core::HintMask>(overlay_->candidates | (overlay_->placed ? 1u << overlay_->placed : 0u));
}

void SudokuCell::drawOverlay() {
  const CellOverlay& o = *overlay_;
  // Where hint v sits, as the pencil marks do: a telephone keypad.
  const int pad = w() / 10, cw = (w() - 2 * pad) / 3, ch = (h() - 2 * pad) / 3;
  // A walked chain's guess: written over the cell like a pencilled value, in graphite, its
  // candidates faded behind it (they stay, as the chain's lines end at them).
  const Fl_Color pencil = fl_rgb_color(60, 60, 60);
  if (o.assumedValue) {
    const char guess[2] = {static_cast<char>('0' + o.assumedValue), '\0'};
    fl_color(pencil);
    fl_font(FL_HELVETICA_BOLD_ITALIC, h() / 2);
    fl_draw(guess, x(), y(), w(), h(), FL_ALIGN_CENTER);
  }
  fl_font(FL_HELVETICA_BOLD, h() / 4);
  for (int v = 1; v <= 9; ++v) {
    const core::HintMask bit = static_cast<core::HintMask>(1u << v);
    if (!(o.candidates & bit) && o.placed != v) continue;
    const int cx = x() + pad + cw * ((v - 1) % 3), cy = y() + pad + ch * ((v - 1) / 3);
    Fl_Color colour = fl_rgb_color(90, 90, 90);
    if (o.assumedValue) colour = fl_rgb_color(175, 175, 175);
    if (o.pattern & bit) colour = fl_rgb_color(0, 60, 200);
    if (o.on & bit) colour = kOnColour;
    if (o.off & bit) colour = kOffColour;
    if (o.removed & bit) colour = FL_RED;
    if (o.placed == v) {
      colour = fl_rgb_color(0, 120, 0);
      fl_color(colour);
      for (int i = 0; i < ui::scale().line(1); ++i) fl_rect(cx + i, cy + i, cw - 2 * i, ch - 2 * i);
    }
    const char digit[2] = {static_cast<char>('0' + v), '\0'};
    fl_color(colour);
    fl_draw(digit, cx, cy, cw, ch, FL_ALIGN_CENTER);
    if (o.assumedOff & bit) {
      // Taken as false so far in the walked branch: struck through, corner to corner.
      fl_color(pencil);
      fl_line_style(FL_SOLID, ui::scale().line(2));
      fl_line(cx + cw / 5, cy + ch * 4 / 5, cx + cw * 4 / 5, cy + ch / 5);
      fl_line_style(0);
    }
    if (o.removed & bit) {
      fl_color(colour);
      // Ringed, so that the digit itself stays as legible as the others.
      fl_line_style(FL_SOLID, ui::scale().line(1));
      fl_arc(cx, cy, cw, ch, 0, 360);
      fl_line_style(0);
    }
  }
}

void SudokuCell::report(CellRequest::Kind kind, int digit) {
  request_.kind = kind;
  request_.digit = digit;
  do_callback();
  request_ = CellRequest();
}

int SudokuCell::handle(int event) {
  switch (event) {
    case FL_FOCUS:
      Fl::focus(this);
      report(CellRequest::kFocus);
      redraw();
      return 1;

    case FL_UNFOCUS:
      redraw();
      return 1;

    case FL_PUSH:
      if (!Fl::event_inside(this)) break;
      report(Fl::event_clicks() ? CellRequest::kMultiClick : CellRequest::kClick);
      return 1;

    case FL_KEYBOARD: {
      const int state = Fl::event_state();
      // Ctrl belongs to the menu's shortcuts (Ctrl+1 among them) and to undo and redo.
      if (state & FL_CTRL) break;
      const int key = Fl::event_key();
      int d = key - '0';
      if (d < 0 || d > 9) d = key - (FL_KP + '0');
      if (d >= 1 && d <= 9) {
        report((state & (FL_SHIFT | FL_CAPS_LOCK)) ? CellRequest::kHint : CellRequest::kValue, d);
        return 1;
      }
      if (d == 0 || key == FL_BackSpace || key == FL_Delete) {
        report(CellRequest::kClear);
        return 1;
      }
      break;
    }

    default:
      break;
  }
  return Fl_Widget::handle(event);
}
