// The solution counter. The game's search fills a row cell by cell from candidates fixed at
// the start and checks the whole board once per complete row combination (and once before
// anything). Here only the combinations that pass are visited, in the same order; the checks
// spent on the others follow from the rank of each combination in the row's mixed-radix order.
// A subtree without a solution costs the same wherever its state recurs, so costly ones are
// memoised.
#include "core/Counter.h"

#include <memory>

namespace core {
namespace {

constexpr uint64_t kMaxChecks = UINT64_MAX;
constexpr unsigned kAllValues = 0x3FEu;  // bits 1..9

inline int lowestBit(unsigned mask) { return __builtin_ctz(mask); }

// Without a popcount instruction in the target, the builtin is a library call; the masks here
// have ten bits.
struct BitCounts {
  unsigned char n[1024];
  constexpr BitCounts() : n() {
    for (int m = 1; m < 1024; ++m) n[m] = static_cast<unsigned char>(n[m >> 1] + (m & 1));
  }
};
constexpr BitCounts kBitCounts;
inline int bitCount(unsigned mask) { return kBitCounts.n[mask & 1023u]; }

// The free cells of one row, in the order the search fills them.
struct RowPlan {
  int count = 0;
  int col[N];
  unsigned candidates[N];
  // A combination's rank is the sum over its cells of (index of the value among the cell's
  // candidates) * (product of the candidate counts of the cells to its right).
  uint64_t rankPart[N][N + 1];
  uint64_t combinations = 1;  // each costs one check; 0 when a cell has no candidate at all
};

// Costs of subtrees that hold no solution, by the state the rows above leave for them. It is a
// cache: a miss only costs time, so the table stops growing at a fixed size and then lets new
// states replace old ones. A byte per slot holds part of the hash, so that a miss, the common
// case, rarely reads the slot itself.
class CostMemo {
 public:
  struct Key {
    uint64_t lo, hi;
  };

  bool find(const Key& key, uint64_t* cost) const {
    if (tags_ == nullptr) return false;
    const uint64_t h = hash(key);
    const unsigned char tag = tagOf(h);
    size_t i = static_cast<size_t>(h) & mask_;
    for (size_t n = 0; n < kProbe && tags_[i] != 0; ++n, i = (i + 1) & mask_) {
      if (tags_[i] == tag && slots_[i].key.lo == key.lo && slots_[i].key.hi == key.hi) {
        *cost = slots_[i].cost;
        return true;
      }
    }
    return false;
  }

  void insert(const Key& key, uint64_t cost) {
    if (tags_ == nullptr)
      resize(kInitialSlots);
    else if (size_ * 2 > capacity() && capacity() < kMaxSlots)
      resize(capacity() * 2);
    place(key, cost);
  }

 private:
  struct Slot {
    Key key;
    uint64_t cost;
  };
  static constexpr size_t kInitialSlots = size_t{1} << 12;
  static constexpr size_t kMaxSlots = size_t{1} << 20;  // 25 MiB
  static constexpr size_t kProbe = 32;

  size_t capacity() const { return mask_ + 1; }

  static uint64_t hash(const Key& key) {
    uint64_t h = key.lo * 0x9E3779B97F4A7C15ull ^ key.hi * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
  }
  static unsigned char tagOf(uint64_t h) { return static_cast<unsigned char>(1 + (h >> 57)); }

  void place(const Key& key, uint64_t cost) {
    const uint64_t h = hash(key);
    const unsigned char tag = tagOf(h);
    size_t i = static_cast<size_t>(h) & mask_;
    for (size_t n = 0; n < kProbe; ++n, i = (i + 1) & mask_) {
      if (tags_[i] == 0) {
        tags_[i] = tag;
        slots_[i] = {key, cost};
        ++size_;
        return;
      }
      if (tags_[i] == tag && slots_[i].key.lo == key.lo && slots_[i].key.hi == key.hi) return;
    }
    i = static_cast<size_t>(h) & mask_;
    tags_[i] = tag;
    slots_[i] = {key, cost};
  }

  void resize(size_t slots) {
    std::unique_ptr<unsigned char[]> oldTags = std::move(tags_);
    std::unique_ptr<Slot[]> oldSlots = std::move(slots_);
    const size_t oldCapacity = oldTags ? capacity() : 0;
    tags_.reset(new unsigned char[slots]());
    slots_.reset(new Slot[slots]);
    mask_ = slots - 1;
    size_ = 0;
    for (size_t i = 0; i < oldCapacity; ++i)
      if (oldTags[i] != 0) place(oldSlots[i].key, oldSlots[i].cost);
  }

