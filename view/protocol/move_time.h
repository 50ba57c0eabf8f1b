// The time the engine may take for one move under a gomoku manager's limits, as its INFO lines
// give them in milliseconds: the limit per move, the limit for the whole match and the time left
// in it. A limit of 0, or one never given, does not bind.
#pragma once

#include <cstdint>

namespace orvane::view {

struct MatchClock {
  int64_t turnLimit = 0;
  int64_t matchLimit = 0;
  int64_t timeLeft = -1;  // -1: not given
};

// Milliseconds for the next move, 0 when nothing binds. It stays well under the limit per move,
// which the search's closing work and the pipes must fit in too, and spreads the time left over
// the moves a game may still take.
int32_t MoveTimeCap(const MatchClock& clock);

}  // namespace orvane::view
