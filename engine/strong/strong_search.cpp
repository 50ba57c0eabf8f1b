#include "strong/strong_search.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "strong/candidate_moves.h"
#include "strong/strong_table.h"
#include "strong/threat_search.h"

namespace orvane::engine::strong {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWin = 1000000;
constexpr int kWinBound = kWin - 1000;  // values beyond this are forced wins or losses
constexpr int kRootWidth = 14;
constexpr int kInnerWidth = 9;
constexpr int kTableSlotsLog2 = 20;
constexpr int kMaxPly = 60;
// The search for a win by fours at the horizon: short, and cheap when there is none.
constexpr ThreatLimits kLeafFours{Threats::kFours, 8, 300};

// The candidates kept at a node, fewer the deeper it lies below the root.
int WidthAt(int ply) {
  return ply == 0 ? kRootWidth : std::max(4, kInnerWidth - ply / 2);
}

class AlphaBeta {
 public:
  AlphaBeta(Board& board, Clock::time_point deadline, bool foursAtHorizon)
      : m_board(board),
        m_deadline(deadline),
        m_foursAtHorizon(foursAtHorizon),
        m_table(kTableSlotsLog2) {}

  // Negamax value of the position for the side to move, within (alpha, beta).
  int Search(int colour, int depth, int ply, int alpha, int beta);
  bool TimeUp() {
    if ((++m_nodes & 1023) == 0 && Clock::now() >= m_deadline) m_stopped = true;
    return m_stopped;
  }
  bool Stopped() const { return m_stopped; }
  int64_t Nodes() const { return m_nodes; }
  int QuietValue(int colour) const;
  int ValueOfMove(int cell, int colour, int depth, int alpha, int beta) {
    m_board.Place(cell, colour);
    const int value = -Search(Other(colour), depth - 1, 1, -beta, -alpha);
    m_board.Remove(cell);
    return value;
  }

