// The priority fields the exhaustive search leaves behind. Every ranking of that search rewrites
// the priority of each cell empty at that moment, so each cell ends with the value of the last
// ranking, in the search's order, in which it was empty. The tree's shape depends only on the
// position, so it can be walked backwards from its last line: the last ranking there settles all
// cells but those of the line itself, and the few rankings before it settle the rest.
#include "search.h"

namespace orvane::engine {

namespace {

class PriorityReplay {
 public:
  explicit PriorityReplay(CPlayer& player) : m_player(player), m_depth(player.m_depth) {
    for (int32_t row = 0; row < kBoardSize; ++row) {
      for (int32_t column = 0; column < kBoardSize; ++column) {
        m_unsettled[row][column] = player.m_cell[row][column].stone == 0;
        m_open += m_unsettled[row][column];
      }
    }
  }

  // Cells that no search ranking settles keep the root ranking's values, already in place.
  void Run(const Candidate* list, int32_t count, int32_t colour) {
    for (int32_t k = count - 1; k >= 0 && m_open > 0; --k)
      Walk(list[k], colour, 0);
  }

 private:
  // The lines below a stone in reverse order: first the replies' subtrees from the last reply
  // back, then the ranking that listed those replies, which came before them all. A subtree can
  // only settle cells that are empty at its top, so the walk leaves it once none of those is
  // left.
  void Walk(Candidate cell, int32_t colour, int32_t ply) {
    m_player.CountSearchNode();
    const bool coversUnsettled = m_unsettled[cell.row][cell.column];
    m_open -= coversUnsettled;
    m_player.Go(cell.row, cell.column, colour);
    if (m_player.m_winner == 0 && ply < m_depth) {
      const int32_t replier = ReplierOf(colour);
      Candidate list[kMaxWidth];
      const int32_t count = m_player.ListCandidates(list, replier);
      // A reply at the depth limit ranks nothing, so its subtree settles nothing.
      if (ply + 1 < m_depth) {
        for (int32_t k = count - 1; k >= 0 && m_open > 0; --k)
          Walk(list[k], replier, ply + 1);
      }
      if (m_open > 0) Settle(replier);
    }
    m_player.Back(cell.row, cell.column);
    m_open += coversUnsettled;
  }

  // Gives every unsettled cell that is empty now the priority of a ranking for colour here.
  void Settle(int32_t colour) {
    for (int32_t row = 0; row < kBoardSize; ++row) {
      for (int32_t column = 0; column < kBoardSize; ++column) {
        Cell& cell = m_player.m_cell[row][column];
        if (!m_unsettled[row][column] || cell.stone != 0) continue;
        cell.priority = RankingPriority(cell, colour);
        m_unsettled[row][column] = false;
        --m_open;
      }
    }
  }

  CPlayer& m_player;
  const int32_t m_depth;
  bool m_unsettled[kBoardSize][kBoardSize];
  int32_t m_open = 0;  // unsettled cells that are empty in the position being walked
};

}  // namespace

void ReplayFinalPriorities(CPlayer& player, const Candidate* list, int32_t count, int32_t colour) {
  PriorityReplay(player).Run(list, count, colour);
}

}  // namespace orvane::engine
