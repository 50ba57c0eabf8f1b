#include "strong/strong_search.h"

#include <algorithm>
#include <functional>
#include <random>

#include "strong/alpha_beta.h"
#include "strong/candidate_moves.h"
#include "strong/root_threats.h"
#include "strong/time_manager.h"

namespace orvane::engine::strong {

namespace {

// The candidates searched at the root.
constexpr int kRootWidth = 14;
// The smallest table, whatever the memory limit: 64 KiB.
constexpr int kFewestSlotsLog2 = 12;

// The most slots, as a power of two, that fit in `bytes`.
int SlotsLog2For(size_t bytes) {
  int slotsLog2 = kFewestSlotsLog2;
  while ((StrongTable::kSlotBytes << (slotsLog2 + 1)) <= bytes)
    ++slotsLog2;
  return slotsLog2;
}

// One thread's iterative deepening over the root moves, from `firstDepth` on; the deepest
// iteration it finished decides its move.
struct Deepening {
  int cell = kNoCell;
  int depth = 0;
  int value = 0;
  int64_t nodes = 0;
};

Deepening Deepen(Board& board, StrongTable& table, StopSignal& stop, std::vector<int> moves,
                 int colour, int firstDepth, const SearchOptions& options, uint64_t seed) {
  std::mt19937_64 random(seed);
  AlphaBeta search(board, table, stop, options.foursAtHorizon);
  Deepening result{moves.front()};
  for (int depth = firstDepth; depth <= options.maxDepth; ++depth) {
    const RootResult root = SearchRoot(search, moves, colour, depth, random);
    if (search.Stopped()) {
      // The unfinished iteration valued the last best move first and others against it, all at
      // this depth: a move it found at least as good is kept.
      if (root.cell != kNoCell) result.cell = root.cell;
      break;
    }
    result.cell = root.cell;
    result.depth = depth;
    result.value = root.value;
    // The best move of this iteration is searched first in the next.
    const auto first = std::find(moves.begin(), moves.end(), root.cell);
    std::rotate(moves.begin(), first, first + 1);
    // A proven win ends the deepening. A proven loss does not: deeper iterations find the
    // defence that holds out longest, which an opponent may yet fail to see through.
    if (root.value >= kWinBound) break;
  }
  result.nodes = search.Nodes();
  return result;
}

// Helper threads search the same moves on copies of the board, each an iteration ahead of the
// one before it and with the moves after the first in reverse order, and share the table: what
// they find shortens the deciding thread's search. A helper that finished a deeper iteration
// than the deciding thread decides instead.
Deepening DeepenOnThreads(Board& board, StrongTable& table, HelperPool& pool,
                          const std::vector<int>& moves, int colour, const SearchOptions& options,
                          Clock::time_point deadline) {
  StopSignal stop(deadline, options.stopped, options.stoppedContext);
  const uint64_t seed = options.seed ^ board.Key();
  const int wanted = std::max(options.threads, 1) - 1;
  const int helpers = std::min(wanted, pool.Provide(wanted));
  // The copies are made before the deciding thread starts to place its trial stones.
  std::vector<Board> copies(helpers, board);
  std::vector<int> order = moves;
  std::reverse(order.begin() + 1, order.end());
  std::vector<Deepening> helped(helpers);
  Deepening decided;
  pool.Run(
      helpers,
      [&](int k) {
        helped[k] = Deepen(copies[k], table, stop, order, colour, k + 2, options, seed ^ (k + 1));
      },
      [&] { decided = Deepen(board, table, stop, moves, colour, 1, options, seed); },
      [&] { stop.Raise(); });
  for (const Deepening& helper : helped) {
    decided.nodes += helper.nodes;
    if (helper.depth > decided.depth) {
      decided.cell = helper.cell;
      decided.depth = helper.depth;
      decided.value = helper.value;
    }
  }
  return decided;
}

}  // namespace

StrongSearch::StrongSearch() : m_tableSlotsLog2(SlotsLog2For(kTableBytes)) {}

SearchReport StrongSearch::ChooseMove(Board& board, int colour, const SearchOptions& options) {
  const timing::MoveDeadlines deadlines = timing::PlanMove(Clock::now(), options.budgetMs);
  SearchReport report;
  std::vector<int> moves = CandidateMoves(board, colour, kRootWidth, MoveOrder::kFoursFirst);
  if (moves.size() <= 1) {
    report.cell = moves.empty() ? kNoCell : moves.front();
    return report;
  }
  m_table.Resize(m_tableSlotsLog2);
  m_table.Age();
  RootThreats threats(board, colour, deadlines, report);
  if (threats.WinsByFours()) return report;
  if (!threats.NarrowToDefences(moves) && options.threesAtRoot) threats.OrderByThrees(moves);
  const Deepening decided =
      DeepenOnThreads(board, m_table, m_helpers, moves, colour, options, deadlines.search);
  report.cell = decided.cell;
  report.depth = decided.depth;
  report.value = decided.value;
  report.nodes += decided.nodes;
  return report;
}

void StrongSearch::NewGame() {
  m_table.Clear();
}

void StrongSearch::LimitMemory(int64_t bytes) {
  const size_t allowed =
      bytes <= 0 ? kTableBytes : std::min(kTableBytes, static_cast<size_t>(bytes / 2));
  m_tableSlotsLog2 = SlotsLog2For(allowed);
}

SearchReport ChooseStrongMove(Board& board, int colour, const SearchOptions& options) {
  StrongSearch search;
  return search.ChooseMove(board, colour, options);
}

}  // namespace orvane::engine::strong
