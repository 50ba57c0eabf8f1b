// GetBestPos: answers exactly as the exhaustive search, examining far fewer lines.
//
// A line's value depends only on whether and when a five comes, so several facts cut the work:
// the root only needs to know whether a candidate beats the best so far, which alpha-beta bounds
// settle; a side that cannot complete five before the depth limit (too few stones in any live
// tuple) cannot make a value of its sign, so a line is bounded by 0 without walking it, provided
// no side can run out of candidates on the way; and positions repeat within one search, so bounds
// found for one are kept in a transposition table.
#include "search.h"

#include <algorithm>
#include <cassert>

#include "threat_stats.h"
#include "transposition_table.h"
#include "tuples.h"

namespace orvane::engine {

namespace {

// What can still happen below a node, judged from the longest live tuple of each side.
struct Reach {
  bool moverCanFive;     // positive values are possible below
  bool opponentCanFive;  // negative values are possible below
};

class FastSearch {
 public:
  explicit FastSearch(CPlayer& player)
      : m_player(player),
        m_stats(ThreatStats::Count(player)),
        m_scoresExact(ScoresMatchTheBoard(player)),
        m_depth(player.m_depth),
        m_table(player.Table()) {
    // The line of trial stones is never longer than the table's entries hold.
    assert(m_depth >= 1 && m_depth + 1 <= TrialStones::kMaxStones);
    m_table.NewSearch();
  }

  int32_t Choose(const Candidate* list, int32_t count, int32_t colour) {
    const int32_t unbeatable = m_depth + 1;
    int32_t bestValue = -1;
    int32_t bestIndex = 0;
    for (int32_t k = 0; k < count && bestValue < unbeatable; ++k) {
      // Above the best so far the value comes back exact; at or below it, it only has to show
      // that it does not beat it.
      const int32_t value = Value(list[k], colour, 0, bestValue, unbeatable + 1);
      if (value > bestValue) {
        bestValue = value;
        bestIndex = k;
      }
    }
    return bestIndex;
  }

 private:
  // The value Search gives the stone when it lies strictly between alpha and beta; otherwise a
  // bound on the same side of the window (at most alpha, or at least beta).
  int32_t Value(Candidate cell, int32_t colour, int32_t ply, int32_t alpha, int32_t beta) {
    m_player.CountSearchNode();
    const ThreatStats saved = m_stats;
    m_stats.Place(m_player, cell.row, cell.column, colour);
    m_player.Go(cell.row, cell.column, colour);
    m_line.Add(cell.row, cell.column, colour);
    int32_t value = 0;
    if (m_player.m_winner != 0) {
      value = FiveValue(m_depth, ply);
    } else if (ply < m_depth) {
      value = Inner(colour, ply, alpha, beta);
    }
    m_line.Remove(cell.row, cell.column, colour);
    m_player.Back(cell.row, cell.column);
    m_stats = saved;
    return value;
  }

  int32_t Inner(int32_t colour, int32_t ply, int32_t alpha, int32_t beta) {
    if (CandidatesLastBelow(ply)) {
      // Without a five below, every line ends at 0 or in a five of the other side.
      const Reach reach = ReachBelow(colour, ply);
      if (!reach.moverCanFive && (!reach.opponentCanFive || alpha >= 0)) return 0;
      if (!reach.opponentCanFive && beta <= 0) return 0;
    }
    Bounds known{-(m_depth + 1), m_depth + 1, -1};
    if (m_table.Find(m_line, &known)) {
      if (known.lower == known.upper || known.lower >= beta) return known.lower;
      if (known.upper <= alpha) return known.upper;
    }
    int32_t decidingReply = known.bestReply;
    const int32_t value = Replies(colour, ply, alpha, beta, &decidingReply);
    Bounds found{-(m_depth + 1), m_depth + 1, decidingReply};
    if (value > alpha) found.lower = value;
    if (value < beta) found.upper = value;
    m_table.Store(m_line, found);
    return value;
  }

