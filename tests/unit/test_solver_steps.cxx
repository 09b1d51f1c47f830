// One position per technique where it is the simplest step, with its exact conclusions and
// score. The positions are real: each is where the solver stood in one of the rated puzzles
// just before it took that step (the Hidden Quad's is made up: no rated puzzle needs one),
// written as candidate grids ("5" a value, ".357" an empty cell's candidates).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/FastSolver.h"
#include "solver/Describe.h"
#include "solver/Solver.h"

namespace {

using T = solver::Technique;

// Bit n of the result stands for the technique whose enum value is n, the layout
// SolverOptions::disabled is read in, so the mask can go straight into a row of the table. An
// empty list gives 0, which holds nothing back, and naming a technique twice changes nothing
// because the bits are only or-ed together.
std::uint64_t heldBack(std::initializer_list<T> techniques) {
  std::uint64_t mask = 0;
  // The shifted 1 has to be 64 bits wide: with a plain int, an enum value of 32 or more would be
  // undefined behaviour and could not reach the upper half of the mask.
  for (T t : techniques) mask |= 1ull << static_cast<int>(t);
  return mask;
}

// One row a position, and the one table of the solver's wording: the sentence each technique
// says of its step.
struct StepCase {
  // Checked twice: against the name in the technique table, and as the opening of the sentence,
  // where it must be followed by a colon and a space.
  const char* technique;
  // The exact score of the step on the grid as written. Under the symmetries it is also a ceiling:
  // a step scoring more ends the search for the expected conclusions.
  int score;
  // Each conclusion is six characters, as in "r5c7=4" for a value placed or "r1c6-3" for a
  // candidate removed, with one space between two of them. mapConclusions walks the text by that
  // fixed width, so a second space or a comma would break it. The order counts as well, since one
  // test compares the whole string with conclusionText.
  const char* conclusions;
  // Techniques switched off for this row, one bit each; 0 leaves them all on. It is needed where
  // an easier technique would otherwise take the step first, as in the Forcing Chain row, whose
  // grid is the same as that of the Alternating Inference Chain row.
  std::uint64_t disabled;
  // 81 entries row by row. The leading dot matters even with one digit behind it: in the Naked
  // Single row r4c7 is ".5", still empty with 5 as its last candidate, while "5" would be a value
  // already placed and leave no step to find there.
  const char* grid;
  // Compared with the output of describe character for character, so a change to the solver's
  // wording, even to a comma, has to be made here too.
  const char* sentence;
};

// Both table-driven tests walk these rows, and each row stands alone, so their order has no
// effect. A technique may have several rows, to show another wording or another score, as Hidden
// Single does with 12 in a box and 15 in a row or column. A technique new to the solver needs at
// least one row here, or the coverage check that ends the exact test fails.
const StepCase kSteps[] = {
    {"Full House", 10, "r5c7=4", 0,
     R"(.237 .127 .1237 .12479 .12478 .278 6 .57 .579
      4 .17 6 .179 3 5 8 2 .79
      8 5 9 6 .27 .27 3 1 4
      1 3 8 .27 6 4 5 9 .27
      6 9 5 .127 .1278 .278 .4 .347 .237
      .27 4 .27 3 5 9 1 6 8
      9 8 .347 .457 .47 1 2 .345 6
      .25 6 .24 8 9 3 7 .45 1
      .2357 .127 .12347 .2457 .247 6 9 8 .35)",
     "Full House: r5c7 is the last empty cell of column 7, so it holds 4."},
    {"Hidden Single", 12, "r1c7=6", 0,
     R"(.12357 .1257 .12357 .12479 .1234789 .23789 .35689 .3578 .35789
      4 .17 6 .179 .13789 5 .389 2 .3789
      8 .257 9 6 .237 .237 .35 1 4
      .1257 3 8 .127 6 4 .5 9 .257
      .12567 .12579 .1257 .1279 .12789 .2789 .3458 .34578 .23578
      .27 4 .27 3 5 .2789 1 6 .278
      9 8 .3457 .457 .347 1 2 .345 6
      .235 6 .2345 8 .2349 .239 7 .345 1
      .12357 .1257 .123457 .24579 .23479 .23679 .34589 .3458 .3589)",
     "Hidden Single: in box 3, only r1c7 can hold 6."},
    // In a row or a column a hidden single is harder to see than in a box.
    {"Hidden Single", 15, "r6c9=8", 0,
     R"(.12357 .1257 .12357 .12479 .1234789 .2378 6 .3578 .35789
      4 .17 6 .179 .13789 5 .389 2 .3789
      8 .257 9 6 .237 .237 .35 1 4
      .1257 3 8 .127 6 4 .5 9 .257
      6 9 .1257 .127 .1278 .278 .3458 .34578 .23578
      .27 4 .27 3 5 9 1 6 .278
      9 8 .3457 .457 .347 1 2 .345 6
      .235 6 .2345 8 .2349 .23 7 .345 1
      .12357 .1257 .123457 .24579 .23479 6 .34589 .3458 .3589)",
     "Hidden Single: in row 6, only r6c9 can hold 8."},
    {"Hidden Single", 15, "r9c7=9", 0,
     R"(.237 .127 .1237 .12479 .12478 .278 6 .57 .579
      4 .17 6 .179 3 5 8 2 .79
      8 5 9 6 .27 .27 3 1 4
      1 3 8 .27 6 4 5 9 .27
      6 9 5 .127 .1278 .278 .4 .347 .237
      .27 4 .27 3 5 9 1 6 8
      9 8 .347 .457 .47 1 2 .345 6
      .25 6 .24 8 9 3 7 .45 1
      .2357 .127 .12347 .2457 .247 6 .49 8 .359)",
     "Hidden Single: in column 7, only r9c7 can hold 9."},
    {"Naked Single", 23, "r4c7=5", 0,
     R"(.12357 .1257 .12357 .12479 .123478 .2378 6 .3578 .3579
      4 .17 6 .179 .1378 5 .389 2 .379
      8 .257 9 6 .237 .237 .35 1 4
      .1257 3 8 .127 6 4 .5 9 .257
      6 9 .1257 .127 .1278 .278 .345 .3457 .2357
      .27 4 .27 3 5 9 1 6 8
      9 8 .3457 .457 .347 1 2 .345 6
      .235 6 .2345 8 9 .23 7 .345 1
      .12357 .1257 .123457 .2457 .2347 6 .34589 .3458 .359)",
     "Naked Single: r4c7 has no candidate left but 5, so it holds 5."},
    {"Locked Candidates (Pointing)", 26, "r1c6-3", 0,
     R"(.469 .37 2 .39 8 .3479 5 .469 1
      .469 .178 .1479 .129 5 .1479 .2678 3 .46789
      5 .1378 .1479 .1239 .49 6 .278 .489 .4789
      8 2 5 .19 6 .19 4 7 3
      1 9 3 4 7 5 .68 2 .68
      7 4 6 8 3 2 9 1 5
      .49 .15 .149 7 .49 .3489 .368 .45689 2
      2 6 .479 5 1 .3489 .378 .489 .4789
      3 .57 8 6 2 .49 1 .459 .479)",
     "Locked Candidates (Pointing): in box 8, 3 can only go in column 6, so no other cell of "
     "column 6 can hold 3."},
    {"Locked Candidates (Claiming)", 28, "r8c8-9 r9c8-9", 0,
     R"(4 .89 .689 .78 2 3 5 .6789 1
      .25 .2589 1 .4578 6 .478 3 .2789 .289
      3 7 .2568 .58 9 1 .68 4 .268
      .2567 .2458 .258 1 .47 9 .68 3 .268
      9 1 3 .26 8 .26 7 5 4
      .267 .248 .28 3 .47 5 1 .2689 .2689
      .25 6 .259 .2489 3 .248 .489 1 7
      8 3 4 .679 1 .67 2 .69 5
      1 .29 7 .24689 5 .2468 .4689 .689 3)",
     "Locked Candidates (Claiming): in column 7, 9 can only go in box 9, so no other cell of "
     "box 9 can hold 9."},
    {"Naked Pair", 30, "r3c2-7 r5c2-7", 0,
     R"(.679 4 .56 2 .79 8 .137 .13 .35
      3 .57 8 .67 1 4 9 .26 .256
      1 .79 2 .679 3 5 .67 8 4
      4 1 9 5 .67 2 8 .367 .36
      .2678 .278 3 .17 4 .16 5 .679 .69
      .67 .57 .56 .379 8 .369 2 4 1
      5 6 4 8 2 .139 .13 .139 7
      .29 .239 7 .139 5 .1369 4 .12369 8
      .289 .2389 1 4 .69 7 .36 5 .2369)",
     "Naked Pair: r2c2 and r6c2 hold only 5 and 7 between them, so no other cell of column 2 "
     "can hold 5 or 7."},
    {"X-Wing", 32, "r2c7-1 r8c4-1", 0,
     R"(9 3 .24 .14 5 .78 .128 .278 6
      .57 6 .45 2 .14 .789 .1589 3 .179
      .257 1 8 3 6 .79 4 .2579 .279
      6 4 9 5 8 2 7 1 3
      1 .27 .257 6 3 4 .259 .259 8
      .25 8 3 9 7 1 .25 6 4
      3 .279 1 .478 .49 5 6 .2789 .279
      8 5 .27 .17 .19 6 3 4 .1279
      4 .79 6 .178 2 3 .189 .789 5)",
     "X-Wing: in rows 1 and 9, 1 can only go in columns 4 and 7, so no other cell of those "
     "columns can hold 1."},
    {"Hidden Pair", 34, "r7c7-7 r9c8-5", 0,
     R"(3 .26 7 .2469 5 .246 .269 1 8
      8 .26 1 .269 7 3 4 .569 .59
      5 4 9 .26 8 1 .267 .67 3
      9 5 2 .47 6 .478 3 .78 1
      7 8 4 1 3 9 5 2 6
      6 1 3 .57 2 .578 .789 4 .79
      1 9 .58 .2567 4 .2567 .678 3 .57
      4 3 6 8 1 .57 .79 .579 2
      2 7 .58 3 9 .56 1 .568 4)",
     "Hidden Pair: in box 9, 6 and 8 can only go in r7c7 and r9c8, so those cells hold nothing "
     "else."},
    {"Naked Triple", 36, "r3c5-6 r3c5-7", 0,
     R"(.57 8 3 .17 .67 2 4 .19 .569
      9 1 6 .348 5 .48 7 .38 2
      2 4 .57 9 .3678 .16 .35 .138 .56
      1 9 4 .578 .278 .78 6 .257 3
      8 .57 2 6 4 3 9 .57 1
      3 6 .57 .157 .279 .19 8 .257 4
      .467 .237 1 .347 .3679 5 .23 .349 8
      .457 .2357 9 .3478 1 .478 .235 6 .57
      .4567 .357 8 2 .3679 .69 1 .349 .579)",
     "Naked Triple: r1c4, r1c5 and r3c6 hold only 1, 6 and 7 between them, so no other cell of "
     "box 2 can hold 1, 6 or 7."},
    {"Swordfish", 38, "r1c1-5 r2c4-5", 0,
     R"(.5789 3 4 1 .589 6 .589 .2789 .289
      1 2 .579 .57 .3589 .78 .3589 4 6
      .5789 .5789 6 .357 4 2 1 .789 .389
      .79 .179 2 8 6 3 4 .19 5
      .356 .56 8 9 1 4 7 .26 .23
      4 .16 .39 2 7 5 .389 .16 .89
      .3589 .589 1 .357 2 .78 6 .89 4
      2 4 .59 6 .58 1 .89 3 7
      .678 .678 .37 4 .38 9 2 5 1)",
     "Swordfish: in rows 3, 5 and 7, 5 can only go in columns 1, 2 and 4, so no other cell of "
     "those columns can hold 5."},
    {"Hidden Triple", 40, "r7c6-1 r7c6-8", 0,
     R"(3 8 .24 .16 .147 5 .26 9 .17
      7 1 .46 9 2 .46 8 5 3
      .56 .25 9 3 8 .17 4 .26 .17
      2 9 .68 4 .17 .68 3 .17 5
      .568 .57 .158 .168 3 .178 .29 .24 .49
      4 3 .17 2 5 9 .17 8 6
      .159 .27 3 .18 6 .1248 .59 .47 .89
      .158 4 .58 7 9 3 .156 .16 2
      .19 6 .27 5 .14 .128 .179 3 .489)",
     "Hidden Triple: in row 7, 2, 4 and 7 can only go in r7c2, r7c6 and r7c8, so those cells "
     "hold nothing else."},
    {"Skyscraper", 40, "r3c7-7 r9c8-7", 0,
     R"(.45 3 2 8 7 1 .456 9 .46
      6 .79 .49 2 5 3 1 .478 .48
      .57 8 1 9 6 4 .357 .357 2
      2 4 7 6 .89 5 .39 .38 1
      9 .56 8 1 3 2 .456 .45 7
      1 .56 3 4 .89 7 .569 2 .689
      8 .27 .45 .35 1 9 .27 6 .34
      3 .29 6 7 4 8 .29 1 5
      .47 1 .59 .35 2 6 8 .47 .39)",
     "Skyscraper: 7 goes in r2c2 or r2c8, and in r7c2 or r7c7; r2c2 and r7c2 share column 2, so "
     "r2c8 or r7c7 holds 7 and no cell that sees both can."},
    {"Two-String Kite", 41, "r9c4-9", 0,
     R"(.379 .369 1 .3679 2 .369 .45 8 .45
      5 .69 8 .69 4 1 3 2 7
      .37 2 4 .37 8 5 6 9 1
      6 .137 5 2 .13 4 9 .17 8
      .13 8 9 5 .13 7 2 4 6
      4 .17 2 8 .69 .69 .157 .157 3
      2 4 3 1 .69 8 .57 .567 .59
      8 .19 7 .3469 5 .369 .14 .136 2
      .19 5 6 .349 7 2 8 .13 .49)",
     "Two-String Kite: 9 goes in r2c2 or r2c4, and in r1c1 or r9c1; r2c2 and r1c1 share box 1, "
     "so r2c4 or r9c1 holds 9 and no cell that sees both can."},
    {"XY-Wing", 42, "r9c1-6", 0,
     R"(7 .12 4 3 6 8 5 .12 9
      .26 5 .16 4 7 9 .28 3 .128
      .38 .38 9 5 2 1 4 6 7
      .2368 .368 .36 9 4 5 7 .18 .12
      9 .28 5 7 1 3 6 .28 4
      1 4 7 6 8 2 3 9 5
      4 9 .23 1 5 6 .28 7 .238
      5 .16 .126 8 3 7 9 4 .26
      .36 7 8 2 9 4 1 5 .36)",
     "XY-Wing: the pivot r1c2 holds 1 or 2, the pincer r2c1 holds 2 or 6 and the pincer r8c2 "
     "holds 1 or 6; whichever the pivot holds, one pincer holds 6, so no cell that sees both "
     "pincers can hold 6."},
    {"XYZ-Wing", 44, "r6c9-6", 0,
     R"(9 .247 .4567 .13 .236 .126 .56 .47 8
      .16 .15 8 7 4 9 2 .36 .356
      3 .247 .467 5 .26 8 9 .47 1
      .26 9 1 8 5 4 7 .36 .236
      5 .38 .23 6 1 7 4 .28 9
      .67 .478 .467 2 9 3 .156 .18 .56
      8 6 .23 9 7 .12 .13 5 4
      .127 .37 .57 4 8 .15 .136 9 .26
      4 .15 9 .13 .236 .1256 8 .12 7)",
     "XYZ-Wing: the pivot r4c9 holds 2, 3 or 6, the pincer r4c8 holds 3 or 6 and the pincer "
     "r8c9 holds 2 or 6; whichever the pivot holds, one of the three holds 6, so no cell that "
     "sees all three can hold 6."},
    {"Unique Rectangle Type 1", 45, "r9c9-2 r9c9-7", 0,
     R"(.59 3 .59 2 8 4 7 6 1
      1 8 7 5 9 6 2 3 4
      6 2 4 7 1 3 9 8 5
      3 6 2 1 4 7 5 9 8
      7 9 8 3 2 5 1 4 6
      .45 .145 .15 9 6 8 3 .27 .27
      .2458 .145 .135 6 7 9 .48 .15 .23
      .589 .157 .1569 4 3 2 .68 .15 .79
      .249 .47 .369 8 5 1 .46 .27 .2379)",
     "Unique Rectangle Type 1: r6c8, r6c9, r9c8 and r9c9 would otherwise be a pattern of 2 and "
     "7 that could swap to give a second solution, so r9c9 cannot hold 2 or 7."},
    {"Unique Rectangle Type 2", 46, "r1c2-7 r8c3-7", 0,
     R"(.25 .78 .579 4 3 .28 6 1 .579
      6 .148 .459 .19 7 .28 .25 .29 3
      .12 3 .79 .19 6 5 4 .289 .789
      .34 5 .34 8 2 7 9 6 1
      8 6 1 5 4 9 3 7 2
      7 9 2 3 1 6 8 5 4
      .1459 .147 6 2 8 .14 .157 3 .59
      .1345 .147 .3457 .67 9 .14 .1257 .248 .568
      .149 2 8 .67 5 3 .17 .49 .69)",
     "Unique Rectangle Type 2: r7c2, r7c6, r8c2 and r8c6 would otherwise be a pattern of 1 and "
     "4 that could swap to give a second solution, so r7c2 or r8c2 holds 7 and no cell that "
     "sees both can."},
    {"Unique Rectangle Type 4", 46, "r8c2-8 r9c2-8", 0,
     R"(8 5 9 .346 2 .36 7 .46 1
      3 .46 7 9 8 1 2 .46 5
      1 2 .46 .456 .56 7 9 3 8
      .46 9 5 .38 7 .38 .46 1 2
      7 .468 .468 1 9 2 .46 5 3
      2 1 3 .56 4 .56 8 9 7
      9 3 .48 7 1 .48 5 2 6
      .46 .4678 1 2 .56 .4568 3 .78 9
      5 .678 2 .68 3 9 1 .78 4)",
     "Unique Rectangle Type 4: r8c2, r8c8, r9c2 and r9c8 would otherwise be a pattern of 7 and "
     "8 that could swap to give a second solution, and 7 in column 2 can only go in r8c2 or "
     "r9c2, so neither holds 8."},
    {"Unique Rectangle Type 3", 47, "r6c2-4", 0,
     R"(.59 3 .59 2 8 4 7 6 1
      1 8 7 5 9 6 2 3 4
      6 2 4 7 1 3 9 8 5
      3 6 2 1 4 7 5 9 8
      7 9 8 3 2 5 1 4 6
      .45 .145 .15 9 6 8 3 .27 .27
      .2458 .145 .135 6 7 9 .48 .15 .23
      .589 .157 .1569 4 3 2 .68 .15 .79
      .249 .47 .369 8 5 1 .46 .27 .39)",
     "Unique Rectangle Type 3: r7c2, r7c8, r8c2 and r8c8 would otherwise be a pattern of 1 and "
     "5 that could swap to give a second solution, so r7c2 or r8c2 holds one of 4 and 7; with "
     "r9c2 they hold 4 and 7, so no other cell of column 2 can."},
    {"Naked Quad", 50, "r8c4-3 r8c5-3 r8c6-8 r9c4-3 r9c4-5", 0,
     R"(.45 .79 3 1 .459 6 2 8 .479
      .148 6 .789 2 .49 3 .1479 5 .479
      .1245 .129 .259 .4579 8 .579 .149 .36 .36
      9 .12 4 .56 7 .125 3 .16 8
      .12568 .1278 .25678 .369 .1369 .129 .4579 .146 .45679
      .156 3 .567 8 .169 4 .579 2 .5679
      .238 4 1 .359 .359 .589 6 7 .235
      .2368 5 .268 .3467 .1346 .178 .48 9 .234
      7 .89 .689 .3456 2 .58 .458 .34 1)",
     "Naked Quad: r7c4, r7c5, r7c6 and r9c6 hold only 3, 5, 8 and 9 between them, so no other "
     "cell of box 8 can hold 3, 5, 8 or 9."},
    {"Jellyfish", 52, "r1c7-1 r9c4-1", 0,
     R"(3 7 6 5 9 .14 .12 .18 .248
      9 .12 .12 .468 3 .68 5 7 .46
      5 8 4 .16 2 7 .136 9 .36
      7 .12 3 9 4 .28 .126 5 .268
      6 4 .29 7 .18 5 .239 .18 .23
      8 5 .129 .12 6 3 .129 4 7
      .24 9 5 .246 7 .26 8 3 1
      .14 6 8 3 5 .14 7 2 9
      .12 3 7 .128 .18 9 4 6 5)",
     "Jellyfish: in rows 2, 3, 4 and 6, 1 can only go in columns 2, 3, 4 and 7, so no other "
     "cell of those columns can hold 1."},
    // Every other unit is open to every digit, so only the quad in row 1 concludes anything.
    {"Hidden Quad", 54, "r1c1-5 r1c1-6 r1c1-7 r1c2-5 r1c2-6 r1c2-7 r1c3-5 r1c3-6 r1c3-7 r1c4-5 r1c4-6 r1c4-7", 0,
     R"(.1234567 .1234567 .1234567 .1234567 .56789 .56789 .56789 .56789 .56789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789
      .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789 .123456789)",
     "Hidden Quad: in row 1, 1, 2, 3 and 4 can only go in r1c1, r1c2, r1c3 and r1c4, so those "
     "cells hold nothing else."},
    {"BUG+1", 56, "r8c6=7", 0,
     R"(5 1 2 .46 9 .47 8 .67 3
      .78 4 .68 .26 .37 .23 1 5 9
      .67 3 9 1 8 5 4 .67 2
      1 .56 7 8 .34 9 2 .34 .56
      9 .58 4 .25 6 .23 7 .38 1
      .68 2 3 7 .45 1 9 .48 .56
      4 9 .68 3 1 .67 5 2 .78
      2 .68 1 .45 .57 .467 3 9 .78
      3 7 5 9 2 8 6 1 4)",
     "BUG+1: every empty cell but r8c6 has two candidates, and 7 appears three times in its "
     "row, column and box; without 7 there the puzzle would have two solutions, so r8c6 holds 7."},
    {"W-Wing", 58, "r7c8-7", 0,
     R"(6 5 9 .37 8 4 .137 2 .137
      .37 4 .37 5 2 1 8 6 9
      1 8 2 9 6 .37 5 .37 4
      .37 9 6 4 .17 8 .137 5 2
      2 .17 5 6 3 9 .17 4 8
      4 .137 8 2 .17 5 9 .137 6
      8 .37 4 .137 9 6 2 .137 5
      9 6 .137 .137 5 2 4 8 .137
      5 2 .137 8 4 .37 6 9 .137)",
     "W-Wing: r3c8 and r7c2 both hold 3 or 7; 3 in row 6 goes in r6c8 or r6c2, which see one of "
     "them each, so they cannot both be 3: one holds 7 and no cell that sees both can."},
    {"Simple Colouring", 60, "r8c2-8", 0,
     R"(3 2 6 5 8 4 7 9 1
      1 4 .89 .279 6 .279 .28 5 3
      .79 .789 5 .129 .239 .1239 4 6 .28
      .24 .13 7 6 .23 8 9 .1234 5
      5 .39 .129 .1279 4 .12379 .1238 .238 6
      8 6 .1249 .129 5 .1239 .123 .234 7
      .24679 .1789 3 .48 .29 .269 5 .17 .2489
      .2469 .89 .12489 3 7 5 .16 .28 .2489
      .24679 5 .2489 .48 1 .269 .36 .37 .2489)",
     "Simple Colouring: the conjugate pairs of 8 split into two colours, one of them true; r8c2 "
     "sees both colours (r8c8 and r3c2 for r8c2), so cannot hold 8."},
    // Two cells see both colours: the cells in brackets are those the first of them sees.
    {"Simple Colouring", 60, "r1c5-3 r4c4-3", 0,
     R"(7 5 9 .34 .134 8 6 2 .13
      4 6 3 5 .19 2 7 8 .19
      2 1 8 .39 6 7 4 .39 5
      1 7 2 .349 .349 6 .39 5 8
      5 .39 4 7 8 1 .39 6 2
      .39 8 6 2 .39 5 1 4 7
      8 .39 7 6 2 .39 5 1 4
      6 4 1 8 5 .39 2 7 .39
      .39 2 5 1 7 4 8 .39 6)",
     "Simple Colouring: the conjugate pairs of 3 split into two colours, one of them true; r1c5 and r4c4 see "
     "both colours (r1c9 and r6c5 for r1c5), so cannot hold 3."},
    {"X-Chain", 66, "r7c8-6", 0,
     R"(.78 5 2 .68 1 9 4 .67 3
      9 .68 3 7 .68 4 5 2 1
      .14 .67 .14 2 5 3 .69 8 .79
      6 4 5 3 2 1 7 9 8
      .17 .79 .19 .68 4 .68 2 3 5
      2 3 8 9 7 5 1 4 6
      .48 1 .46 5 9 .268 3 .67 .247
      3 2 .469 1 .68 7 .689 5 .49
      5 .89 7 4 3 .26 .689 1 .29)",
     "X-Chain: if r1c8 is not 6, then r1c4 is 6, r2c5 is not 6, r8c5 is 6, r8c3 is not 6 and "
     "r7c3 is 6; so r1c8 is 6 or r7c3 is 6, and r7c8 is not 6."},
    {"XY-Chain", 69, "r4c9-6", 0,
     R"(.45 2 6 8 7 .45 9 3 1
      .45 8 3 9 .45 1 6 7 2
      7 9 1 3 2 6 4 .58 .58
      .26 .37 4 .12 .13 .79 5 .689 .689
      1 5 9 4 6 8 7 2 3
      .26 .37 8 .25 .35 .79 1 .69 4
      9 4 5 .16 8 3 2 .16 7
      8 6 2 7 .145 .45 3 .159 .59
      3 1 7 .56 9 2 8 4 .56)",
     "XY-Chain: if r4c1 is not 6, then r4c1 is 2, r4c4 is not 2, r4c4 is 1, r7c4 is not 1, r7c4 "
     "is 6, r9c4 is not 6, r9c4 is 5, r9c9 is not 5 and r9c9 is 6; so r4c1 is 6 or r9c9 is 6, "
     "and r4c9 is not 6."},
    {"Alternating Inference Chain", 71, "r5c3-8", 0,
     R"(.49 .459 .4569 .257 3 1 8 .2467 .4579
      3 7 .156 .258 9 .248 .1456 .1246 .45
      2 8 .1459 .57 6 .47 .13459 .1347 .34579
      6 .129 .89 4 .1258 .2389 7 .38 .3589
      5 .149 .4789 .13 .18 .3789 .3469 .3468 2
      .4789 .249 3 .278 .58 6 .459 .48 1
      .47 .345 .457 .13 .128 .238 .24 9 6
      .189 .349 .489 6 7 .23 .124 5 .48
      .18 6 2 9 4 5 .13 .1378 .378)",
     "Alternating Inference Chain: if r5c3 is not 7, then r5c6 is 7, r5c6 is not 9, r4c6 is 9, "
     "r4c3 is not 9 and r4c3 is 8; so r5c3 is 7 or r4c3 is 8, and r5c3 is not 8."},
    {"ALS-XZ", 70, "r5c7-1", 0,
     R"(4 1 9 5 .67 2 3 .678 .78
      6 3 8 4 .179 .19 .79 5 2
      7 .25 .25 8 .69 3 .49 .46 1
      .1289 6 .127 3 .24 5 .1478 .1478 .4789
      .12389 .259 .12357 6 .24 .18 .14578 .1478 .34579
      .138 4 .135 9 .18 7 6 2 .358
      5 .29 .1234 7 .389 .89 .1248 .148 6
      .19 7 6 2 .589 4 .158 3 .58
      .23 8 .234 1 .35 6 .2457 9 .457)",
     "ALS-XZ: set A, r8c5, r8c7 and r8c9 in row 8 (holding 1, 5, 8 and 9), and set B, r5c6 and "
     "r7c6 in column 6 (holding 1, 8 and 9), each hold one digit more than they have cells; 9 "
     "cannot be in both, as every 9 of A sees every 9 of B, so A or B holds all its other "
     "digits: 1 is in A or in B, and no cell that sees every 1 of both sets can hold it."},
    // The chains held back, the static forcing chains find what the Alternating Inference Chain found.
    {"Forcing Chain", 77, "r5c3-8", heldBack({T::XChain, T::XYChain, T::Aic, T::AlsXz}),
     R"(.49 .459 .4569 .257 3 1 8 .2467 .4579
      3 7 .156 .258 9 .248 .1456 .1246 .45
      2 8 .1459 .57 6 .47 .13459 .1347 .34579
      6 .129 .89 4 .1258 .2389 7 .38 .3589
      5 .149 .4789 .13 .18 .3789 .3469 .3468 2
      .4789 .249 3 .278 .58 6 .459 .48 1
      .47 .345 .457 .13 .128 .238 .24 9 6
      .189 .349 .489 6 7 .23 .124 5 .48
      .18 6 2 9 4 5 .13 .1378 .378)",
     "Forcing Chain: if r5c3 is 8, then r5c6 is 7 and r4c3 is 9, so 9 has no place left in column "
     "6: a contradiction; so r5c3 cannot hold 8."},
    {"Unit Forcing Chain", 82, "r9c4-3", 0,
     R"(7 5 9 .134 .134 8 6 2 .134
      4 6 3 5 .19 2 7 8 .19
      2 1 8 .349 6 7 .349 .39 5
      1 7 2 .349 .349 6 .359 .359 8
      5 .39 4 7 8 1 .39 6 2
      .39 8 6 2 .359 .359 1 4 7
      8 .39 7 6 2 .359 .3459 1 .349
      6 4 1 8 .3579 .359 2 .3579 .39
      .39 2 5 .139 .1379 4 8 .379 6)",
     "Unit Forcing Chain: 3 goes in r6c6, r7c6 or r8c6 in column 6; if r6c6 is 3, then r9c1 is "
     "3 and r9c4 is not 3; if r7c6 is 3, then r9c4 is not 3; if r8c6 is 3, then r9c4 is not 3; "
     "either way r9c4 cannot hold 3."},
    {"Cell Forcing Chain", 84, "r1c2-9", 0,
     R"(.356 .389 1 7 .689 .569 .356 2 4
      .3567 .2359 .2569 .159 .169 4 .3567 .379 8
      .567 4 .5689 .589 2 3 1 .79 .567
      .345 6 .458 .159 .1479 .157 .378 .378 2
      2 1 7 6 3 8 4 5 9
      9 .358 .458 2 .47 .57 .3678 1 .367
      8 .29 3 4 5 .179 .27 6 .17
      1 .259 .24569 3 .6789 .679 .2578 .48 .57
      .456 7 .456 .18 .168 2 9 .348 .135)",
     "Cell Forcing Chain: r8c2 holds 2, 5 or 9; if r8c2 is 2, then r7c2 is 9 and r1c2 is not 9; "
     "if r8c2 is 5, then r8c9 is 7, r7c7 is 2, r7c2 is 9 and r1c2 is not 9; if r8c2 is 9, then "
     "r1c2 is not 9; either way r1c2 cannot hold 9."},
    {"Dynamic Forcing Chain", 88, "r9c2-7", 0,
     R"(4 .79 6 2 1 .78 3 .789 5
      .2357 .235 .579 .36 .578 4 .12789 .1689 .1269
      .2357 8 1 .36 9 .57 .27 4 .26
      .12578 .2457 3 9 .2458 6 .128 .158 .124
      9 6 .458 .15 .2458 .1258 .28 3 7
      .1258 .245 .458 7 .2458 3 6 .1589 .1249
      .378 1 .789 4 6 .79 5 2 .39
      .35 .345 .4579 8 .257 .1279 .179 .1679 .1369
      6 .579 2 .15 3 .1579 4 .179 8)",
     "Dynamic Forcing Chain: if r9c2 is 7, then r7c6 is 7 and r2c3 is 7, so 7 has no place left "
     "in box 2: a contradiction; so r9c2 cannot hold 7."},
    // A branch that ends where a candidate comes out both true and false names that candidate.
    {"Dynamic Forcing Chain", 88, "r9c5-8", 0,
     R"(.268 1 9 3 .568 7 .568 4 .256
      4 .378 .678 2 1 .568 .356 .578 9
      .23 5 .2678 4 .68 9 .678 1 .2367
      1 2 .45 .59 .3579 .345 .357 6 8
      .578 6 .4578 .58 2 .3458 1 9 .345
      .58 9 3 6 .4578 1 2 .57 .45
      .2567 4 .125678 .158 .5689 .568 .56789 3 .567
      9 .38 .56 7 .346 2 .4568 .58 1
      .3567 .78 .15678 .1589 .345689 .34568 .456789 2 .567)",
     "Dynamic Forcing Chain: if r9c5 is 8, then r2c6 is 8, r8c2 is 8 and r8c8 is 8, so r8c8 would "
     "be both 8 and not 8: a contradiction; so r9c5 cannot hold 8."},
};

