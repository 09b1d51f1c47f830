// The modal dialogs and the beep, called through here instead of the toolkit directly so
// that tests can answer the dialogs and count the beeps. Without a handler installed the
// toolkit's own dialogs run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace ui {

// Without a display to measure on, the longest file name a message shows whole: at the
// dialogs' font, well inside the narrowest screen the game fits on.
constexpr std::size_t kShortNameChars = 60;

// What a test installs to stand in for the player.
class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  virtual void message(const std::string& text) = 0;
  // Returns the number of the button pressed (0, 1 or 2).
  virtual int choice(const std::string& question, const char* b0, const char* b1, const char* b2) = 0;
  // Returns the entered text, or null when cancelled.
  virtual const char* input(const std::string& label, const char* deflt) = 0;
  // Returns the chosen file name, or null when cancelled.
  virtual const char* fileChooser(const char* title, const char* pattern, const char* fname,
                                  int relative) = 0;
  virtual void beep(int type) = 0;
  // The progress of a long count, a few times a second; true asks the count to stop.
  virtual bool countProgress(double seconds, unsigned long long checks) {
    (void)seconds;
    (void)checks;
    return false;
  }
  virtual void countProgressDone() {}
  // The progress of a new puzzle that takes long to make; true asks to stop.
  virtual bool makeProgress(double seconds) {
    (void)seconds;
    return false;
  }
  virtual void makeProgressDone() {}
  // The progress of a search for the next step that takes long; true asks to stop.
  virtual bool searchProgress(double seconds) {
    (void)seconds;
    return false;
  }
  virtual void searchProgressDone() {}
};

// Gives the toolkit's own words (the buttons of its message boxes, the file chooser's labels,
// the keys a menu shortcut names) in the player's language; in the C locale they stay the
// toolkit's.
void translateToolkitWords();
// `hook(true)` as a modal dialog (message, question, input, file chooser) opens and
// `hook(false)` as it closes: the game's time stops meanwhile. An empty hook for none.
void onModal(std::function<void(bool open)> hook);

// Installs a handler (null restores the toolkit's dialogs); returns the previous one.
DialogHandler* setHandler(DialogHandler* handler);

// The text as the toolkit's label drawing shows it literally: an '@' would start a symbol
// (a file name "a@b.su" loses everything from the '@'), so each is doubled.
std::string literalLabel(const std::string& text);

// A file name as a message shows it: whole when it fits on the screen in the message boxes'
// font, with room for the box and the words around it; else its beginning and its end with
// "…" in the middle, as much of them as fits. Without a display to measure on, a name of more
// than kShortNameChars characters is shortened to that many.
std::string shortName(const std::string& name);
// The same by a count of characters: at most `maxChars` of them. Characters are counted, not
// bytes: a UTF-8 character is never cut.
std::string shortName(const std::string& name, std::size_t maxChars);

// The message is formatted first and then shown literally, so a '%' in a file name shows as is.
void message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int choice(const char* question, const char* b0, const char* b1, const char* b2);
const char* input(const char* label, const char* deflt);
const char* fileChooser(const char* title, const char* pattern, const char* fname, int relative);
void beep(int type);

// A long count's progress: a small modal window "Counting solutions…" with the seconds and
// the checks so far and a Cancel button (Escape presses it), shown at the first call and
// updated by the next ones. Returns true once the player has cancelled.
bool countProgress(double seconds, unsigned long long checks);
// Takes the progress window away.
void countProgressDone();

// A new puzzle that takes long to make: the same window, "Making a puzzle…" with the seconds
// so far and Cancel. Returns true once the player has cancelled.
bool makeProgress(double seconds);
void makeProgressDone();

// A search for the next step that takes long: the same window, "Looking for the next step…"
// with the seconds so far and Cancel. Returns true once the player has cancelled.
bool searchProgress(double seconds);
void searchProgressDone();

}  // namespace ui
