// The renderer of the player's texts: places filled wherever and however often they stand,
// values taken as they are, a place without a value left showing, and lists joined by their
// two clause forms.
#include "core/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::fillTemplate;

TEST(Template, FillsEveryPlaceAndNothingElse) {
  const struct {
    const char* form;
    const char* filled;
  } cases[] = {
      {"in {unit}, only {cell} can hold {digit}.", "in row 4, only r4c7 can hold 5."},
      // A place used twice, and places in another order than the values come.
      {"{cell} has no candidate left but {digit}, so it holds {digit}.",
       "r4c7 has no candidate left but 5, so it holds 5."},
      {"{digit} {unit} {cell}", "5 row 4 r4c7"},
      // A value with braces is not read again: "{cell}" inside it stays.
      {"see {odd}", "see {cell} and }{"},
      // A name with no value stays as written, so that a misspelt place shows.
      {"{cell} or {cel}", "r4c7 or {cel}"},
      // Braces that open no name are text.
      {"{} { cell} {cell {", "{} { cell} {cell {"},
      {"{cell", "{cell"},
      {"}{{cell}}", "}{r4c7}"},
      {"", ""},
      {"no places", "no places"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(fillTemplate(c.form, {{"unit", "row 4"}, {"cell", "r4c7"}, {"digit", 5}, {"odd", "{cell} and }{"}}),
              c.filled);
  }
}

TEST(Template, ListsJoinEveryItemButTheLastOneWayAndTheLastAnother) {
  const core::ListForm andList{"{list}, {item}", "{list} and {item}"};
  // A form may put the items in the other order, as a language may.
  const core::ListForm reversed{"{item} < {list}", "{item} << {list}"};
  const struct {
    std::vector<std::string> items;
    const char* joined;
    const char* reversedJoin;
  } cases[] = {
      {{}, "", ""},
      {{"r1c2"}, "r1c2", "r1c2"},
      {{"r1c2", "r3c4"}, "r1c2 and r3c4", "r3c4 << r1c2"},
      {{"r1c2", "r3c4", "r5c6", "{list}"}, "r1c2, r3c4, r5c6 and {list}", "{list} << r5c6 < r3c4 < r1c2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::joinList(c.items, andList), c.joined);
    EXPECT_EQ(core::joinList(c.items, reversed), c.reversedJoin);
  }
}

}  // namespace
