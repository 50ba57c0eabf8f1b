// Go: puts one stone on the board and updates the counts and scores of the tuples through it.
#include "player.h"
#include "tuples.h"

namespace orvane::engine {

bool CPlayer::Go(int32_t row, int32_t column, int32_t colour) {
  if (m_winner != 0) return false;
  if (!IsOnBoard(row, column)) return false;
  if (m_cell[row][column].stone != 0) return false;
  if (colour != 1 && colour != 2) return false;

  const int32_t other = 3 - colour;
  // The stone goes down first, so the placed cell is no longer empty and keeps its two scores:
  // a removal in the reverse order relies on them.
  m_cell[row][column].stone = colour;
  ForEachTupleThrough(row, column, [&](int32_t direction, int32_t startRow, int32_t startColumn) {
    int32_t& own = m_tuple[colour - 1][direction][startRow][startColumn];
    int32_t& theirs = m_tuple[other - 1][direction][startRow][startColumn];
    // A live tuple's contribution to its empty cells rises to the next weight for the stone's
    // colour, and the other colour loses the whole of it: the tuple is dead for that colour.
    int32_t change[3] = {0, 0, 0};
    if (own != kDead) {
      change[colour] = m_weight[own + 1] - m_weight[own];
      ++own;
      if (own == kTupleLength) m_winner = colour;
    }
    if (theirs != kDead) {
      change[other] = -m_weight[theirs];
      theirs = kDead;
    }
    if (change[1] != 0 || change[2] != 0) {
      AddToEmptyCells(direction, startRow, startColumn, change[1], change[2]);
    }
  });
  return true;
}

}  // namespace orvane::engine
