// The game a gomoku manager asks for with INFO rule: a sum of flags, 1 exactly five wins, 2 a
// continuous game, 4 renju, 8 caro. 0, freestyle (five or more in a row), is the only game
// Orvane plays. A rule holds for every later game until the manager sends another.
#pragma once

#include <cstdint>
#include <string>

namespace orvane::view {

inline constexpr int32_t kFreestyleRule = 0;

// Empty for freestyle; otherwise, in one line for the manager's log, why the game cannot be
// played, naming what the rule's flags ask for.
std::string WhyRuleIsNotPlayed(int32_t rule);

}  // namespace orvane::view
