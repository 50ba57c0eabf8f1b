#include "strong/threat_search.h"

#include <algorithm>

namespace orvane::engine::strong {

namespace {

// An attacking stone and the directions of the open threes it made (none for a four).
struct Threat {
  int cell = kNoCell;
  int threeDirections = 0;
};

class ThreatSearch {
 public:
  ThreatSearch(Board& board, int attacker, ThreatLimits limits)
      : m_board(board), m_attacker(attacker), m_limits(limits) {}

  // `pending`: the attacker's last threat, still to be answered, or kNoCell.
  bool AttackerWins(int depth, Threat pending, std::vector<int>& line);
  int64_t Nodes() const { return m_nodes; }
  bool Exhausted() const { return m_nodes > m_limits.nodeAllowance; }

 private:
  bool DefenderLoses(Threat threat, int depth, std::vector<int>& line);
  // Plays the attacker's stone at `cell` and asks whether every answer to `threat` loses.
  bool PlayAgainst(int cell, Threat threat, int depth, std::vector<int>& line);
  Threat ThreatOf(int cell);
  std::vector<int> ThreatMoves(int forced);
  std::vector<int> Defences(Threat threat);
  int ThreeDirections(int cell);
  bool IsThreat(int cell);
  // Out of nodes, or past the deadline or stopped, which are read every 256 nodes.
  bool OutOfNodes() {
    if (++m_nodes > m_limits.nodeAllowance) return true;
    if ((m_nodes & 255) == 0 &&
        (std::chrono::steady_clock::now() >= m_limits.deadline ||
         (m_limits.stopped != nullptr && m_limits.stopped(m_limits.stoppedContext))))
      m_limits.nodeAllowance = 0;
    return m_nodes > m_limits.nodeAllowance;
  }

  Board& m_board;
  const int m_attacker;
  ThreatLimits m_limits;
  int64_t m_nodes = 0;
};

int ThreatSearch::ThreeDirections(int cell) {
  int directions = 0;
  for (int direction = 0; direction < kDirections; ++direction) {
    if (m_board.MakesOpenThree(cell, m_attacker, direction)) directions |= 1 << direction;
  }
  return directions;
}

bool ThreatSearch::IsThreat(int cell) {
  int completions[8];
  if (m_board.CompletionCells(cell, m_attacker, -1, completions) > 0) return true;
  return m_limits.threats == Threats::kFoursAndThrees && ThreeDirections(cell) != 0;
}

// The attacker's threatening stones, fours first; `forced` when the defender threatens five and
// only the block can be played.
std::vector<int> ThreatSearch::ThreatMoves(int forced) {
  if (forced != kNoCell) return IsThreat(forced) ? std::vector<int>{forced} : std::vector<int>{};
  std::vector<int> moves = m_board.FourCells(m_attacker);
  if (m_limits.threats == Threats::kFours) return moves;
  const auto fours = static_cast<std::ptrdiff_t>(moves.size());
  for (int cell = 0; cell < kCells; ++cell) {
    if (m_board.IsEmpty(cell) && m_board.HasNeighbour(cell) && ThreeDirections(cell) != 0 &&
        !std::binary_search(moves.begin(), moves.begin() + fours, cell))
      moves.push_back(cell);
  }
  return moves;
}

// The defender's answers to the attacker's stone at `threat`: the cells that complete the
// attacker's five when it is a four, otherwise every empty cell within four cells on the lines of
// its open threes; and in both cases every four of the defender's own.
std::vector<int> ThreatSearch::Defences(Threat threat) {
  const int defender = Other(m_attacker);
  std::vector<int> answers = m_board.FiveCells(m_attacker);
  if (answers.empty()) {
    for (int direction = 0; direction < kDirections; ++direction) {
      if ((threat.threeDirections & (1 << direction)) == 0) continue;
      for (int distance = -4; distance <= 4; ++distance) {
        const int cell = Step(threat.cell, direction, distance);
        if (cell != kNoCell && m_board.IsEmpty(cell)) answers.push_back(cell);
      }
    }
  }
  for (int cell : m_board.FourCells(defender)) {
    if (std::find(answers.begin(), answers.end(), cell) == answers.end()) answers.push_back(cell);
  }
  return answers;
}

bool ThreatSearch::AttackerWins(int depth, Threat pending, std::vector<int>& line) {
  if (OutOfNodes()) return false;
  const std::vector<int> ownFives = m_board.FiveCells(m_attacker);
  if (!ownFives.empty()) {
    line.push_back(ownFives.front());
    return true;
  }
  const std::vector<int> defenderFives = m_board.FiveCells(Other(m_attacker));
  if (defenderFives.size() > 1 || depth == 0) return false;
  const int forced = defenderFives.empty() ? kNoCell : defenderFives.front();
  for (int cell : ThreatMoves(forced)) {
    if (PlayAgainst(cell, ThreatOf(cell), depth, line)) return true;
  }
  // The defender answered a threat with a four; a block that threatens nothing leaves the
  // defender to answer the earlier threat again, if its four did not already stop it.
  return forced != kNoCell && pending.cell != kNoCell && !IsThreat(forced) &&
         m_board.CanMakeOpenFour(m_attacker) && PlayAgainst(forced, pending, depth, line);
}

Threat ThreatSearch::ThreatOf(int cell) {
  int completions[8];
  const bool four = m_board.CompletionCells(cell, m_attacker, -1, completions) > 0;
  return {cell, four ? 0 : ThreeDirections(cell)};
}

bool ThreatSearch::PlayAgainst(int cell, Threat threat, int depth, std::vector<int>& line) {
  const size_t length = line.size();
  m_board.Place(cell, m_attacker);
  line.push_back(cell);
  const bool wins = DefenderLoses(threat, depth - 1, line);
  m_board.Remove(cell);
  if (!wins) line.resize(length);
  return wins;
}

bool ThreatSearch::DefenderLoses(Threat threat, int depth, std::vector<int>& line) {
  const int defender = Other(m_attacker);
  if (m_board.CanMakeFive(defender)) return false;
  std::vector<int> bestLine;
  for (int answer : Defences(threat)) {
    std::vector<int> continuation;
    m_board.Place(answer, defender);
    const bool wins = AttackerWins(depth, threat, continuation);
    m_board.Remove(answer);
    if (!wins) return false;
    if (bestLine.empty()) {
      bestLine.push_back(answer);
      bestLine.insert(bestLine.end(), continuation.begin(), continuation.end());
    }
  }
  line.insert(line.end(), bestLine.begin(), bestLine.end());
  return true;
}

}  // namespace

// Deepening one attacking stone at a time finds the shortest win first and keeps a deep search
// from spending the whole allowance on one hopeless line.
ThreatResult FindThreatWin(Board& board, int attacker, const ThreatLimits& limits) {
  ThreatSearch search(board, attacker, limits);
  ThreatResult result;
  for (int depth = 1; depth <= limits.depth && !result.wins && !search.Exhausted(); ++depth)
    result.wins = search.AttackerWins(depth, Threat{}, result.line);
  result.nodes = search.Nodes();
  result.complete = result.wins || !search.Exhausted();
  return result;
}

}  // namespace orvane::engine::strong
