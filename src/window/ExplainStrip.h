// The strip under the board that holds an explanation's text: the toolkit's text display,
// wrapped at its width, that pages through a text longer than itself.
#pragma once

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

class ExplainStrip : public Fl_Text_Display {
 public:
  ExplainStrip(int x, int y, int w, int h);
  ~ExplainStrip() override;
  // Shows `text` from its first line.
  void show(const char* text);
  // Shows `text`, which goes on from the text shown, where the reader has scrolled to.
  void update(const char* text);
  using Fl_Text_Display::show;
  // Pages down (or up) by the lines the strip shows.
  void page(bool down);
  const char* text() const;

 private:
  Fl_Text_Buffer* buffer_;
};
