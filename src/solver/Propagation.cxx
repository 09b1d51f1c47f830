// Following one assumption through the position for the forcing chains: the queue of
// implied candidates and the singles that the dynamic strength adds.
#include "solver/Propagation.h"

#include <cstring>

namespace solver::detail {

namespace {
// The result is undefined for 0, so callers pass only masks with a bit set.
inline int low(unsigned m) { return __builtin_ctz(m); }
}  // namespace

// The position is held by reference, so it must outlive this object and every run.
Propagation::Propagation(const Position& p, Follow follow) : p_(p), follow_(follow) {}

bool Propagation::run(int cand, bool on) {
  std::memcpy(cand_, p_.cand, sizeof cand_);
  std::memcpy(fixed_, p_.value, sizeof fixed_);
  std::memset(unitFixed_, 0, sizeof unitFixed_);
  for (int c = 0; c < kCells; ++c)
    if (p_.value[c])
      for (int k = 0; k < 3; ++k) unitFixed_[kTables.cellUnits[c][k]] |= 1u << p_.value[c];
  // `weight_` and `anc_` are not cleared: derive writes them as it sets a status, so they mean
  // something only where the status is not 0.
  std::memset(status_, 0, sizeof status_);
  eventCount_ = 0;
  contradictionWeight_ = 0;
  // The assumption has no parents and so weighs 1. Assuming true a digit that is no candidate
  // fails at once.
  if (!derive(cand, on, nullptr, 0)) return false;
  // process appends to `events_` while this loop reads it, so implications are followed in the
  // order they were found. A candidate enters at most once, because derive queues it only while
  // its status is 0.
  for (int next = 0; next < eventCount_;)
    if (!process(events_[next++])) return false;
  return true;
}

void Propagation::collect(CellSet (&on)[10], CellSet (&off)[10]) const {
  for (int i = 0; i < eventCount_; ++i) {
    const int c = events_[i];
    (status_[c] == 1 ? on : off)[digitOfCand(c)].add(cellOfCand(c));
  }
}

bool Propagation::fail(const int* parents, int count) {
  Ancestors a{};
  // Ancestors are merged as sets, so shared ones count once: parents resting on {A,B} and {A,C}
  // give 3, plus 1 for the contradiction itself.
  for (int i = 0; i < count; ++i)
    for (int w = 0; w < kWords; ++w) a.w[w] |= anc_[parents[i]].w[w];
  int n = 0;
  for (std::uint64_t x : a.w) n += bitsIn(x);
  contradictionWeight_ = n + 1;
  return false;
}

bool Propagation::derive(int c, bool on, const int* parents, int count) {
  const std::uint8_t want = on ? 1 : 2;
  if (status_[c] == want) return true;
  const int cell = cellOfCand(c), digit = digitOfCand(c);
  const bool present = p_.cand[cell] & (1u << digit);
  if (status_[c] != 0 || (on && !present)) {
    // Both true and false, or true without being a candidate.
    int both[48] = {};
    int n = 0;
    for (int i = 0; i < count && n < 47; ++i) both[n++] = parents[i];
    // The earlier, opposite conclusion joins the parents, so the weight covers both chains that
    // clash.
    if (status_[c] != 0) both[n++] = c;
    return fail(both, n);
  }
  if (!present) return true;  // already false in the position: nothing new
  status_[c] = want;
  Ancestors& a = anc_[c];
  std::memset(&a, 0, sizeof a);
  // A candidate is its own ancestor: number 130 sets bit 2 of word 2. A direct consequence of the
  // assumption therefore weighs 2.
  a.w[c >> 6] |= 1ull << (c & 63);
  for (int i = 0; i < count; ++i)
    for (int w = 0; w < kWords; ++w) a.w[w] |= anc_[parents[i]].w[w];
  int n = 0;
  for (std::uint64_t x : a.w) n += bitsIn(x);
  weight_[c] = static_cast<std::uint8_t>(n > 255 ? 255 : n);
  events_[eventCount_++] = c;
  return true;
}

int Propagation::offParents(int cell, int* out) const {
  int n = 0;
  // Walks the starting candidates, since `cand_` has already lost the ones that were ruled out.
  for (unsigned m = p_.cand[cell]; m; m &= m - 1) {
    const int c = candOf(cell, low(m));
    if (status_[c] == 2) out[n++] = c;
  }
  return n;
}

int Propagation::offParentsInUnit(int unit, int digit, int* out) const {
  int n = 0;
  for (int q : kTables.unitCells[unit]) {
    const int c = candOf(q, digit);
    if ((p_.cand[q] & (1u << digit)) && status_[c] == 2) out[n++] = c;
  }
  return n;
}

bool Propagation::process(int c) {
  const int cell = cellOfCand(c), digit = digitOfCand(c);
  const unsigned bit = 1u << digit;
  if (status_[c] == 1) {
    fixed_[cell] = static_cast<std::uint8_t>(digit);
    for (int k = 0; k < 3; ++k) unitFixed_[kTables.cellUnits[cell][k]] |= bit;
    // `cand_` shrinks only when an event is processed, so `status_` can be ahead of it; derive
    // settles repeats and clashes.
    for (unsigned m = cand_[cell] & ~bit; m; m &= m - 1)
      if (!derive(candOf(cell, low(m)), false, &c, 1)) return false;
    cand_[cell] = static_cast<HintMask>(bit);
    for (int q : kTables.peers[cell])
      if ((cand_[q] & bit) && !derive(candOf(q, digit), false, &c, 1)) return false;
    return true;
  }
  cand_[cell] = static_cast<HintMask>(cand_[cell] & ~bit);
  const bool dynamic = follow_ != Follow::Static;
  int parents[N];
  if (!fixed_[cell]) {
    const unsigned rest = cand_[cell];
    if (rest == 0 && dynamic) return fail(parents, offParents(cell, parents));
    // In a cell {2,5,8} with 2 and 5 ruled out, Dynamic concludes 8 from both. Static needs a cell
    // that started with two candidates, which keeps it to one parent.
    if (bitsIn(rest) == 1 && (dynamic || bitsIn(p_.cand[cell]) == 2)) {
      const int n = offParents(cell, parents);
      if (!derive(candOf(cell, low(rest)), true, parents, n)) return false;
    }
  }
  for (int k = 0; k < 3; ++k) {
    const int u = kTables.cellUnits[cell][k];
    // A filled cell has no candidates, so a digit already placed in the unit could count as having
    // no place and give a false contradiction.
    if (unitFixed_[u] & bit) continue;
    int place = -1, places = 0, original = 0;
    for (int q : kTables.unitCells[u]) {
      // Counts the places in the starting position: Static follows only a digit that had exactly
      // two there.
      original += (p_.cand[q] & bit) != 0;
      if (cand_[q] & bit) {
        place = q;
        ++places;
      }
    }
    if (places == 0 && dynamic) return fail(parents, offParentsInUnit(u, digit, parents));
    if (places == 1 && (dynamic || original == 2)) {
      const int n = offParentsInUnit(u, digit, parents);
      if (!derive(candOf(place, digit), true, parents, n)) return false;
    }
  }
  return true;
}

}  // namespace solver::detail
