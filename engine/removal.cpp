// Back: takes one stone off the board, in any order, and updates the counts and scores of the
// tuples through it.
#include "player.h"
#include "tuples.h"

namespace orvane::engine {

int32_t CPlayer::RecountTuple(int32_t direction, int32_t startRow, int32_t startColumn,
                              int32_t colour) const {
  int32_t count = 0;
  bool dead = false;
  ForEachCellOfTuple(direction, startRow, startColumn, [&](int32_t row, int32_t column) {
    const int32_t stone = m_cell[row][column].stone;
    if (stone == colour) ++count;
    if (stone == 3 - colour) dead = true;
  });
  return dead ? kDead : count;
}

bool CPlayer::HasFive(int32_t colour) const {
  for (const auto& direction : m_tuple[colour - 1]) {
    for (const auto& row : direction) {
      for (int32_t count : row) {
        if (count == kTupleLength) return true;
      }
    }
  }
  return false;
}

bool CPlayer::Back(int32_t row, int32_t column) {
  if (!IsOnBoard(row, column)) return false;
  Cell& removed = m_cell[row][column];
  const int32_t colour = removed.stone;
  if (colour != 1 && colour != 2) return false;

  const int32_t other = 3 - colour;
  bool brokeFive = false;
  // Once the engine has been reset, the cell's own scores become the sum over its live tuples,
  // whatever order the stones came in: for a removal in the reverse order of placement that is
  // exactly its score before the stone, and after any other order the cell is not left with
  // stale values.
  int32_t ownSum = 0;
  int32_t otherSum = 0;
  const Cell before = removed;
  removed.stone = 0;
  ForEachTupleThrough(row, column, [&](int32_t direction, int32_t startRow, int32_t startColumn) {
    // The stone's colour steps down to the previous weight; the other colour's entry is counted
    // again from the board, and where the tuple lives again it gives back its whole weight.
    int32_t change[3] = {0, 0, 0};
    int32_t& own = m_tuple[colour - 1][direction][startRow][startColumn];
    if (own != kDead) {
      change[colour] = m_weight[own - 1] - m_weight[own];
      if (own == kTupleLength) brokeFive = true;
      --own;
      ownSum += m_weight[own];
    }
    int32_t& theirs = m_tuple[other - 1][direction][startRow][startColumn];
    theirs = RecountTuple(direction, startRow, startColumn, other);
    if (theirs != kDead) {
      change[other] = m_weight[theirs];
      otherSum += m_weight[theirs];
    }
    if (change[1] != 0 || change[2] != 0) {
      AddToEmptyCells(direction, startRow, startColumn, change[1], change[2]);
    }
  });
  removed.Score(colour) = m_reset ? ownSum : before.Score(colour);
  removed.Score(other) = m_reset ? otherSum : before.Score(other);
  // Another tuple of the same colour may still hold five (six in a row, or a five completed in
  // two directions at once): the winner stands as long as one does.
  if (brokeFive) m_winner = HasFive(colour) ? colour : 0;
  return true;
}

}  // namespace orvane::engine
