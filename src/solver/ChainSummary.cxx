// The summary of a chain step and the sentences of its single links. The summary counts the
// links a player would walk (those of nested branches too) and names only the end and the
// result, never the links themselves: that keeps it short however long the chain is. A result
// of many removals is counted rather than listed, for the same reason.
#include "solver/ChainSummary.h"

#include "solver/ChainRecord.h"
#include "solver/Describe.h"

namespace solver {

using core::fillTemplate;

namespace {

// Steps of these five techniques are summarised however short their sentence is, as long as they
// have a link; for a technique not listed here, summarised() goes by the length of the sentence
// alone. A new forcing technique has to be added to this test to get the same treatment.
bool forcingTechnique(Technique t) {
  return t == Technique::ForcingChain || t == Technique::UnitForcingChain || t == Technique::CellForcingChain ||
         t == Technique::DynamicForcingChain || t == Technique::NestedForcingChain;
}

// "76 links (3 nested branches)", "1 link".
std::string linksPhrase(int links, int nested) {
  // Exactly one link takes the singular, so a count of 0 reads "0 links".
  const std::string count = fillTemplate(links == 1 ? PLAYER_TEXT("1 link") : PLAYER_TEXT("{count} links"),
                                         {{"count", links}});
  // A nested count of 0 drops the bracket. linkSentence passes 0 on purpose, to give a size
  // without saying how it is made up.
  if (nested == 0) return count;
  return fillTemplate(nested == 1 ? PLAYER_TEXT("{links} (1 nested branch)") : PLAYER_TEXT("{links} ({count} nested branches)"),
                      {{"links", count}, {"count", nested}});
}

// "r9c2 is not 7", "r1c1 is 3 and r2c2 is not 5", or a count where a list would run long.
std::string result(const Step& step) {
  // Placements come before removals, and each list is shortened by its own size: one placement
  // with five removals gives the two parts "r1c1 is 3" and "5 candidates go".
  std::vector<std::string> parts;
  // An empty list takes this path too and adds no part, so the text never speaks of 0 cells.
  if (step.placed.size() <= 2) {
    for (const StepCandidate& c : step.placed) parts.push_back(nodeText({c.cell, c.digit, true}));
  } else {
    parts.push_back(fillTemplate(PLAYER_TEXT("{count} cells get their values"),
                                 {{"count", static_cast<int>(step.placed.size())}}));
  }
  if (step.removed.size() <= 2) {
    for (const StepCandidate& c : step.removed) parts.push_back(nodeText({c.cell, c.digit, false}));
  } else {
    parts.push_back(fillTemplate(PLAYER_TEXT("{count} candidates go"), {{"count", static_cast<int>(step.removed.size())}}));
  }
  return core::joinList(parts, andList());
}

// "a contradiction at r1c2", "... in r3c4", "... in row 7".
std::string contradiction(const Branch& b) {
  // Each kind of end reads its own field of the branch: the contradicted candidate, the cell or
  // the unit. The other fields say nothing about that end, so a new kind of end needs its own case
  // here and in branchEndSentence.
  switch (b.end) {
    case BranchEnd::BothWays:
      return fillTemplate(PLAYER_TEXT("a contradiction at {cell}"), {{"cell", cellName(b.contradiction.cell)}});
    case BranchEnd::NoCandidate:
      return fillTemplate(PLAYER_TEXT("a contradiction in {cell}"), {{"cell", cellName(b.cell)}});
    case BranchEnd::NoPlace:
      return fillTemplate(PLAYER_TEXT("a contradiction in {unit}"), {{"unit", unitName(b.unit)}});
    case BranchEnd::Open:
      break;
  }
  return "";
}

// Needs a step with at least one branch, which chainSummary checks before calling. The branch
// either refutes its assumption by a contradiction or, left open, shows that its last link's end
// follows from the assumption.
std::string oneBranch(const Step& step, const std::string& technique) {
  const Branch& b = step.branches.front();
  const std::string links = linksPhrase(allLinks(b), nestedBranches(b));
  // The test for no links also guards the open wording below, which reads the last link with
  // back().
  if (b.end != BranchEnd::Open || b.links.empty())
    return fillTemplate(PLAYER_TEXT("{technique}: if {assumption}, {links} lead to {contradiction}, so {result}. Right "
                                    "and Left walk the chain."),
                        {{"technique", technique},
                         {"assumption", nodeText(b.assumption)},
                         {"links", links},
                         {"contradiction", contradiction(b)},
                         {"result", result(step)}});
  // If the assumption implies the end, then either the assumption is false or the end is true. For
  // example, "r1c1 is not 5" leading to "r2c2 is 5" means that r1c1 is 5 or r2c2 is 5, so r1c2,
  // which sees both, cannot be 5.
  Node opposite = b.assumption;
  opposite.on = !opposite.on;
  return fillTemplate(PLAYER_TEXT("{technique}: if {assumption}, {links} show that {end}; so {opposite} or {end}, and "
                                  "{result}. Right and Left walk the chain."),
                      {{"technique", technique},
                       {"assumption", nodeText(b.assumption)},
                       {"links", links},
                       {"end", nodeText(b.links.back().to)},
                       {"opposite", nodeText(opposite)},
                       {"result", result(step)}});
}

// Needs at least two branches, since branches[1] is read without a check; chainSummary sends a
// single one to oneBranch. The wording is chosen from the first two assumptions: same cell and
// digit, same cell with different digits, or else one digit in several places.
std::string severalBranches(const Step& step, const std::string& technique) {
  const std::vector<Branch>& branches = step.branches;
  int links = 0, nested = 0;
  // allLinks already includes the links of nested branches, so the nested count is kept apart and
  // not added to it.
  for (const Branch& b : branches) links += allLinks(b), nested += nestedBranches(b);
  const Node& first = branches.front().assumption;
  const int count = static_cast<int>(branches.size());
  // This has to come before the test for the same cell alone, which such a pair passes too: "r1c1
  // is 5" and "r1c1 is not 5" would then be told as a choice among the digits of r1c1.
  if (count == 2 && branches[1].assumption.cell == first.cell && branches[1].assumption.digit == first.digit)
    return fillTemplate(PLAYER_TEXT("{technique}: whether {cell} is {digit} or not, two branches of {links} in all "
                                    "show that {result}. Right and Left walk the chains."),
                        {{"technique", technique},
                         {"cell", cellName(first.cell)},
                         {"digit", first.digit},
                         {"links", linksPhrase(links, nested)},
                         {"result", result(step)}});
  if (branches[1].assumption.cell == first.cell) {
    // Bit d stands for digit d, so assumptions of 2, 5 and 7 give 4 + 32 + 128 = 164. A digit
    // assumed twice would be listed once.
    unsigned digits = 0;
    for (const Branch& b : branches) digits |= 1u << b.assumption.digit;
    return fillTemplate(PLAYER_TEXT("{technique}: whichever of {digits_or} {cell} holds, {count} branches of {links} "
                                    "in all show that {result}. Right and Left walk the chains."),
                        {{"technique", technique},
                         {"digits_or", digitList(digits, orList())},
                         {"cell", cellName(first.cell)},
                         {"count", count},
                         {"links", linksPhrase(links, nested)},
                         {"result", result(step)}});
  }
  // The digit is taken from the first assumption and the number of places from the number of
  // branches, so this wording relies on one branch for each place of a single digit.
  return fillTemplate(PLAYER_TEXT("{technique}: wherever {digit} goes of its {count} places, the branches from each, "
                                  "{links} in all, show that {result}. Right and Left walk the chains."),
                      {{"technique", technique},
                       {"digit", first.digit},
                       {"count", count},
                       {"links", linksPhrase(links, nested)},
                       {"result", result(step)}});
}

}  // namespace

int allLinks(const Branch& branch) { return detail::linkCount(branch); }

// Counts the direct children, then those below them: two nested branches, one of which holds
// another, give 2 + 1 = 3. A branch without nested ones gives 0, which ends the recursion.
int nestedBranches(const Branch& branch) {
  int n = static_cast<int>(branch.nested.size());
  for (const Branch& inner : branch.nested) n += nestedBranches(inner);
  return n;
}

bool summarised(const Step& step, const std::string& sentence) {
  if (step.branches.empty()) return false;
  int links = 0;
  for (const Branch& b : step.branches) links += allLinks(b);
  // Comes before the test of the technique, so that a forcing step without links is turned down as
  // well.
  if (links == 0) return false;
  // The limit itself still passes as a whole sentence: 200 is not summarised, 201 is. size()
  // counts chars, so a letter encoded in several bytes counts more than once.
  return forcingTechnique(step.technique) || sentence.size() > kSummaryMost;
}

std::string chainSummary(const Step& step) {
  if (step.branches.empty()) return "";
  const std::string technique = core::playerText(techniqueInfo(step.technique).name);
  return step.branches.size() == 1 ? oneBranch(step, technique) : severalBranches(step, technique);
}

// `branch` must be the one that directly holds the link, not the root of the tree, because a
// nested link's index refers to that branch's own list. The other kinds are worded from the link
// alone.
std::string linkSentence(const Branch& branch, const Link& l) {
  switch (l.kind) {
    // Both ends of a cell link lie in one cell, so naming the cell once is enough; the unit links
    // below share the digit instead and name two cells.
    case LinkKind::CellWeak:
      return fillTemplate(PLAYER_TEXT("{cell} is not {digit}, because it is {from_digit}."),
                          {{"cell", cellName(l.to.cell)}, {"digit", l.to.digit}, {"from_digit", l.from.digit}});
    case LinkKind::UnitWeak:
      return fillTemplate(PLAYER_TEXT("{cell} is not {digit}, because {from_cell} is {digit} in {unit}."),
                          {{"cell", cellName(l.to.cell)},
                           {"digit", l.to.digit},
                           {"from_cell", cellName(l.from.cell)},
                           {"unit", unitName(l.unit)}});
    case LinkKind::CellStrong:
      return fillTemplate(PLAYER_TEXT("{cell} is not {from_digit}, so it is {digit}, the only other candidate it has."),
                          {{"cell", cellName(l.to.cell)}, {"digit", l.to.digit}, {"from_digit", l.from.digit}});
    case LinkKind::UnitStrong:
      return fillTemplate(
          PLAYER_TEXT("{from_cell} is not {digit}, so {cell} is {digit}, the only other place of {digit} in {unit}."),
          {{"from_cell", cellName(l.from.cell)},
           {"cell", cellName(l.to.cell)},
           {"digit", l.to.digit},
           {"unit", unitName(l.unit)}});
    // A single rests on all its rivals being gone, perhaps through several earlier links, while
    // `from` holds just one node. The sentence therefore names no cause, and UnitSingle does the
    // same.
    case LinkKind::CellSingle:
      return fillTemplate(PLAYER_TEXT("So {cell} is {digit}, the only candidate it has left."),
                          {{"cell", cellName(l.to.cell)}, {"digit", l.to.digit}});
    case LinkKind::UnitSingle:
      return fillTemplate(PLAYER_TEXT("So {cell} is {digit}, the only place left for {digit} in {unit}."),
                          {{"cell", cellName(l.to.cell)}, {"digit", l.to.digit}, {"unit", unitName(l.unit)}});
    case LinkKind::Nested:
      break;
  }
  // An index outside the list gives a size of 0 links instead of a read past the vector.
  const bool known = l.nested >= 0 && l.nested < static_cast<int>(branch.nested.size());
  const int links = known ? allLinks(branch.nested[static_cast<std::size_t>(l.nested)]) : 0;
  return fillTemplate(PLAYER_TEXT("{cell} is not {digit}: if it were, a branch of {links} would lead to a "
                                  "contradiction. Right follows that branch."),
                      {{"cell", cellName(l.to.cell)}, {"digit", l.to.digit}, {"links", linksPhrase(links, 0)}});
}

// Unlike the phrase in the summary, this also names the digit where the end has one, as the player
// has just walked the links leading to it.
std::string branchEndSentence(const Branch& b) {
  switch (b.end) {
    case BranchEnd::BothWays:
      return fillTemplate(PLAYER_TEXT("So {cell} would be both {digit} and not {digit}: a contradiction."),
                          {{"cell", cellName(b.contradiction.cell)}, {"digit", b.contradiction.digit}});
    case BranchEnd::NoCandidate:
      return fillTemplate(PLAYER_TEXT("So {cell} has no candidate left: a contradiction."), {{"cell", cellName(b.cell)}});
    case BranchEnd::NoPlace:
      return fillTemplate(PLAYER_TEXT("So {digit} has no place left in {unit}: a contradiction."),
                          {{"digit", b.digit}, {"unit", unitName(b.unit)}});
    case BranchEnd::Open:
      break;
  }
  return "";
}

}  // namespace solver
