// The explanation's overlay as a plain function of the explanation, without a window: which
// cells are tinted and how, and which candidates each draws.
#include <gtest/gtest.h>

#include "window/ExplainOverlay.h"

namespace {
std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }
}  // namespace

TEST(ExplainOverlay, UnitsCellsAndCandidatesOfAStep) {
  solver::Explanation e;
  e.kind = solver::ExplainKind::Step;
  for (int c = 0; c < 81; ++c) e.position.cand[c] = static_cast<core::HintMask>(0x3FE);
  e.position.value[40] = 5;
  e.position.cand[40] = 0;
  // Box 8 (rows 7-9, columns 4-6) and row 2; a pattern in r7c4, a removal in r2c9, a value
  // placed in r8c5.
  e.step.units = {u8(25), u8(1)};
  e.step.cells = {u8(6 * 9 + 3)};
  e.step.pattern = {{u8(6 * 9 + 3), 4, solver::Role::Pattern}, {u8(6 * 9 + 3), 6, solver::Role::On},
                    {u8(7 * 9 + 5), 2, solver::Role::Off}};
  e.step.removed = {{u8(1 * 9 + 8), 7, solver::Role::Pattern}};
  e.step.placed = {{u8(7 * 9 + 4), 9, solver::Role::Pattern}};
  CellOverlay out[9][9];
  explainOverlays(e, out);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      SCOPED_TRACE("r" + std::to_string(r + 1) + "c" + std::to_string(c + 1));
      const bool inBox = r >= 6 && c >= 3 && c <= 5;
      const CellOverlay& o = out[r][c];
      if ((r == 6 && c == 3) || (r == 7 && c == 5)) {
        EXPECT_EQ(o.role, CellOverlay::kRestsOn);
        EXPECT_EQ(o.candidates, 0x3FE);
      } else if ((r == 1 && c == 8) || (r == 7 && c == 4)) {
        EXPECT_EQ(o.role, CellOverlay::kChanges);
      } else if (inBox || r == 1) {
        EXPECT_EQ(o.role, CellOverlay::kUnit);
        EXPECT_EQ(o.candidates, 0);
      } else {
        EXPECT_TRUE(o == CellOverlay());
      }
    }
  EXPECT_EQ(out[6][3].pattern, 1u << 4);
  EXPECT_EQ(out[6][3].on, 1u << 6);
  EXPECT_EQ(out[7][5].off, 1u << 2);
  EXPECT_EQ(out[1][8].removed, 1u << 7);
  EXPECT_EQ(out[7][4].placed, 9);

  // A mistake tints its cells alone; a new overlay starts from nothing.
  solver::Explanation m;
  m.kind = solver::ExplainKind::Mistake;
  m.cells = {u8(80)};
  explainOverlays(m, out);
  EXPECT_EQ(out[8][8].role, CellOverlay::kMistake);
  EXPECT_TRUE(out[6][3] == CellOverlay());
}

// A chain's links become lines, strong ones and singles solid and weak ones dashed, each branch
// its own, with the links of the branches they rest on; a single step draws none but marks the
// values that rule out the other places.
TEST(ExplainOverlay, ChainsBecomeLinesAndSinglesMarkTheirWitnesses) {
  solver::Explanation e;
  e.kind = solver::ExplainKind::Step;
  e.step.technique = solver::Technique::ForcingChain;
  solver::Branch a, b, inner;
  a.assumption = {0, 5, true};
  solver::Link weak{{0, 5, true}, {1, 5, false}, solver::LinkKind::UnitWeak, 0, -1};
  solver::Link strong{{1, 5, false}, {1, 7, true}, solver::LinkKind::CellStrong, 0, -1};
  // Down column 2 (unit 10): r1c2's 7 rules out r2c2's, which leaves r3c2 the other place.
  solver::Link unitWeak{{1, 7, true}, {10, 7, false}, solver::LinkKind::UnitWeak, 10, -1};
  solver::Link unitStrong{{10, 7, false}, {19, 7, true}, solver::LinkKind::UnitStrong, 10, -1};
  // r3c2=7 leaves r3c3 only 4, and r3c3=4 leaves r3c6 the last place of 4 in row 3 (unit 2).
  solver::Link cellSingle{{19, 7, true}, {20, 4, true}, solver::LinkKind::CellSingle, 0, -1};
  solver::Link unitSingle{{20, 4, true}, {23, 4, true}, solver::LinkKind::UnitSingle, 2, -1};
  a.links = {weak, strong, unitWeak, unitStrong, cellSingle, unitSingle};
  b.assumption = {0, 5, false};
  inner.assumption = {2, 3, true};
  inner.links = {{{2, 3, true}, {2, 4, false}, solver::LinkKind::CellWeak, 0, -1}};
  b.nested = {inner};
  b.links = {{{0, 5, false}, {2, 3, false}, solver::LinkKind::Nested, 0, 0}};
  e.step.branches = {a, b};
  const std::vector<ChainLine> lines = explainLines(e);
  ASSERT_EQ(lines.size(), 7u);
  // Solid where the sentence says strong or single, in a cell or in a unit; dashed where it
  // says weak.
  const bool solid[] = {false, true, false, true, true, true, false};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].strong, solid[i]) << i;
  EXPECT_EQ(lines[0].branch, 0);
  EXPECT_FALSE(lines[3].nested);
  EXPECT_EQ(lines[6].branch, 1);  // the nested branch's link, in its branch's colour
  EXPECT_TRUE(lines[6].nested);
  EXPECT_EQ(lines[1].fromCell, 1);
  EXPECT_EQ(lines[1].toDigit, 7);

  // A hidden single of 3 in box 1 at r2c1: the 3 in r1c5 rules out row 1, the 3 in r6c3
  // column 3; the other cells of the box hold values. The 3 in r8c2 sees only filled cells
  // of the box: it rules nothing out, and is no witness.
  solver::Explanation single;
  single.kind = solver::ExplainKind::Step;
  single.step.technique = solver::Technique::HiddenSingle;
  single.step.placed = {{9, 3, solver::Role::Pattern}};
  single.step.units = {18};
  ASSERT_TRUE(solver::positionFromText(
      std::string("....3....") + ".7......." + "28......." + "........." + "........." +
      "..3......" + "........." + ".3......." + ".........",
      single.position));
  EXPECT_TRUE(explainLines(single).empty());
  CellOverlay out[9][9];
  explainOverlays(single, out);
  EXPECT_TRUE(out[0][4].witness);  // r1c5
  EXPECT_TRUE(out[5][2].witness);  // r6c3
  int witnesses = 0;
  for (const auto& row : out)
    for (const CellOverlay& o : row) witnesses += o.witness;
  EXPECT_EQ(witnesses, 2);
}
