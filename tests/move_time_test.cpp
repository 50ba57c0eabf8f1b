// The time a move may take under a manager's limits.
#include <gtest/gtest.h>

#include "protocol/move_time.h"

using namespace orvane::view;

namespace {

struct MoveTimeCase {
  const char* what;
  MatchClock clock;
  int32_t cap;
};

TEST(MoveTime, StaysWellUnderEveryLimitThatBinds) {
  // A cap of 0 means no limit. The figures fit half the move limit less 20: 5000 gives 2480, while
  // 30 would fall below zero and becomes 1. In the long match, 20000 left gives 1000, a twentieth,
  // which is smaller than 2480.
  const MoveTimeCase cases[] = {
      {"no limits", {}, 0},
      {"a limit per move", {5000, 0, -1}, 2480},
      {"a tiny limit per move still allows a moment", {30, 0, -1}, 1},
      {"the time left binds in a long match", {5000, 180000, 20000}, 1000},
      {"the limit per move binds early in the match", {1000, 180000, 170000}, 480},
      {"the time left without a match limit does not bind", {0, 0, 100}, 0},
      {"no time left", {1000, 60000, 0}, 1},
  };
  for (const MoveTimeCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(MoveTimeCap(test.clock), test.cap);
  }
}

}  // namespace
