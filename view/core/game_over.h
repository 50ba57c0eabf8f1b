// The end of a game in words, for a banner over the board and a window's title: who won, and
// where the five lies.
#pragma once

#include <string>

#include "core/view_core.h"

namespace orvane::view {

// "You win: five in a row from d8 to h8.", or in a game between others "Bob wins with five in a
// row from d8 to h8." Empty while the game is in play.
std::string GameOverText(const ViewCore& core);
// How the game ended, short enough for a title: "Game over: you win", or in the players' names.
std::string GameOverSummary(const ViewCore& core);

}  // namespace orvane::view
