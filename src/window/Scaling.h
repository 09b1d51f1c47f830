// The game drawn at its scale (core/Scale.h): the one scale of the process, set at start-up
// before any window is made, and what follows from it in the toolkit, which has no scaling of
// its own in this version: the default label and text size (the menu, the dialogs' words and
// buttons), the message boxes' text, the border of the board's boxes, scroll bars, and the
// windows the toolkit lays out itself (the help, the file chooser) grown whole. At the natural
// scale every size is the toolkit's own.
#pragma once

#include <FL/Enumerations.H>

#include "core/Geometry.h"
#include "core/Scale.h"

class Fl_Window;

namespace ui {

// The scale; the natural one until useScale sets another.
const core::Scale& scale();
// A length of the natural layout at the scale.
inline int px(int natural) { return scale().px(natural); }
// Sets the scale and the toolkit's sizes that follow it. Call it before the windows and
// dialogs are made: a widget takes the default text size when it is made. Setting the natural
// scale again gives the toolkit back its own sizes.
void useScale(const core::Scale& scale);

// The width of a scroll bar at the scale. The toolkit's own default is left alone: loading
// the toolkit's scheme, as the first window shown does, sets it back.
int scrollbarSize();

// The work area of the screen the game starts on, or no size (0 x 0) without a display: the
// window tests build the game without one.
core::Size workArea();

// While one lives, the toolkit's default text size is its natural one: a window the toolkit
// lays out itself, made meanwhile, is then scaled whole with scaleWindow, its text sizes
// with its places, so that none is scaled twice.
class NaturalSizes {
 public:
  NaturalSizes();
  ~NaturalSizes();
  NaturalSizes(const NaturalSizes&) = delete;
  NaturalSizes& operator=(const NaturalSizes&) = delete;

 private:
  Fl_Fontsize kept_;
};

// Scales a window laid out at the natural sizes, shown or not, with every widget in it: its
// size (not its place on the screen), their places and sizes, label and text sizes.
void scaleWindow(Fl_Window* window);

// The frame of the board's boxes: the toolkit's one-pixel border box, or at a larger scale
// the same border as wide as a pixel line is at the scale.
Fl_Boxtype boardBorderBox();

}  // namespace ui