// A symmetry of the board that keeps every rule: the bands shifted down and the stacks shifted
// right by whole boxes, then the board transposed or not.
struct Symmetry {
  // How many whole boxes to shift by, each from 0 to 2. With both at 0 and no transposing, every
  // cell maps to itself.
  int bands, stacks;
  // Applied after the shifts, so `bands` counts along the rows of the board as it was before
  // transposing.
  bool transposed;
};

// Takes a cell index from 0 to 80 to its new index, and no two cells to the same one. With bands
// 1, stacks 2 and transposed, cell 40 (r5c5) has r = 4 and c = 4; the shifts make them 7 and 1,
// the swap makes them 1 and 7, and the result is 16, which is r2c8.
int mapCell(const Symmetry& s, int cell) {
  int r = cell / 9, c = cell % 9;
  // r / 3 is the band and r % 3 the row within it. Only the band moves, wrapping round at three,
  // so rows that share a band still share one and boxes stay whole. Row index 7 shifted by 2 gives
  // (2 + 2) % 3 * 3 + 1 = 4.
  r = (r / 3 + s.bands) % 3 * 3 + r % 3;
  c = (c / 3 + s.stacks) % 3 * 3 + c % 3;
  if (s.transposed) std::swap(r, c);
  return r * 9 + c;
}

