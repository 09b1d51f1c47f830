// The renderer of the player's texts: one pass over the template, so that nothing a value
// holds is ever read as a place; and the lookup of a text in the player's language, through
// the C library's gettext.
#include "core/Template.h"

#if __has_include(<libintl.h>)
#include <libintl.h>
#define SUDOKU_HAS_GETTEXT 1
#endif

namespace core {

const char* playerText(const char* english) {
#ifdef SUDOKU_HAS_GETTEXT
  return dgettext(kTextDomain, english);
#else
  return english;
#endif
}

namespace {

bool nameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

std::string fillTemplate(std::string_view form, std::initializer_list<Place> places) {
  std::string out;
  out.reserve(form.size() + 16 * places.size());
  std::size_t from = 0;
  while (from < form.size()) {
    const std::size_t open = form.find('{', from);
    if (open == std::string_view::npos) break;
    std::size_t end = open + 1;
    while (end < form.size() && nameChar(form[end])) ++end;
    out.append(form, from, open - from);
    from = open + 1;
    if (end == open + 1 || end == form.size() || form[end] != '}') {
      out += '{';
      continue;
    }
    const std::string_view name = form.substr(open + 1, end - open - 1);
    const Place* found = nullptr;
    for (const Place& p : places)
      if (!found && p.name == name) found = &p;
    if (found)
      out += found->value;
    else
      out.append(form, open, end + 1 - open);
    from = end + 1;
  }
  out.append(form, from, std::string_view::npos);
  return out;
}

std::string joinList(const std::vector<std::string>& items, const ListForm& form) {
  if (items.empty()) return "";
  std::string list = items.front();
  constexpr std::string_view kListFirst = "{list}";
  for (std::size_t i = 1; i < items.size(); ++i) {
    const std::string_view join = i + 1 == items.size() ? form.last : form.next;
    // A form that starts with the list so far grows it where it stands: a chain of sixty
    // links is not copied sixty times.
    if (join.substr(0, kListFirst.size()) == kListFirst)
      list += fillTemplate(join.substr(kListFirst.size()), {{"item", items[i]}});
    else
      list = fillTemplate(join, {{"list", std::move(list)}, {"item", items[i]}});
  }
  return list;
}

}  // namespace core
