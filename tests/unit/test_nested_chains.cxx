// Nested forcing chains: the replay of a branch, and the tests' check built on it, accept
// sound links and turn away broken ones, and a link a chain could do without is named; the contradiction stated is the shortest found; one
// of the hardest puzzles is solved to the end with every chain replaying and every conclusion
// true; the search gives way when asked to stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "core/FastSolver.h"
#include "solver/ChainRecord.h"
#include "solver/CellSet.h"
#include "solver/ChainReplay.h"
#include "solver/NestedSearch.h"
#include "solver/Describe.h"
#include "solver/Solver.h"
#include "solver/SolverDetail.h"
#include "support/ChainBuild.h"
#include "support/ChainFaults.h"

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

constexpr int kRow1 = 0, kColumn1 = 9, kBox1 = 18;

// An empty board whose first three cells of row 1 have 1 and 2 left (`middle` for r1c2).
solver::Position threeCells(unsigned middle = (1u << 1) | (1u << 2)) {
  solver::Position p;
  EXPECT_TRUE(solver::positionFromText(std::string(81, '.'), p));
  p.cand[0] = p.cand[2] = (1u << 1) | (1u << 2);
  p.cand[1] = static_cast<solver::HintMask>(middle);
  return p;
}

// From an unrelated assumption, the triangle rules r1c1=1 out as a nested branch, so r1c1=2.
Branch nestedTriangle() {
  Branch b;
  b.assumption = on(5, 5, 9);
  b.nested = {triangle()};
  b.links = {link(on(5, 5, 9), off(1, 1, 1), LinkKind::Nested, 0, 0),
             link(off(1, 1, 1), on(1, 1, 2), LinkKind::CellStrong)};
  return b;
}

// r1c1=1 takes 1 from r1c2 and r1c3; r1c2, left with 2, takes 2 from r1c3: r1c3 has no
// candidate left. Cut to its first link, the branch claims that dead end falsely.
Branch emptiedCell(std::size_t links = 2) {
  Branch b = triangle();
  b.links.resize(links);
  b.end = BranchEnd::NoCandidate;
  b.cell = cellAt(1, 3);
  return b;
}

