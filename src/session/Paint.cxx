// The view's colours, from what the rules found.
#include "session/Paint.h"

namespace {
// Goes row by row. A `return` inside the callback skips only that cell; the walk goes on with the
// next one.
template <class F>
void forEachCell(F&& f) {
  for (int r = 0; r < core::N; ++r)
    for (int c = 0; c < core::N; ++c) f(r, c);
}
}  // namespace

bool Paint::anyMark() const {
  for (const auto& line : unique)
    for (int m : line)
      if (m) return true;
  return false;
}

bool Paint::operator==(const Paint& o) const {
  // The board counts even when neither side has a mark, so two paints with equal colours can still
  // differ.
  bool same = markedOn == o.markedOn;
  forEachCell([&](int r, int c) { same = same && shade[r][c] == o.shade[r][c] && unique[r][c] == o.unique[r][c]; });
  return same;
}

void clearPaint(Paint& paint) { paint = Paint(); }

void paintClean(Paint& paint) {
  forEachCell([&](int r, int c) {
    paint.shade[r][c] = Shade::Base;
    paint.unique[r][c] = 0;
  });
}

void paintThisValue(Paint& paint, const core::Board& board, int row, int col) {
  const int v = board.cells[row][col].value;
  if (v == 0) return;
  forEachCell([&](int r, int c) {
    if (board.cells[r][c].value == v)
      paint.shade[r][c] = Shade::ThisValue;
    else if (paint.shade[r][c] == Shade::ThisValue)
      paint.shade[r][c] = Shade::Base;
  });
}

void paintUniqueMarks(Paint& paint, const core::Board& board, const int (&marks)[core::N][core::N]) {
  // The old marks go first, so a cell marked both times ends as Unique and one marked only before
  // ends as UserBase.
  forEachCell([&](int r, int c) {
    if (paint.unique[r][c] != 0) {
      paint.unique[r][c] = 0;
      paint.shade[r][c] = Shade::UserBase;
    }
  });
  forEachCell([&](int r, int c) {
    if (marks[r][c] == 0) return;
    paint.unique[r][c] = marks[r][c];
    paint.shade[r][c] = Shade::Unique;
  });
  paint.markedOn = board;
}

void paintPromoted(Paint& paint, const core::Board& board) {
  forEachCell([&](int r, int c) {
    if (paint.unique[r][c] == 0) return;
    paint.unique[r][c] = 0;
    paint.shade[r][c] = board.cells[r][c].given ? Shade::Base : Shade::UserBase;
  });
}

void dropStaleMarks(Paint& paint, const core::Board& board) {
  // `markedOn` means something only while a mark is left: paintClean and paintPromoted zero the
  // marks but leave the board in place.
  if (!paint.anyMark() || paint.markedOn == board) return;
  forEachCell([&](int r, int c) {
    if (paint.unique[r][c] == 0) return;
    paint.unique[r][c] = 0;
    paint.shade[r][c] = Shade::UserBase;
  });
}

void paintCheck(Paint& paint, const core::Board& board, const core::CheckResult& check, bool explicitCheck) {
  bool conflict[core::N][core::N] = {};
  // Conflicts come as row-major indices: with N = 9, cell 41 is row 4, column 5.
  for (std::uint8_t cell : check.conflicts) conflict[cell / core::N][cell % core::N] = true;
  forEachCell([&](int r, int c) {
    const core::Cell& cell = board.cells[r][c];
    Shade& shade = paint.shade[r][c];
    if (conflict[r][c]) {
      // A quiet check on an unfinished board leaves a conflicting cell's shade as it was.
      if (explicitCheck || check.complete) shade = Shade::Conflict;
    } else if (explicitCheck && (cell.given ? shade == Shade::Conflict : cell.value != 0)) {
      // A given loses only Conflict and so keeps, say, ThisValue, while a filled user cell loses
      // whatever shade it had. Empty user cells are left alone.
      shade = Shade::Base;
    }
  });
}

void paintSolvedRow(Paint& paint, int row) {
  for (Shade& shade : paint.shade[row]) shade = Shade::Solved;
}

void paintSolutionRow(Paint& paint, const core::Board& board, int row) {
  // Givens keep the shade they have, unlike in paintSolvedRow, which overwrites the whole row.
  for (int c = 0; c < core::N; ++c)
    if (!board.cells[row][c].given) paint.shade[row][c] = Shade::Solution;
}
