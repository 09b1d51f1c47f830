// The sentence forms of the technique table. Each reads only the step: its conclusions, its
// cells, units and digits, its sets and its chains, whole (every link of every branch, nested
// branches in brackets where their link stands).
#include "solver/Describe.h"

#include <algorithm>

#include "solver/SolverDetail.h"

namespace solver {

std::string unitName(int unit) {
  static const char* const kinds[3] = {"row ", "column ", "box "};
  return kinds[unit / N] + std::to_string(unit % N + 1);
}

std::string digitList(unsigned mask, const char* last) {
  std::string s;
  const int n = detail::bitCount(mask & kAllHints);
  int i = 0;
  for (int d = 1; d <= 9; ++d) {
    if (!(mask & (1u << d))) continue;
    if (i) s += i == n - 1 ? last : ", ";
    s += static_cast<char>('0' + d);
    ++i;
  }
  return s;
}

std::string cellList(const std::vector<std::uint8_t>& cells, const char* last) {
  std::string s;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) s += i + 1 == cells.size() ? last : ", ";
    s += cellName(cells[i]);
  }
  return s;
}

std::string nodeText(const Node& n) {
  return cellName(n.cell) + (n.on ? " is " : " is not ") + std::to_string(n.digit);
}

std::string describe(const Step& step) {
  return techniqueInfo(step.technique).name + std::string(": ") + techniqueInfo(step.technique).sentence(step);
}

namespace detail {

namespace {

std::string num(int d) { return std::to_string(d); }

// The digits a step's pattern gives a cell.
unsigned patternDigits(const Step& step, int cell) {
  unsigned m = 0;
  for (const StepCandidate& c : step.pattern)
    if (c.cell == cell) m |= 1u << c.digit;
  return m;
}

std::vector<std::uint8_t> sorted(std::vector<std::uint8_t> cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// "rows 1 and 9", "columns 4 and 7".
std::string lineList(const std::vector<std::uint8_t>& units) {
  std::string s = units.front() < N ? "rows " : "columns ";
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i) s += i + 1 == units.size() ? " and " : ", ";
    s += std::to_string(units[i] % N + 1);
  }
  return s;
}

// "r1c2 is not 5, r3c2 is 5 and r3c7 is not 5", from a list of texts.
std::string listOf(const std::vector<std::string>& items) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += i + 1 == items.size() ? " and " : ", ";
    s += items[i];
  }
  return s;
}

std::string conclusion(const Step& step) {
  std::vector<std::string> parts;
  for (const StepCandidate& c : step.placed) parts.push_back(cellName(c.cell) + " holds " + num(c.digit));
  for (const StepCandidate& c : step.removed) parts.push_back(cellName(c.cell) + " cannot hold " + num(c.digit));
  return listOf(parts);
}

std::string endText(const Branch& b) {
  switch (b.end) {
    case BranchEnd::BothWays:
      return cellName(b.contradiction.cell) + " would be both " + num(b.contradiction.digit) + " and not " +
             num(b.contradiction.digit);
    case BranchEnd::NoCandidate:
      return cellName(b.cell) + " has no candidate left";
    case BranchEnd::NoPlace:
      return num(b.digit) + " has no place left in " + unitName(b.unit);
    case BranchEnd::Open:
      break;
  }
  return "";
}

std::string branchText(const Branch& b);

// Every link of the branch in the order it follows; a link resting on a nested branch says
// what that branch is.
std::string linksText(const Branch& b) {
  std::vector<std::string> items;
  for (const Link& l : b.links) {
    std::string item = nodeText(l.to);
    if (l.kind == LinkKind::Nested && l.nested >= 0 && l.nested < static_cast<int>(b.nested.size()))
      item += " (" + branchText(b.nested[static_cast<std::size_t>(l.nested)]) + ")";
    items.push_back(item);
  }
  return listOf(items);
}

// "if A, then B, C and D: E, a contradiction", or without the contradiction for an open end.
std::string branchText(const Branch& b) {
  std::string s = "if " + nodeText(b.assumption) + ", then ";
  const std::string links = linksText(b);
  const std::string end = endText(b);
  if (end.empty()) return s + links;
  return s + (links.empty() ? "" : links + ", so ") + end + ": a contradiction";
}

}  // namespace

std::string fullHouseSentence(const Step& step) {
  const StepCandidate& p = step.placed.at(0);
  return cellName(p.cell) + " is the last empty cell of " + unitName(step.units.at(0)) + ", so it holds " +
         num(p.digit) + ".";
}

std::string hiddenSingleSentence(const Step& step) {
  const StepCandidate& p = step.placed.at(0);
  return "in " + unitName(step.units.at(0)) + ", only " + cellName(p.cell) + " can hold " + num(p.digit) + ".";
}