  // The replies in the ranking's order, but the one that decided this position before first;
  // the value does not depend on the order, only how soon the bounds cut the loop.
  int32_t Replies(int32_t colour, int32_t ply, int32_t alpha, int32_t beta, int32_t* deciding) {
    const int32_t replier = ReplierOf(colour);
    Candidate list[kMaxWidth];
    const int32_t count = m_player.ListCandidates(list, replier);
    static_assert(kMaxWidth == 4, "the initial order below lists every candidate place");
    int32_t order[kMaxWidth] = {0, 1, 2, 3};
    if (*deciding > 0 && *deciding < count) {
      for (int32_t k = *deciding; k > 0; --k)
        order[k] = order[k - 1];
      order[0] = *deciding;
    }
    // After the mover's stone the opponent replies and picks the smallest value; after the
    // opponent's stone the mover picks the largest.
    const bool opponentReplies = ply % 2 == 0;
    int32_t value = opponentReplies ? m_depth + 1 : -(m_depth + 1);
    for (int32_t k = 0; k < count; ++k) {
      const int32_t reply = order[k];
      if (opponentReplies) {
        const int32_t v = Value(list[reply], replier, ply + 1, alpha, std::min(beta, value));
        if (v < value) value = v, *deciding = reply;
        if (value <= alpha) break;
      } else {
        const int32_t v = Value(list[reply], replier, ply + 1, std::max(alpha, value), beta);
        if (v > value) value = v, *deciding = reply;
        if (value >= beta) break;
      }
    }
    return value;
  }

  // Whether every ranking below this node lists a candidate. A fully empty tuple gives each of
  // its cells a score, so while one is left the ranking is never empty; the deepest ranking
  // below has depth - 1 - ply more stones, each emptying at most kTuplesPerCell of them.
  bool CandidatesLastBelow(int32_t ply) const {
    return m_scoresExact && m_stats.fullyEmpty > kTuplesPerCell * (m_depth - 1 - ply);
  }

  // A side with n stones in its longest live tuple needs kTupleLength - n more to complete five.
  // The replier's k-th stone comes at ply + 2k - 1, the stone's own colour's at ply + 2k.
  Reach ReachBelow(int32_t colour, int32_t ply) const {
    const int32_t replierLongest = m_stats.Longest(3 - colour);
    const int32_t ownLongest = m_stats.Longest(colour);
    const bool replierCan =
        replierLongest >= 0 && ply + 2 * (kTupleLength - replierLongest) - 1 <= m_depth;
    const bool ownCan = ownLongest >= 0 && ply + 2 * (kTupleLength - ownLongest) <= m_depth;
    const bool moversStone = ply % 2 == 0;
    return {moversStone ? ownCan : replierCan, moversStone ? replierCan : ownCan};
  }

  CPlayer& m_player;
  ThreatStats m_stats;
  TrialStones m_line;
  const bool m_scoresExact;
  const int32_t m_depth;
  TranspositionTable& m_table;
};

}  // namespace

int32_t ChooseCandidate(CPlayer& player, const Candidate* list, int32_t count, int32_t colour) {
  return FastSearch(player).Choose(list, count, colour);
}

int32_t CPlayer::OpenSearch(int32_t* out, int32_t colour, Candidate* list, bool* settled) {
  *settled = false;
  if (m_winner != 0) return -1;
  if (BoardIsEmpty()) {
    out[0] = kBoardCentre;
    out[1] = kBoardCentre;
    *settled = true;
    return -1;
  }
  const int32_t count = RankCandidates(list, colour);
  return count == 0 ? -1 : count;
}

bool CPlayer::GetBestPos(int32_t* out, int32_t colour) {
  Candidate list[kMaxWidth];
  bool settled = false;
  const int32_t count = OpenSearch(out, colour, list, &settled);
  if (count < 0) return settled;
  int32_t chosen = 0;
  // The exhaustive search refuses every candidate of colour 0 without a ranking, so its answer
  // is the first candidate and the root ranking's priorities stand.
  if (colour == 1 || colour == 2) {
    chosen = ChooseCandidate(*this, list, count, colour);
    ReplayFinalPriorities(*this, list, count, colour);
  }
  out[0] = list[chosen].row;
  out[1] = list[chosen].column;
  return true;
}

}  // namespace orvane::engine
