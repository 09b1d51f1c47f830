// Chains written by hand for the tests: candidates by row, column and digit, and links
// between them.
#pragma once

#include <cstdint>

#include "solver/Chain.h"

namespace testsupport {

inline std::uint8_t cellAt(int row, int col) { return static_cast<std::uint8_t>((row - 1) * 9 + col - 1); }
inline solver::Node on(int row, int col, int digit) {
  return {cellAt(row, col), static_cast<std::uint8_t>(digit), true};
}
inline solver::Node off(int row, int col, int digit) {
  return {cellAt(row, col), static_cast<std::uint8_t>(digit), false};
}
inline solver::Link link(solver::Node from, solver::Node to, solver::LinkKind kind, int unit = 0, int nested = -1) {
  solver::Link l;
  l.from = from;
  l.to = to;
  l.kind = kind;
  l.unit = static_cast<std::uint8_t>(unit);
  l.nested = nested;
  return l;
}

// r1c1=1 leaves r1c2 only 2, so r1c3 only 1, which r1c1=1 has taken: a contradiction in
// row 1, for a position whose first three cells of row 1 hold only 1 and 2.
inline solver::Branch triangle() {
  using solver::LinkKind;
  constexpr int kRow1 = 0;
  solver::Branch b;
  b.assumption = on(1, 1, 1);
  b.links = {link(on(1, 1, 1), off(1, 2, 1), LinkKind::UnitWeak, kRow1),
             link(off(1, 2, 1), on(1, 2, 2), LinkKind::CellStrong),
             link(on(1, 2, 2), off(1, 3, 2), LinkKind::UnitWeak, kRow1),
             link(off(1, 3, 2), on(1, 3, 1), LinkKind::CellStrong)};
  b.end = solver::BranchEnd::BothWays;
  b.contradiction = on(1, 3, 1);
  return b;
}

}  // namespace testsupport