  std::unique_ptr<unsigned char[]> tags_;
  std::unique_ptr<Slot[]> slots_;
  size_t mask_ = 0;
  size_t size_ = 0;
};

class FastCounter {
 public:
  FastCounter(const int board[N][N], CountResult& result, const CountControl& control)
      : result_(result), control_(control) {
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) grid_[r][c] = board[r][c];
    for (int r = 0; r < N; ++r) {
      RowPlan& plan = plans_[r];
      for (int c = 0; c < N; ++c) {
        if (grid_[r][c] != 0) continue;
        plan.col[plan.count] = c;
        plan.candidates[plan.count] = ~peerValueMask(grid_, r, c) & kAllValues;
        ++plan.count;
      }
      // Every row's product is at most 9^9, far inside the range.
      for (int j = plan.count - 1; j >= 0; --j) {
        for (int v = 1; v <= N; ++v)
          plan.rankPart[j][v] = bitCount(plan.candidates[j] & ((1u << v) - 1)) * plan.combinations;
        plan.combinations *= static_cast<uint64_t>(bitCount(plan.candidates[j]));
      }
    }
    // A value that no free cell of the rows still to come could take in a column (or in a box
    // of the current band) cannot change those rows, so it is left out of the memo key.
    for (int r = N - 1; r >= 0; --r) {
      for (int c = 0; c < N; ++c) columnRelevant_[r][c] = columnRelevant_[r + 1][c];
      const bool lastOfBand = r % 3 == 2;
      for (int b = 0; b < 3; ++b) boxRelevant_[r][b] = lastOfBand ? 0 : boxRelevant_[r + 1][b];
      const RowPlan& plan = plans_[r];
      for (int j = 0; j < plan.count; ++j) {
        columnRelevant_[r][plan.col[j]] |= plan.candidates[j];
        boxRelevant_[r][plan.col[j] / 3] |= plan.candidates[j];
      }
    }
  }

  void run(uint64_t checksBefore) {
    checks_ = checksBefore;
    // The first check sees the board as loaded. It passes exactly when the board obeys the
    // rules, and then no candidate can conflict with a value of the board: later checks only
    // ever find conflicts between values the search placed.
    add(1);
    if (!obeysRules(grid_)) return;
    searchRow(0);
  }

  void finish() {
    result_.solutions = solutions_;
    result_.checks = checks_;
    result_.checksOverflow = overflow_;
    result_.nodes = nodes_;
    result_.stopped = stopped_;
    if (control_.checksSoFar) control_.checksSoFar->store(checks_, std::memory_order_relaxed);
  }

 private:
  void add(uint64_t n) {
    if (n > kMaxChecks - checks_) {
      checks_ = kMaxChecks;
      overflow_ = true;
    } else {
      checks_ += n;
    }
  }

  // Rows 0..row-1 are filled and agree with each other, and the check that found this has been
  // counted. Every combination of the row costs one check, whether it passes or not.
  void searchRow(int row) {
    const RowPlan& plan = plans_[row];
    if (plan.combinations == 0) return;
    if (row + 1 < N && plans_[row + 1].combinations == 0) {
      // The next row has a cell without candidates: nothing below this row is ever checked.
      add(plan.combinations);
      return;
    }
    // Within a row only the row itself still constrains a cell: its column and box outside
    // the row are settled for as long as the row is being filled.
    for (int j = 0; j < plan.count; ++j) {
      const int col = plan.col[j];
      open_[row][j] = plan.candidates[j] & ~columnUsed_[col] & ~boxUsed_[col / 3];
    }
    nextRank_[row] = 0;
    placeCell(row, 0, 0, 0);
    if (stop_) return;
    add(plan.combinations - nextRank_[row]);
  }

  void placeCell(int row, int j, uint64_t rank, unsigned rowUsed) {
    const RowPlan& plan = plans_[row];
    if (j == plan.count) {
      combinationPasses(row, rank);
      return;
    }
    const int col = plan.col[j], box = col / 3;
    const unsigned* open = open_[row];
    for (unsigned rest = open[j] & ~rowUsed; rest != 0 && !stop_; rest &= rest - 1) {
      const int v = lowestBit(rest);
      const unsigned bit = 1u << v;
      const unsigned used = rowUsed | bit;
      int i = j + 1;
      while (i < plan.count && (open[i] & ~used) != 0) ++i;
      if (i < plan.count) continue;  // a cell to the right has nothing left
      if ((++nodes_ & kPollMask) == 0 && poll()) return;
      grid_[row][col] = v;
      columnUsed_[col] |= bit;
      boxUsed_[box] |= bit;
      placeCell(row, j + 1, rank + plan.rankPart[j][v], used);
      columnUsed_[col] &= ~bit;
      boxUsed_[box] &= ~bit;
    }
    grid_[row][col] = 0;
  }

