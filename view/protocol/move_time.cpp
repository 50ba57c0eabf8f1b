/*
 * Derives one move's time from whichever manager limits are set, the smaller winning: 5000 per
 * turn gives 2480, 40000 left gives 2000, so the cap is 2000.
 */
#include "protocol/move_time.h"

#include <algorithm>

namespace orvane::view {

namespace {
constexpr int64_t kMovesStillToPlay = 20;
constexpr int64_t kTurnShare = 2;  // half the limit per move: the rest is margin
// Not 0, which would mean that nothing binds.
constexpr int64_t kShortest = 1;
}  // namespace

int32_t MoveTimeCap(const MatchClock& clock) {
  int64_t cap = 0;
  const auto bind = [&cap](int64_t limit) { cap = cap == 0 ? limit : std::min(cap, limit); };
  if (clock.turnLimit > 0) bind(std::max(kShortest, clock.turnLimit / kTurnShare - 20));
  if (clock.matchLimit > 0 && clock.timeLeft >= 0)
    bind(std::max(kShortest, clock.timeLeft / kMovesStillToPlay));
  return static_cast<int32_t>(std::min<int64_t>(cap, INT32_MAX));
}

}  // namespace orvane::view