// Moves the contents of each cell without renaming digits, so a step of `p` has its counterpart in
// the result with the same digits in mapped cells. As mapCell never sends two cells to one place,
// the loop fills all 81 cells of the result.
solver::Position mapPosition(const Symmetry& s, const solver::Position& p) {
  solver::Position out;
  for (int c = 0; c < 81; ++c) {
    // Values and candidates must move together: a candidate mask left at its old cell would
    // describe a different row, column and box.
    out.value[mapCell(s, c)] = p.value[c];
    out.cand[mapCell(s, c)] = p.cand[c];
  }
  return out;
}

// The conclusions of `step` that some solution of `p` contradicts.
std::string unsound(const solver::Position& p, const solver::Step& step) {
  // The judge is the fast solver, not the step finder under test. It is given the candidates as
  // well as the values, because a position taken midway through a solve has lost candidates that
  // its values alone would not rule out.
  core::Grid values;
  core::HintMask allowed[9][9];
  for (int c = 0; c < 81; ++c) {
    values[c / 9][c % 9] = p.value[c];
    // A filled cell gets the full mask, as its digit is already fixed through `values`; what its
    // candidate mask holds then has no say in the count.
    allowed[c / 9][c % 9] = p.value[c] ? core::kAllHints : p.cand[c];
  }
  // Whether some solution has `cell` holding one of `digits`.
  auto possible = [&](int cell, unsigned digits) {
    // A fresh copy for each question, so that narrowing one cell for one conclusion does not carry
    // over into the next.
    core::HintMask narrowed[9][9];
    // The nine rows lie one after another in memory, so the table can be copied as one run of 81
    // masks.
    std::copy(&allowed[0][0], &allowed[0][0] + 81, &narrowed[0][0]);
    // The intersection keeps to what the position still allows: asking for 2 or 5 in a cell with
    // candidates 5 and 7 leaves only 5. The cast is there because & works on a wider type than the
    // mask.
    narrowed[cell / 9][cell % 9] = static_cast<core::HintMask>(narrowed[cell / 9][cell % 9] & digits);
    // One solution is enough to answer yes, so how many there are makes no difference.
    return core::countFast(values, narrowed).solutions > 0;
  };
  // Stays empty when every conclusion holds, which is what the callers compare with. Each entry
  // starts with a space so that several can be run together. If the position has no solution at
  // all, nothing is possible and the result is empty too.
  std::string bad;
  // Placing a digit is wrong if some solution has a different one in the cell, so the question is
  // asked of all digits but the placed one. For a placed 5 the mask is the full set with bit 5
  // cleared.
  for (const solver::StepCandidate& v : step.placed)
    if (possible(v.cell, core::kAllHints & ~(1u << v.digit))) bad += " " + solver::cellName(v.cell) + "=" + std::to_string(v.digit);
  // A removal is the opposite case: it is wrong if some solution has exactly this digit in the
  // cell, so the mask holds that one bit.
  for (const solver::StepCandidate& v : step.removed)
    if (possible(v.cell, 1u << v.digit)) bad += " " + solver::cellName(v.cell) + "-" + std::to_string(v.digit);
  return bad;
}

