// The pieces of the fast move search behind CPlayer::GetBestPos.
#pragma once

#include <cstdint>

#include "player.h"

namespace orvane::engine {

// The side that replies to a stone of colour.
inline int32_t ReplierOf(int32_t colour) {
  return colour == 1 ? 2 : 1;
}

// The value of a line whose stone at ply completes five: the sooner the mover's five the larger,
// and an opponent's five at ply p is -(p + 1).
inline int32_t FiveValue(int32_t depth, int32_t ply) {
  return ply % 2 == 0 ? depth - ply + 1 : -(ply + 1);
}

// Which of the root candidates the exhaustive search would choose for colour (1 or 2), found
// with alpha-beta bounds and a proof that quiet lines end in 0 instead of walking every line.
int32_t ChooseCandidate(CPlayer& player, const Candidate* list, int32_t count, int32_t colour);

// Leaves every priority field as the exhaustive search would: a cell keeps the value of the last
// ranking, in the exhaustive search's order, in which it was empty. Those rankings lie on the last
// lines of the tree, which are walked backwards until every cell has had its last value. Expects
// the root ranking's priorities in place.
void ReplayFinalPriorities(CPlayer& player, const Candidate* list, int32_t count, int32_t colour);

}  // namespace orvane::engine
