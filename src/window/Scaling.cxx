// The toolkit at the game's scale. The windows the toolkit builds are walked widget by widget:
// each edge is scaled (not each size), so that neighbours stay neighbours; a group's own
// resize would move its children again by its resizable rule, so every widget is placed after
// its parent, and each group then takes its children's new places as its own layout.
#include "window/Scaling.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser_.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cmath>
#include <vector>

namespace ui {
namespace {

core::Scale g_scale;

// The toolkit's own sizes, as they were before the first useScale.
struct Natural {
  Fl_Fontsize text = FL_NORMAL_SIZE;
  Fl_Fontsize message = fl_message_size_;
  int scrollbar = Fl::scrollbar_size();
};
const Natural& natural() {
  static const Natural sizes;
  return sizes;
}

constexpr Fl_Boxtype kScaledBorderBox = FL_FREE_BOXTYPE;

// The border box drawn with lines of the scale's width.
void drawScaledBorder(int x, int y, int w, int h, Fl_Color c) {
  const int line = g_scale.line(1);
  fl_color(Fl::box_color(c));
  fl_rectf(x + line, y + line, w - 2 * line, h - 2 * line);
  fl_color(FL_BLACK);
  for (int i = 0; i < line; ++i) fl_rect(x + i, y + i, w - 2 * i, h - 2 * i);
}

// The text size of the widgets that have one beside their label, and the width of their
// scroll bars.
void scaleTextAndBars(Fl_Widget* w) {
  if (auto* input = dynamic_cast<Fl_Input_*>(w)) input->textsize(px(input->textsize()));
  if (auto* menu = dynamic_cast<Fl_Menu_*>(w)) menu->textsize(px(menu->textsize()));
  if (auto* browser = dynamic_cast<Fl_Browser_*>(w)) {
    browser->textsize(px(browser->textsize()));
    browser->scrollbar_size(scrollbarSize());
  }
  if (auto* text = dynamic_cast<Fl_Text_Display*>(w)) {
    text->textsize(px(text->textsize()));
    text->scrollbar_width(scrollbarSize());
  }
  if (auto* help = dynamic_cast<Fl_Help_View*>(w)) {
    help->textsize(px(help->textsize()));
    help->scrollbar_size(scrollbarSize());
  }
}

struct Place {
  Fl_Widget* widget;
  int x, y, w, h;
};

// Every widget under `group`, parents before their children, with its place at the scale.
void collect(Fl_Group* group, std::vector<Place>& places) {
  auto edge = [](int v) { return static_cast<int>(std::floor(v * g_scale.factor() + 0.5)); };
  for (int i = 0; i < group->children(); ++i) {
    Fl_Widget* w = group->child(i);
    places.push_back({w, edge(w->x()), edge(w->y()), edge(w->x() + w->w()) - edge(w->x()),
                      edge(w->y() + w->h()) - edge(w->y())});
    if (Fl_Group* inner = w->as_group()) collect(inner, places);
  }
}
}  // namespace

const core::Scale& scale() { return g_scale; }

void useScale(const core::Scale& s) {
  const Natural& sizes = natural();
  g_scale = s;
  FL_NORMAL_SIZE = s.px(sizes.text);
  fl_message_size_ = s.natural() ? sizes.message : s.px(sizes.text);
  if (!s.natural()) {
    const int line = s.line(1);
    Fl::set_boxtype(kScaledBorderBox, drawScaledBorder, line, line, 2 * line, 2 * line);
  }
}

int scrollbarSize() { return px(natural().scrollbar); }

core::Size workArea() {
  if (!fl_display) return {0, 0};
  int x, y, w, h;
  Fl::screen_work_area(x, y, w, h);
  return {w, h};
}

NaturalSizes::NaturalSizes() : kept_(FL_NORMAL_SIZE) { FL_NORMAL_SIZE = natural().text; }
NaturalSizes::~NaturalSizes() { FL_NORMAL_SIZE = kept_; }

void scaleWindow(Fl_Window* window) {
  if (g_scale.natural()) return;
  std::vector<Place> places;
  collect(window, places);
  window->labelsize(px(window->labelsize()));
  for (const Place& p : places) {
    p.widget->labelsize(px(p.widget->labelsize()));
    scaleTextAndBars(p.widget);
  }
  window->resize(window->x(), window->y(), px(window->w()), px(window->h()));
  for (const Place& p : places) p.widget->resize(p.x, p.y, p.w, p.h);
  window->init_sizes();
  for (const Place& p : places)
    if (Fl_Group* group = p.widget->as_group()) group->init_sizes();
}

Fl_Boxtype boardBorderBox() { return g_scale.natural() ? FL_BORDER_BOX : kScaledBorderBox; }

}  // namespace ui
