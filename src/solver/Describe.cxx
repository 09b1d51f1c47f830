// The words of the sentences, and the sentence forms of the patterns: singles, locked
// candidates, subsets, fish, conjugate pairs, wings, rectangles and the BUG. Each reads only
// the step. A place holding a list says how it is joined: {digits} with "and", {digits_or}
// with "or". The chains' forms are in DescribeChains.cxx.
#include "solver/Describe.h"

#include <algorithm>

#include "solver/SolverDetail.h"

namespace solver {

using core::fillTemplate;

// The first form adds an item in the middle of a list, the second adds the last one, so the masks
// 1, 5 and 7 read "1, 5 and 7". The sentences use it for things that hold together, and as
// digitList's and cellList's default.
core::ListForm andList() { return {PLAYER_TEXT("{list}, {item}"), PLAYER_TEXT("{list} and {item}")}; }
// Differs from andList only before the last item. Used where one of several holds, or where none
// of them is allowed: "cannot hold 1 or 5".
core::ListForm orList() { return {PLAYER_TEXT("{list}, {item}"), PLAYER_TEXT("{list} or {item}")}; }

// Units are numbered in blocks of N: rows first, then columns, then boxes. The quotient picks the
// kind and the remainder the number shown, counted from 1. With N at 9, unit 3 is row 4, unit 12
// is column 4 (12 / 9 = 1, 12 % 9 + 1 = 4) and unit 21 is box 4. Whatever lies past the columns
// reads as a box, so the caller must pass a real unit.
std::string unitName(int unit) {
  const int number = unit % N + 1;
  switch (unit / N) {
    case 0:
      return fillTemplate(PLAYER_TEXT("row {number}"), {{"number", number}});
    case 1:
      return fillTemplate(PLAYER_TEXT("column {number}"), {{"number", number}});
    default:
      return fillTemplate(PLAYER_TEXT("box {number}"), {{"number", number}});
  }
}

// Bit d of the mask stands for digit d, so 162 (bits 1, 5 and 7) gives "1, 5 and 7". The digits
// come out in rising order whatever order the finder met them in.
std::string digitList(unsigned mask, const core::ListForm& form) {
  std::vector<std::string> digits;
  // Starts at 1 because no digit uses bit 0; a stray bit 0, or one above 9, is passed over in
  // silence.
  for (int d = 1; d <= 9; ++d)
    if (mask & (1u << d)) digits.push_back(std::string(1, static_cast<char>('0' + d)));
  return core::joinList(digits, form);
}

// Keeps the order of the vector it is given. Callers that need board order sort a copy first, as
// the rectangle sentences do.
std::string cellList(const std::vector<std::uint8_t>& cells, const core::ListForm& form) {
  std::vector<std::string> names;
  names.reserve(cells.size());
  for (std::uint8_t c : cells) names.push_back(cellName(c));
  return core::joinList(names, form);
}

// One node is one candidate taken as true or false, and n.on chooses which. The chain sentences
// build their assumptions, links and removals from this text.
std::string nodeText(const Node& n) {
  return fillTemplate(n.on ? PLAYER_TEXT("{cell} is {digit}") : PLAYER_TEXT("{cell} is not {digit}"),
                      {{"cell", cellName(n.cell)}, {"digit", n.digit}});
}

// The technique table supplies both the name and the function that writes the reason, so a step is
// worded correctly only if its technique matches the way its lists were filled. Each sentence
// function below reads fixed positions in those lists; a finder that changes their order changes
// what the sentence claims.
std::string describe(const Step& step) {
  const TechniqueInfo& info = techniqueInfo(step.technique);
  return fillTemplate(PLAYER_TEXT("{technique}: {reason}"),
                      {{"technique", core::playerText(info.name)}, {"reason", info.sentence(step)}});
}

namespace detail {

namespace {

// The digits a step's pattern gives a cell.
unsigned patternDigits(const Step& step, int cell) {
  // Gathers the digits by OR, so a candidate listed twice does no harm: entries for 2 and 7 in
  // this cell give 4 + 128 = 132. A cell the pattern does not mention gives 0, which digitList
  // turns into an empty list.
  unsigned m = 0;
  for (const StepCandidate& c : step.pattern)
    if (c.cell == cell) m |= 1u << c.digit;
  return m;
}

// Takes the vector by value and sorts the copy. The step's own order has to survive, because the
// rectangle sentences find the roof by its place in that order.
std::vector<std::uint8_t> sorted(std::vector<std::uint8_t> cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// "1 and 9": the numbers of rows or of columns.
std::string lineNumbers(const std::vector<std::uint8_t>& units) {
  // The remainder drops the difference between rows and columns: units 0 and 8 read "1 and 9", and
  // so do 9 and 17. The template around the numbers must therefore say which kind of line is
  // meant.
  std::vector<std::string> numbers;
  for (std::uint8_t u : units) numbers.push_back(std::to_string(u % N + 1));
  return core::joinList(numbers, andList());
}

}  // namespace

// Needs one placement and the unit it completes. The at() calls here and below throw on a missing
// entry, where plain indexing would read past the end.
std::string fullHouseSentence(const Step& step) {
  const StepCandidate& p = step.placed.at(0);
  return fillTemplate(PLAYER_TEXT("{cell} is the last empty cell of {unit}, so it holds {digit}."),
                      {{"cell", cellName(p.cell)}, {"unit", unitName(step.units.at(0))}, {"digit", p.digit}});
}

// units[0] is the unit in which the digit has one place left. That unit is the whole reason, so it
// is named before the cell.
std::string hiddenSingleSentence(const Step& step) {
  const StepCandidate& p = step.placed.at(0);
  return fillTemplate(PLAYER_TEXT("in {unit}, only {cell} can hold {digit}."),
                      {{"unit", unitName(step.units.at(0))}, {"cell", cellName(p.cell)}, {"digit", p.digit}});
}

// Reads the placement alone: the reason lies in the cell's own candidates, and no unit has to be
// named.
std::string nakedSingleSentence(const Step& step) {
  const StepCandidate& p = step.placed.at(0);
  return fillTemplate(PLAYER_TEXT("{cell} has no candidate left but {digit}, so it holds {digit}."),
                      {{"cell", cellName(p.cell)}, {"digit", p.digit}});
}

// units[0] is where the digit is confined and targets[0] is where it is ruled out. With box 1, row
// 1 and digit 5 it reads: in box 1, 5 can only go in row 1, so no other cell of row 1 can hold 5.
// The mask should carry one digit, as the sentence is written in the singular.
std::string lockedSentence(const Step& step) {
  return fillTemplate(
      PLAYER_TEXT("in {unit}, {digit} can only go in {target}, so no other cell of {target} can hold {digit}."),
      {{"unit", unitName(step.units.at(0))},
       {"digit", digitList(step.digits)},
       {"target", unitName(step.targets.at(0))}});
}

// The same mask is told twice: with "and" for what the cells share, with "or" for what the others
// lose. For 1 and 5 that is "hold only 1 and 5" and later "can hold 1 or 5".
std::string nakedSubsetSentence(const Step& step) {
  return fillTemplate(
      PLAYER_TEXT("{cells} hold only {digits} between them, so no other cell of {unit} can hold {digits_or}."),
      {{"cells", cellList(step.cells)},
       {"digits", digitList(step.digits)},
       {"unit", unitName(step.units.at(0))},
       {"digits_or", digitList(step.digits, orList())}});
}

// The mirror of the naked subset: here the listed cells themselves lose candidates, namely all but
// step.digits, while there the rest of the unit does.
std::string hiddenSubsetSentence(const Step& step) {
  return fillTemplate(PLAYER_TEXT("in {unit}, {digits} can only go in {cells}, so those cells hold nothing else."),
                      {{"unit", unitName(step.units.at(0))},
                       {"digits", digitList(step.digits)},
                       {"cells", cellList(step.cells)}});
}

// units holds the base lines and targets the cover lines. The first base line decides the
// direction for all of them, so base lines must be of one kind, and there must be at least one, as
// front() has no check of its own.
std::string fishSentence(const Step& step) {
  // A fish's cover lines cross its base lines: rows over columns or columns over rows.
  const bool baseRows = step.units.front() < N;
  // Units 0 and 4 over 10 and 16 with digit 7 read "in rows 1 and 5, 7 can only go in columns 2
  // and 8". lineNumbers gives bare numbers, so a wrong direction here would name the wrong lines
  // without any other sign of it.
  return fillTemplate(baseRows ? PLAYER_TEXT("in rows {base}, {digit} can only go in columns {cover}, so no other cell "
                                             "of those columns can hold {digit}.")
                               : PLAYER_TEXT("in columns {base}, {digit} can only go in rows {cover}, so no other cell "
                                             "of those rows can hold {digit}."),
                      {{"base", lineNumbers(step.units)},
                       {"digit", digitList(step.digits)},
                       {"cover", lineNumbers(step.targets)}});
}

// The second pair is stored the other way round from the first, so the two cells on the shared
// unit stand in the middle, at 1 and 2, and the free ends at 0 and 3. That unit is units[2]. Since
// it can hold the digit once only, at least one joined cell lacks it, and that pair's end must
// then hold it.
std::string conjugatePairsSentence(const Step& step) {
  // The cells: the first pair's end and its cell on the shared unit, then the second's.
  return fillTemplate(PLAYER_TEXT("{digit} goes in {joined1} or {end1}, and in {joined2} or {end2}; {joined1} and "
                                  "{joined2} share {unit}, so {end1} or {end2} holds {digit} and no cell that sees "
                                  "both can."),
                      {{"digit", digitList(step.digits)},
                       {"end1", cellName(step.cells.at(0))},
                       {"joined1", cellName(step.cells.at(1))},
                       {"joined2", cellName(step.cells.at(2))},
                       {"end2", cellName(step.cells.at(3))},
                       {"unit", unitName(step.units.at(2))}});
}

namespace {

// A wing's cells and what each of them can hold, in either wing's form.
std::string wingSentence(const Step& step, const char* form) {
  // The pivot must come first and the pincers after it. What each holds is read from step.pattern,
  // not from the board, so the finder has to list every candidate of the three cells there. Both
  // forms passed in use the same place names.
  const int pivot = step.cells.at(0), a = step.cells.at(1), b = step.cells.at(2);
  return fillTemplate(form, {{"pivot", cellName(pivot)},
                             {"pivot_digits", digitList(patternDigits(step, pivot), orList())},
                             {"pincer1", cellName(a)},
                             {"pincer1_digits", digitList(patternDigits(step, a), orList())},
                             {"pincer2", cellName(b)},
                             {"pincer2_digits", digitList(patternDigits(step, b), orList())},
                             {"digit", digitList(step.digits)}});
}

}  // namespace

// With a pivot of 1 or 2 and pincers of 1 or 3 and 2 or 3, the digit is 3: a pivot of 1 leaves 3
// to the first pincer, a pivot of 2 leaves it to the second. The pivot never holds 3, so a removal
// need not see it.
std::string xyWingSentence(const Step& step) {
  return wingSentence(step, PLAYER_TEXT("the pivot {pivot} holds {pivot_digits}, the pincer {pincer1} holds "
                                        "{pincer1_digits} and the pincer {pincer2} holds {pincer2_digits}; whichever "
                                        "the pivot holds, one pincer holds {digit}, so no cell that sees both pincers "
                                        "can hold {digit}."));
}

// Here the pivot can hold the shared digit too, for example 1, 2 or 3 with pincers of 1 or 3 and 2
// or 3. If it holds 3 neither pincer has to, which is why a removal must see all three cells.
std::string xyzWingSentence(const Step& step) {
  return wingSentence(step, PLAYER_TEXT("the pivot {pivot} holds {pivot_digits}, the pincer {pincer1} holds "
                                        "{pincer1_digits} and the pincer {pincer2} holds {pincer2_digits}; whichever "
                                        "the pivot holds, one of the three holds {digit}, so no cell that sees all "
                                        "three can hold {digit}."));
}

// A rectangle's {cells} are its four in board order; the step's third and fourth are its roof.
std::string rectangle1Sentence(const Step& step) {
  // cells[3] is the one corner that can escape the two digits, so it must be the last in the step.
  // The sorted copy serves only the list of four.
  return fillTemplate(PLAYER_TEXT("{cells} would otherwise be a pattern of {digits} that could swap to give a second "
                                  "solution, so {cell} cannot hold {digits_or}."),
                      {{"cells", cellList(sorted(step.cells))},
                       {"digits", digitList(step.digits)},
                       {"cell", cellName(step.cells.at(3))},
                       {"digits_or", digitList(step.digits, orList())}});
}

// step.x is a single digit, not a mask, so it goes into the template as it is. It is what the roof
// cells can hold besides the pair; if neither held it, the swappable pattern would be left.
std::string rectangle2Sentence(const Step& step) {
  return fillTemplate(PLAYER_TEXT("{cells} would otherwise be a pattern of {digits} that could swap to give a second "
                                  "solution, so {roof1} or {roof2} holds {digit} and no cell that sees both can."),
                      {{"cells", cellList(sorted(step.cells))},
                       {"digits", digitList(step.digits)},
                       {"roof1", cellName(step.cells.at(2))},
                       {"roof2", cellName(step.cells.at(3))},
                       {"digit", step.x}});
}

std::string rectangle3Sentence(const Step& step) {
  // groups[0] gives only the roof's extra digits; the roof cells are still read from step.cells.
  // groups[1] gives the cells that complete the subset, its digits and its unit. The roof counts
  // as one cell: with extras 3 and 4, one further cell of 3 or 4 makes a pair, and the rest of the
  // unit loses both.
  const CellGroup& roof = step.groups.at(0);
  const CellGroup& set = step.groups.at(1);
  return fillTemplate(PLAYER_TEXT("{cells} would otherwise be a pattern of {digits} that could swap to give a second "
                                  "solution, so {roof1} or {roof2} holds one of {roof_digits}; with {set_cells} they "
                                  "hold {set_digits}, so no other cell of {unit} can."),
                      {{"cells", cellList(sorted(step.cells))},
                       {"digits", digitList(step.digits)},
                       {"roof1", cellName(step.cells.at(2))},
                       {"roof2", cellName(step.cells.at(3))},
                       {"roof_digits", digitList(roof.digits)},
                       {"set_cells", cellList(set.cells)},
                       {"set_digits", digitList(set.digits)},
                       {"unit", unitName(set.unit)}});
}

// step.x is the pair digit tied to the roof within units[0]. If one roof cell held the other
// digit, the second would have to hold x, and the pattern would be complete.
std::string rectangle4Sentence(const Step& step) {
  // {other} is the pair with x taken out: for digits 1 and 5 with x = 5, the mask 34 loses 32 and
  // leaves 2, whose one bit is bit 1, so it reads 1. The pair must hold exactly two digits for
  // this to name the right one.
  return fillTemplate(PLAYER_TEXT("{cells} would otherwise be a pattern of {digits} that could swap to give a second "
                                  "solution, and {digit} in {unit} can only go in {roof1} or {roof2}, so neither "
                                  "holds {other}."),
                      {{"cells", cellList(sorted(step.cells))},
                       {"digits", digitList(step.digits)},
                       {"digit", step.x},
                       {"unit", unitName(step.units.at(0))},
                       {"roof1", cellName(step.cells.at(2))},
                       {"roof2", cellName(step.cells.at(3))},
                       {"other", lowestBit(step.digits & ~(1u << step.x))}});
}

// Everything comes from the one placement. The sentence speaks of the cell's row, column and box
// at once, so no unit is needed from the step.
std::string bugSentence(const Step& step) {
  return fillTemplate(PLAYER_TEXT("every empty cell but {cell} has two candidates, and {digit} appears three times in "
                                  "its row, column and box; without {digit} there the puzzle would have two "
                                  "solutions, so {cell} holds {digit}."),
                      {{"cell", cellName(step.placed.at(0).cell)}, {"digit", step.placed.at(0).digit}});
}

// cells[0] and cells[1] are the two-candidate cells, cells[2] and cells[3] the places of step.x in
// the unit. Were both ends x, neither link place could take it and the unit would have none. For
// digits 2 and 6 with x = 2, the mask 68 loses 4 and leaves 64, so {other} is 6.
std::string wWingSentence(const Step& step) {
  return fillTemplate(PLAYER_TEXT("{cell1} and {cell2} both hold {digits_or}; {digit} in {unit} goes in {link1} or "
                                  "{link2}, which see one of them each, so they cannot both be {digit}: one holds "
                                  "{other} and no cell that sees both can."),
                      {{"cell1", cellName(step.cells.at(0))},
                       {"cell2", cellName(step.cells.at(1))},
                       {"digits_or", digitList(step.digits, orList())},
                       {"digit", step.x},
                       {"unit", unitName(step.units.at(0))},
                       {"link1", cellName(step.cells.at(2))},
                       {"link2", cellName(step.cells.at(3))},
                       {"other", digitList(step.digits & ~(1u << step.x))}});
}

}  // namespace detail

}  // namespace solver
