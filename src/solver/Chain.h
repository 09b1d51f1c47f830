// Chains of implications as the solver states them and a reader can replay them: from an
// assumption (a candidate taken as true or false), link by link, each link resting on the
// position and on the links before it in the same branch. A strong link is a cell or a unit
// with exactly two places left for the candidate at that point of the branch; a weak link
// joins candidates of one cell or one unit. A candidate the branch takes as true takes the
// other candidates of its cell and its digit from its peers without a link of its own, as a
// value on the board does; a single is the one candidate a cell has left, or the one place a
// digit has left in a unit, once that is so. A link may also rest on a branch of its own, a
// nested chain: assuming the opposite of its end leads, from the branch so far, to a
// contradiction.
#pragma once

#include <cstdint>
#include <vector>

namespace solver {

// A candidate taken as true (on) or false.
struct Node {
  std::uint8_t cell = 0;   // 0..80
  std::uint8_t digit = 0;  // 1..9
  bool on = false;

  bool operator==(const Node& o) const { return cell == o.cell && digit == o.digit && on == o.on; }
  bool operator!=(const Node& o) const { return !(*this == o); }
};

enum class LinkKind : std::uint8_t {
  CellWeak,    // from is on: the other candidates of its cell are off
  UnitWeak,    // from is on: the other places of its digit in `unit` are off
  CellStrong,  // from is off: its cell has two candidates left, so the other one is on
  UnitStrong,  // from is off: its digit has two places left in `unit`, so the other is on
  Nested,      // to is off: assuming it on, the branch `nested` ends in a contradiction
  CellSingle,  // to is on: the last candidate left in its cell, once `from` holds
  UnitSingle,  // to is on: the last place of its digit left in `unit`, once `from` holds
};

struct Link {
  Node from, to;
  LinkKind kind = LinkKind::CellWeak;
  std::uint8_t unit = 0;  // UnitWeak, UnitStrong, UnitSingle: 0..26 (rows, columns, boxes)
  int nested = -1;        // Nested: index into the branch's `nested`
};

// How a branch ends.
enum class BranchEnd : std::uint8_t {
  Open,         // it ends where its last link leads (a conclusion the step draws)
  // A candidate came out both on and off: `contradiction` is the last link's `to` (a true end
  // the branch had taken out before, or a false one it had made true).
  BothWays,
  NoCandidate,  // a cell has no candidate left: `cell`
  NoPlace,      // a digit has no place left in a unit: `digit`, `unit`
};

// One branch: the assumption, then the links in the order they follow (each `from` is the
// assumption or an earlier link's `to`), then how it ends.
struct Branch {
  Node assumption;
  std::vector<Link> links;
  BranchEnd end = BranchEnd::Open;
  Node contradiction;
  std::uint8_t cell = 0, unit = 0, digit = 0;
  // Branches that links of kind Nested rest on; each starts from this branch as it stands at
  // its link (the position with every link before it applied).
  std::vector<Branch> nested;
};

}  // namespace solver
