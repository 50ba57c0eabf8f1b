// Replay: the position after the first moves of the history, while the live game waits.
#include <algorithm>

#include "core/game.h"

namespace orvane::view {

void Game::ShowMoves(int32_t count) {
  m_hint.reset();
  count = std::clamp(count, SetUpStones(), m_moveCount);
  m_shownMoves = count == m_moveCount ? -1 : count;
}

int32_t Game::ShownStoneAt(int32_t row, int32_t column) const {
  if (!Replaying()) return StoneAt(row, column);
  for (int32_t k = 0; k < m_shownMoves; ++k) {
    if (m_history[k].row == row && m_history[k].column == column) return m_history[k].colour;
  }
  return 0;
}

const Move* Game::ShownLastMove() const {
  const int32_t count = ShownMoveCount();
  return count > 0 ? &m_history[count - 1] : nullptr;
}

void Game::FindShownFives(bool fives[kCells]) const {
  int32_t board[kCells];
  for (int32_t cell = 0; cell < kCells; ++cell)
    board[cell] = ShownStoneAt(cell / kSide, cell % kSide);
  MarkFives(board, fives);
}

int32_t Game::MovesKeptOnPlay(int32_t computerColour) const {
  if (!Replaying()) return m_moveCount;
  // As with a take-back, play goes on where it is the person's move: the colour of the first
  // move dropped is the colour to move.
  int32_t keep = m_shownMoves;
  while (keep > SetUpStones() && computerColour != 0 && m_history[keep].colour == computerColour)
    --keep;
  return keep;
}

}  // namespace orvane::view
