// Counts over the whole board that bound how soon a five can come: for each colour, how many
// live tuples hold each number of its stones, and how many tuples are still fully empty.
#pragma once

#include <cstdint>

#include "player.h"

namespace orvane::engine {

struct ThreatStats {
  int32_t liveTuples[2][kFiveLength + 1] = {};  // [colour - 1][stones of that colour]
  int32_t fullyEmpty = 0;

  static ThreatStats Count(const CPlayer& player);
  // Accounts for a stone about to be placed; call it before the placement.
  void Place(const CPlayer& player, int32_t row, int32_t column, int32_t colour);
  // The most stones of the colour in one live tuple, or -1 when it has no live tuple.
  int32_t Longest(int32_t colour) const;
};

// Whether every empty cell's scores are the sum of the weights of its live tuples, as they are
// after any play that began with a reset.
bool ScoresMatchTheBoard(const CPlayer& player);

}  // namespace orvane::engine
