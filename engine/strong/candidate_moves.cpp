#include "strong/candidate_moves.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace orvane::engine::strong {

namespace {

// When the other colour has open threes (cells where it makes a four with two completion cells),
// the moves that can answer them: those cells, the cells around them on their lines, and the
// colour's own fours. Empty when it has none, and then every move may be played.
std::vector<bool> AnswersToOpenThrees(const Board& board, int colour) {
  std::vector<bool> answers;
  int completions[8];
  for (int cell : board.FourCells(Other(colour))) {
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
  for (int cell : board.FourCells(colour))
    answers[cell] = true;
  return answers;
}

// The empty cells near the stones that are `allowed` (all when it is empty), at most `limit` of
// them, best first: by their worth, with the colour's fours first when asked, equals in board
// order. Only the ones kept are sorted.
std::vector<int> BestCells(const Board& board, int colour, int limit,
                           const std::vector<bool>& allowed, MoveOrder order) {
  struct Scored {
    bool notFour;
    int worth;
    int cell;
    bool operator<(const Scored& other) const {
      return std::tie(notFour, other.worth, cell) < std::tie(other.notFour, worth, other.cell);
    }
  };
  // On the stack: the search asks for candidates at every node.
  std::array<Scored, kCells> scored;
  size_t count = 0;
  int completions[8];
  for (int cell = 0; cell < kCells; ++cell) {
    if (!board.IsEmpty(cell) || !board.HasNeighbour(cell)) continue;
    if (!allowed.empty() && !allowed[cell]) continue;
    const bool four =
        order == MoveOrder::kFoursFirst && board.CompletionCells(cell, colour, -1, completions) > 0;
    scored[count++] = {!four, board.CellWorth(cell, colour), cell};
  }
  const auto kept = std::min(count, static_cast<size_t>(std::max(limit, 0)));
  std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept),
                    scored.begin() + static_cast<std::ptrdiff_t>(count));
  std::vector<int> moves(kept);
  for (size_t k = 0; k < kept; ++k)
    moves[k] = scored[k].cell;
  return moves;
}

}  // namespace

std::vector<int> CandidateMoves(const Board& board, int colour, int limit, MoveOrder order) {
  if (board.StoneCount() == 0) return {CellOf(kSide / 2, kSide / 2)};
  std::vector<int> fives = board.FiveCells(colour);
  if (!fives.empty()) return {fives.front()};
  std::vector<int> blocks = board.FiveCells(Other(colour));
  if (!blocks.empty()) return {blocks.front()};
  return BestCells(board, colour, limit, AnswersToOpenThrees(board, colour), order);
}

std::vector<int> RankedMoves(const Board& board, int colour, int limit) {
  return BestCells(board, colour, limit, {}, MoveOrder::kByWorth);
}

}  // namespace orvane::engine::strong