TEST(NestedChains, ReplayAcceptsSoundBranchesAndTurnsAwayBrokenOnes) {
  struct Case {
    const char* what;
    solver::Position p;
    Branch b;
    const char* why;  // part of the reason given; nullptr for a sound branch
  };
  std::vector<Case> cases;
  cases.push_back({"a contradiction both ways", threeCells(), triangle(), nullptr});
  cases.push_back({"a nested branch rules a candidate out", threeCells(), nestedTriangle(), nullptr});
  cases.push_back({"a cell left without candidates", threeCells(), emptiedCell(), nullptr});
  cases.push_back({"a cell said to have no candidate where one is left", threeCells(), emptiedCell(1),
                   "r1c3 empty, but 2 is left"});
  {
    Branch b = nestedTriangle();
    b.nested[0] = emptiedCell(1);
    cases.push_back({"a nested branch that ends in a false dead end", threeCells(), b,
                     "its nested branch: the branch ends with r1c3 empty, but 2 is left"});
  }
  cases.push_back({"a strong link with three candidates left", threeCells(0xE), triangle(), "more than the two"});
  {
    Branch b = triangle();
    b.links[0].to = off(5, 5, 1);
    cases.push_back({"a weak link between cells that do not see each other", threeCells(), b, "not two places"});
  }
  {
    Branch b = triangle();
    b.links[0].unit = kColumn1;
    cases.push_back({"a weak link in a unit that holds only one of its cells", threeCells(), b, "not two places"});
  }
  {
    Branch b = triangle();
    b.links[1].kind = LinkKind::CellWeak;
    cases.push_back({"a weak link from a false candidate", threeCells(), b, "weak link"});
  }
  {
    Branch b = triangle();
    b.links[2].from = on(1, 3, 2);
    cases.push_back({"a link from where no link led", threeCells(), b, "starts neither"});
  }
  {
    Branch b = triangle();
    b.assumption = on(1, 1, 3);
    cases.push_back({"an assumption that is no candidate", threeCells(), b, "not an open candidate"});
  }
  {
    Branch b = triangle();
    b.links.pop_back();
    cases.push_back({"a contradiction the last link does not reach", threeCells(), b, "does not lead there"});
  }
  {
    Branch b = triangle();
    b.end = BranchEnd::NoPlace;
    b.unit = kRow1;
    b.digit = 1;
    cases.push_back({"a digit said to have no place where it has some", threeCells(), b, "contradicts what came before"});
    b.links.pop_back();
    cases.push_back({"a digit said to have no place where it has some", threeCells(), b, "no place for 1 in row 1"});
  }
  {
    Branch b = triangle();
    b.links.push_back(link(off(1, 1, 1), on(1, 1, 2), LinkKind::CellStrong));
    cases.push_back({"a link past the contradiction", threeCells(), b, "after the contradiction"});
  }
  {
    Branch b = nestedTriangle();
    b.nested[0].links.pop_back();
    cases.push_back({"a nested branch that does not contradict", threeCells(), b, "its nested branch: "});
    b.nested[0].end = BranchEnd::Open;
    cases.push_back({"a nested branch that claims no contradiction", threeCells(), b, "ends in no contradiction"});
  }
  {
    Branch b = nestedTriangle();
    b.links[0].to = off(1, 2, 1);
    cases.push_back({"a nested branch that assumes another candidate", threeCells(), b, "assumes r1c1=1"});
  }
  {
    Branch b = nestedTriangle();
    b.links[0].nested = 1;
    cases.push_back({"a nested link without its branch", threeCells(), b, "names no nested branch"});
  }
  // The triangle as a forcing chain states it: r1c1=1 takes 1 from r1c2 and r1c3 without a
  // link, r1c2 is left with 2, which takes 2 from r1c3.
  Branch singles;
  singles.assumption = on(1, 1, 1);
  singles.links = {link(on(1, 1, 1), on(1, 2, 2), LinkKind::CellSingle)};
  singles.end = BranchEnd::NoCandidate;
  singles.cell = cellAt(1, 3);
  cases.push_back({"a single, then a cell left without candidates", threeCells(), singles, nullptr});
  {
    Branch b = singles;
    b.links.push_back(link(on(1, 2, 2), on(1, 3, 1), LinkKind::CellSingle));
    b.end = BranchEnd::BothWays;
    b.contradiction = on(1, 3, 1);
    cases.push_back({"a single whose end the branch took out before", threeCells(), b, nullptr});
    b.contradiction = on(1, 3, 2);
    cases.push_back({"a single said to meet another candidate", threeCells(), b, "contradicts what came before"});
  }
  cases.push_back(
      {"a single with two candidates left", threeCells(0xE), singles, "more than the one candidate left (3 too)"});
  {
    Branch b = singles;
    b.links[0] = link(on(1, 1, 1), on(1, 2, 2), LinkKind::UnitSingle, kRow1);
    cases.push_back(
        {"a single with another place left in its unit", threeCells(), b, "more than the one place left (r1c3 too)"});
    b.links[0].unit = kColumn1;
    cases.push_back({"a single in a unit that does not hold its end", threeCells(), b, "not in column 1"});
  }
  {
    Branch b = singles;
    b.links[0].to = off(1, 2, 2);
    cases.push_back({"a single to a false candidate", threeCells(), b, "a single leads to a false candidate"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_EQ(solver::replayBranch(c.p, c.b, &why), c.why == nullptr) << why;
    if (c.why) {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
}

// The open candidates of every cell, as a branch changes them: a true one empties its cell and
// takes its digit from its peers.
struct OpenCandidates {
  unsigned of[81];
  void apply(const Node& n) {
    if (!n.on) {
      of[n.cell] &= ~(1u << n.digit);
      return;
    }
    of[n.cell] = 0;
    for (int q : solver::kTables.peers[n.cell]) of[q] &= ~(1u << n.digit);
  }
  // Whether `l`, a single, holds: its end the one candidate or the one place left.
  bool holds(const Link& l) const {
    if (l.kind == LinkKind::CellSingle) return of[l.to.cell] == (1u << l.to.digit);
    for (int q : solver::kTables.unitCells[l.unit])
      if (q != l.to.cell && (of[q] & (1u << l.to.digit))) return false;
    return true;
  }
};

// What is out of place in the chains of a forcing chain as stated (an alternating chain states
// its weak links): a candidate a true one takes from its peers stated as a link of its own (but
// for an open branch's conclusion), or a single that does not start from the node after which
// it first holds.
std::string singlesOutOfPlace(const solver::Position& p, const std::vector<Branch>& branches) {
  std::string out;
  std::function<void(const Branch&, const OpenCandidates&)> check = [&](const Branch& b, const OpenCandidates& at) {
    for (std::size_t i = 0; i < b.links.size(); ++i) {
      const Link& l = b.links[i];
      const bool weak = l.kind == LinkKind::CellWeak || l.kind == LinkKind::UnitWeak;
      if (weak && !(b.end == BranchEnd::Open && i + 1 == b.links.size())) out += " weak " + solver::shortNodeText(l.to);
      OpenCandidates state = at;
      state.apply(b.assumption);
      if (l.kind == LinkKind::Nested) {
        for (std::size_t k = 0; k < i; ++k) state.apply(b.links[k].to);
        check(b.nested[static_cast<std::size_t>(l.nested)], state);
      }
      if (l.kind != LinkKind::CellSingle && l.kind != LinkKind::UnitSingle) continue;
      Node first = b.assumption;
      for (std::size_t k = 0; k < i && !state.holds(l); ++k) {
        state.apply(b.links[k].to);
        first = b.links[k].to;
      }
      if (l.from != first) out += " single " + solver::shortNodeText(l.to) + " from " + solver::shortNodeText(l.from);
    }
  };
  OpenCandidates start;
  for (int c = 0; c < 81; ++c) start.of[c] = p.value[c] ? 0 : p.cand[c];
  for (const Branch& b : branches) check(b, start);
  return out;
}

// One of the hardest puzzles known, which every technique below the nested chains leaves
// stuck: solved to the end, every chain step's branches replaying from its position and
// concluding what the step does, each nested step's branch concluding the opposite of its
// assumption, and every step true to the solution; forcing chains stated as values placed, each single from
// what made it so.
TEST(NestedChains, FinishTheHardestPuzzlesWithChainsThatReplay) {
  const std::string puzzle = "1...........1..37.....42..1.6.....9.7..2.9..33..4....72..3....4..7...5....8......";
  solver::Position start;
  ASSERT_TRUE(solver::positionFromText(puzzle, start));
  core::Grid givens;
  for (int c = 0; c < 81; ++c) givens[c / 9][c % 9] = start.value[c];
  const core::FastCount count = core::countFast(givens);  // only to check the steps against
  ASSERT_EQ(count.solutions, 1);

  solver::SolverOptions options;
  options.unique = true;
  solver::SolverOptions belowNested = options;
  belowNested.disabled = std::uint64_t{1} << static_cast<int>(solver::Technique::NestedForcingChain);
  EXPECT_FALSE(solver::solve(start, belowNested).solved);

  solver::Position p = start;
  int nestedSteps = 0;
  while (std::optional<solver::Step> step = solver::nextStep(p, options)) {
    for (const solver::StepCandidate& v : step->placed) EXPECT_EQ(count.solution[v.cell / 9][v.cell % 9], v.digit);
    for (const solver::StepCandidate& v : step->removed) EXPECT_NE(count.solution[v.cell / 9][v.cell % 9], v.digit);
    SCOPED_TRACE(solver::describe(*step));
    EXPECT_EQ(testsupport::chainFaults(p, *step), "");
    EXPECT_EQ(testsupport::unneededLinks(p, *step), "");
    if (solver::techniqueInfo(step->technique).score >= solver::techniqueInfo(solver::Technique::ForcingChain).score) {
      EXPECT_EQ(singlesOutOfPlace(p, step->branches), "");
    }
    if (step->technique == solver::Technique::NestedForcingChain) {
      ++nestedSteps;
      EXPECT_GE(step->score, 95);
      EXPECT_LT(step->score, 120);
      ASSERT_EQ(step->branches.size(), 1u);
      const Branch& b = step->branches[0];
      std::string why;
      EXPECT_TRUE(solver::replayBranch(p, b, &why)) << why;
      EXPECT_NE(b.end, BranchEnd::Open);
      // The conclusion is the assumption's opposite, and the chain nests one level deep.
      const std::vector<solver::StepCandidate>& concluded = b.assumption.on ? step->removed : step->placed;
      ASSERT_EQ(step->placed.size() + step->removed.size(), 1u);
      ASSERT_EQ(concluded.size(), 1u);
      EXPECT_EQ(concluded[0].cell, b.assumption.cell);
      EXPECT_EQ(concluded[0].digit, b.assumption.digit);
      bool nestedLink = false;
      for (const Link& l : b.links) nestedLink = nestedLink || l.kind == LinkKind::Nested;
      EXPECT_TRUE(nestedLink);
      for (const Branch& n : b.nested) EXPECT_TRUE(n.nested.empty());
    }
    solver::applyStep(p, *step);
  }
  EXPECT_TRUE(p.full());
  EXPECT_GT(nestedSteps, 0);
}

// The check that the tests and bench_nested run over whole puzzles turns away a step whose
// conclusion is the opposite of its assumption, as a contradiction proves, but whose chain
// ends in a dead end the board does not have.
TEST(NestedChains, TheCheckerTurnsAwayAFalseDeadEnd) {
  const struct {
    const char* what;
    Branch branch;
    const char* faults;
  } cases[] = {{"r1c3 left without candidates", emptiedCell(), ""},
               {"r1c3 said to be left without, with 2 still open", emptiedCell(1),
                " branch 0: the branch ends with r1c3 empty, but 2 is left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    solver::Step step;
    step.technique = solver::Technique::NestedForcingChain;
    step.removed = {{cellAt(1, 1), 1}};
    step.branches = {c.branch};
    EXPECT_EQ(testsupport::chainFaults(threeCells(), step), c.faults);
  }
}

// The check that a chain states only what its conclusion rests on: with any one link left
// out, the step must no longer replay. It names a link the chain could do without, in the
// main branch or in a nested one, and nothing in a chain without such a link.
TEST(NestedChains, TheCheckerNamesALinkTheChainCouldDoWithout) {
  // r1c1=1 also takes 1 from r2c2, which nothing after it reads.
  const Link aside = link(on(1, 1, 1), off(2, 2, 1), LinkKind::UnitWeak, kBox1);
  // From an unrelated assumption: the triangle rules r1c1=1 out, and the three cells of row 1
  // cannot share 1 and 2: r1c1=2 and r1c3=1 leave r1c2 nothing.
  Branch nested;
  nested.assumption = on(5, 5, 9);
  nested.nested = {triangle()};
  nested.links = {link(on(5, 5, 9), off(1, 1, 1), LinkKind::Nested, 0, 0),
                  link(off(1, 1, 1), on(1, 1, 2), LinkKind::CellStrong),
                  link(on(1, 1, 2), off(1, 3, 2), LinkKind::UnitWeak, kRow1),
                  link(off(1, 3, 2), on(1, 3, 1), LinkKind::CellStrong)};
  nested.end = BranchEnd::NoCandidate;
  nested.cell = cellAt(1, 2);
  Branch asideInMain = triangle(), asideInNested = nested;
  asideInMain.links.insert(asideInMain.links.begin() + 1, aside);
  asideInNested.nested[0].links.insert(asideInNested.nested[0].links.begin() + 3, aside);
  const struct {
    const char* what;
    Branch branch;
    const char* unneeded;
  } cases[] = {
      {"the triangle", triangle(), ""},
      {"a link aside in the triangle", asideInMain, " branch 0 link 2 (r2c2<>1)"},
      {"a nested triangle", nested, ""},
      {"a link aside in the nested triangle", asideInNested, " branch 0 nested 0 link 4 (r2c2<>1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    solver::Step step;
    step.technique = solver::Technique::NestedForcingChain;
    step.removed = {{c.branch.assumption.cell, c.branch.assumption.digit}};
    step.branches = {c.branch};
    ASSERT_EQ(testsupport::chainFaults(threeCells(), step), "");
    EXPECT_EQ(testsupport::unneededLinks(threeCells(), step), c.unneeded);
  }
}

// Which contradiction the nested chains state, asked alone on two positions of the first of
// the hardest puzzles (tests/data/extreme-puzzles.txt). After its first step, where they are
// the simplest step, the one resting on the fewest implications of those recorded. Later,
// where 8 has one place left in row 7, assuming it is not there leaves 8 no place at once,
// without a link: shorter than any chain from a candidate assumed true.
TEST(NestedChains, TheStepIsTheShortestContradictionFound) {
  const struct {
    const char* grid;
    const char* conclusions;
    int links, score;
    const char* sentence;  // nullptr where it runs long
  } cases[] = {
      {R"(.139 .13579 6 .1235 .12578 .1237 .25789 .289 4
        8 .157 .1457 9 .124567 .12467 .257 3 .2567
        .349 2 .34579 .3456 .45678 .3467 1 .689 .56789
        .2346 .356 .345 8 .246 9 .2347 1 .2367
        .123469 .13689 .13489 7 .1246 5 .23489 .24689 .23689
        7 .1689 .1489 .1246 3 .1246 .2489 5 .2689
        .139 .78 2 .1345 .14579 .1347 6 .489 .3589
        5 .1369 .139 .12346 .12469 8 .2349 7 .239
        .369 4 .78 .2356 .25679 .2367 .23589 .289 1)",
       "r5c8-2", 32, 104, nullptr},
      {R"(.19 .3579 6 .1235 .578 .1237 .5789 .289 4
        8 .157 .145 9 .1246 .12467 .257 3 .267
        .349 2 .3579 .3456 .578 .3467 1 .689 .6789
        .246 .356 .345 8 .246 9 .2347 1 .2367
        .246 .1369 .1389 7 .126 5 .23489 .4689 .23689
        7 .1689 .1489 .1246 3 .1246 .2489 5 .2689
        .139 .78 2 .134 .79 .137 6 .49 5
        5 .1369 .19 .1246 .1246 8 .2349 7 .239
        .36 4 .78 .256 .579 .236 .389 .289 1)",
       "r7c2=8", 0, 95,
       "Nested Forcing Chain: if r7c2 is not 8, then 8 has no place left in row 7: a contradiction; so r7c2 "
       "holds 8."},
  };
  solver::SolverOptions alone;
  alone.unique = true;
  alone.disabled = ~(std::uint64_t{1} << static_cast<int>(solver::Technique::NestedForcingChain));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conclusions);
    solver::Position p;
    ASSERT_TRUE(solver::positionFromCandidateText(c.grid, p));
    const std::optional<solver::Step> step = solver::nextStep(p, alone);
    ASSERT_TRUE(step);
    EXPECT_EQ(solver::conclusionText(*step), c.conclusions);
    ASSERT_EQ(step->branches.size(), 1u);
    EXPECT_EQ(solver::detail::linkCount(step->branches[0]), c.links);
    EXPECT_EQ(step->score, c.score);
    EXPECT_EQ(testsupport::chainFaults(p, *step), "");
    if (c.sentence) {
      EXPECT_EQ(solver::describe(*step), c.sentence);
    }
  }
}

// The fast search's singles, from a state they have closed, look only at the units a try
// touched: a candidate taken out, or a digit placed that takes it from its peers, leaves 1
// one place in row 1, and the singles place it there.
// The search that keeps only the few contradictions with the fewest candidates ruled out on
// the way gives up the others early, yet keeps the same few, in the same order, as the search
// that follows every assumption to its end: on the first nested position of the first of the
// hardest puzzles, a hundred contradictions.
TEST(NestedChains, TheFewestKeptAreTheFewestOfAll) {
  solver::Position p;
  ASSERT_TRUE(solver::positionFromCandidateText(
      R"(.139 .13579 6 .1235 .12578 .1237 .25789 .289 4
          8 .157 .1457 9 .124567 .12467 .257 3 .2567
          .349 2 .34579 .3456 .45678 .3467 1 .689 .56789
          .2346 .356 .345 8 .246 9 .2347 1 .2367
          .123469 .13689 .13489 7 .1246 5 .23489 .24689 .23689
          7 .1689 .1489 .1246 3 .1246 .2489 5 .2689
          .139 .78 2 .1345 .14579 .1347 6 .489 .3589
          5 .1369 .139 .12346 .12469 8 .2349 7 .239
          .369 4 .78 .2356 .25679 .2367 .23589 .289 1)",
      p));
  auto fewest = [](std::vector<solver::detail::NestedHit> hits, std::size_t n) {
    std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.drops < y.drops; });
    std::string out;
    for (std::size_t i = 0; i < n && i < hits.size(); ++i)
      out += solver::shortNodeText(hits[i].assumption) + "/" + std::to_string(hits[i].drops) + " ";
    return out;
  };
  const std::vector<solver::detail::NestedHit> all = solver::detail::nestedContradictions(p, 1, nullptr);
  ASSERT_GT(all.size(), 50u);
  for (std::size_t n : {1, 4, 16})
    EXPECT_EQ(fewest(solver::detail::nestedContradictions(p, 1, nullptr, n), n), fewest(all, n)) << n;
}

