#include "strong/candidate_moves.h"

#include <algorithm>
#include <utility>

namespace orvane::strong {

std::vector<int> CandidateMoves(const Board& board, int colour, int limit) {
  if (board.StoneCount() == 0) return {CellOf(kSide / 2, kSide / 2)};
  std::vector<int> fives = board.FiveCells(colour);
  if (!fives.empty()) return {fives.front()};
  std::vector<int> blocks = board.FiveCells(Other(colour));
  if (!blocks.empty()) return {blocks.front()};
  return RankedMoves(board, colour, limit);
}

std::vector<int> RankedMoves(const Board& board, int colour, int limit) {
  std::vector<std::pair<int, int>> scored;
  for (int cell = 0; cell < kCells; ++cell) {
    if (board.IsEmpty(cell) && board.HasNeighbour(cell, 2))
      scored.emplace_back(-board.CellWorth(cell, colour), cell);
  }
  std::sort(scored.begin(), scored.end());
  std::vector<int> moves;
  for (const auto& [worth, cell] : scored) {
    if (static_cast<int>(moves.size()) == limit) break;
    moves.push_back(cell);
  }
  return moves;
}

}  // namespace orvane::strong
