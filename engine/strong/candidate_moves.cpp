#include "strong/candidate_moves.h"

#include <algorithm>
#include <utility>

namespace orvane::engine::strong {

namespace {

// When the other colour has open threes (cells where it makes a four with two completion cells),
// the moves that can answer them: those cells, the cells around them on their lines, and the
// colour's own fours. Empty when it has none, and then every move may be played.
std::vector<bool> AnswersToOpenThrees(const Board& board, int colour,
                                      const std::vector<int>& moves) {
  std::vector<bool> answers;
  int completions[8];
  for (int cell : moves) {
    if (board.CompletionCells(cell, Other(colour), -1, completions) < 2) continue;
    if (answers.empty()) answers.assign(kCells, false);
    for (int direction = 0; direction < kDirections; ++direction) {
      for (int distance = -4; distance <= 4; ++distance) {
        const int near = Step(cell, direction, distance);
        if (near != kNoCell) answers[near] = true;
      }
    }
  }
  if (answers.empty()) return answers;
  for (int cell : moves) {
    if (board.CompletionCells(cell, colour, -1, completions) > 0) answers[cell] = true;
  }
  return answers;
}

}  // namespace

std::vector<int> CandidateMoves(const Board& board, int colour, int limit, MoveOrder order) {
  if (board.StoneCount() == 0) return {CellOf(kSide / 2, kSide / 2)};
  std::vector<int> fives = board.FiveCells(colour);
  if (!fives.empty()) return {fives.front()};
  std::vector<int> blocks = board.FiveCells(Other(colour));
  if (!blocks.empty()) return {blocks.front()};
  std::vector<int> moves = RankedMoves(board, colour, kCells);
  const std::vector<bool> answers = AnswersToOpenThrees(board, colour, moves);
  if (!answers.empty()) {
    std::erase_if(moves, [&answers](int cell) { return !answers[cell]; });
  }
  if (order == MoveOrder::kFoursFirst) {
    int completions[8];
    std::stable_partition(moves.begin(), moves.end(), [&](int cell) {
      return board.CompletionCells(cell, colour, -1, completions) > 0;
    });
  }
  if (static_cast<int>(moves.size()) > limit) moves.resize(limit);
  return moves;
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

}  // namespace orvane::engine::strong
