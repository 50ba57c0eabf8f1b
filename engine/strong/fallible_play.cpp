/*
 * Picks a move from a one-stone ranking, with errors drawn at random. The generator is seeded from
 * the seed and the position's key, so the same position, colour and settings give the same move.
 * An overlooked block is tried first; otherwise a lower candidate or one of the equal best is
 * taken.
 */
#include "strong/fallible_play.h"

#include <algorithm>
#include <random>
#include <vector>

#include "strong/candidate_moves.h"

namespace orvane::engine::strong {

namespace {

constexpr int kCandidates = 5;

bool Happens(std::mt19937_64& random, int percent) {
  return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

}  // namespace

FallibleMove ChooseFallibleMove(const Board& board, int colour, const Fallibility& fallibility) {
  std::mt19937_64 random(fallibility.seed ^ board.Key() ^ 0x9e3779b97f4a7c15ULL);
  // Halved in whole numbers: 25 gives 12 per cent, 1 gives none.
  const bool blockOverlooked =
      fallibility.missesFours && Happens(random, fallibility.mistakePercent / 2);
  const bool mistaken = Happens(random, fallibility.mistakePercent);
  const bool fourToBlock = !board.CanMakeFive(colour) && board.CanMakeFive(Other(colour));
  if (fourToBlock && blockOverlooked) {
    const std::vector<int> blocks = board.FiveCells(Other(colour));
    // The limit grows by the number of blocks, so cells that don't block still fit when the blocks
    // rank first.
    for (int cell : RankedMoves(board, colour, kCandidates + static_cast<int>(blocks.size()))) {
      if (std::find(blocks.begin(), blocks.end(), cell) == blocks.end()) return {cell, true};
    }
  }
  const std::vector<int> moves = CandidateMoves(board, colour, kCandidates, MoveOrder::kByWorth);
  if (moves.empty()) return {};
  // A lone candidate, such as a five to make, is never swapped for a mistake.
  if (moves.size() > 1 && mistaken) {
    const int last = static_cast<int>(moves.size()) - 1;
    return {moves[std::uniform_int_distribution<int>(1, last)(random)], true};
  }
  // Among the cells worth as much as the best one, any may be played.
  int equal = 1;
  while (equal < static_cast<int>(moves.size()) &&
         board.CellWorth(moves[equal], colour) == board.CellWorth(moves.front(), colour))
    ++equal;
  return {moves[std::uniform_int_distribution<int>(0, equal - 1)(random)], false};
}

}  // namespace orvane::engine::strong