// "r5c7=4 r1c2-3" with every cell mapped, as its conclusions one by one.
std::vector<std::string> mapConclusions(const Symmetry& s, const std::string& text) {
  // One string per conclusion, in the order of the text. That order need not be the one the solver
  // would use on the mapped board, which is why the results are looked up one at a time through
  // holds.
  std::vector<std::string> out;
  // Seven is the six characters of a conclusion and the space after it. The last one has no space,
  // so the test asks for six: in "r5c7=4 r1c2-3", 13 characters long, i = 7 still passes as 7 + 6
  // = 13, and i = 14 stops. An empty text gives no conclusions.
  for (std::size_t i = 0; i + 6 <= text.size(); i += 7) {
    // The row digit is the second character and the column digit the fourth, both counted from 1
    // in the text and from 0 in the index: "r5c7" is 4 * 9 + 6 = 42.
    const int cell = mapCell(s, (text[i + 1] - '1') * 9 + (text[i + 3] - '1'));
    // The sign and the digit pass through unchanged, since a symmetry moves cells only. They are
    // appended to a string one at a time; added to each other first, the two characters would be
    // summed as numbers.
    out.push_back(solver::cellName(cell) + text[i + 4] + text[i + 5]);
  }
  return out;
}

// Whether `conclusion` ("r5c7=4", "r1c2-3") holds in `p`.
bool holds(const solver::Position& p, const std::string& conclusion) {
  // Relies on the same six-character form that mapConclusions produces, with the sign at index 4
  // and the digit at index 5; nothing here checks it.
  const int cell = (conclusion[1] - '1') * 9 + (conclusion[3] - '1'), digit = conclusion[5] - '0';
  // A placement needs the value itself in the cell. A cell whose only candidate left is the digit
  // does not count yet.
  if (conclusion[4] == '=') return p.value[cell] == digit;
  // A removal needs both halves. Looking at the mask alone could take a cell that was filled with
  // the digit for one that had lost it.
  return p.value[cell] != digit && !(p.cand[cell] & (1u << digit));
}

