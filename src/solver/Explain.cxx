// The explanation of the next step. Every question of the form "can this still be solved?"
// goes to the fast solution check, which is exact; the steps come from the techniques alone.
#include "solver/Explain.h"

#include <cstdio>

#include "core/FastSolver.h"
#include "core/Rules.h"
#include "core/Template.h"
#include "solver/CellSet.h"
#include "solver/Describe.h"

namespace solver {

using core::conflicts;
using core::countFast;
using core::FastCount;
using core::fillTemplate;
using core::findGivenClash;

namespace {

// Fills only what every mistake shares. The mend, both its move and its sentence, is added by
// wrongValuesMended or wrongMarksMended, because the same list of cells is mended in different
// ways.
Explanation mistake(std::vector<std::uint8_t> cells, std::string sentence) {
  Explanation e;
  e.kind = ExplainKind::Mistake;
  e.cells = std::move(cells);
  e.sentence = std::move(sentence);
  return e;
}

// Values that cannot be right: Ctrl+E again clears them.
Explanation wrongValuesMended(Explanation e) {
  // Clears exactly the cells the explanation names. The callers leave givens out of that list,
  // which is what keeps a mend from clearing one.
  e.mendMove.cleared = e.cells;
  e.mend = e.cells.size() == 1 ? PLAYER_TEXT("Ctrl+E again clears it.") : PLAYER_TEXT("Ctrl+E again clears them.");
  return e;
}

// Marks that leave out what their cells need: Ctrl+E again gives each cell back every
// candidate the values around it allow, as Hint This cell does.
Explanation wrongMarksMended(Explanation e, const Grid& values) {
  // The candidates are worked out from the values alone, not from the marks already there, so a
  // mark the player had struck out rightly can come back as well.
  for (std::uint8_t cell : e.cells)
    e.mendMove.marked.push_back({cell, core::candidates(values, rowOf(cell), colOf(cell))});
  e.mend = e.cells.size() == 1
               ? PLAYER_TEXT("Ctrl+E again gives it back every candidate the values around it allow.")
               : PLAYER_TEXT("Ctrl+E again gives them back every candidate the values around them allow.");
  return e;
}

// User cells whose value breaks a rule with another cell.
Explanation clashingValues(const Board& board, const Grid& values, bool& found) {
  // Only the player's cells are collected. If a 5 in r1c9 repeats a given 5 in r1c1, r1c9 is
  // listed alone; if both are the player's, both are listed, since nothing here tells which one is
  // wrong.
  std::vector<std::uint8_t> cells;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c)
      if (!board.cells[r][c].given && conflicts(values, r, c)) cells.push_back(static_cast<std::uint8_t>(cellOf(r, c)));
  // The result comes back through `found` because an Explanation has no empty state to test for;
  // the one returned without a clash is just a default.
  found = !cells.empty();
  if (!found) return {};
  // Every value Ctrl+E again will clear is named.
  auto valueAt = [&values](int cell) { return values[rowOf(cell)][colOf(cell)]; };
  // The text is finished before the cells are moved into the explanation. Building both in one
  // call could read cells[0] after the move.
  if (cells.size() == 1) {
    std::string text = fillTemplate(
        PLAYER_TEXT("Mistake: the {digit} in {cell} breaks a rule: its row, column or box holds {digit} twice."),
        {{"digit", valueAt(cells[0])}, {"cell", cellName(cells[0])}});
    return wrongValuesMended(mistake(std::move(cells), std::move(text)));
  }
  // Each value is named with its cell, as the clashes may concern different digits.
  std::vector<std::string> named;
  for (std::uint8_t cell : cells)
    named.push_back(
        fillTemplate(PLAYER_TEXT("the {digit} in {cell}"), {{"digit", valueAt(cell)}, {"cell", cellName(cell)}}));
  std::string text = fillTemplate(
      PLAYER_TEXT("Mistake: {values} break a rule: each shares its row, column or box with the same value."),
      {{"values", core::joinList(named, andList())}});
  return wrongValuesMended(mistake(std::move(cells), std::move(text)));
}

// The values that leave the puzzle without a solution.
Explanation wrongValues(const Board& board, const Grid& values, const Grid& givens,
                        const FastCount& puzzle) {
  // Called only when the values together have no solution. This looks for the values that are
  // wrong each on its own, and blames all of them together only if there are none.
  std::vector<std::uint8_t> cells;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      if (board.cells[r][c].given || values[r][c] == 0) continue;
      bool wrong;
      // With a single solution a comparison settles each value. Otherwise several solutions
      // remain, as boardMistake has already returned for none, and a value is wrong only if it
      // fits none of them.
      if (puzzle.solutions == 1) {
        wrong = values[r][c] != puzzle.solution[r][c];
      } else {
        // The givens plus this one value, without the player's others, so that one wrong value
        // does not make the right ones look wrong. All cells are set afresh for each test, and the
        // count has to run once per value.
        Grid alone;
        for (int i = 0; i < kCells; ++i) alone[rowOf(i)][colOf(i)] = givens[rowOf(i)][colOf(i)];
        alone[r][c] = values[r][c];
        wrong = countFast(alone).solutions == 0;
      }
      if (wrong) cells.push_back(static_cast<std::uint8_t>(cellOf(r, c)));
    }
  }
  // Happens only when the puzzle has several solutions: with one, values that all matched it could
  // not have left the board unsolvable. For example, one value fits only the first solution and
  // another only the second. Every value of the player's is then listed.
  if (cells.empty()) {
    // Each value fits some solution, but not all of them the same one.
    for (int i = 0; i < kCells; ++i)
      if (!board.cells[rowOf(i)][colOf(i)].given && values[rowOf(i)][colOf(i)] != 0)
        cells.push_back(static_cast<std::uint8_t>(i));
    return wrongValuesMended(
        mistake(std::move(cells), PLAYER_TEXT("Mistake: your values together leave the puzzle without a solution.")));
  }
  // Both forms read `cells`, so the text must be complete before the next statement moves them
  // away.
  std::string text =
      cells.size() == 1
          ? fillTemplate(
                PLAYER_TEXT("Mistake: the {digit} in {cell} cannot be right: with it the puzzle has no solution."),
                {{"digit", values[rowOf(cells[0])][colOf(cells[0])]}, {"cell", cellName(cells[0])}})
          : fillTemplate(
                PLAYER_TEXT("Mistake: the values in {cells} cannot be right: with them the puzzle has no solution."),
                {{"cells", cellList(cells)}});
  return wrongValuesMended(mistake(std::move(cells), std::move(text)));
}

