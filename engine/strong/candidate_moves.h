// The strong search's move generation: the empty cells near the stones, best first by their worth
// for attack and defence, with the forced answers taken out first (a five to make, a five to
// stop).
#pragma once

#include <vector>

#include "strong/strong_board.h"

namespace orvane::engine::strong {

// The candidate moves for `colour`, at most `limit` of them. A five to make is the only
// candidate; a five of the other colour to stop is the only one too (or the first of several);
// against an open three only the moves that may answer it (around it, or a four of its own).
// They come by their worth, or with the colour's fours first, which a search wants to keep
// however few moves it looks at.
enum class MoveOrder { kByWorth, kFoursFirst };
std::vector<int> CandidateMoves(const Board& board, int colour, int limit, MoveOrder order);
// The empty cells near the stones, best first by their worth, forced or not.
std::vector<int> RankedMoves(const Board& board, int colour, int limit);

}  // namespace orvane::engine::strong
