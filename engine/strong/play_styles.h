// The engine's ways of playing beside the class's search, chosen through SetPlay: the move a
// style picks on the engine's position, read from it into the strong search's own board.
#pragma once

#include <cstdint>

#include "player.h"
#include "player_api.h"
#include "strong/strong_search.h"

namespace orvane::engine::strong {

// Whether the play asks for a style of Orvane's own rather than the class's search.
bool IsOwnStyle(const OrvanePlay& play);
// The style's move for `colour` on the player's position into out (row, column); false on a won
// or full board, as GetBestPos. The strong style searches with `search`.
bool ChooseStyleMove(const engine::CPlayer& player, const OrvanePlay& play, int32_t colour,
                     StrongSearch& search, int32_t* out);

}  // namespace orvane::engine::strong
