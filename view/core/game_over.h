// The end of a game in words, for a banner over the board and a window's title: who won, and
// where the five lies.
#pragma once

#include <string>

#include "core/view_core.h"

namespace orvane::view {

// "You win: five in a row from d8 to h8." Empty while the game is in play.
std::string GameOverText(const ViewCore& core);

}  // namespace orvane::view
