// Go: puts one stone on the board and updates the counts and scores of the tuples through it.
#include "player.h"
#include "tuples.h"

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
    if (own != kDead) {
      AddToEmptyCells(direction, startRow, startColumn, colour, m_weight[own + 1] - m_weight[own]);
      ++own;
      if (own == kTupleLength) m_winner = colour;
    }
    int32_t& theirs = m_tuple[other - 1][direction][startRow][startColumn];
    if (theirs != kDead) {
      AddToEmptyCells(direction, startRow, startColumn, other, -m_weight[theirs]);
      theirs = kDead;
    }
  });
  return true;
}
