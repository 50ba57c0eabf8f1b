#include "strong/alpha_beta.h"

#include <algorithm>

#include "strong/candidate_moves.h"
#include "strong/threat_search.h"

namespace orvane::engine::strong {

namespace {

constexpr int kInnerWidth = 9;
constexpr int kMaxPly = 60;
// The search for a win by fours at the horizon: short, and cheap when there is none.
constexpr ThreatLimits kLeafFours{Threats::kFours, 8, 300};

// The candidates kept at a node below the root, fewer the deeper it lies.
int WidthAt(int ply) {
  return std::max(4, kInnerWidth - ply / 2);
}

}  // namespace

int AlphaBeta::Search(int colour, int depth, int ply, int alpha, int beta) {
  if (TimeUp()) return 0;
  if (m_board.CanMakeFive(colour)) return kWin - ply - 1;
  if (m_board.CanMakeTwoFives(Other(colour))) return -(kWin - ply - 2);
  // A position with a four to block is not quiet: the block is searched below the horizon. In a
  // quiet one, a win by fours of the side to move is looked for before the position is weighed.
  if (depth <= 0 && !m_board.CanMakeFive(Other(colour))) {
    if (!m_foursAtHorizon) return QuietValue(colour);
    const ThreatResult fours = FindThreatWin(m_board, colour, kLeafFours);
    m_nodes += fours.nodes;
    if (fours.wins) return kWin - ply - static_cast<int>(fours.line.size());
    return QuietValue(colour);
  }
  const int alphaIn = alpha;
  int tableMove = kNoCell;
  if (const std::optional<TableEntry> entry = m_table.Find(m_board.Key(), ply)) {
    tableMove = entry->move;
    if (entry->depth >= depth) {
      if (entry->bound == Bound::kExact) return entry->value;
      if (entry->bound == Bound::kLower && entry->value >= beta) return entry->value;
      if (entry->bound == Bound::kUpper && entry->value <= alpha) return entry->value;
    }
  }
  int best = -kWin;
  int bestMove = kNoCell;
  // Searches one move; true when the node is settled (a cut, or the search stopped).
  const auto settles = [&](int cell, int childDepth) {
    const int value = ChildValue(cell, bestMove == kNoCell, colour, childDepth, ply, alpha, beta);
    if (bestMove == kNoCell || value > best) {
      best = value;
      bestMove = cell;
    }
    alpha = std::max(alpha, value);
    return Stopped() || alpha >= beta;
  };
  // The table's move is searched before the others are generated, as it often settles the node
  // alone; a block of a four is left to the generation, where it costs no depth.
  const bool tableFirst =
      tableMove != kNoCell && m_board.IsEmpty(tableMove) && !m_board.CanMakeFive(Other(colour));
  if (!tableFirst || !settles(tableMove, depth - 1)) {
    const std::vector<int> moves =
        CandidateMoves(m_board, colour, WidthAt(ply), MoveOrder::kFoursFirst);
    // A forced block costs no depth, so a line of fours is followed to its end.
    const int childDepth = moves.size() == 1 && ply < kMaxPly ? depth : depth - 1;
    for (int cell : moves) {
      if (!(tableFirst && cell == tableMove) && settles(cell, childDepth)) break;
    }
  }
  if (Stopped()) return 0;
  if (bestMove == kNoCell) return 0;  // a full board
  const Bound bound = best <= alphaIn ? Bound::kUpper
                      : best >= beta  ? Bound::kLower
                                      : Bound::kExact;
  m_table.Store(
      {m_board.Key(), best, static_cast<int16_t>(bestMove), static_cast<int8_t>(depth), bound},
      ply);
  return best;
}

// The first move gets the whole window; the others are first shown to be no better than the best
// so far with an empty one, and searched again only when they are.
int AlphaBeta::ChildValue(int cell, bool first, int colour, int childDepth, int ply, int alpha,
                          int beta) {
  m_board.Place(cell, colour);
  int value = 0;
  if (!first) value = -Search(Other(colour), childDepth, ply + 1, -alpha - 1, -alpha);
  if (first || (value > alpha && value < beta))
    value = -Search(Other(colour), childDepth, ply + 1, -beta, -alpha);
  m_board.Remove(cell);
  return value;
}

// A quiet position's value for the side to move: the windows' weights, and the move's tempo. The
// weights count only the stones on the board, so the side to move, whose stone is still to come,
// gets a tempo worth two thirds of a three's window. Leaves are reached at either side's move, as
// a block of a four costs no depth. A side to move that can make an open four wins unless the
// other side has a four to make first.
int AlphaBeta::QuietValue(int colour) const {
  constexpr int kTempo = 60;
  constexpr int kOpenFourToMake = 5000;
  const int value = m_board.Evaluate(colour) + kTempo;
  return m_board.CanMakeOpenFour(colour) ? value + kOpenFourToMake : value;
}

namespace {

// A root move's value next to the best so far: a window just around the best separates the moves
// worse than it and the equal ones from the better ones, which are searched again for their value.
int ValueAgainstBest(AlphaBeta& search, int cell, int colour, int depth, int best) {
  const int value = search.ValueOfMove(cell, colour, depth, best - 1, best + 1);
  if (value <= best || search.Stopped()) return value;
  return search.ValueOfMove(cell, colour, depth, best, kWin + 1);
}

}  // namespace

RootResult SearchRoot(AlphaBeta& search, const std::vector<int>& moves, int colour, int depth,
                      std::mt19937_64& random) {
  RootResult result;
  int ties = 0;
  for (int cell : moves) {
    const int value = result.cell == kNoCell
                          ? search.ValueOfMove(cell, colour, depth, -kWin - 1, kWin + 1)
                          : ValueAgainstBest(search, cell, colour, depth, result.value);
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

}  // namespace orvane::engine::strong
