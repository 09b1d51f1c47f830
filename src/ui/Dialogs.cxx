// Dialog module: formats the texts and hands them to the installed handler or the toolkit.
#include "ui/Dialogs.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/Fl_File_Chooser.H>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace ui {
namespace {
// Null sends the dialogs to the toolkit. The pointer is borrowed and not deleted here.
DialogHandler* g_handler = nullptr;

// Measures the text first, then prints it. The first pass uses up its argument list, hence the
// copy; the caller still ends args. Empty text and a formatting error both give an empty string.
std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  // The extra byte holds the terminator: 42 printed with %d gives n = 2 and a buffer of 3.
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}
}  // namespace

// Returns the previous handler so that a caller can put it back later.
DialogHandler* setHandler(DialogHandler* handler) {
  DialogHandler* old = g_handler;
  g_handler = handler;
  return old;
}

void message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  if (g_handler) {
    g_handler->message(text);
    return;
  }
  // Passing the finished text as an argument keeps a percent sign in it from being formatted
  // again.
  fl_message("%s", text.c_str());
}

int choice(const char* question, const char* b0, const char* b1, const char* b2) {
  if (g_handler) return g_handler->choice(question, b0, b1, b2);
  // The question fills the %s, so it moves behind the buttons.
  return fl_choice("%s", b0, b1, b2, question);
}

const char* input(const char* label, const char* deflt) {
  if (g_handler) return g_handler->input(label, deflt);
  return fl_input("%s", deflt, label);
}

const char* fileChooser(const char* title, const char* pattern, const char* fname, int relative) {
  if (g_handler) return g_handler->fileChooser(title, pattern, fname, relative);
  return fl_file_chooser(title, pattern, fname, relative);
}

void beep(int type) {
  if (g_handler) {
    g_handler->beep(type);
    return;
  }
  fl_beep(type);
}

}  // namespace ui