std::string nakedSingleSentence(const Step& step) {
  const StepCandidate& p = step.placed.at(0);
  return cellName(p.cell) + " has no candidate left but " + num(p.digit) + ", so it holds " + num(p.digit) + ".";
}

std::string lockedSentence(const Step& step) {
  const std::string d = digitList(step.digits), target = unitName(step.targets.at(0));
  return "in " + unitName(step.units.at(0)) + ", " + d + " can only go in " + target + ", so no other cell of " +
         target + " can hold " + d + ".";
}

std::string nakedSubsetSentence(const Step& step) {
  return cellList(step.cells) + " hold only " + digitList(step.digits) + " between them, so no other cell of " +
         unitName(step.units.at(0)) + " can hold " + digitList(step.digits, " or ") + ".";
}

std::string hiddenSubsetSentence(const Step& step) {
  return "in " + unitName(step.units.at(0)) + ", " + digitList(step.digits) + " can only go in " +
         cellList(step.cells) + ", so those cells hold nothing else.";
}

std::string fishSentence(const Step& step) {
  return "in " + lineList(step.units) + ", " + digitList(step.digits) + " can only go in " + lineList(step.targets) +
         ", so no other cell of those " + (step.targets.front() < N ? "rows" : "columns") + " can hold " +
         digitList(step.digits) + ".";
}

std::string conjugatePairsSentence(const Step& step) {
  // The cells: the first pair's end and its cell on the shared unit, then the second's.
  const std::string d = digitList(step.digits);
  const std::string a2 = cellName(step.cells.at(0)), a1 = cellName(step.cells.at(1)),
                    b1 = cellName(step.cells.at(2)), b2 = cellName(step.cells.at(3));
  return d + " goes in " + a1 + " or " + a2 + ", and in " + b1 + " or " + b2 + "; " + a1 + " and " + b1 +
         " share " + unitName(step.units.at(2)) + ", so " + a2 + " or " + b2 + " holds " + d +
         " and no cell that sees both can.";
}

namespace {

// "the pivot r1c1 holds 1 or 2, the pincer ... and the pincer ...": a wing's cells and what
// each of them can hold.
std::string wingCells(const Step& step) {
  const int pivot = step.cells.at(0), a = step.cells.at(1), b = step.cells.at(2);
  return "the pivot " + cellName(pivot) + " holds " + digitList(patternDigits(step, pivot), " or ") +
         ", the pincer " + cellName(a) + " holds " + digitList(patternDigits(step, a), " or ") + " and the pincer " +
         cellName(b) + " holds " + digitList(patternDigits(step, b), " or ");
}

}  // namespace

std::string xyWingSentence(const Step& step) {
  const std::string z = digitList(step.digits);
  return wingCells(step) + "; whichever the pivot holds, one pincer holds " + z +
         ", so no cell that sees both pincers can hold " + z + ".";
}

std::string xyzWingSentence(const Step& step) {
  const std::string z = digitList(step.digits);
  return wingCells(step) + "; whichever the pivot holds, one of the three holds " + z +
         ", so no cell that sees all three can hold " + z + ".";
}

namespace {
std::string rectangleStart(const Step& step) {
  return cellList(sorted(step.cells)) + " would otherwise be a pattern of " + digitList(step.digits) +
         " that could swap to give a second solution, ";
}
}  // namespace

std::string rectangle1Sentence(const Step& step) {
  return rectangleStart(step) + "so " + cellName(step.cells.at(3)) + " cannot hold " +
         digitList(step.digits, " or ") + ".";
}

std::string rectangle2Sentence(const Step& step) {
  return rectangleStart(step) + "so " + cellName(step.cells.at(2)) + " or " + cellName(step.cells.at(3)) +
         " holds " + num(step.x) + " and no cell that sees both can.";
}

std::string rectangle3Sentence(const Step& step) {
  const CellGroup& roof = step.groups.at(0);
  const CellGroup& set = step.groups.at(1);
  return rectangleStart(step) + "so " + cellName(step.cells.at(2)) + " or " + cellName(step.cells.at(3)) +
         " holds one of " + digitList(roof.digits) + "; with " + cellList(set.cells) + " they hold " +
         digitList(set.digits) + ", so no other cell of " + unitName(set.unit) + " can.";
}

std::string rectangle4Sentence(const Step& step) {
  const int y = lowestBit(step.digits & ~(1u << step.x));
  return rectangleStart(step) + "and " + num(step.x) + " in " + unitName(step.units.at(0)) + " can only go in " +
         cellName(step.cells.at(2)) + " or " + cellName(step.cells.at(3)) + ", so neither holds " + num(y) + ".";
}

