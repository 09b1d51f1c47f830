// Chains of alternating inference: X-Chain (one digit), XY-Chain (bivalue cells) and the
// general Alternating Inference Chain. A chain is searched as implications: "A is false"
// makes the other end of a strong link true, "B is true" makes every candidate weakly linked
// to it false. A chain from "X false" to "Y true" says X or Y holds, so every candidate that
// neither can share the board with is false; one from "X false" to "X true" places X.
// Searches are breadth first, so the shortest chain (the lowest score) is found.
#include <cstring>

#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

struct ChainMode {
  Technique technique;
  int digit;        // one digit only, or 0
  bool cellStrong;  // a bivalue cell is a strong link
  bool unitStrong;  // a digit with two places in a unit is a strong link
  bool cellWeak;    // two digits of one cell are a weak link
  bool bivalueOnly;  // only candidates of bivalue cells take part
};

// A node: candidate (cell * 9 + digit - 1) times two, plus one when the candidate is true.
inline int nodeOf(int cell, int digit, bool on) { return (candOf(cell, digit) << 1) | (on ? 1 : 0); }
inline int cellOfNode(int n) { return cellOfCand(n >> 1); }
inline int digitOfNode(int n) { return digitOfCand(n >> 1); }
inline bool isOn(int n) { return n & 1; }

struct Conclusion {
  std::vector<StepCandidate> removed;
  bool place = false;
};

// Candidates that can be true together with neither X nor Y.
void commonVictims(const Survey& s, int x, int y, Conclusion& out) {
  const int cx = cellOfNode(x), dx = digitOfNode(x), cy = cellOfNode(y), dy = digitOfNode(y);
  if (cx == cy) {
    for (unsigned m = s.p.cand[cx] & ~((1u << dx) | (1u << dy)); m; m &= m - 1)
      out.removed.push_back({u8(cx), u8(lowestBit(m))});
  }
  if (dx == dy) {
    const CellSet t = s.digitCells[dx] & kTables.peerSet[cx] & kTables.peerSet[cy];
    t.forEach([&](int c) { out.removed.push_back({u8(c), u8(dx)}); });
  } else if (cx != cy && sees(cx, cy)) {
    if (s.p.cand[cx] & (1u << dy)) out.removed.push_back({u8(cx), u8(dy)});
    if (s.p.cand[cy] & (1u << dx)) out.removed.push_back({u8(cy), u8(dx)});
  }
}

struct ChainSearch {
  const Survey& s;
  const ChainMode& mode;
  CellSet allowed[10];
  std::int16_t parent[81 * 9 * 2];
  int queue[81 * 9 * 2];

  // Best so far: the nodes of the chain, from "X false" to the true end.
  int bestNodes;
  std::vector<int> bestChain;
  Conclusion bestConclusion;

  ChainSearch(const Survey& survey, const ChainMode& m, int maxNodes) : s(survey), mode(m), bestNodes(maxNodes) {
    CellSet bivalue;
    s.empty.forEach([&](int c) {
      if (bitCount(s.p.cand[c]) == 2) bivalue.add(c);
    });
    for (int d = 1; d <= 9; ++d) {
      if (mode.digit && d != mode.digit) continue;
      allowed[d] = mode.bivalueOnly ? s.digitCells[d] & bivalue : s.digitCells[d];
    }
  }