// The marks that leave out every value their cell can take in a solution.
Explanation wrongMarks(const Board& board, const Grid& values, const HintMask (&allowed)[N][N]) {
  // Called when the values can be solved but the values with the marks cannot. `marked` keeps all
  // cells with marks for the case where no single one is to blame, `cells` those that fail alone.
  std::vector<std::uint8_t> marked, cells;
  for (int i = 0; i < kCells; ++i) {
    const Cell& cell = board.cells[rowOf(i)][colOf(i)];
    // A filled cell has no use for marks, and an empty cell without marks has not left anything
    // out.
    if (cell.value != 0 || cell.hints == 0) continue;
    marked.push_back(static_cast<std::uint8_t>(i));
    // Every cell but this one may hold anything, so a count of zero can only come from this cell's
    // marks. If the values force a 7 here, marks 2 and 4 fail while 2 and 7 pass, though 2 is not
    // the answer.
    HintMask alone[N][N];
    for (auto& line : alone)
      for (HintMask& m : line) m = kAllHints;
    alone[rowOf(i)][colOf(i)] = allowed[rowOf(i)][colOf(i)];
    if (countFast(values, alone).solutions == 0) cells.push_back(static_cast<std::uint8_t>(i));
  }
  // Each cell's marks allow some solution, but no solution suits them all. That takes more than
  // one solution, such as one cell that keeps only the first's value and another that keeps only
  // the second's.
  if (cells.empty())
    return wrongMarksMended(
        mistake(std::move(marked),
                PLAYER_TEXT("Mistake: your pencil marks together leave the puzzle without a solution.")),
        values);
  std::string text =
      cells.size() == 1
          ? fillTemplate(PLAYER_TEXT("Mistake: the pencil marks of {cell} leave out the value this cell needs."),
                         {{"cell", cellName(cells[0])}})
          : fillTemplate(PLAYER_TEXT("Mistake: the pencil marks of {cells} leave out the values these cells need."),
                         {{"cells", cellList(cells)}});
  return wrongMarksMended(mistake(cells, std::move(text)), values);
}

