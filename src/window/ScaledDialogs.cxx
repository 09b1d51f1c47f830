// The toolkit's dialogs at the game's scale. The message box is the toolkit's own, with its
// keys, focus and answers: only its layout is redone, as it shows. Its layout rule is the toolkit's, with
// each fixed length scaled: the icon's square, the least width and height of the text, the
// margins, the buttons' padding and the input field's height; the words and buttons are
// measured at their own (already scaled) font sizes. At the natural scale the rule gives the
// toolkit's own layout, pixel for pixel.
#include "window/ScaledDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/filename.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

#include "window/Scaling.h"

namespace ui {
namespace {

// The box's parts, found by what they are: the icon (the toolkit names it), the input field,
// the text (the other box with a label of its own) and the buttons shown, right to left, which
// is the order of the toolkit's button numbers (0, 1, 2).
struct MessageBoxParts {
  Fl_Widget* icon = nullptr;
  Fl_Widget* text = nullptr;
  Fl_Input* input = nullptr;
  std::vector<Fl_Button*> buttons;
};

MessageBoxParts partsOf(Fl_Window* box, Fl_Widget* icon, const Fl_Widget* self) {
  MessageBoxParts parts;
  parts.icon = icon;
  for (int i = 0; i < box->children(); ++i) {
    Fl_Widget* w = box->child(i);
    if (w == icon || w == self) continue;
    if (auto* input = dynamic_cast<Fl_Input*>(w))
      parts.input = input;
    else if (auto* button = dynamic_cast<Fl_Button*>(w)) {
      if (button->visible()) parts.buttons.push_back(button);
    } else if (!parts.text && w->label() && *w->label())
      parts.text = w;
  }
  std::sort(parts.buttons.begin(), parts.buttons.end(), [](Fl_Button* a, Fl_Button* b) { return a->x() > b->x(); });
  return parts;
}

void measure(const Fl_Widget* w, int& width, int& height) {
  width = height = 0;
  fl_font(w->labelfont(), w->labelsize());
  fl_measure(w->label(), width, height);
}

void layOut(Fl_Window* box, const MessageBoxParts& parts, int iconLabelSize) {
  if (!parts.text) return;
  const int icon = px(50);
  int textW, textH;
  measure(parts.text, textW, textH);
  textW = std::max(textW + px(10), px(340));
  textH = std::max(textH + px(10), px(30));

  std::vector<int> buttonW;
  int buttonH = px(25), buttonsW = -px(10);
  for (Fl_Button* b : parts.buttons) {
    int w, h;
    measure(b, w, h);
    // The return button draws its arrow beside its label.
    if (dynamic_cast<Fl_Return_Button*>(b)) w += px(20);
    buttonW.push_back(w + px(30));
    buttonsW += w + px(30);
    buttonH = std::max(buttonH, h + px(10));
  }

  const bool input = parts.input && parts.input->visible();
  const int allTextH = textH + (input ? px(25) : 0);
  const int inner = std::max(textW + px(10) + icon, buttonsW);
  textW = inner - px(10) - icon;
  const int W = inner + px(20), H = buttonH + px(30) + allTextH;

  box->size_range(W, H, W, H);
  box->resize(box->x(), box->y(), W, H);
  parts.text->resize(px(20) + icon, px(10), textW, textH);
  parts.icon->resize(px(10), px(10), icon, icon);
  parts.icon->labelsize(px(iconLabelSize));
  if (parts.input) parts.input->resize(px(20) + icon, px(10) + textH, textW, px(25));
  int x = W;
  for (std::size_t i = 0; i < parts.buttons.size(); ++i) {
    x -= buttonW[i];
    parts.buttons[i]->resize(x, H - px(10) - buttonH, buttonW[i] - px(10), buttonH);
  }
  // Where the toolkit puts a box under the mouse, by its first button.
  if (fl_message_hotspot() && !parts.buttons.empty()) box->hotspot(parts.buttons.front());
}

// A widget of ours inside the box, told when the box is shown. The toolkit lays the box out
// around that moment (before it for a message, after it for the input box), so the box is
// laid out again a moment later, on the first turn of the box's own event loop, before the
// box is first drawn. It draws nothing and takes no event or focus.
class MessageBoxLayout : public Fl_Widget {
 public:
  explicit MessageBoxLayout(Fl_Widget* icon) : Fl_Widget(0, 0, 0, 0), icon_(icon) {
    box(FL_NO_BOX);
    clear_visible_focus();
  }
  ~MessageBoxLayout() override { Fl::remove_timeout(layOutNow, this); }
  void draw() override {}
  int handle(int event) override {
    if (event == FL_SHOW) {
      Fl::remove_timeout(layOutNow, this);
      Fl::add_timeout(0.0, layOutNow, this);
    }
    return 0;
  }

 private:
  static void layOutNow(void* data) {
    auto* self = static_cast<MessageBoxLayout*>(data);
    Fl_Window* box = self->window();
    if (!box || !box->shown()) return;
    // The icon's label size as the toolkit lays the box out, before it was ever scaled.
    if (self->iconLabelSize_ < 0) self->iconLabelSize_ = self->icon_->labelsize();
    layOut(box, partsOf(box, self->icon_, self), self->iconLabelSize_);
  }

  Fl_Widget* icon_;
  int iconLabelSize_ = -1;
};

}  // namespace

void scaleMessageBoxes() {
  static bool done = false;
  if (done || scale().natural()) return;
  done = true;
  // The toolkit makes its box at this first call.
  Fl_Widget* icon = fl_message_icon();
  Fl_Window* box = icon ? icon->window() : nullptr;
  if (box) box->add(new MessageBoxLayout(icon));
}

const char* scaledFileChooser(const char* title, const char* pattern, const char* fname, int relative) {
  static Fl_File_Chooser* chooser = nullptr;
  static char relativeName[FL_PATH_MAX];
  if (!chooser) {
    {
      NaturalSizes natural;
      chooser = new Fl_File_Chooser(fname && *fname ? fname : ".", pattern, Fl_File_Chooser::CREATE, title);
      // The OK button is sized to its label here, at fixed pixel sizes: before it is scaled.
      chooser->ok_label(fl_ok);
    }
    // Its public button is the way to its window.
    scaleWindow(chooser->newButton->window());
    chooser->iconsize(static_cast<uchar>(px(chooser->iconsize())));
  } else {
    chooser->type(Fl_File_Chooser::CREATE);
    chooser->filter(pattern);
    chooser->label(title);
    if (fname && *fname) chooser->value(fname);
  }
  chooser->show();
  // Modal, as the toolkit's own chooser is.
  while (chooser->shown()) Fl::wait();
  const char* chosen = chooser->value();
  if (!chosen || !relative) return chosen;
  fl_filename_relative(relativeName, sizeof relativeName, chosen);
  return relativeName;
}

}  // namespace ui