TEST(NestedChains, TheFastSinglesSeeWhatATryTouched) {
  solver::Position p;
  ASSERT_TRUE(solver::positionFromText(std::string(81, '.'), p));
  for (int c = 2; c < 9; ++c) p.cand[c] = static_cast<solver::HintMask>(p.cand[c] & ~(1u << 1));  // 1: r1c1, r1c2
  const struct {
    const char* what;
    bool place;
    int cell, digit, placed;  // the try, and where 1 goes in row 1
  } cases[] = {{"r1c2 loses 1", false, cellAt(1, 2), 1, cellAt(1, 1)},
               {"r5c1 takes 1 from column 1", true, cellAt(5, 1), 1, cellAt(1, 2)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    solver::detail::Bits b = solver::detail::Bits::of(p);
    solver::detail::settleIfClosed(b);
    if (c.place)
      b.place(c.cell, c.digit);
    else
      b.drop(c.cell, c.digit);
    ASSERT_TRUE(solver::detail::followSingles(b));
    EXPECT_TRUE(b.on[1].has(c.placed));
  }
}

// The search looks at the stop flag between its assumptions: set, it finds nothing.
TEST(NestedChains, TheSearchGivesWayWhenStopped) {
  solver::Position p;
  ASSERT_TRUE(solver::positionFromText(
      "1...........1..37.....42..1.6.....9.7..2.9..33..4....72..3....4..7...5....8......", p));
  solver::SolverOptions options;
  options.unique = true;
  options.disabled = (std::uint64_t{1} << static_cast<int>(solver::Technique::NestedForcingChain)) - 1;
  const solver::detail::Survey survey(p);
  solver::Step step;
  ASSERT_TRUE(solver::detail::findNestedForcingChain({survey, options, 1 << 20}, step));
  std::atomic<bool> stop{true};
  options.stop = &stop;
  EXPECT_FALSE(solver::detail::findNestedForcingChain({survey, options, 1 << 20}, step));
}

}  // namespace