// Every position again under symmetries that take each row, column and box to others, the
// first and the last among them: a unit loop that stops one short, or a box walked with its
// rows and columns swapped, then misses the mapped step. Where a position holds several steps
// as simple, the symmetry may bring another first: the steps as simple as the expected one are
// taken, each sound, until the expected conclusions all hold.
TEST(SolverSteps, EachStepIsFoundUnderSymmetriesOfTheBoard) {
  // Every shift of the bands and of the stacks, transposed or not: each box goes to each.
  std::vector<Symmetry> symmetries;
  // Three shifts each way, transposed or not, make 18 combinations; the one that changes nothing
  // is left out, which leaves 17. The board as written has its own, stricter test below.
  for (int bands = 0; bands < 3; ++bands)
    for (int stacks = 0; stacks < 3; ++stacks)
      for (bool transposed : {false, true})
        if (bands || stacks || transposed) symmetries.push_back({bands, stacks, transposed});
  for (const StepCase& c : kSteps) {
    solver::Position p;
    // An ASSERT leaves the whole test function, so a grid that cannot be read also ends the run
    // for the rows after it.
    ASSERT_TRUE(solver::positionFromCandidateText(c.grid, p));
    for (const Symmetry& sym : symmetries) {
      SCOPED_TRACE(std::string(c.technique) + ", bands +" + std::to_string(sym.bands) + ", stacks +" +
                   std::to_string(sym.stacks) + (sym.transposed ? ", transposed" : ""));
      solver::SolverOptions options;
      // The Unique Rectangle and BUG+1 rows argue from there being a single solution, so their
      // steps are open only with this promise. A symmetry does not change how many solutions a
      // board has, so the promise carries over to every mapped board.
      options.unique = true;
      options.disabled = c.disabled;
      // With bands 1, stacks 0 and transposed, the Full House's "r5c7=4" becomes "r7c8=4": row
      // index 4 goes to 7, column index 6 stays, and the swap turns them into 6 and 7. The full
      // column 7 has become row 7.
      const std::vector<std::string> expected = mapConclusions(sym, c.conclusions);
      // Built anew for each symmetry, because the loop below changes it with every step it
      // applies.
      solver::Position q = mapPosition(sym, p);
      int taken = 0;
      // Holds `q` by reference, so each call looks at the position as it stands after the latest
      // step. An empty list of conclusions would count as done at once; every row of the table
      // states at least one.
      auto done = [&] { return std::all_of(expected.begin(), expected.end(), [&](const std::string& e) { return holds(q, e); }); };
      // The conclusions are tested before each step, so the loop stops as soon as they all hold,
      // whether one step brought them or several did between them. The limit of 40 keeps a run of
      // other equally simple steps from going on without end.
      for (; taken < 40 && !done(); ++taken) {
        const std::optional<solver::Step> step = solver::nextStep(q, options);
        // Once only a harder step is left, or none, the expected one was not found among those as
        // simple as it. Leaving here makes the check after the loop report that.
        if (!step || step->score > c.score) break;
        // Only the first step has to match the row. It is taken on the untouched board, where
        // nothing simpler is open; once a step has been applied, its removals may open an easier
        // technique with a lower score.
        if (taken == 0) {
          EXPECT_STREQ(solver::techniqueInfo(step->technique).name, c.technique);
          EXPECT_EQ(step->score, c.score);
        }
        // Must come before applyStep, since the step is to be judged against the position it was
        // found on. Afterwards its own removals would be gone from the candidates and it could no
        // longer be contradicted.
        EXPECT_EQ(unsound(q, *step), "");
        solver::applyStep(q, *step);
      }
      // Prints the conclusions as the table has them, before mapping; the trace set above gives
      // the symmetry needed to place them on the board that failed.
      EXPECT_TRUE(done()) << c.conclusions << " after " << taken << " steps";
    }
  }
}

