// RankCandidates: folds the two scores of every empty cell into a priority and keeps the best
// m_width cells, ties going to the earlier cell in row-major order.
#include "player.h"

namespace {
// Attack counts one and a half times: the priority is other + 1.5 * own, truncated toward zero.
int32_t PriorityOf(int32_t own, int32_t other) {
  return static_cast<int32_t>(static_cast<double>(other) + 1.5 * static_cast<double>(own));
}
}  // namespace

int32_t CPlayer::RankCandidates(Candidate* list, int32_t colour) {
  int32_t best[kMaxWidth];
  for (int32_t k = 0; k < m_width; ++k) {
    list[k] = {0, 0};
    best[k] = 0;
  }
  if (colour < 0 || colour > 2) return 0;

  int32_t insertions = 0;
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      Cell& cell = m_cell[row][column];
      if (cell.stone != 0) continue;
      // Scores are reached by field number: for colour 0 that reads the stone (0) and the
      // cell's own last priority.
      const int32_t priority = PriorityOf(cell.Field(colour), cell.Field(3 - colour));
      cell.priority = priority;
      int32_t slot = 0;
      while (slot < m_width && best[slot] >= priority)
        ++slot;
      if (slot == m_width) continue;
      for (int32_t k = m_width - 1; k > slot; --k) {
        list[k] = list[k - 1];
        best[k] = best[k - 1];
      }
      list[slot] = {row, column};
      best[slot] = priority;
      ++insertions;
    }
  }
  return insertions < m_width ? insertions : m_width;
}
