#include "support/ChainFaults.h"

#include "solver/CellSet.h"
#include "solver/ChainReplay.h"

namespace testsupport {
namespace {

// Two candidates that cannot both be true: one cell, or one digit in cells that see each other.
bool exclude(int cellA, int digitA, int cellB, int digitB) {
  if (cellA == cellB) return digitA != digitB;
  return digitA == digitB && solver::sees(cellA, cellB);
}

}  // namespace

std::string chainFaults(const solver::Position& p, const solver::Step& step) {
  std::string faults;
  for (std::size_t i = 0; i < step.branches.size(); ++i) {
    std::string why;
    if (!solver::replayBranch(p, step.branches[i], &why)) faults += " branch " + std::to_string(i) + ": " + why;
    for (std::size_t j = 0; j < i; ++j)
      if (step.branches[j].assumption == step.branches[i].assumption) faults += " two branches alike";
  }
  if (step.branches.empty() || !faults.empty()) return faults;
  const solver::Branch& first = step.branches.front();
  if (step.branches.size() == 1 && first.end != solver::BranchEnd::Open) {
    // A contradiction proves the opposite of its assumption, and only that.
    const solver::Node& x = first.assumption;
    const auto& concluded = x.on ? step.removed : step.placed;
    if (concluded.size() != 1 || concluded[0].cell != x.cell || concluded[0].digit != x.digit ||
        step.placed.size() + step.removed.size() != 1)
      faults += " the contradiction does not prove the conclusion";
  } else if (step.branches.size() == 1) {
    // A chain from "x is not d" to "y is e": x or y holds, so what neither lets be true goes.
    const solver::Node& x = first.assumption;
    const solver::Node& y = first.links.back().to;
    if (x.on || !y.on) faults += " the chain does not run from false to true";
    for (const solver::StepCandidate& r : step.removed)
      if (!exclude(r.cell, r.digit, x.cell, x.digit) || !exclude(r.cell, r.digit, y.cell, y.digit))
        faults += " " + solver::cellName(r.cell) + "-" + std::to_string(r.digit) + " sees only one end";
  } else {
    // Each branch reaches the conclusion, or ends in a contradiction.
    for (const solver::Branch& b : step.branches) {
      if (b.end != solver::BranchEnd::Open) continue;
      const solver::Node& end = b.links.empty() ? b.assumption : b.links.back().to;
      const bool reaches = (!step.placed.empty() && end.on && end.cell == step.placed[0].cell &&
                            end.digit == step.placed[0].digit) ||
                           (!step.removed.empty() && !end.on && end.cell == step.removed[0].cell &&
                            end.digit == step.removed[0].digit);
      if (!reaches) faults += " a branch ends elsewhere";
    }
    // The branches are every case: a candidate and its absence, every candidate of a cell, or
    // every place of a digit in a unit.
    const solver::Node& a = first.assumption;
    bool cover = true;
    if (step.branches.size() == 2 && step.branches[1].assumption.cell == a.cell &&
        step.branches[1].assumption.digit == a.digit) {
      cover = step.branches[1].assumption.on != a.on;
    } else if (step.branches[1].assumption.cell == a.cell) {
      unsigned digits = 0;
      for (const solver::Branch& b : step.branches) digits |= 1u << b.assumption.digit;
      cover = digits == p.cand[a.cell];
    } else {
      cover = !step.units.empty();
      for (int c : solver::kTables.unitCells[step.units.empty() ? 0 : step.units[0]]) {
        const bool place = !p.value[c] && (p.cand[c] & (1u << a.digit));
        bool branch = false;
        for (const solver::Branch& b : step.branches) branch = branch || (b.assumption.cell == c && b.assumption.on);
        cover = cover && place == branch;
      }
    }
    if (!cover) faults += " the branches are not every case";
  }
  return faults;
}

namespace {

// Takes each link of `branch` (and of its nested branches) out in turn, and names those
// without which `step` still passes chainFaults. `branch` is a part of `step`, changed and
// put back.
void tryWithout(const solver::Position& p, solver::Step& step, solver::Branch& branch, const std::string& where,
                std::string& unneeded) {
  for (std::size_t i = 0; i < branch.links.size(); ++i) {
    const solver::Link taken = branch.links[i];
    branch.links.erase(branch.links.begin() + static_cast<std::ptrdiff_t>(i));
    const bool stillHolds = chainFaults(p, step).empty();
    branch.links.insert(branch.links.begin() + static_cast<std::ptrdiff_t>(i), taken);
    const std::string here = where + " link " + std::to_string(i + 1);
    if (stillHolds) unneeded += " " + here + " (" + solver::shortNodeText(taken.to) + ")";
  }
  for (std::size_t i = 0; i < branch.nested.size(); ++i)
    tryWithout(p, step, branch.nested[i], where + " nested " + std::to_string(i), unneeded);
}

}  // namespace

std::string unneededLinks(const solver::Position& p, const solver::Step& step) {
  solver::Step copy = step;
  std::string unneeded;
  for (std::size_t i = 0; i < copy.branches.size(); ++i)
    tryWithout(p, copy, copy.branches[i], "branch " + std::to_string(i), unneeded);
  return unneeded;
}

}  // namespace testsupport
