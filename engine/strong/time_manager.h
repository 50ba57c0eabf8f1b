// The one place that decides how long Orvane's own search thinks: the budget of a move from a
// level's budget and a gomoku manager's limits, and the deadlines of the search's parts within
// that budget, in the order they run. Header-only, so that the view, which learns the manager's
// limits, and the engine, which searches, share it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace orvane::timing {

using Clock = std::chrono::steady_clock;

// A gomoku manager's limits in milliseconds, as its INFO lines give them.
struct ManagerLimits {
  int64_t turnMs = -1;            // timeout_turn: -1 not given, 0 as fast as possible
  int64_t matchMs = 0;            // timeout_match: 0 no limit
  std::optional<int64_t> leftMs;  // time_left in the match, which may be below 0
};

inline constexpr int32_t kFastestMoveMs = 1;
inline constexpr int32_t kLongestMoveMs = 60000;
// The budgets of the levels that play Orvane's own search.
inline constexpr int32_t kMasterMs = 20;
inline constexpr int32_t kGrandmasterMs = 1000;
// The hint searches as the strongest level does, on at most this budget.
inline constexpr int32_t kHintMs = 300;

namespace detail {
// Of a limit per move, the search takes half: the rest is margin for its closing work and the
// pipes.
inline constexpr int64_t kTurnShare = 2;
inline constexpr int64_t kTurnMarginMs = 20;
// The time left in a match is spread over the moves a game may still take; each move also keeps
// back the time its answer takes to reach the manager.
inline constexpr int64_t kMovesStillToPlay = 20;
inline constexpr int64_t kMoveOverheadMs = 10;
}  // namespace detail

// A budget within what the search accepts.
inline int32_t ClampBudgetMs(int64_t ms) {
  return static_cast<int32_t>(std::clamp<int64_t>(ms, kFastestMoveMs, kLongestMoveMs));
}

// The most a move may take under the manager's limits; 0 when none binds.
inline int32_t MoveCapMs(const ManagerLimits& limits) {
  if (limits.turnMs == 0) return kFastestMoveMs;
  int64_t cap = kLongestMoveMs;
  bool binds = false;
  const auto bind = [&](int64_t ms) {
    cap = std::min(cap, ms);
    binds = true;
  };
  if (limits.turnMs > 0) bind(limits.turnMs / detail::kTurnShare - detail::kTurnMarginMs);
  if (limits.matchMs > 0) {
    const int64_t left = limits.leftMs.value_or(limits.matchMs);
    bind(left / detail::kMovesStillToPlay - detail::kMoveOverheadMs);
  }
  return binds ? ClampBudgetMs(cap) : 0;
}

// The budget of a move of a level that thinks `levelMs` a move, under a cap from MoveCapMs.
inline int32_t MoveBudgetMs(int32_t levelMs, int32_t capMs) {
  return ClampBudgetMs(capMs > 0 ? std::min(levelMs, capMs) : levelMs);
}

inline int32_t HintBudgetMs(int32_t levelMs) {
  return MoveBudgetMs(levelMs, kHintMs);
}

// When each part of the strong search ends, counted from the move's start. The threat searches
// at the root run first, each ending by its own deadline, later than the one before it: wins by
// fours of the side to move, then of the other side; then either the defences against the
// other side's win, or wins by fours and threes of the other side and then of the side to move.
// The alpha-beta search takes the rest of the budget.
struct MoveDeadlines {
  Clock::time_point ownFours;
  Clock::time_point theirFours;
  Clock::time_point defences;
  Clock::time_point theirThrees;
  Clock::time_point ownThrees;
  Clock::time_point search;
};

inline MoveDeadlines PlanMove(Clock::time_point start, int32_t budgetMs) {
  const auto by = [&](int percent) {
    return start + std::chrono::microseconds(int64_t{budgetMs} * 10 * percent);
  };
  return {by(5), by(10), by(20), by(15), by(25), by(100)};
}

}  // namespace orvane::timing
