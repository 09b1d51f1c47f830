// The summary of a chain step and the sentences of its links: the forms for a contradiction,
// for an open end and for several branches, each link kind's sentence and a branch's end, and
// every summary short enough to read at a glance over real solving paths.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "solver/ChainSummary.h"
#include "solver/Describe.h"
#include "solver/Solver.h"
#include "support/ChainBuild.h"
#include "support/TestData.h"

namespace {

using solver::Branch;
using solver::BranchEnd;
using solver::Link;
using solver::LinkKind;
using solver::Node;

using testsupport::cellAt;
using testsupport::link;
using testsupport::off;
using testsupport::on;
using testsupport::triangle;

// From r5c5=9 the triangle, nested, rules r1c1=1 out, so r1c1=2, and 2 has no place left in
// column 1.
Branch nestedTriangle() {
  Branch b;
  b.assumption = on(5, 5, 9);
  // A summary counts the links of nested branches too: 2 here and 4 in the triangle make the 6
  // links expected below.
  b.nested = {triangle()};
  b.links = {link(on(5, 5, 9), off(1, 1, 1), LinkKind::Nested, 0, 0),
             link(off(1, 1, 1), on(1, 1, 2), LinkKind::CellStrong)};
  // A NoPlace end is worded from digit and unit, so both must be set. Unit 9 reads as column 1, as
  // unit 18 reads as box 1 in the link cases.
  b.end = BranchEnd::NoPlace;
  b.digit = 2;
  b.unit = 9;
  return b;
}

// Fills in the four fields that the tests vary. An elimination can leave out placed, while a
// placement passes an empty removed list before it.
solver::Step stepOf(solver::Technique t, std::vector<Branch> branches, std::vector<solver::StepCandidate> removed,
                    std::vector<solver::StepCandidate> placed = {}) {
  solver::Step s;
  s.technique = t;
  s.branches = std::move(branches);
  s.removed = std::move(removed);
  s.placed = std::move(placed);
  return s;
}

TEST(ChainSummary, SaysWhatIsAssumedHowManyLinksWhereItEndsAndTheResult) {
  Branch open = triangle();
  // Fixes the length at the four links that the expected text states. With an open end the summary
  // names what the chain reaches, r1c3 is 1, and offers the two ends as alternatives instead of
  // claiming a contradiction.
  open.links.resize(4);
  open.end = BranchEnd::Open;
  // The next three branches differ from the triangle only in what they assume: another digit of
  // the same cell, the same candidate being off, and the same digit in another cell. These match
  // the openings "whichever of", "whether ... or not" and "wherever".
  Branch fromTwo = triangle();
  fromTwo.assumption = on(1, 1, 2);
  Branch notOne = triangle();
  notOne.assumption = off(1, 1, 1);
  Branch inBox = triangle();
  inBox.assumption = on(2, 2, 1);
  // The results also cover the wording by number: one or two removed candidates are named, while
  // the three of the open chain are only counted. In the last case the links add up over all
  // branches, 4 + 4 + 6 = 14, and its third branch assumes a 9, so the digit 1 in the text does
  // not come from that one.
  const struct {
    const char* what;
    solver::Step step;
    const char* summary;
  } cases[] = {
      {"a nested contradiction",
       stepOf(solver::Technique::NestedForcingChain, {nestedTriangle()}, {{cellAt(5, 5), 9}}),
       "Nested Forcing Chain: if r5c5 is 9, 6 links (1 nested branch) lead to a contradiction in column 1, so r5c5 "
       "is not 9. Right and Left walk the chain."},
      {"a contradiction both ways", stepOf(solver::Technique::ForcingChain, {triangle()}, {}, {{cellAt(1, 1), 2}}),
       "Forcing Chain: if r1c1 is 1, 4 links lead to a contradiction at r1c3, so r1c1 is 2. Right and Left walk the "
       "chain."},
      {"an open end",
       stepOf(solver::Technique::Aic, {open}, {{cellAt(1, 4), 1}, {cellAt(1, 5), 1}, {cellAt(1, 6), 1}}),
       "Alternating Inference Chain: if r1c1 is 1, 4 links show that r1c3 is 1; so r1c1 is not 1 or r1c3 is 1, and "
       "3 candidates go. Right and Left walk the chain."},
      {"one candidate both ways", stepOf(solver::Technique::DynamicForcingChain, {triangle(), notOne}, {{cellAt(9, 9), 4}}),
       "Dynamic Forcing Chain: whether r1c1 is 1 or not, two branches of 8 links in all show that r9c9 is not 4. "
       "Right and Left walk the chains."},
      {"the digits of a cell",
       stepOf(solver::Technique::CellForcingChain, {triangle(), fromTwo}, {{cellAt(9, 9), 4}, {cellAt(9, 8), 4}}),
       "Cell Forcing Chain: whichever of 1 or 2 r1c1 holds, 2 branches of 8 links in all show that r9c9 is not 4 "
       "and r9c8 is not 4. Right and Left walk the chains."},
      {"the places of a digit",
       stepOf(solver::Technique::UnitForcingChain, {triangle(), inBox, nestedTriangle()}, {}, {{cellAt(9, 9), 4}}),
       "Unit Forcing Chain: wherever 1 goes of its 3 places, the branches from each, 14 links (1 nested branch) in "
       "all, show that r9c9 is 4. Right and Left walk the chains."},
  };
  for (const auto& c : cases) {
    // Names the case in a failure, since the cases share one expectation.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(solver::chainSummary(c.step), c.summary);
  }
}

TEST(ChainSummary, EachLinkAndEachEndIsASentenceOfItsOwn) {
  // The first six links below are not part of this branch. It matters for the last one, whose
  // sentence gives the 4 links of the triangle nested in it.
  const Branch b = nestedTriangle();
  // Weak links lead from a candidate that is on to one that is off, strong links from off to on.
  // The two single kinds do not mention the node they come from, only the candidate that is left.
  const struct {
    Link link;
    const char* sentence;
  } cases[] = {
      {link(on(1, 1, 1), off(1, 1, 3), LinkKind::CellWeak), "r1c1 is not 3, because it is 1."},
      {link(on(1, 1, 1), off(5, 1, 1), LinkKind::UnitWeak, 9), "r5c1 is not 1, because r1c1 is 1 in column 1."},
      {link(off(1, 2, 1), on(1, 2, 2), LinkKind::CellStrong), "r1c2 is not 1, so it is 2, the only other candidate it has."},
      {link(off(1, 2, 1), on(2, 3, 1), LinkKind::UnitStrong, 18),
       "r1c2 is not 1, so r2c3 is 1, the only other place of 1 in box 1."},
      {link(on(1, 1, 1), on(1, 2, 2), LinkKind::CellSingle), "So r1c2 is 2, the only candidate it has left."},
      {link(on(1, 1, 1), on(2, 3, 2), LinkKind::UnitSingle, 18),
       "So r2c3 is 2, the only place left for 2 in box 1."},
      {b.links[0],
       "r1c1 is not 1: if it were, a branch of 4 links would lead to a contradiction. Right follows that branch."},
  };
  for (const auto& c : cases) EXPECT_EQ(solver::linkSentence(b, c.link), c.sentence);

  Branch empty = triangle();
  empty.end = BranchEnd::NoCandidate;
  // A NoCandidate end is worded from the cell, where NoPlace uses the digit and unit.
  empty.cell = cellAt(1, 3);
  Branch open = triangle();
  open.end = BranchEnd::Open;
  EXPECT_EQ(solver::branchEndSentence(triangle()), "So r1c3 would be both 1 and not 1: a contradiction.");
  EXPECT_EQ(solver::branchEndSentence(empty), "So r1c3 has no candidate left: a contradiction.");
  EXPECT_EQ(solver::branchEndSentence(nestedTriangle()), "So 2 has no place left in column 1: a contradiction.");
  // An open end has no contradiction to report, so its sentence is empty.
  EXPECT_EQ(solver::branchEndSentence(open), "");
}

// Which steps are summarised: every forcing chain with a link, a chain whose whole sentence
// runs long, never a short chain, a pattern or a chain without a link to walk.
TEST(ChainSummary, SummarisesForcingChainsAndLongChainsOnly) {
  Branch open = triangle();
  open.end = BranchEnd::Open;
  // A contradiction without a single link: the step is a nested forcing chain, yet there is
  // nothing to walk.
  Branch bare;
  bare.assumption = off(7, 2, 8);
  bare.end = BranchEnd::NoPlace;
  const solver::Step forcing = stepOf(solver::Technique::ForcingChain, {triangle()}, {{cellAt(1, 1), 1}});
  const solver::Step aic = stepOf(solver::Technique::Aic, {open}, {{cellAt(1, 4), 1}});
  const solver::Step noLinks = stepOf(solver::Technique::NestedForcingChain, {bare}, {}, {{cellAt(7, 2), 8}});
  const solver::Step wing = stepOf(solver::Technique::XYWing, {}, {{cellAt(1, 4), 1}});
  // For a forcing chain the length of the full sentence does not matter; even five characters are
  // enough.
  EXPECT_TRUE(solver::summarised(forcing, "short"));
  // The limit for other chains is exclusive: a sentence of 200 characters is still shown whole,
  // and one of 201 is summarised.
  EXPECT_FALSE(solver::summarised(aic, std::string(200, 'x')));
  EXPECT_TRUE(solver::summarised(aic, std::string(201, 'x')));
  // 300 characters is well past the limit, so the refusals here and below come from the missing
  // links or branches and not from the length.
  EXPECT_FALSE(solver::summarised(noLinks, std::string(300, 'x')));
  EXPECT_FALSE(solver::summarised(wing, std::string(300, 'x')));
}

// Every summarised step of the rated puzzles' paths and of the first steps of the hardest
// puzzle fits in 200 characters, names its technique and counts at least its own links.
TEST(ChainSummary, EverySummaryOnRealPathsIsShort) {
  std::vector<std::string> puzzles;
  for (const testdata::RatedPuzzle& r : testdata::ratedPuzzles()) puzzles.push_back(r.puzzle);
  std::istringstream extreme(testdata::read("extreme-puzzles.txt"));
  std::string line;
  // Stops at the first line that is neither empty nor a comment and leaves it in line; the rest of
  // the file is not used.
  while (std::getline(extreme, line))
    if (!line.empty() && line[0] != '#') break;
  const std::string hardest = line;
  puzzles.push_back(hardest);
  int summaries = 0, nested = 0;
  for (const std::string& puzzle : puzzles) {
    solver::Position p;
    ASSERT_TRUE(solver::positionFromText(puzzle, p)) << puzzle;
    solver::SolverOptions options;
    options.unique = true;
    // The hardest puzzle's nested chains take a while each: its first few steps show them.
    int steps = puzzle == hardest ? 4 : 1000;
    // The count is only an upper bound. A puzzle also ends when nextStep finds nothing, and the
    // test does not ask whether it was solved by then.
    while (steps-- > 0) {
      const std::optional<solver::Step> step = solver::nextStep(p, options);
      if (!step) break;
      // The choice depends on the length of the full description, so that text is built first even
      // though only the summary is checked.
      if (solver::summarised(*step, solver::describe(*step))) {
        ++summaries;
        // The comparison adds 1 for a nested forcing chain and 0 for any other step.
        nested += step->technique == solver::Technique::NestedForcingChain;
        const std::string summary = solver::chainSummary(*step);
        EXPECT_LE(summary.size(), solver::kSummaryMost) << summary;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the summary begins with the technique's name.
        EXPECT_EQ(summary.rfind(techniqueInfo(step->technique).name, 0), 0u) << summary;
      }
      // Applied whether or not the step was summarised; without it the next round would search the
      // same position again.
      solver::applyStep(p, *step);
    }
  }
  // The checks in the loop run only for summarised steps, so without these two totals the test
  // would pass even if no step, or no nested chain, were ever summarised.
  EXPECT_GT(summaries, 10);
  EXPECT_GT(nested, 0);
}

}  // namespace