std::string bugSentence(const Step& step) {
  const std::string tri = cellName(step.placed.at(0).cell), d = num(step.placed.at(0).digit);
  return "every empty cell but " + tri + " has two candidates, and " + d +
         " appears three times in its row, column and box; without " + d +
         " there the puzzle would have two solutions, so " + tri + " holds " + d + ".";
}

std::string wWingSentence(const Step& step) {
  const std::string x = num(step.x), y = digitList(step.digits & ~(1u << step.x));
  return cellName(step.cells.at(0)) + " and " + cellName(step.cells.at(1)) + " both hold " +
         digitList(step.digits, " or ") + "; " + x + " in " + unitName(step.units.at(0)) + " goes in " +
         cellName(step.cells.at(2)) + " or " + cellName(step.cells.at(3)) +
         ", which see one of them each, so they cannot both be " + x + ": one holds " + y +
         " and no cell that sees both can.";
}

std::string colouringSentence(const Step& step) {
  const std::string d = digitList(step.digits);
  const std::string start = "the conjugate pairs of " + d + " split into two colours, one of them true; ";
  const std::vector<std::uint8_t>& first = step.groups.at(0).cells;
  // Removed from the first colour itself: two of its cells see each other.
  const bool trap = std::find(first.begin(), first.end(), step.removed.at(0).cell) != first.end();
  if (trap)
    return start + cellName(step.cells.at(0)) + " and " + cellName(step.cells.at(1)) +
           " have the same colour and see each other, so that colour is false and " + d + " leaves " +
           cellList(first) + ".";
  std::vector<std::uint8_t> targets;
  for (const StepCandidate& c : step.removed) targets.push_back(c.cell);
  return start + cellList(targets) + (targets.size() > 1 ? " see" : " sees") + " both colours (" +
         cellName(step.cells.at(0)) + " and " + cellName(step.cells.at(1)) + " for " + cellName(targets.front()) +
         "), so cannot hold " + d + ".";
}

std::string chainSentence(const Step& step) {
  const Branch& b = step.branches.at(0);
  const Node& x = b.assumption;
  const std::string s = "if " + nodeText(x) + ", then " + linksText(b);
  if (!step.placed.empty()) return s + ", which cannot be, so " + cellName(x.cell) + " holds " + num(x.digit) + ".";
  const Node& y = b.links.back().to;
  std::vector<std::string> victims;
  for (const StepCandidate& c : step.removed) victims.push_back(cellName(c.cell) + " is not " + num(c.digit));
  return s + "; so " + cellName(x.cell) + " is " + num(x.digit) + " or " + cellName(y.cell) + " is " + num(y.digit) +
         ", and " + listOf(victims) + ".";
}

std::string alsXzSentence(const Step& step) {
  const CellGroup& a = step.groups.at(0);
  const CellGroup& b = step.groups.at(1);
  const std::string x = num(step.x);
  const unsigned zs = step.digits;
  const bool one = bitCount(zs) == 1;
  return "set A, " + cellList(a.cells) + " in " + unitName(a.unit) + " (holding " + digitList(a.digits) +
         "), and set B, " + cellList(b.cells) + " in " + unitName(b.unit) + " (holding " + digitList(b.digits) +
         "), each hold one digit more than they have cells; " + x + " cannot be in both, as every " + x +
         " of A sees every " + x + " of B, so A or B holds all its other digits: " +
         (one ? digitList(zs) + " is in A or in B, and no cell that sees every " + digitList(zs) +
                    " of both sets can hold it."
              : "each of " + digitList(zs) + " is in A or in B, and no cell that sees every place of such a digit " +
                    "in both sets can hold it.");
}

std::string forcingSentence(const Step& step) {
  const std::vector<Branch>& branches = step.branches;
  if (branches.size() == 1) return branchText(branches.front()) + "; so " + conclusion(step) + ".";
  std::string s;
  const Node& first = branches.front().assumption;
  const bool samePlace = branches.size() == 2 && branches[1].assumption.cell == first.cell &&
                         branches[1].assumption.digit == first.digit;
  if (!samePlace) {
    if (branches[1].assumption.cell == first.cell) {
      unsigned digits = 0;
      for (const Branch& b : branches) digits |= 1u << b.assumption.digit;
      s = cellName(first.cell) + " holds " + digitList(digits, " or ") + "; ";
    } else {
      std::vector<std::uint8_t> places;
      for (const Branch& b : branches) places.push_back(b.assumption.cell);
      s = num(first.digit) + " goes in " + cellList(places, " or ") +
          (step.units.empty() ? "" : " in " + unitName(step.units.front())) + "; ";
    }
  }
  std::vector<std::string> each;
  for (const Branch& b : branches) each.push_back(branchText(b));
  for (std::size_t i = 0; i < each.size(); ++i) s += (i ? "; " : "") + each[i];
  return s + "; either way " + conclusion(step) + ".";
}

}  // namespace detail

}  // namespace solver
