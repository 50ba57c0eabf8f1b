#include "strong/root_threats.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "strong/strong_table.h"

namespace orvane::engine::strong {

namespace {

constexpr ThreatLimits kFoursAtRoot{Threats::kFours, 16, 50'000'000};
constexpr ThreatLimits kThreesAtRoot{Threats::kFoursAndThrees, 8, 50'000'000};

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
    if (std::chrono::steady_clock::now() >= limits.deadline) break;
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

}  // namespace

bool RootThreats::WinsByFours() {
  const ThreatResult own = Search(m_colour, kFoursAtRoot, m_deadlines.ownFours);
  if (own.wins) {
    m_report.cell = own.line.front();
    m_report.forcedWin = true;
    // The line holds the defender's answers too: its length is the plies to the five.
    m_report.value = kWin - static_cast<int>(own.line.size());
  }
  return own.wins;
}

bool RootThreats::NarrowToDefences(std::vector<int>& moves) {
  const ThreatResult theirs = Search(Other(m_colour), kFoursAtRoot, m_deadlines.theirFours);
  if (!theirs.wins) return false;
  // A defence is proven when the other side's search after it ends, with room to spare.
  ThreatLimits limits = kFoursAtRoot;
  limits.nodeAllowance = std::max<int64_t>(2 * theirs.nodes, 2000);
  limits.deadline = m_deadlines.defences;
  moves = DefendingMoves(m_board, m_colour, moves, theirs, limits, m_report.nodes);
  return true;
}

// The own line ends in front of the other side's: both lines count, the own a little more.
void RootThreats::OrderByThrees(std::vector<int>& moves) {
  for (const auto& [side, deadline] : {std::pair{Other(m_colour), m_deadlines.theirThrees},
                                       std::pair{m_colour, m_deadlines.ownThrees}}) {
    const ThreatResult result = Search(side, kThreesAtRoot, deadline);
    if (result.wins) PutFirst(result.line, moves);
  }
}

ThreatResult RootThreats::Search(int side, ThreatLimits limits,
                                 timing::Clock::time_point deadline) {
  limits.deadline = deadline;
  const ThreatResult result = FindThreatWin(m_board, side, limits);
  m_report.nodes += result.nodes;
  return result;
}

}  // namespace orvane::engine::strong
