// The time manager: the budget a move gets from a level and a manager's limits, and the
// deadlines of the strong search's parts within it.
#include <gtest/gtest.h>

#include "strong/time_manager.h"

namespace orvane::timing {
namespace {

struct LimitsCase {
  const char* what;
  ManagerLimits limits;
  int32_t cap;          // MoveCapMs: 0 when nothing binds
  int32_t grandmaster;  // the budget of a level of 1000 ms a move under them
};

TEST(TimeManager, TurnsTheManagersLimitsIntoABudget) {
  const LimitsCase cases[] = {
      {"no limits", {}, 0, 1000},
      {"a limit per move: half of it, less a margin", {5000, 0, {}}, 2480, 1000},
      {"a limit per move under the level's budget", {1000, 0, {}}, 480, 480},
      {"a tiny limit per move still allows a moment", {30, 0, {}}, 1, 1},
      {"a limit per move of 0: as fast as possible", {0, 0, {}}, 1, 1},
      {"a limit of 0 binds whatever the match allows", {0, 180000, 170000}, 1, 1},
      {"the time left spread over the moves still to play", {5000, 180000, 20000}, 990, 990},
      {"the limit per move binds early in the match", {1000, 180000, 170000}, 480, 480},
      {"a match limit without time left yet: the whole match is left", {-1, 60000, {}}, 2990, 1000},
      {"the time left without a match limit does not bind", {-1, 0, 100}, 0, 1000},
      {"an unlimited match as a manager sends it", {2000, 0, 2147483647}, 980, 980},
      {"no time left", {1000, 60000, 0}, 1, 1},
      {"time overspent", {-1, 60000, -500}, 1, 1},
  };
  for (const LimitsCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(MoveCapMs(test.limits), test.cap);
    EXPECT_EQ(MoveBudgetMs(1000, MoveCapMs(test.limits)), test.grandmaster);
  }
}

TEST(TimeManager, KeepsEveryBudgetWithinWhatTheSearchAccepts) {
  const int32_t cases[][3] = {
      // level's budget, cap, budget
      {20, 0, 20},         {0, 0, kFastestMoveMs},  {-5, 0, kFastestMoveMs},
      {1000000, 0, 60000}, {1000000, 70000, 60000}, {20, 1000, 20},
  };
  for (const auto& [level, cap, budget] : cases)
    EXPECT_EQ(MoveBudgetMs(level, cap), budget) << level << " ms under a cap of " << cap;
  EXPECT_EQ(HintBudgetMs(1000), kHintMs);
  EXPECT_EQ(HintBudgetMs(20), 20) << "a shorter level's budget stays";
}

TEST(TimeManager, DeadlinesFollowTheOrderTheSearchesRun) {
  const Clock::time_point start{};
  for (const int32_t budget : {1, 20, 1000}) {
    SCOPED_TRACE(budget);
    const MoveDeadlines plan = PlanMove(start, budget);
    // Wins by fours, the own then the other side's; then the defences, or the wins by fours and
    // threes, the other side's then the own; the alpha-beta search last, at the budget's end.
    EXPECT_GT(plan.ownFours, start);
    EXPECT_LT(plan.ownFours, plan.theirFours);
    EXPECT_LT(plan.theirFours, plan.defences);
    EXPECT_LT(plan.theirFours, plan.theirThrees);
    EXPECT_LT(plan.theirThrees, plan.ownThrees);
    EXPECT_LT(plan.defences, plan.search);
    EXPECT_LT(plan.ownThrees, plan.search);
    EXPECT_EQ(plan.search, start + std::chrono::milliseconds(budget));
  }
}

}  // namespace
}  // namespace orvane::timing
