#include "strong/strong_search.h"

#include <algorithm>
#include <random>
#include <system_error>
#include <thread>

#include "strong/alpha_beta.h"
#include "strong/candidate_moves.h"
#include "strong/root_threats.h"
#include "strong/strong_table.h"

namespace orvane::engine::strong {

namespace {

constexpr int kTableSlotsLog2 = 20;
// The candidates searched at the root.
constexpr int kRootWidth = 14;

// One thread's iterative deepening over the root moves, from `firstDepth` on; the deepest
// iteration it finished decides its move.
struct Deepening {
  int cell = kNoCell;
  int depth = 0;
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
// than the deciding thread decides instead. A helper the system will not start is done without.
Deepening DeepenOnThreads(Board& board, const std::vector<int>& moves, int colour,
                          const SearchOptions& options, Clock::time_point deadline) {
  StrongTable table(kTableSlotsLog2);
  StopSignal stop(deadline);
  const uint64_t seed = options.seed ^ board.Key();
  std::vector<Deepening> helped(std::max(options.threads, 1) - 1);
  std::vector<std::thread> helpers;
  for (size_t k = 0; k < helped.size(); ++k) {
    std::vector<int> order = moves;
    std::reverse(order.begin() + 1, order.end());
    try {
      helpers.emplace_back([&, k, copy = board, order]() mutable {
        helped[k] = Deepen(copy, table, stop, order, colour, static_cast<int>(k) + 2, options,
                           seed ^ (k + 1));
      });
    } catch (const std::system_error&) {
      break;
    }
  }
  Deepening decided = Deepen(board, table, stop, moves, colour, 1, options, seed);
  stop.Raise();
  for (std::thread& helper : helpers)
    helper.join();
  for (const Deepening& helper : helped) {
    decided.nodes += helper.nodes;
    if (helper.depth > decided.depth) {
      decided.cell = helper.cell;
      decided.depth = helper.depth;
    }
  }
  return decided;
}

}  // namespace

SearchReport ChooseStrongMove(Board& board, int colour, const SearchOptions& options) {
  const Clock::time_point start = Clock::now();
  SearchReport report;
  std::vector<int> moves = CandidateMoves(board, colour, kRootWidth, MoveOrder::kFoursFirst);
  if (moves.size() <= 1) {
    report.cell = moves.empty() ? kNoCell : moves.front();
    return report;
  }
  RootThreats threats(board, colour, options, start, report);
  if (threats.WinsByFours()) return report;
  if (!threats.NarrowToDefences(moves) && options.threesAtRoot) threats.OrderByThrees(moves);
  const Deepening decided = DeepenOnThreads(board, moves, colour, options,
                                            start + std::chrono::milliseconds(options.budgetMs));
  report.cell = decided.cell;
  report.depth = decided.depth;
  report.nodes += decided.nodes;
  return report;
}

}  // namespace orvane::engine::strong
