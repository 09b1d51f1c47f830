// The solver's position: building it from values, from the player's marks or from the game's
// board, applying a placement, telling a broken position, and the candidate-grid text that
// the tests pin positions with.
#include "solver/Position.h"

#include <cctype>
#include <cstring>

#include "solver/CellSet.h"
#include "core/Model.h"

namespace solver {

namespace {
// Only `value` is read here, so the result does not depend on which candidate masks have been
// filled in yet.
HintMask peerDigits(const Position& p, int cell) {
  HintMask m = 0;
  for (int q : kTables.peers[cell]) m = static_cast<HintMask>(m | (1u << p.value[q]));
  // An empty peer has value 0 and sets bit 0 in the loop; the mask drops that bit again.
  return static_cast<HintMask>(m & kAllHints);
}

Position valuesOnly(const Grid& values) {
  Position p;
  for (int c = 0; c < kCells; ++c) {
    const int v = values[rowOf(c)][colOf(c)];
    // Anything outside 1..9 counts as empty. The candidates all stay 0, so the callers have to
    // fill them for the empty cells.
    p.value[c] = static_cast<std::uint8_t>(v >= 1 && v <= 9 ? v : 0);
  }
  return p;
}
}  // namespace

bool Position::full() const {
  for (std::uint8_t v : value)
    if (v == 0) return false;
  return true;
}

void Position::place(int cell, int digit) {
  value[cell] = static_cast<std::uint8_t>(digit);
  // Cleared to keep the rule that a filled cell has no candidates, which `broken` relies on when
  // it gathers `open`.
  cand[cell] = 0;
  const HintMask keep = static_cast<HintMask>(~(1u << digit));
  for (int q : kTables.peers[cell]) cand[q] &= keep;
}

bool Position::broken() const {
  for (int c = 0; c < kCells; ++c)
    if (value[c] == 0 && cand[c] == 0) return true;
  for (int u = 0; u < kUnits; ++u) {
    unsigned placed = 0, open = 0;
    for (int c : kTables.unitCells[u]) {
      if (value[c]) {
        if (placed & (1u << value[c])) return true;
        placed |= 1u << value[c];
      }
      open |= cand[c];
    }
    // With 1 to 7 placed and both remaining cells down to {8}, no cell is empty of candidates, yet
    // 9 is missing from the union and the position is broken.
    if ((placed | open) != kAllHints) return true;
  }
  return false;
}

bool Position::operator==(const Position& o) const {
  return std::memcmp(value, o.value, sizeof value) == 0 && std::memcmp(cand, o.cand, sizeof cand) == 0;
}

Position positionFromValues(const Grid& values) {
  Position p = valuesOnly(values);
  for (int c = 0; c < kCells; ++c)
    if (!p.value[c]) p.cand[c] = static_cast<HintMask>(kAllHints & ~peerDigits(p, c));
  return p;
}

Position positionFromMarks(const Grid& values, const HintMask (&marks)[N][N]) {
  Position p = valuesOnly(values);
  for (int c = 0; c < kCells; ++c)
    if (!p.value[c])
      p.cand[c] = static_cast<HintMask>(marks[rowOf(c)][colOf(c)] & kAllHints & ~peerDigits(p, c));
  return p;
}

Position positionFromBoard(const Board& board) {
  Grid values;
  board.values(values);
  HintMask marks[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const HintMask h = board.cells[r][c].hints & kAllHints;
      // A cell without hints would otherwise reach positionFromMarks with an empty mask and break
      // the position. Hints {3,5} beside a peer holding 5 leave {3}; hints {5} alone leave
      // nothing, and that does count as broken.
      marks[r][c] = h ? h : kAllHints;
    }
  return positionFromMarks(values, marks);
}

bool positionFromText(const std::string& text, Position& out) {
  // Checked first so that `text[c]` stays in range below. `out` is written only after every
  // character has passed.
  if (text.size() != kCells) return false;
  Grid values;
  for (int c = 0; c < kCells; ++c) {
    const char ch = text[c];
    if (ch == '.' || ch == '0')
      values[rowOf(c)][colOf(c)] = 0;
    else if (ch >= '1' && ch <= '9')
      values[rowOf(c)][colOf(c)] = ch - '0';
    else
      return false;
  }
  out = positionFromValues(values);
  return true;
}

std::string candidateText(const Position& p) {
  std::string s;
  for (int c = 0; c < kCells; ++c) {
    if (c) s += c % N ? ' ' : '\n';
    if (p.value[c]) {
      s += static_cast<char>('0' + p.value[c]);
      continue;
    }
    // An empty cell without candidates becomes a lone '.', which reads back as an empty mask, so
    // broken positions survive the round trip too.
    s += '.';
    for (int d = 1; d <= 9; ++d)
      if (p.cand[c] & (1u << d)) s += static_cast<char>('0' + d);
  }
  return s;
}

bool positionFromCandidateText(const std::string& text, Position& out) {
  Position p;
  int cell = 0;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) break;
    // Tested after the end of the text, so trailing white space is accepted, while an 82nd word is
    // refused before it could index past the arrays.
    if (cell == kCells) return false;
    if (text[i] == '.') {
      for (++i; i < text.size() && text[i] >= '1' && text[i] <= '9'; ++i)
        p.cand[cell] = static_cast<HintMask>(p.cand[cell] | (1u << (text[i] - '0')));
    } else if (text[i] >= '1' && text[i] <= '9') {
      p.value[cell] = static_cast<std::uint8_t>(text[i++] - '0');
    } else {
      return false;
    }
    // A word must end here: "12" is refused, since a filled cell is one digit alone.
    if (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) return false;
    ++cell;
  }
  if (cell != kCells) return false;
  out = p;
  return true;
}

}  // namespace solver