// Where reasoning ends: the value of one cell, from `solution`: the game's remembered one, or
// one the search found (a typed-in puzzle has none remembered until it is counted).
Explanation offer(const Position& position, const Grid& solution, bool unique, bool remembered) {
  // Ten is more than the nine candidates a cell can have, so the first empty cell is always taken.
  // `best` stays -1 on a full board, which must not come here; explainNext returns before that.
  int best = -1, fewest = 10;
  for (int i = 0; i < kCells; ++i) {
    if (position.value[i]) continue;
    const int n = bitsIn(position.cand[i]);
    // The comparison is strict, so the earliest cell wins a tie: counts of 3, 2 and 2 choose the
    // second cell.
    if (n < fewest) {
      fewest = n;
      best = i;
    }
  }
  Explanation e;
  e.kind = ExplainKind::Offer;
  e.position = position;
  // The digit comes from the solution and not from the candidates, so the grid passed in must
  // agree with the board's values and marks.
  const int digit = solution[rowOf(best)][colOf(best)];
  // The offer is stored as a step with one placement, so moveOf can turn it into a move in the
  // same way as a technique's step.
  e.step.cells.push_back(static_cast<std::uint8_t>(best));
  e.step.placed.push_back({static_cast<std::uint8_t>(best), static_cast<std::uint8_t>(digit)});
  // `unique` is tested first, and then it makes no difference where the solution came from: there
  // is only one. With several, the sentence says which one the digit is taken from.
  const char* form =
      unique ? PLAYER_TEXT("No technique of this game finds the next step here. Ctrl+E again puts the solution's "
                           "{digit} in {cell}.")
      : remembered
          ? PLAYER_TEXT("From here the puzzle has more than one solution: no reasoning can fill another cell. Ctrl+E "
                        "again puts {digit} in {cell}, from the remembered solution.")
          : PLAYER_TEXT("From here the puzzle has more than one solution: no reasoning can fill another cell. Ctrl+E "
                        "again puts {digit} in {cell}, from a solution found by search.");
  e.sentence = fillTemplate(form, {{"digit", digit}, {"cell", cellName(best)}});
  return e;
}

// What each cell may hold: its candidates, or anything for a filled cell.
void allowedOf(const Position& position, HintMask (&allowed)[N][N]) {
  // A filled cell is left open here because its value is already fixed by the grid of values that
  // goes to countFast or agrees along with these masks.
  for (int i = 0; i < kCells; ++i)
    allowed[rowOf(i)][colOf(i)] = position.value[i] ? kAllHints : position.cand[i];
}

// Tells whether a solution could still be reached from this board: it must repeat every filled
// value, and in each empty cell be among the allowed digits.
bool agrees(const Grid& solution, const Grid& values, const HintMask (&allowed)[N][N]) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const int s = solution[r][c];
      // Must come before the shift below: it keeps the shift in range, and it turns down a grid
      // with an empty cell, which is no solution.
      if (s < 1 || s > 9) return false;
      // The mask 164 allows 2, 5 and 7. For s = 5, 164 >> 5 is 5, whose lowest bit is set, so it
      // agrees; for s = 4, 164 >> 4 is 10 and it does not.
      if (values[r][c] != 0 ? values[r][c] != s : !((allowed[r][c] >> s) & 1u)) return false;
    }
  return true;
}

}  // namespace

