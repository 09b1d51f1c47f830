// The sentence forms of colourings, chains, almost locked sets and forcing chains. A chain is
// told whole: its links are a list whose items are each a link's own clause, and a link that
// rests on a nested branch carries that branch's clause in brackets where it stands.
#include <algorithm>

#include "solver/Describe.h"
#include "solver/SolverDetail.h"

namespace solver {

namespace detail {

using core::fillTemplate;

namespace {

// Branches of a forcing chain follow one another as clauses of one sentence.
core::ListForm clauseList() { return {PLAYER_TEXT("{list}; {item}"), PLAYER_TEXT("{list}; {item}")}; }

// "r1c2 holds 5 and r3c4 cannot hold 7": what a step places, then what it removes.
std::string conclusion(const Step& step) {
  // Placements come before removals whatever order the finder worked in. The forcing sentences put
  // this text after "so" or "either way", so a step needs at least one of the two to read whole.
  std::vector<std::string> parts;
  for (const StepCandidate& c : step.placed)
    parts.push_back(
        fillTemplate(PLAYER_TEXT("{cell} holds {digit}"), {{"cell", cellName(c.cell)}, {"digit", c.digit}}));
  for (const StepCandidate& c : step.removed)
    parts.push_back(
        fillTemplate(PLAYER_TEXT("{cell} cannot hold {digit}"), {{"cell", cellName(c.cell)}, {"digit", c.digit}}));
  return core::joinList(parts, andList());
}

// What a branch ends in; empty for one that ends where its last link leads.
std::string endText(const Branch& b) {
  // Each kind of end reads its own fields of the branch, and the others mean nothing for it. The
  // empty string is a signal to branchText, not just missing words: an end that is a contradiction
  // must return some text, or the branch would be told as an open one.
  switch (b.end) {
    case BranchEnd::BothWays:
      return fillTemplate(PLAYER_TEXT("{cell} would be both {digit} and not {digit}"),
                          {{"cell", cellName(b.contradiction.cell)}, {"digit", b.contradiction.digit}});
    // The emptied cell is b.cell here, while the case above takes its cell from b.contradiction;
    // the two are not interchangeable.
    case BranchEnd::NoCandidate:
      return fillTemplate(PLAYER_TEXT("{cell} has no candidate left"), {{"cell", cellName(b.cell)}});
    case BranchEnd::NoPlace:
      return fillTemplate(PLAYER_TEXT("{digit} has no place left in {unit}"),
                          {{"digit", b.digit}, {"unit", unitName(b.unit)}});
    // An open branch proves nothing false by itself. What it shows follows from the other
    // branches, which the caller's sentence adds.
    case BranchEnd::Open:
      break;
  }
  return "";
}

// Declared ahead because linksText and branchText call each other: a link can rest on a nested
// branch, which has links of its own. The recursion ends at a branch without nested links.
std::string branchText(const Branch& b);

// Every link of the branch in the order it follows.
std::string linksText(const Branch& b) {
  // Only the node each link leads to is told. The start of the chain is the branch's assumption,
  // and that is put in by whoever calls this.
  std::vector<std::string> items;
  items.reserve(b.links.size());
  for (const Link& l : b.links) {
    // The index is tested at both ends before it is used, the lower one first, so the cast to an
    // unsigned type cannot turn -1 into a huge index. A nested link whose index does not fit, such
    // as 1 with a single nested branch, is told as a plain link without its bracket.
    if (l.kind == LinkKind::Nested && l.nested >= 0 && l.nested < static_cast<int>(b.nested.size()))
      items.push_back(fillTemplate(PLAYER_TEXT("{link} ({branch})"),
                                   {{"link", nodeText(l.to)},
                                    {"branch", branchText(b.nested[static_cast<std::size_t>(l.nested)])}}));
    else
      items.push_back(nodeText(l.to));
  }
  return core::joinList(items, andList());
}

// "if A, then B, C and D, so E: a contradiction", or without the contradiction for an open end.
std::string branchText(const Branch& b) {
  // The end is worked out first because it chooses among three forms: links only, end only, or
  // links and then the end.
  const std::string end = endText(b);
  // An open branch needs at least one link, since the links are all that follows "then" in this
  // form.
  if (end.empty())
    return fillTemplate(PLAYER_TEXT("if {assumption}, then {links}"),
                        {{"assumption", nodeText(b.assumption)}, {"links", linksText(b)}});
  // The assumption can break the board at once, with no link between. A form of its own keeps an
  // empty list from standing between "then" and "so".
  if (b.links.empty())
    return fillTemplate(PLAYER_TEXT("if {assumption}, then {end}: a contradiction"),
                        {{"assumption", nodeText(b.assumption)}, {"end", end}});
  return fillTemplate(PLAYER_TEXT("if {assumption}, then {links}, so {end}: a contradiction"),
                      {{"assumption", nodeText(b.assumption)}, {"links", linksText(b)}, {"end", end}});
}

}  // namespace

// Two arguments share the technique, and the step does not say which one it is; the first removal
// tells them apart. In both, step.cells has two cells, but they mean different things: two
// clashing cells of one colour, or the two coloured cells that the first target sees.
std::string colouringSentence(const Step& step) {
  const std::string d = digitList(step.digits);
  // In the first form this whole group is listed as losing the digit, so the finder must put the
  // false colour in groups[0]. In the second form either colour may stand there, as the group is
  // only searched.
  const std::vector<std::uint8_t>& first = step.groups.at(0).cells;
  // Removed from the first colour itself: two of its cells see each other.
  const bool trap = std::find(first.begin(), first.end(), step.removed.at(0).cell) != first.end();
  if (trap)
    return fillTemplate(PLAYER_TEXT("the conjugate pairs of {digit} split into two colours, one of them true; {cell1} "
                                    "and {cell2} have the same colour and see each other, so that colour is false and "
                                    "{digit} leaves {cells}."),
                        {{"digit", d},
                         {"cell1", cellName(step.cells.at(0))},
                         {"cell2", cellName(step.cells.at(1))},
                         {"cells", cellList(first)}});
  // Follows the order of step.removed. That order matters: {first} is its front entry, and cell1
  // and cell2 must be the coloured cells seen by that one.
  std::vector<std::uint8_t> targets;
  for (const StepCandidate& c : step.removed) targets.push_back(c.cell);
  // Several targets and one target differ in the verb, "see" and "sees". The two seen cells are
  // given for the first target only; the others see both colours through cells that are not named.
  return fillTemplate(targets.size() > 1
                          ? PLAYER_TEXT("the conjugate pairs of {digit} split into two colours, one of them true; "
                                        "{cells} see both colours ({cell1} and {cell2} for {first}), so cannot hold "
                                        "{digit}.")
                          : PLAYER_TEXT("the conjugate pairs of {digit} split into two colours, one of them true; "
                                        "{cells} sees both colours ({cell1} and {cell2} for {first}), so cannot hold "
                                        "{digit}."),
                      {{"digit", d},
                       {"cells", cellList(targets)},
                       {"cell1", cellName(step.cells.at(0))},
                       {"cell2", cellName(step.cells.at(1))},
                       {"first", cellName(targets.front())}});
}

std::string chainSentence(const Step& step) {
  // A plain chain has one branch and its assumption is a candidate taken as false: both endings
  // below conclude that this candidate is true, or that the far end is.
  const Branch& b = step.branches.at(0);
  const Node& x = b.assumption;
  // With a placement the chain refutes its own assumption. From "r1c1 is not 5" leading to what
  // cannot be, r1c1 must hold 5. Cell and digit are read from the assumption, so the step's
  // placement has to be that same candidate.
  if (!step.placed.empty())
    return fillTemplate(PLAYER_TEXT("if {assumption}, then {links}, which cannot be, so {cell} holds {digit}."),
                        {{"assumption", nodeText(x)},
                         {"links", linksText(b)},
                         {"cell", cellName(x.cell)},
                         {"digit", x.digit}});
  // Without a placement the chain links two ends. Either the assumption is wrong and its candidate
  // is true, or the links hold and the last node is true. This needs at least one link, and the
  // last one must lead to a node that is on.
  const Node& y = b.links.back().to;
  std::vector<std::string> victims;
  // Each removal is wrapped as a node that is off, so nodeText words it like the links. From "r1c1
  // is not 5" to "r4c7 is 5" the end reads "r1c1 is 5 or r4c7 is 5, and r1c7 is not 5": r1c7 sees
  // the one along its row and the other down its column.
  for (const StepCandidate& c : step.removed) victims.push_back(nodeText({c.cell, c.digit, false}));
  return fillTemplate(
      PLAYER_TEXT("if {assumption}, then {links}; so {cell} is {digit} or {end_cell} is {end_digit}, and {removals}."),
      {{"assumption", nodeText(x)},
       {"links", linksText(b)},
       {"cell", cellName(x.cell)},
       {"digit", x.digit},
       {"end_cell", cellName(y.cell)},
       {"end_digit", y.digit},
       {"removals", core::joinList(victims, andList())}});
}

// groups[0] and groups[1] are the sets A and B, step.x the digit common to both that cannot be in
// both, and step.digits what may be removed. Say A is two cells with 1, 2 and 3, B one cell with 1
// and 3, and the common digit is 1. Without 1, A must hold 2 and 3; without 1, B must hold 3. One
// of them lacks 1, so 3 is in A or B.
std::string alsXzSentence(const Step& step) {
  const CellGroup& a = step.groups.at(0);
  const CellGroup& b = step.groups.at(1);
  // The digits besides the common one: one, or several told as "each of".
  const std::string others = digitList(step.digits);
  // The count of bits picks between singular and plural wording. Both {digit} and {digits} are
  // given the same text, as each form names only one of them.
  return fillTemplate(
      bitCount(step.digits) == 1
          ? PLAYER_TEXT("set A, {cells_a} in {unit_a} (holding {digits_a}), and set B, {cells_b} in {unit_b} (holding "
                        "{digits_b}), each hold one digit more than they have cells; {common} cannot be in both, as "
                        "every {common} of A sees every {common} of B, so A or B holds all its other digits: {digit} "
                        "is in A or in B, and no cell that sees every {digit} of both sets can hold it.")
          : PLAYER_TEXT("set A, {cells_a} in {unit_a} (holding {digits_a}), and set B, {cells_b} in {unit_b} (holding "
                        "{digits_b}), each hold one digit more than they have cells; {common} cannot be in both, as "
                        "every {common} of A sees every {common} of B, so A or B holds all its other digits: each of "
                        "{digits} is in A or in B, and no cell that sees every place of such a digit in both sets can "
                        "hold it."),
      {{"cells_a", cellList(a.cells)},
       {"unit_a", unitName(a.unit)},
       {"digits_a", digitList(a.digits)},
       {"cells_b", cellList(b.cells)},
       {"unit_b", unitName(b.unit)},
       {"digits_b", digitList(b.digits)},
       {"common", step.x},
       {"digit", others},
       {"digits", others}});
}

// The form follows from where the branches start: one branch alone, one candidate true and false,
// one cell with each of its digits, or one digit with each of its places. The tests run in that
// order and the last case is what remains. At least one branch is needed.
std::string forcingSentence(const Step& step) {
  const std::vector<Branch>& branches = step.branches;
  // A single branch proves its conclusion by itself, so there is no "either way".
  if (branches.size() == 1)
    return fillTemplate(PLAYER_TEXT("{branch}; so {conclusion}."),
                        {{"branch", branchText(branches.front())}, {"conclusion", conclusion(step)}});
  // Branches are joined with semicolons because each already has commas and "and" inside its
  // links.
  std::vector<std::string> each;
  for (const Branch& b : branches) each.push_back(branchText(b));
  const std::string all = core::joinList(each, clauseList());
  const Node& first = branches.front().assumption;
  // Two branches from one candidate, true and false, need no word on where they start.
  if (branches.size() == 2 && branches[1].assumption.cell == first.cell && branches[1].assumption.digit == first.digit)
    return fillTemplate(PLAYER_TEXT("{branches}; either way {conclusion}."),
                        {{"branches", all}, {"conclusion", conclusion(step)}});
  // Reached only after the true-and-false pair has been dealt with. That pair also shares its
  // cell, and here it would read as a cell that holds one digit. Only the second branch is
  // compared with the first, so the finder must not mix starts from one cell with starts from
  // several.
  if (branches[1].assumption.cell == first.cell) {
    // The starting digits are gathered into a mask, so 2, 4 and 7 (4 + 16 + 128 = 148) read "2, 4
    // or 7", in rising order even if the branches come in another.
    unsigned digits = 0;
    for (const Branch& b : branches) digits |= 1u << b.assumption.digit;
    return fillTemplate(PLAYER_TEXT("{cell} holds {digits_or}; {branches}; either way {conclusion}."),
                        {{"cell", cellName(first.cell)},
                         {"digits_or", digitList(digits, orList())},
                         {"branches", all},
                         {"conclusion", conclusion(step)}});
  }
  // Here the branches differ in cell and share the digit, which is taken from the first. The
  // places keep the order of the branches, so the list and the clauses after it match.
  std::vector<std::uint8_t> places;
  for (const Branch& b : branches) places.push_back(b.assumption.cell);
  // A step may come without a unit, and then the places are told without one. The same test guards
  // {unit} below, as front() must not be called on an empty list.
  return fillTemplate(step.units.empty()
                          ? PLAYER_TEXT("{digit} goes in {cells_or}; {branches}; either way {conclusion}.")
                          : PLAYER_TEXT("{digit} goes in {cells_or} in {unit}; {branches}; either way {conclusion}."),
                      {{"digit", first.digit},
                       {"cells_or", cellList(places, orList())},
                       {"unit", step.units.empty() ? std::string() : unitName(step.units.front())},
                       {"branches", all},
                       {"conclusion", conclusion(step)}});
}

}  // namespace detail

}  // namespace solver
