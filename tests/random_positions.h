// Seeded random engine positions for comparing the fast and the exhaustive search: random games
// of 0 to 120 stones, positions with open threes and fours, positions after out-of-order
// take-backs, full or nearly full boards, won positions, engines never reset, and priorities left
// by earlier rankings.
#pragma once

#include <cstdint>
#include <random>

#include "player.h"

namespace orvane::engine {

struct RandomPosition {
  CPlayer player;
  int32_t colour;  // to ask GetBestPos for
};

// With `searched` the position always gets a search: colour 1 or 2 to move, stones on the board
// and no five.
RandomPosition MakeRandomPosition(std::mt19937& random, bool searched = false);

}  // namespace orvane::engine