// The tests go from the plainest reason to the subtlest, and each relies on those before it:
// clashing givens, clashing values, givens without a solution, values without one, then marks.
// Moving one up would blame the player for a fault of the puzzle, or give a vaguer reason than the
// board allows. No result means that some solution fits both the values and the marks.
std::optional<Explanation> boardMistake(const Game& game) {
  const Board& board = game.board;
  Grid values, givens;
  board.values(values);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) givens[r][c] = board.cells[r][c].given ? values[r][c] : 0;

  // Left unset here; they are read only after findGivenClash has returned true.
  int r1, c1, r2, c2;
  if (findGivenClash(board, r1, c1, r2, c2)) {
    // No mend is given: the fault lies in the givens, and moveOf returns an empty move for this
    // kind.
    Explanation e;
    e.kind = ExplainKind::NoSolution;
    e.cells = {static_cast<std::uint8_t>(cellOf(r1, c1)), static_cast<std::uint8_t>(cellOf(r2, c2))};
    e.sentence = fillTemplate(PLAYER_TEXT("This puzzle has no solution: {cell1} and {cell2} both hold {digit}."),
                              {{"cell1", cellName(e.cells[0])},
                               {"cell2", cellName(e.cells[1])},
                               {"digit", values[r1][c1]}});
    return e;
  }
  bool clash = false;
  Explanation clashing = clashingValues(board, values, clash);
  if (clash) return clashing;

  // Kept for wrongValues, which needs both the number of solutions and the solution itself.
  // Counting the givens before the full board separates a faulty puzzle from a faulty entry.
  const FastCount puzzle = countFast(givens);
  if (puzzle.solutions == 0) {
    Explanation e;
    e.kind = ExplainKind::NoSolution;
    e.sentence = PLAYER_TEXT("This puzzle has no solution: its givens cannot all be kept in a full board.");
    return e;
  }
  // The givens are among these values and are known to have a solution, so if none is left, the
  // player's values ruled it out.
  if (countFast(values).solutions == 0) return wrongValues(board, values, givens, puzzle);

  HintMask allowed[N][N];
  allowedOf(positionFromBoard(board), allowed);
  // The same values had a solution a moment ago, so the marks alone can be the cause of a zero
  // here.
  if (countFast(values, allowed).solutions == 0) return wrongMarks(board, values, allowed);
  return std::nullopt;
}

// Goes through the outcomes in order: a mistake, a solved board, a step some technique finds, and
// at last an offer from a solution. A step is looked for only on a board known to be solvable as
// marked. `stop` may be null, and then the search runs to its end.
Explanation explainNext(const Game& game, const std::atomic<bool>* stop) {
  if (std::optional<Explanation> mistake = boardMistake(game)) return *mistake;
  const Board& board = game.board;
  Grid values;
  board.values(values);
  const FastCount now = countFast(values);
  HintMask allowed[N][N];
  const Position position = positionFromBoard(board);
  allowedOf(position, allowed);

  // A full board needs no comparison with the solution, as boardMistake would have returned for
  // any wrong value.
  if (position.full()) {
    Explanation e;
    e.kind = ExplainKind::Solved;
    e.position = position;
    e.sentence = PLAYER_TEXT("The board is solved.");
    return e;
  }
  SolverOptions options;
  // Taken from the board as it stands, not from the givens: a puzzle with several solutions counts
  // as unique once the player's values leave one. The rectangles and the BUG argue from a second
  // solution being impossible, so their reasons hold only then.
  options.unique = now.solutions == 1;
  options.stop = stop;
  std::optional<Step> step = nextStep(position, options);
  // Asked before the step is looked at: a search cut short may find nothing, and that must not be
  // told as "no technique". A step found as the stop came in is dropped too.
  if (stop && stop->load()) {
    Explanation e;
    e.kind = ExplainKind::Stopped;
    return e;
  }
  if (step) {
    Explanation e;
    e.kind = ExplainKind::Step;
    e.position = position;
    e.step = std::move(*step);
    // Describes e.step and not *step, which was emptied by the move just above.
    e.sentence = describe(e.step);
    return e;
  }
  // Counted with the marks this time, so the solution found is one the player's marks still allow.
  // boardMistake has made sure that there is at least one.
  const FastCount marked = countFast(values, allowed);
  Grid solution;
  for (int i = 0; i < kCells; ++i) solution[rowOf(i)][colOf(i)] = marked.solution[rowOf(i)][colOf(i)];
  Grid remembered;
  for (int i = 0; i < kCells; ++i) remembered[rowOf(i)][colOf(i)] = game.solution[rowOf(i)][colOf(i)];
  // The game's own solution is preferred, but only while the board still allows it. In a puzzle
  // with several solutions the player may have gone another way, and its digit would then
  // contradict the board.
  if (game.hasSolution && agrees(remembered, values, allowed)) return offer(position, remembered, options.unique, true);
  return offer(position, solution, options.unique, false);
}

