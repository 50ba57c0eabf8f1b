// RankCandidates: folds the two scores of every empty cell into a priority and keeps the best
// m_width cells, ties going to the earlier cell in row-major order.
#include "player.h"

namespace orvane::engine {

int32_t CPlayer::RankCandidates(Candidate* list, int32_t colour) {
  return SelectCandidates<true>(list, colour);
}

int32_t CPlayer::ListCandidates(Candidate* list, int32_t colour) {
  return SelectCandidates<false>(list, colour);
}

template <bool kWritePriorities>
int32_t CPlayer::SelectCandidates(Candidate* list, int32_t colour) {
  int32_t best[kMaxWidth];
  for (int32_t k = 0; k < m_width; ++k) {
    list[k] = {0, 0};
    best[k] = 0;
  }
  if (colour < 0 || colour > 2) return 0;

  // Scores are reached by field number: for colour 0 that reads the stone (0) and the cell's own
  // last priority.
  int32_t Cell::*const ownField = kCellFields[colour];
  int32_t Cell::*const otherField = kCellFields[3 - colour];
  int32_t insertions = 0;
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      Cell& cell = m_cell[row][column];
      if (cell.stone != 0) continue;
      const int32_t priority = PriorityOf(cell.*ownField, cell.*otherField);
      if constexpr (kWritePriorities) cell.priority = priority;
      // Most cells do not beat the last entry; a cell never passes an entry of equal priority.
      if (best[m_width - 1] >= priority) continue;
      int32_t slot = 0;
      while (best[slot] >= priority)
        ++slot;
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

}  // namespace orvane::engine