 private:
  Board& m_board;
  Clock::time_point m_deadline;
  bool m_foursAtHorizon;
  StrongTable m_table;
  int64_t m_nodes = 0;
  bool m_stopped = false;
};

int AlphaBeta::Search(int colour, int depth, int ply, int alpha, int beta) {
  if (TimeUp()) return 0;
  if (!m_board.FiveCells(colour).empty()) return kWin - ply - 1;
  if (m_board.FiveCells(Other(colour)).size() > 1) return -(kWin - ply - 2);
  // A position with a four to block is not quiet: the block is searched below the horizon. In a
  // quiet one, a win by fours of the side to move is looked for before the position is weighed.
  if (depth <= 0 && m_board.FiveCells(Other(colour)).empty()) {
    if (!m_foursAtHorizon) return QuietValue(colour);
    const ThreatResult fours = FindThreatWin(m_board, colour, kLeafFours);
    m_nodes += fours.nodes;
    if (fours.wins) return kWin - ply - static_cast<int>(fours.line.size());
    return QuietValue(colour);
  }
  const int alphaIn = alpha;
  int tableMove = kNoCell;
  if (const TableEntry* entry = m_table.Find(m_board.Key())) {
    tableMove = entry->move;
    if (entry->depth >= depth) {
      if (entry->bound == Bound::kExact) return entry->value;
      if (entry->bound == Bound::kLower && entry->value >= beta) return entry->value;
      if (entry->bound == Bound::kUpper && entry->value <= alpha) return entry->value;
    }
  }
  std::vector<int> moves = CandidateMoves(m_board, colour, WidthAt(ply));
  if (moves.empty()) return 0;
  // A forced block costs no depth, so a line of fours is followed to its end.
  const int childDepth = moves.size() == 1 && ply < kMaxPly ? depth : depth - 1;
  const auto found = std::find(moves.begin(), moves.end(), tableMove);
  if (found != moves.end()) std::rotate(moves.begin(), found, found + 1);
  int best = -kWin;
  int bestMove = moves.front();
  for (int cell : moves) {
    m_board.Place(cell, colour);
    const int value = -Search(Other(colour), childDepth, ply + 1, -beta, -alpha);
    m_board.Remove(cell);
    if (m_stopped) return 0;
    if (value > best) {
      best = value;
      bestMove = cell;
    }
    alpha = std::max(alpha, value);
    if (alpha >= beta) break;
  }
  const Bound bound = best <= alphaIn ? Bound::kUpper
                      : best >= beta  ? Bound::kLower
                                      : Bound::kExact;
  m_table.Store(
      {m_board.Key(), best, static_cast<int16_t>(bestMove), static_cast<int8_t>(depth), bound});
  return best;
}

// A quiet position's value for the side to move: the windows' weights, and the move's tempo: a
// side to move that can make an open four wins unless the other side has a four to make first.
int AlphaBeta::QuietValue(int colour) const {
  constexpr int kOpenFourToMake = 5000;
  int completions[8];
  for (int cell = 0; cell < kCells; ++cell) {
    if (m_board.IsEmpty(cell) && m_board.HasNeighbour(cell, 1) &&
        m_board.CompletionCells(cell, colour, -1, completions) >= 2)
      return m_board.Evaluate(colour) + kOpenFourToMake;
  }
  return m_board.Evaluate(colour);
}

// The root of one iteration: every candidate gets its value or is shown to be worse than the
// best; among those equal to the best one is drawn at random.
struct RootResult {
  int cell = kNoCell;
  int value = -kWin;
};

RootResult SearchRoot(AlphaBeta& search, const std::vector<int>& moves, int colour, int depth,
                      std::mt19937_64& random) {
  RootResult result;
  int ties = 0;
  for (int cell : moves) {
    // A window just below the best separates the moves worse than it from the equal ones.
    const int alpha = result.cell == kNoCell ? -kWin - 1 : result.value - 1;
    const int value = search.ValueOfMove(cell, colour, depth, alpha, kWin + 1);
    if (search.Stopped()) break;
    if (value > result.value) {
      result = {cell, value};
      ties = 1;
    } else if (value == result.value &&
               std::uniform_int_distribution<int>(0, ties++)(random) == 0) {
      result.cell = cell;
    }
  }
  return result;
}

// When the other side wins by threats: the moves that leave it no such win, tried among the cells
// of its winning line and the best candidates. Moves after which its search ends without a win
// come first; then those where the search was cut short; all candidates when every one loses.
std::vector<int> DefendingMoves(Board& board, int colour, const std::vector<int>& moves,
                                const ThreatResult& theirs, const ThreatLimits& limits,
                                int64_t& nodes) {
  std::vector<int> tried(theirs.line.begin(), theirs.line.end());
  tried.insert(tried.end(), moves.begin(), moves.end());
  std::vector<int> proven;
  std::vector<int> unproven;
  for (int cell : tried) {
    if (Clock::now() >= limits.deadline) break;
    if (std::find(proven.begin(), proven.end(), cell) != proven.end() ||
        std::find(unproven.begin(), unproven.end(), cell) != unproven.end())
      continue;
    board.Place(cell, colour);
    const ThreatResult threat = FindThreatWin(board, Other(colour), limits);
    board.Remove(cell);
    nodes += threat.nodes;
    if (!threat.wins) (threat.complete ? proven : unproven).push_back(cell);
  }
  if (!proven.empty()) return proven;
  return unproven.empty() ? moves : unproven;
}

// The threat searches at the root, each within its share of the budget: wins by fours for
// either side, then by fours and threes. A win by fours of the side to move ends the search with
// its first stone; the other side's narrows the moves to those that stop it. A win by fours and
// threes is a model that often claims more than a careful defence allows, so for either side it
// only puts the cells of its line first, for the search to weigh.
constexpr ThreatLimits kFoursAtRoot{Threats::kFours, 16, 50'000'000};
constexpr ThreatLimits kThreesAtRoot{Threats::kFoursAndThrees, 8, 50'000'000};
constexpr int kOwnFoursShare = 5;  // per cent of the budget by which each search ends
constexpr int kTheirFoursShare = 10;
constexpr int kDefenceShare = 20;
constexpr int kOwnThreesShare = 15;
constexpr int kTheirThreesShare = 25;

// The cells of a threat line that are among the moves, moved to the front in the line's order.
void PutFirst(const std::vector<int>& line, std::vector<int>& moves) {
  auto front = moves.begin();
  for (int cell : line) {
    const auto found = std::find(front, moves.end(), cell);
    if (found == moves.end()) continue;
    std::rotate(front, found, found + 1);
    ++front;
  }
}

class RootThreats {
 public:
  RootThreats(Board& board, int colour, const SearchOptions& options, SearchReport& report)
      : m_board(board),
        m_colour(colour),
        m_start(Clock::now()),
        m_budgetMs(options.budgetMs),
        m_report(report) {}