// Asks for one step on each grid just as written and compares all of it exactly: technique, score,
// conclusions in order, and sentence. The same step is then applied to a copy to see its effect,
// and a step that rests on uniqueness is asked for again without that promise. Last comes the
// check that the rows between them reach every technique.
TEST(SolverSteps, EachTechniqueIsTheSimplestStepOfItsPosition) {
  // Indexed by the enum value of the technique, and all false at the start.
  bool covered[solver::kTechniqueCount] = {};
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.technique);
    solver::Position p;
    ASSERT_TRUE(solver::positionFromCandidateText(c.grid, p));
    solver::SolverOptions options;
    options.unique = true;
    options.disabled = c.disabled;
    const std::optional<solver::Step> step = solver::nextStep(p, options);
    // Everything below reads through the optional, which is undefined when it is empty, so the
    // test has to stop here and not merely note a failure.
    ASSERT_TRUE(step);
    // Compares the characters. Both sides are C strings, and EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(solver::techniqueInfo(step->technique).name, c.technique);
    // Marks the technique that was found, not the one the row names, so a row whose step turns out
    // to be another technique does not count as covering its own.
    covered[static_cast<int>(step->technique)] = true;
    EXPECT_EQ(step->score, c.score);
    EXPECT_EQ(solver::conclusionText(*step), c.conclusions);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the sentence begins with the name. It fails apart from the full comparison below, which
    // shows whether the name or the wording is off.
    EXPECT_EQ(solver::describe(*step).rfind(std::string(c.technique) + ": ", 0), 0u) << solver::describe(*step);
    EXPECT_EQ(solver::describe(*step), c.sentence);
    EXPECT_FALSE(step->pattern.empty());

    // Applying it changes exactly what it concludes: each conclusion was still open.
    solver::Position after = p;
    // `p` itself stays as it was: the checks below compare before with after, and the last query
    // of the loop starts from it again.
    solver::applyStep(after, *step);
    for (const solver::StepCandidate& r : step->removed) {
      // A step made up only of removals already done would change nothing, and a caller that
      // applies steps until none is left would be handed it again and again.
      EXPECT_TRUE(p.cand[r.cell] & (1u << r.digit));
      EXPECT_FALSE(after.cand[r.cell] & (1u << r.digit));
    }
    for (const solver::StepCandidate& v : step->placed) {
      // The cell must be empty and still allow the digit beforehand, so that the placement is news
      // and does not clash with a candidate removed earlier.
      EXPECT_EQ(p.value[v.cell], 0);
      EXPECT_TRUE(p.cand[v.cell] & (1u << v.digit));
      EXPECT_EQ(after.value[v.cell], v.digit);
    }

    // Without the promise of one solution, no step may rest on it.
    if (solver::techniqueInfo(step->technique).needsUnique) {
      // The other options stay, the row's disabled techniques included, so the promise of one
      // solution is the only difference between the two queries.
      options.unique = false;
      const std::optional<solver::Step> other = solver::nextStep(p, options);
      // Finding nothing is fine, as the position may have no other step. The test for an empty
      // result comes first, so the technique is read only when there is one.
      EXPECT_TRUE(!other || !solver::techniqueInfo(other->technique).needsUnique);
    }
  }
  // The nested chains have tests of their own (test_nested_chains.cxx): which of the many
  // contradictions of a position they state, and so their score, may change with a symmetry.
  covered[static_cast<int>(T::NestedForcingChain)] = true;
  // The index into the table is also the enum value, the same one `covered` was marked with. A
  // technique added without a row shows up here by its name.
  for (int t = 0; t < solver::kTechniqueCount; ++t) EXPECT_TRUE(covered[t]) << solver::kTechniqueTable[t].name;
}