// A mistake brings its own move. A step and an offer are turned into one from their removals and
// placements, and every other kind gives an empty move.
core::BoardMove moveOf(const Explanation& e) {
  if (e.kind == ExplainKind::Mistake) return e.mendMove;
  core::BoardMove m;
  if (e.kind != ExplainKind::Step && e.kind != ExplainKind::Offer) return m;
  for (const StepCandidate& p : e.step.removed) m.removed.push_back({p.cell, p.digit});
  for (const StepCandidate& p : e.step.placed) m.placed.push_back({p.cell, p.digit});
  // Hands on the candidates the step was reasoned from, for the whole board and not just for the
  // cells it changes.
  for (int cell = 0; cell < kCells; ++cell) m.seen[cell] = e.position.cand[cell];
  return m;
}

GivensGrade puzzleGrade(const Board& board, const std::atomic<bool>* stop) {
  // Only the givens are used, so the grade belongs to the puzzle and stays the same however far
  // the player has got.
  Grid givens;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) givens[r][c] = board.cells[r][c].given ? board.cells[r][c].value : 0;
  GivensGrade out;
  const FastCount count = countFast(givens);
  // Grading goes on only with exactly one solution. That check is what allows `unique` to be set
  // to true below without a further count.
  if (count.solutions != 1) {
    out.kind = count.solutions == 0 ? GivensGrade::Kind::NoSolution : GivensGrade::Kind::SeveralSolutions;
    return out;
  }
  SolverOptions options;
  options.unique = true;
  options.stop = stop;
  out.grade = grade(positionFromValues(givens), options);
  // The flag is read after grading, because a stop during it leaves a grade that may be
  // incomplete. It then counts as stopped, and gradeText shows nothing of it.
  out.kind = stop && stop->load() ? GivensGrade::Kind::Stopped : GivensGrade::Kind::Graded;
  return out;
}

std::string gradeText(const GivensGrade& value) {
  // Filled in only when grading ran; the kinds without a usable grade return from the switch
  // before g is read.
  const Grade& g = value.grade;
  switch (value.kind) {
    case GivensGrade::Kind::NoSolution:
      return PLAYER_TEXT("Puzzle grade: none, the puzzle has no solution.");
    case GivensGrade::Kind::SeveralSolutions:
      return PLAYER_TEXT("Puzzle grade: none, the puzzle has more than one solution.");
    case GivensGrade::Kind::Stopped:
      return "";
    case GivensGrade::Kind::Graded:
      break;
  }
  // A puzzle the techniques cannot finish gets its tier but no score and no hardest step.
  if (!g.solved)
    return fillTemplate(PLAYER_TEXT("Puzzle grade: {tier}: the techniques cannot finish it."),
                        {{"tier", core::playerText(tierName(g.tier))}});
  // Count stands for no technique here, so it has to be caught before techniqueInfo is asked for a
  // name.
  if (g.hardest == Technique::Count)
    return fillTemplate(PLAYER_TEXT("Puzzle grade: {tier}."), {{"tier", core::playerText(tierName(g.tier))}});
  // The score as the rating scale writes it: tenths after a point.
  char score[16];
  // The score is kept in tenths as a whole number: 45 prints as "4.5" and 100 as "10.0". Dividing
  // in integers avoids rounding and a decimal sign that changes with the locale.
  std::snprintf(score, sizeof score, "%d.%d", g.score / 10, g.score % 10);
  return fillTemplate(PLAYER_TEXT("Puzzle grade: {tier} ({score}), hardest step: {technique}."),
                      {{"tier", core::playerText(tierName(g.tier))},
                       {"score", score},
                       {"technique", core::playerText(techniqueInfo(g.hardest).name)}});
}

// Gives an empty string if it was stopped, so the caller must be ready to show nothing.
std::string puzzleGradeText(const Board& board, const std::atomic<bool>* stop) {
  return gradeText(puzzleGrade(board, stop));
}

}  // namespace solver
