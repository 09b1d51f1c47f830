// Dialog module: formats the texts and hands them to the installed handler or the toolkit.
#include "window/Dialogs.h"
#include "window/ScaledDialogs.h"
#include "window/Scaling.h"
#include "window/Text.h"

#include "core/Template.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ui {
namespace {

// Seconds as the progress shows them: whole, rounded.
std::string wholeSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", seconds);
  return text;
}
DialogHandler* g_handler = nullptr;
std::function<void(bool open)> g_modal;

// Tells the hook that a modal dialog is open for as long as it lives.
struct Modal {
  Modal() {
    if (g_modal) g_modal(true);
  }
  ~Modal() {
    if (g_modal) g_modal(false);
  }
  Modal(const Modal&) = delete;
  Modal& operator=(const Modal&) = delete;
};

// The window of a long count, made at its first use and kept hidden between counts.
class CountWindow : public Fl_Window {
 public:
  // Laid out at the game's scale; its words take the default text size, which follows it.
  CountWindow() : Fl_Window(px(320), px(110), "Sudoku") {
    text_ = new Fl_Box(px(10), px(10), px(300), px(55));
    text_->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    button_ = new Fl_Button(px(220), px(72), px(90), px(28), text::cancel());
    button_->shortcut(FL_Escape);
    button_->callback(cancelCb, this);
    end();
    // Closing the window is cancelling too.
    callback(cancelCb, this);
    // Not modal: the game window must still take its close box and its Quit key, which
    // end the count and the game (the game refuses every other command meanwhile).
    set_non_modal();
  }

  // A key this window has no use for (Ctrl+Q above all) goes to the other windows, as if
  // it had been pressed there.
  int handle(int event) override {
    const int used = Fl_Window::handle(event);
    if (used || event != FL_SHORTCUT) return used;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
      if (w != this && w->handle(FL_SHORTCUT)) return 1;
    return 0;
  }

  bool update(double seconds, unsigned long long checks) {
    // Thousands apart, so that a number of twenty digits can be read at a glance.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%llu", checks);
    std::string grouped;
    for (const char* d = digits; *d; ++d) {
      grouped += *d;
      const size_t left = std::strlen(d) - 1;
      if (left > 0 && left % 3 == 0) grouped += ',';
    }
    return display(core::fillTemplate(text::countProgress(), {{"seconds", wholeSeconds(seconds)}, {"checks", grouped}})
                       .c_str());
  }

  // The window with `text`, shown if it is not; true once the player has cancelled.
  bool display(const char* text) {
    text_->copy_label(text);
    if (!shown()) {
      cancelled_ = false;
      hotspot(button_);
      show();
    }
    return cancelled_;
  }

 private:
  static void cancelCb(Fl_Widget*, void* self) { static_cast<CountWindow*>(self)->cancelled_ = true; }

  Fl_Box* text_;
  Fl_Button* button_;
  bool cancelled_ = false;
};
CountWindow* g_count = nullptr;

// The progress window for work that counts nothing: what it is doing (`form`, with the place
// {seconds}) and for how long.
bool workProgress(const char* form, double seconds) {
  if (!g_count) g_count = new CountWindow();
  return g_count->display(core::fillTemplate(form, {{"seconds", wholeSeconds(seconds)}}).c_str());
}

std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}
}  // namespace

namespace {
// The toolkit's words as it has them, marked for the catalogues.
struct ToolkitWord {
  const char** word;
  const char* english;
};
const ToolkitWord kToolkitWords[] = {
    {&fl_ok, PLAYER_TEXT_NOOP("OK")},
    {&fl_cancel, PLAYER_TEXT_NOOP("Cancel")},
    {&fl_yes, PLAYER_TEXT_NOOP("Yes")},
    {&fl_no, PLAYER_TEXT_NOOP("No")},
    {&fl_close, PLAYER_TEXT_NOOP("Close")},
    // The keys a menu entry's shortcut names.
    {&fl_local_ctrl, PLAYER_TEXT_NOOP("Ctrl")},
    {&fl_local_alt, PLAYER_TEXT_NOOP("Alt")},
    {&fl_local_shift, PLAYER_TEXT_NOOP("Shift")},
    {&fl_local_meta, PLAYER_TEXT_NOOP("Meta")},
    {&Fl_File_Chooser::add_favorites_label, PLAYER_TEXT_NOOP("Add to Favorites")},
    {&Fl_File_Chooser::all_files_label, PLAYER_TEXT_NOOP("All Files (*)")},
    {&Fl_File_Chooser::custom_filter_label, PLAYER_TEXT_NOOP("Custom Filter")},
    {&Fl_File_Chooser::existing_file_label, PLAYER_TEXT_NOOP("Please choose an existing file!")},
    {&Fl_File_Chooser::favorites_label, PLAYER_TEXT_NOOP("Favorites")},
    {&Fl_File_Chooser::filename_label, PLAYER_TEXT_NOOP("Filename:")},
    {&Fl_File_Chooser::filesystems_label, PLAYER_TEXT_NOOP("File Systems")},
    {&Fl_File_Chooser::manage_favorites_label, PLAYER_TEXT_NOOP("Manage Favorites")},
    {&Fl_File_Chooser::new_directory_label, PLAYER_TEXT_NOOP("New Directory?")},
    {&Fl_File_Chooser::new_directory_tooltip, PLAYER_TEXT_NOOP("Create a new directory.")},
    {&Fl_File_Chooser::preview_label, PLAYER_TEXT_NOOP("Preview")},
    {&Fl_File_Chooser::save_label, PLAYER_TEXT_NOOP("Save")},
    {&Fl_File_Chooser::show_label, PLAYER_TEXT_NOOP("Show:")},
    {&Fl_File_Chooser::hidden_label, PLAYER_TEXT_NOOP("Show hidden files")},
};
}  // namespace