  // The combination of `row` with this rank passes its check.
  void combinationPasses(int row, uint64_t rank) {
    // The checks of the combinations skipped since the last one that passed, and its own.
    add(rank + 1 - nextRank_[row]);
    nextRank_[row] = rank + 1;
    if (row == N - 1) {
      CountResult::Found& found = result_.found[solutions_];
      found.checks = checks_;
      for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) found.grid[r][c] = grid_[r][c];
      if (++solutions_ == 2) stop_ = true;
      return;
    }
    const int next = row + 1;
    const bool newBand = next % 3 == 0;
    if (!rowCanBeFilled(next, newBand)) {
      // Not one combination of the next row passes: it costs exactly its combinations.
      add(plans_[next].combinations);
      return;
    }
    const CostMemo::Key key = keyFor(next);
    uint64_t cost;
    if (memo_.find(key, &cost)) {
      add(cost);
      return;
    }
    const uint64_t checksBefore = checks_, nodesBefore = nodes_;
    const int solutionsBefore = solutions_;
    const unsigned boxes[3] = {boxUsed_[0], boxUsed_[1], boxUsed_[2]};
    if (newBand)
      for (unsigned& used : boxUsed_) used = 0;
    searchRow(next);
    for (int b = 0; b < 3; ++b) boxUsed_[b] = boxes[b];
    // Cheap subtrees are not worth a slot: storing them would push out costly ones.
    if (!stop_ && !overflow_ && solutions_ == solutionsBefore && nodes_ - nodesBefore >= kMemoMinNodes)
      memo_.insert(key, checks_ - checksBefore);
  }

  // Every few thousand steps: publishes the checks and tells whether to stop.
  bool poll() {
    if (control_.checksSoFar) control_.checksSoFar->store(checks_, std::memory_order_relaxed);
    if ((control_.cancel && control_.cancel->load(std::memory_order_relaxed)) ||
        (control_.maxNodes != 0 && nodes_ >= control_.maxNodes)) {
      stop_ = stopped_ = true;
    }
    return stopped_;
  }

  // Whether the free cells of `row` can take distinct values still open to them: a matching
  // of cells to values, grown by augmenting paths.
  bool rowCanBeFilled(int row, bool newBand) const {
    const RowPlan& plan = plans_[row];
    unsigned open[N];
    unsigned all = 0;
    for (int j = 0; j < plan.count; ++j) {
      const int col = plan.col[j];
      open[j] = plan.candidates[j] & ~columnUsed_[col] & (newBand ? kAllValues : ~boxUsed_[col / 3]);
      if (open[j] == 0) return false;
      all |= open[j];
    }
    if (bitCount(all) < plan.count) return false;
    int cellOfValue[N + 1];
    for (int v = 0; v <= N; ++v) cellOfValue[v] = -1;
    for (int j = 0; j < plan.count; ++j) {
      unsigned visited = 0;
      if (!augment(j, open, cellOfValue, visited)) return false;
    }
    return true;
  }

  static bool augment(int j, const unsigned* open, int* cellOfValue, unsigned& visited) {
    for (unsigned rest = open[j] & ~visited; rest != 0; rest &= rest - 1) {
      const int v = lowestBit(rest);
      visited |= 1u << v;
      if (cellOfValue[v] < 0 || augment(cellOfValue[v], open, cellOfValue, visited)) {
        cellOfValue[v] = j;
        return true;
      }
    }
    return false;
  }

  // The state that decides the cost of the subtree from `row` on: the values placed in each
  // column and, inside a band, in each of its boxes, less the ones no later cell could take.
  CostMemo::Key keyFor(int row) const {
    const unsigned(&columns)[N] = columnRelevant_[row];
    uint64_t lo = 0, hi = 0;
    for (int c = 0; c < 7; ++c) lo |= static_cast<uint64_t>((columnUsed_[c] & columns[c]) >> 1) << (9 * c);
    hi |= (columnUsed_[7] & columns[7]) >> 1;
    hi |= static_cast<uint64_t>((columnUsed_[8] & columns[8]) >> 1) << 9;
    if (row % 3 != 0)
      for (int b = 0; b < 3; ++b)
        hi |= static_cast<uint64_t>((boxUsed_[b] & boxRelevant_[row][b]) >> 1) << (18 + 9 * b);
    hi |= static_cast<uint64_t>(row) << 45;
    return {lo, hi};
  }

  static constexpr uint64_t kMemoMinNodes = 64;
  static constexpr uint64_t kPollMask = 4095;

  CountResult& result_;
  const CountControl& control_;
  bool stopped_ = false;
  int grid_[N][N];
  RowPlan plans_[N];
  unsigned columnRelevant_[N + 1][N] = {};
  unsigned boxRelevant_[N + 1][3] = {};

  unsigned columnUsed_[N] = {};  // values placed by the search, per column
  unsigned boxUsed_[3] = {};     // values placed by the search in the boxes of the current band
  unsigned open_[N][N] = {};     // per row being filled: what each free cell may still take
  uint64_t nextRank_[N] = {};    // per row being filled: rank of the first combination not yet counted
  uint64_t checks_ = 0;
  bool overflow_ = false;
  int solutions_ = 0;
  bool stop_ = false;
  uint64_t nodes_ = 0;
  CostMemo memo_;
};

}  // namespace

namespace detail {
CountResult countSolutionsFrom(const int board[N][N], uint64_t checksBefore,
                               const CountControl& control) {
  CountResult result;
  FastCounter counter(board, result, control);
  counter.run(checksBefore);
  counter.finish();
  return result;
}
}  // namespace detail

CountResult countSolutions(const int board[N][N]) { return detail::countSolutionsFrom(board, 0); }

CountResult countSolutions(const int board[N][N], const CountControl& control) {
  return detail::countSolutionsFrom(board, 0, control);
}

}  // namespace core
