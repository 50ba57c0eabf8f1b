// The review of a game: every position from the first move to the last asked of the engine's own
// search, on a budget each, and each move judged from what the search proved: a win the mover
// let go, a win it let the other side in to (with a move that held), and the move after which
// the result was forced. A claim is made only where the search proved both sides of it; where it
// proved nothing, nothing is said.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_review_types.h"
#include "core/notation.h"
#include "core/view_core.h"
#include "player_api.h"

namespace orvane::view {

inline constexpr int32_t kFiveValue = 1000000;

// The review of the moves after the first `setUpStones` (the starting position) of `moves`,
// whose winner is `winner` (0: none), asking `search` (the engine's ReviewPosition). Answers
// nothing when `cancel` was raised; it is read between the searches and passed into them.
std::optional<GameReview> ReviewGame(const std::vector<Move>& moves, int32_t setUpStones,
                                     int32_t winner, ReviewPositionFn search,
                                     const ReviewOptions& options,
                                     const std::function<void(const ReviewProgress&)>& progress,
                                     const std::atomic<bool>& cancel);

// The winner of a game: the colour of a five on the board, or else the one the record's result
// ("B+R", "W+") names; 0 for none.
int32_t WinnerOfGame(const std::vector<Move>& moves, const std::string& result);

// Whether the line, played out on the board of `moves`, is what a win of its kind must be: the
// stones on empty cells, the last one a five; for a win by fours every stone before it a four
// and every answer its block, with the defender never able to make five first.
bool LinePlaysOut(const std::vector<Move>& moves, int32_t attacker, const ProvenLine& line);

}  // namespace orvane::view
