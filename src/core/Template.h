// The game's two kinds of text, and the one renderer of the player's: a whole sentence with
// named places in braces ("in {unit}, only {cell} can hold {digit}."), filled from name/value
// pairs. A translator then sees whole sentences and may move the places where the language
// wants them; a fixed text (what a script or a file reads) is never filled this way.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text the player reads: a literal, written at its use, and its translation looked up there
// in the player's language (core::playerText). A literal only, so that the catalogues can be
// collected from the sources (xgettext --keyword=PLAYER_TEXT).
#define PLAYER_TEXT(literal) (core::playerText("" literal))
// A player's text in a table made before the language is known (the window's titles, the
// menu's labels, the techniques' names): marked here for the catalogues, and translated with
// core::playerText where it is shown.
#define PLAYER_TEXT_NOOP(literal) ("" literal)
// A text that a script, a file or the tool's standard output relies on: never translated.
#define FIXED_TEXT(literal) ("" literal)

namespace core {

// The catalogues of the player's texts: sudoku-fl.mo in each language's folder.
constexpr const char* kTextDomain = "sudoku-fl";

// The player's text `english` in the language the program has chosen for its messages, or
// `english` itself: in the C locale, for a text no catalogue holds, and in every program
// that never sets its locale (sudoku-core and the tests read the texts as written).
const char* playerText(const char* english);

// One named place and what fills it.
struct Place {
  Place(std::string_view placeName, std::string placeValue) : name(placeName), value(std::move(placeValue)) {}
  Place(std::string_view placeName, int number) : name(placeName), value(std::to_string(number)) {}
  std::string_view name;
  std::string value;
};

// The template with every "{name}" replaced by the value of that name; a place may appear
// any number of times, and in any order. Values go in as they are: a brace inside a value is
// never read as a place. A place without a value stays as written ("{cell}"), so a misspelt
// name shows in the sentence rather than leaving a hole; a brace that opens no name
// ("{ ", "{}") is text.
std::string fillTemplate(std::string_view form, std::initializer_list<Place> places);

// How a list reads, as two clause forms with the places {list} (the items so far) and {item}
// (the next): one joins every item but the last ("{list}, {item}"), the other the last
// ("{list} and {item}"). One item is itself; none is empty.
struct ListForm {
  const char* next;
  const char* last;
};
std::string joinList(const std::vector<std::string>& items, const ListForm& form);

}  // namespace core