// Of two forcing-chain conclusions resting on as few links, the one that places a value is
// the step, not the one that only takes a candidate out. Two positions met on the rated
// puzzles where such a tie decides, each asked of its technique alone.
TEST(SolverSteps, OfTwoChainsAsShortTheOneThatPlacesAValue) {
  const struct {
    // The enum value and not the name, because the mask below is built from it.
    T technique;
    const char* grid;
    // Both are placements in a cell with two candidates: r5c3 has 7 and 9, r7c3 has 6 and 8. A
    // preference for removals in a tie would show up here as a different text.
    const char* conclusions;
  } cases[] = {
      {T::UnitForcingChain, R"(.13 9 5 7 4 6 .38 2 .138
        .147 2 .467 .39 8 .39 .17 5 .167
        .37 .67 8 1 5 2 4 .367 9
        8 3 2 5 6 .17 .17 9 4
        6 .47 .79 .349 .17 .389 5 .1378 2
        .4579 .457 1 .349 2 .389 6 .378 .378
        2 .1478 .347 6 9 .147 .38 .13478 5
        .49 .1467 .34679 8 .17 5 2 .13467 .367
        .457 .145678 .467 2 3 .147 9 .14678 .1678)",
       "r5c3=9"},
      {T::DynamicForcingChain, R"(6 .35 1 9 .347 8 .47 .57 2
        9 .35 2 .347 1 .347 6 .578 .4578
        8 7 4 2 6 5 1 9 3
        .245 .248 9 6 .347 1 .2378 .23578 .578
        .25 1 .568 .378 9 .237 .238 4 .5678
        3 .2468 7 .48 5 .24 9 .268 1
        .247 9 .68 5 .347 .3467 .247 1 .4678
        .457 .468 .56 1 2 9 .3478 .3678 .4678
        1 .246 3 .47 8 .467 5 .267 9)",
       "r7c3=8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conclusions);
    solver::Position p;
    ASSERT_TRUE(solver::positionFromCandidateText(c.grid, p));
    solver::SolverOptions alone;
    alone.unique = true;
    // The complement sets every bit but one: for a technique with enum value 3 it is ~8, which
    // leaves only bit 3 clear. Without it an easier technique could answer first, and the tie
    // between two chains of the same technique would never be reached.
    alone.disabled = ~(std::uint64_t{1} << static_cast<int>(c.technique));
    const std::optional<solver::Step> step = solver::nextStep(p, alone);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, c.technique);
    // The text has to match as a whole, so the step may conclude nothing beside the one value.
    EXPECT_EQ(solver::conclusionText(*step), c.conclusions);
  }
}

}  // namespace
