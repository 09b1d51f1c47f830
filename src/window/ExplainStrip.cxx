// The explanation's strip.
#include "window/ExplainStrip.h"

#include <FL/Fl.H>

#include "window/Scaling.h"

#include <algorithm>

ExplainStrip::ExplainStrip(int x, int y, int w, int h) : Fl_Text_Display(x, y, w, h), buffer_(new Fl_Text_Buffer()) {
  buffer(buffer_);
  box(FL_FLAT_BOX);
  color(FL_BACKGROUND2_COLOR);
  textsize(ui::px(14));
  if (!ui::scale().natural()) scrollbar_width(ui::scrollbarSize());
  wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
  scrollbar_align(FL_ALIGN_RIGHT);
  // A click on it must not take the keyboard from the board.
  visible_focus(0);
}

ExplainStrip::~ExplainStrip() {
  // The base class destructor runs after this body and still uses its buffer if one is set, so the
  // buffer is detached before it is deleted.
  buffer(nullptr);
  delete buffer_;
}

void ExplainStrip::show(const char* text) {
  buffer_->text(text);
  scroll(0, 0);
}

void ExplainStrip::update(const char* text) {
  // Read before the text is replaced, because replacing it can move the top line.
  const int top = mTopLineNum;
  buffer_->text(text);
  scroll(top, 0);
}

void ExplainStrip::page(bool down) {
  // One line stays in view across a page: with 5 visible lines it moves by 4, and by at least 1 in
  // a very low strip.
  const int lines = std::max(1, mNVisibleLines - 1);
  scroll(std::max(0, mTopLineNum + (down ? lines : -lines)), 0);
}

const char* ExplainStrip::text() const { return buffer_->text(); }