  void searchFrom(int cell, int digit) {
    CellSet seen[2][10];  // [on][digit]
    const int start = nodeOf(cell, digit, false);
    int head = 0, tail = 0;
    std::int8_t depth[81 * 9 * 2];
    queue[tail++] = start;
    seen[0][digit].add(cell);
    depth[start] = 0;
    parent[start] = -1;
    auto visit = [&](int from, int c, int d, bool on) {
      if (seen[on][d].has(c)) return;
      seen[on][d].add(c);
      const int n = nodeOf(c, d, on);
      parent[n] = static_cast<std::int16_t>(from);
      depth[n] = static_cast<std::int8_t>(depth[from] + 1);
      queue[tail++] = n;
    };
    while (head < tail) {
      const int n = queue[head++];
      const int c = cellOfNode(n), d = digitOfNode(n), k = depth[n];
      if (isOn(n)) {
        // A chain ends on a true node: X or this node holds.
        Conclusion conclusion;
        if (c == cell && d == digit) {
          conclusion.place = true;
        } else if (!mode.bivalueOnly || d == digit) {
          commonVictims(s, start, n, conclusion);
        }
        if (conclusion.place || !conclusion.removed.empty()) {
          record(n, k + 1, std::move(conclusion));
          return;
        }
        if (k + 3 >= reach()) continue;
        if (mode.cellWeak)
          for (unsigned m = s.p.cand[c] & ~(1u << d); m; m &= m - 1) {
            const int e = lowestBit(m);
            if (allowed[e].has(c)) visit(n, c, e, false);
          }
        (allowed[d] & kTables.peerSet[c]).minus(seen[0][d]).forEach([&](int q) { visit(n, q, d, false); });
      } else {
        if (k + 2 >= reach()) continue;
        if (mode.cellStrong && bitCount(s.p.cand[c]) == 2) {
          const int e = lowestBit(s.p.cand[c] & ~(1u << d));
          if (allowed[e].has(c)) visit(n, c, e, true);
        }
        if (mode.unitStrong)
          for (int u : kTables.cellUnits[c]) {
            const CellSet pair = allowed[d] & kTables.unitSet[u];
            if (bitCount(s.unitPos[u][d]) == 2 && pair.count() == 2) {
              CellSet other = pair;
              other.remove(c);
              visit(n, other.first(), d, true);
            }
          }
      }
    }
  }

  // The nodes a chain may have to be of use: fewer than the best so far, or as many when the
  // best only removes candidates and a chain of that length would place a value.
  int reach() const { return bestNodes + (!bestChain.empty() && !bestConclusion.place ? 1 : 0); }

  void record(int end, int nodes, Conclusion&& conclusion) {
    if (nodes >= reach() || (nodes == bestNodes && !conclusion.place)) return;
    bestNodes = nodes;
    bestChain.clear();
    for (int n = end; n >= 0; n = parent[n]) bestChain.push_back(n);
    bestConclusion = std::move(conclusion);
  }
};

bool findChain(const FinderArgs& a, Step& out, const ChainMode& mode) {
  const int base = techniqueInfo(mode.technique).score;
  // The longest chain whose score stays below the bound.
  int maxNodes = 2;
  while (maxNodes < 120 && base + lengthBonus(maxNodes + 1) < a.bound) ++maxNodes;
  if (base + lengthBonus(2) >= a.bound) return false;
  ChainSearch search(a.s, mode, maxNodes + 1);
  for (int d = 1; d <= 9; ++d)
    search.allowed[d].forEach([&](int c) { search.searchFrom(c, d); });
  if (search.bestChain.empty()) return false;

  startStep(out, mode.technique);
  const std::vector<int>& chain = search.bestChain;  // from the true end back to "X false"
  out.score = base + lengthBonus(search.bestNodes);
  const int x = chain.back();
  if (search.bestConclusion.place)
    out.placed.push_back({u8(cellOfNode(x)), u8(digitOfNode(x))});
  out.removed = search.bestConclusion.removed;
  std::vector<Node> nodes;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const int n = *it;
    nodes.push_back(Node{u8(cellOfNode(n)), u8(digitOfNode(n)), isOn(n)});
    out.pattern.push_back({u8(cellOfNode(n)), u8(digitOfNode(n)), isOn(n) ? Role::On : Role::Off});
    if (out.cells.empty() || out.cells.back() != cellOfNode(n)) out.cells.push_back(u8(cellOfNode(n)));
  }
  out.branches.push_back(chainOf(a.s.p, nodes));
  // A chain back to its own start places it: its first node false led to it being true.
  if (search.bestConclusion.place) {
    out.branches.back().end = BranchEnd::BothWays;
    out.branches.back().contradiction = nodes.back();
  }
  return true;
}

}  // namespace

bool findXChain(const FinderArgs& a, Step& out) {
  return findChain(a, out, {Technique::XChain, 0, false, true, false, false});
}

bool findXYChain(const FinderArgs& a, Step& out) {
  return findChain(a, out, {Technique::XYChain, 0, true, false, false, true});
}

bool findAic(const FinderArgs& a, Step& out) {
  return findChain(a, out, {Technique::Aic, 0, true, true, true, false});
}

}  // namespace solver::detail
