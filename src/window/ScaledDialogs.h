// The toolkit's dialogs at a scale other than the natural one (window/Scaling.h), where the
// toolkit's own sizes would leave them as a 96-dpi screen shows them. At the natural scale
// the toolkit's dialogs are used as they are.
#pragma once

namespace ui {

// Makes the message boxes, questions and the input box follow the scale from now on: the
// toolkit lays its one box out anew for every message, at fixed pixel sizes around its text
// and buttons; the box is laid out again, each fixed size scaled, as it is shown. Does
// nothing at the natural scale, and nothing after its first call.
void scaleMessageBoxes();

// The file chooser, made and used as the toolkit's fl_file_chooser makes and uses its own,
// which keeps its chooser to itself: made once at the natural sizes and scaled whole, then
// used for every choice, set each time to the title, the pattern and the file or folder asked
// for. Returns the chosen name (relative to the working folder when `relative`), or null.
const char* scaledFileChooser(const char* title, const char* pattern, const char* fname, int relative);

}  // namespace ui
