// The nudge's places and its two sentences. The sentences take only a place and a technique's
// name: no value or digit of the step goes into them, whatever its technique.
#include "solver/Nudge.h"

#include <algorithm>

#include "core/Template.h"
#include "solver/Describe.h"

namespace solver {

using core::fillTemplate;

namespace {

std::vector<std::uint8_t> boardOrder(std::vector<std::uint8_t> cells) {
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

// A step found by its unit, which is where a player finds it too.
bool foundByUnit(Technique t) {
  switch (t) {
    case Technique::FullHouse:
    case Technique::HiddenSingle:
    case Technique::LockedPointing:
    case Technique::LockedClaiming:
      return true;
    default:
      return false;
  }
}

bool fish(Technique t) { return t == Technique::XWing || t == Technique::Swordfish || t == Technique::Jellyfish; }

// The cells a step's pattern stands on, for a technique whose cells the step does not list.
std::vector<std::uint8_t> patternCells(const Step& step) {
  std::vector<std::uint8_t> cells = step.cells;
  if (cells.empty())
    for (const StepCandidate& c : step.pattern) cells.push_back(c.cell);
  if (cells.empty())
    for (const auto* list : {&step.placed, &step.removed})
      for (const StepCandidate& c : *list) cells.push_back(c.cell);
  return cells;
}

std::string placeText(const Nudge& n) {
  if (n.units.empty()) return cellList(n.cells);
  std::vector<std::string> names;
  for (std::uint8_t u : n.units) names.push_back(unitName(u));
  return core::joinList(names, andList());
}

// The article English puts before a technique's name: "an" where the name starts with a
// vowel's sound (an X-Wing, an ALS-XZ, an Alternating Inference Chain), "a" before every other
// (a Unique Rectangle, a W-Wing). Both forms are whole sentences in the catalogues; a
// language without the difference gives them the same translation.
bool anBefore(const char* englishName) {
  const char first = englishName[0];
  return first == 'A' || first == 'E' || first == 'I' || first == 'O' || first == 'X';
}

}  // namespace

Nudge nudgeOf(const Step& step) {
  Nudge n;
  const bool chain = !step.branches.empty();
  if (chain) {
    for (const Branch& b : step.branches) n.cells.push_back(b.assumption.cell);
    n.cells = boardOrder(std::move(n.cells));
  } else if (foundByUnit(step.technique) && !step.units.empty()) {
    n.units = {step.units.front()};
  } else if (fish(step.technique) && !step.units.empty()) {
    n.units = step.units;
  } else if ((step.technique == Technique::NakedSingle || step.technique == Technique::BugPlusOne) &&
             !step.placed.empty()) {
    n.cells = {step.placed.front().cell};
  } else {
    n.cells = boardOrder(patternCells(step));
  }
  const std::string place = placeText(n);
  n.where = fillTemplate(PLAYER_TEXT("Look at {place}."), {{"place", place}});
  const char* name = techniqueInfo(step.technique).name;
  const bool an = anBefore(name);
  const char* form = chain ? (an ? PLAYER_TEXT("An {technique} starting at {place}.")
                                 : PLAYER_TEXT("A {technique} starting at {place}."))
                           : (an ? PLAYER_TEXT("An {technique} in {place}.")
                                 : PLAYER_TEXT("A {technique} in {place}."));
  n.what = fillTemplate(form, {{"technique", core::playerText(name)}, {"place", place}});
  return n;
}

std::optional<Nudge> nudgeOf(const Explanation& e) {
  if (e.kind == ExplainKind::Step) return nudgeOf(e.step);
  if (e.kind != ExplainKind::Offer || e.step.placed.empty()) return std::nullopt;
  Nudge n;
  const int cell = e.step.placed.front().cell;
  n.cells = {static_cast<std::uint8_t>(cell)};
  n.where = fillTemplate(PLAYER_TEXT("Look at {place}."), {{"place", cellName(cell)}});
  n.what = fillTemplate(
      PLAYER_TEXT("No technique of this game finds the next step here: Ctrl+E shows a value for {cell}."),
      {{"cell", cellName(cell)}});
  return n;
}

}  // namespace solver