  // Whether the side to move wins by fours: then the report holds its first stone.
  bool WinsByFours() {
    const ThreatResult own = Search(m_colour, kFoursAtRoot, kOwnFoursShare);
    if (own.wins) {
      m_report.cell = own.line.front();
      m_report.forcedWin = true;
    }
    return own.wins;
  }
  // Whether the other side wins by fours: then the moves are narrowed to the defences.
  bool NarrowToDefences(std::vector<int>& moves) {
    const ThreatResult theirs = Search(Other(m_colour), kFoursAtRoot, kTheirFoursShare);
    if (!theirs.wins) return false;
    // A defence is proven when the other side's search after it ends, with room to spare.
    ThreatLimits limits = kFoursAtRoot;
    limits.nodeAllowance = std::max<int64_t>(2 * theirs.nodes, 2000);
    limits.deadline = By(kDefenceShare);
    moves = DefendingMoves(m_board, m_colour, moves, theirs, limits, m_report.nodes);
    return true;
  }
  // The lines of wins by fours and threes, the other side's and then the own, put first.
  void OrderByThrees(std::vector<int>& moves) {
    for (const auto& [side, share] :
         {std::pair{Other(m_colour), kTheirThreesShare}, std::pair{m_colour, kOwnThreesShare}}) {
      const ThreatResult result = Search(side, kThreesAtRoot, share);
      if (result.wins) PutFirst(result.line, moves);
    }
  }

 private:
  Clock::time_point By(int share) const {
    return m_start + std::chrono::milliseconds(m_budgetMs * share / 100);
  }
  ThreatResult Search(int side, ThreatLimits limits, int share) {
    limits.deadline = By(share);
    const ThreatResult result = FindThreatWin(m_board, side, limits);
    m_report.nodes += result.nodes;
    return result;
  }

  Board& m_board;
  const int m_colour;
  const Clock::time_point m_start;
  const int m_budgetMs;
  SearchReport& m_report;
};

}  // namespace

SearchReport ChooseStrongMove(Board& board, int colour, const SearchOptions& options) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + std::chrono::milliseconds(options.budgetMs);
  std::mt19937_64 random(options.seed ^ board.Key());
  SearchReport report;
  std::vector<int> moves = CandidateMoves(board, colour, kRootWidth);
  if (moves.size() <= 1) {
    report.cell = moves.empty() ? kNoCell : moves.front();
    return report;
  }
  RootThreats threats(board, colour, options, report);
  if (threats.WinsByFours()) return report;
  if (!threats.NarrowToDefences(moves) && options.threesAtRoot) threats.OrderByThrees(moves);
  AlphaBeta search(board, deadline, options.foursAtHorizon);
  report.cell = moves.front();
  for (int depth = 1; depth <= options.maxDepth; ++depth) {
    const RootResult result = SearchRoot(search, moves, colour, depth, random);
    if (search.Stopped()) break;
    report.cell = result.cell;
    report.depth = depth;
    // The best move of this iteration is searched first in the next.
    const auto first = std::find(moves.begin(), moves.end(), result.cell);
    std::rotate(moves.begin(), first, first + 1);
    if (std::abs(result.value) >= kWinBound) break;
  }
  report.nodes += search.Nodes();
  return report;
}

}  // namespace orvane::engine::strong
