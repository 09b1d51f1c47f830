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

// A text the player reads, to be translated: a literal, written at its use (a translation is
// looked up there, not in a table built before the language is known).
#define PLAYER_TEXT(literal) ("" literal)
// A text that a script, a file or the tool's standard output relies on: never translated.
#define FIXED_TEXT(literal) ("" literal)

namespace core {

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
