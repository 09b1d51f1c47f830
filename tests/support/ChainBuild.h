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

}  // namespace testsupport
