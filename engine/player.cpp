/*
 * Keeps the state that placements and searches work from: stones, a count per tuple and colour,
 * and two scores per cell. Initialize rebuilds it for an empty board and then replays any given
 * stones through Go, which uses AddToEmptyCells to adjust the scores. The search class is separate
 * and survives Initialize.
 */
#include "player.h"

#include "tuples.h"

namespace orvane::engine {

namespace {
// Indexed by a colour's stones in a live tuple. Go adds differences, so a second stone adds 500 -
// 100 = 400; the equal last two make the fifth add 0.
constexpr int32_t kWeights[kFiveLength + 1] = {10, 100, 500, 2500, 12500, 12500};
constexpr int32_t kDefaultWidth = 3;
constexpr int32_t kDefaultDepth = 6;

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}
}  // namespace

CPlayer::CPlayer() : m_width(kDefaultWidth), m_depth(kDefaultDepth) {
  for (int32_t n = 0; n < 6; ++n)
    m_weight[n] = kWeights[n];
}

void CPlayer::Initialize(const int32_t* board) {
  for (auto& entry : m_tuple) {
    for (auto& direction : entry) {
      for (auto& row : direction) {
        for (int32_t& count : row)
          count = 0;
      }
    }
  }
  for (auto& row : m_cell) {
    for (Cell& cell : row)
      cell.stone = cell.score1 = cell.score2 = 0;  // priority survives
  }
  // Every tuple starts live for both colours, so a corner cell, in three tuples, starts at 30 for
  // each.
  ForEachTuple([&](int32_t direction, int32_t startRow, int32_t startColumn) {
    ForEachCellOfTuple(direction, startRow, startColumn, [&](int32_t row, int32_t column) {
      m_cell[row][column].score1 += m_weight[0];
      m_cell[row][column].score2 += m_weight[0];
    });
  });
  // This must precede the replay, because Go refuses stones while a winner is set.
  m_winner = 0;
  m_reset = true;
  if (board == nullptr) return;
  // The replay goes through the placement with all its tests, so once a stone completes five
  // every later stone is refused.
  for (int32_t index = 0; index < kCellCount; ++index) {
    // Cells are in row order: on 15 columns, index 17 is row 1, column 2.
    if (board[index] != 0) Go(index / kBoardSize, index % kBoardSize, board[index]);
  }
}

void CPlayer::SetClass(int32_t width, int32_t depth) {
  // Out-of-range values are clamped, not refused: 9/0 becomes 4/1.
  m_width = Clamp(width, 1, kMaxWidth);
  m_depth = Clamp(depth, 1, kMaxDepth);
}

void CPlayer::GetClass(int32_t* width, int32_t* depth) const {
  *width = m_width;
  *depth = m_depth;
}

void CPlayer::AddToEmptyCells(int32_t direction, int32_t startRow, int32_t startColumn,
                              int32_t forColour1, int32_t forColour2) {
  ForEachCellOfTuple(direction, startRow, startColumn, [&](int32_t row, int32_t column) {
    Cell& cell = m_cell[row][column];
    if (cell.stone != 0) return;
    cell.score1 += forColour1;
    cell.score2 += forColour2;
  });
}

bool CPlayer::BoardIsEmpty() const {
  for (const auto& row : m_cell) {
    for (const Cell& cell : row) {
      if (cell.stone != 0) return false;
    }
  }
  return true;
}

}  // namespace orvane::engine