void translateToolkitWords() {
  for (const ToolkitWord& w : kToolkitWords) *w.word = core::playerText(w.english);
}

DialogHandler* setHandler(DialogHandler* handler) {
  DialogHandler* old = g_handler;
  g_handler = handler;
  return old;
}

void onModal(std::function<void(bool open)> hook) { g_modal = std::move(hook); }

void message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  Modal modal;
  if (g_handler) {
    g_handler->message(text);
    return;
  }
  scaleMessageBoxes();
  fl_message("%s", literalLabel(text).c_str());
}

std::string literalLabel(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    out += ch;
    if (ch == '@') out += '@';
  }
  return out;
}

namespace {
// Where each character of `name` starts: a byte that is not a UTF-8 continuation byte.
std::vector<std::size_t> characterStarts(const std::string& name) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

// `keep` characters of the name (one of them the ellipsis): its first and its last.
std::string keepEnds(const std::string& name, const std::vector<std::size_t>& starts, std::size_t keep) {
  const std::size_t head = (keep - 1) / 2, tail = keep - 1 - head;
  return name.substr(0, starts[head]) + "\u2026" + name.substr(starts[starts.size() - tail]);
}

// What a message box needs beside a file name on its line: its frame and icon (about 80
// pixels: the box is that much wider than its text), and the words around a name in the
// message with the most of them.
constexpr int kMessageFramePixels = 80;
constexpr const char* kLongestWordsBesideAName = "The saved game could not be read back: the file  is damaged.";

int messageWidth(const std::string& text) {
  // The message boxes' font size follows the game's scale (window/Scaling.cxx).
  fl_font(fl_message_font_, fl_message_size_ > 0 ? fl_message_size_ : FL_NORMAL_SIZE);
  return static_cast<int>(fl_width(text.c_str()) + 0.5);
}
}  // namespace

std::string shortName(const std::string& name, std::size_t maxChars) {
  const std::vector<std::size_t> starts = characterStarts(name);
  if (starts.size() <= maxChars || maxChars < 3) return name;
  return keepEnds(name, starts, maxChars);
}

std::string shortName(const std::string& name) {
  if (!fl_display) return shortName(name, kShortNameChars);
  int sx, sy, sw, sh;
  Fl::screen_work_area(sx, sy, sw, sh);
  const int room = sw - px(kMessageFramePixels) - messageWidth(kLongestWordsBesideAName);
  if (messageWidth(name) <= room) return name;
  // The most characters whose shortened name still fits.
  const std::vector<std::size_t> starts = characterStarts(name);
  std::size_t fits = 3, wider = starts.size();
  while (wider - fits > 1) {
    const std::size_t keep = (fits + wider) / 2;
    (messageWidth(keepEnds(name, starts, keep)) <= room ? fits : wider) = keep;
  }
  return keepEnds(name, starts, fits);
}

int choice(const char* question, const char* b0, const char* b1, const char* b2) {
  Modal modal;
  if (g_handler) return g_handler->choice(question, b0, b1, b2);
  scaleMessageBoxes();
  return fl_choice("%s", b0, b1, b2, question);
}

const char* input(const char* label, const char* deflt) {
  Modal modal;
  if (g_handler) return g_handler->input(label, deflt);
  scaleMessageBoxes();
  return fl_input("%s", deflt, label);
}

const char* fileChooser(const char* title, const char* pattern, const char* fname, int relative) {
  Modal modal;
  if (g_handler) return g_handler->fileChooser(title, pattern, fname, relative);
  // The toolkit keeps its own chooser at its natural sizes.
  if (!scale().natural()) return scaledFileChooser(title, pattern, fname, relative);
  return fl_file_chooser(title, pattern, fname, relative);
}

bool countProgress(double seconds, unsigned long long checks) {
  if (g_handler) return g_handler->countProgress(seconds, checks);
  if (!g_count) g_count = new CountWindow();
  return g_count->update(seconds, checks);
}

void countProgressDone() {
  if (g_handler) {
    g_handler->countProgressDone();
    return;
  }
  if (g_count) g_count->hide();
}

bool makeProgress(double seconds) {
  if (g_handler) return g_handler->makeProgress(seconds);
  return workProgress(text::makeProgress(), seconds);
}

void makeProgressDone() {
  if (g_handler) return g_handler->makeProgressDone();
  if (g_count) g_count->hide();
}

bool searchProgress(double seconds) {
  if (g_handler) return g_handler->searchProgress(seconds);
  return workProgress(text::searchProgress(), seconds);
}

void searchProgressDone() {
  if (g_handler) return g_handler->searchProgressDone();
  if (g_count) g_count->hide();
}

void beep(int type) {
  if (g_handler) {
    g_handler->beep(type);
    return;
  }
  fl_beep(type);
}

}  // namespace ui
