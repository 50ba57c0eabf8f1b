// Threat-space search: whether the side to move wins by force through threats the other side
// must answer. Fours only (victory by continuous fours), or fours and open threes. The defender
// answers every threat with each cell that could stop it and with every four of its own, so a win
// that is claimed holds against every defence this model knows; a win it cannot prove within
// its depth, its node allowance or its deadline is reported as none. It keeps no state between
// calls, so a position in gives the same answer every time its deadline is not reached.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "strong/strong_board.h"

namespace orvane::engine::strong {

enum class Threats { kFours, kFoursAndThrees };

struct ThreatLimits {
  Threats threats = Threats::kFours;
  int depth = 12;                 // attacking stones at most
  int64_t nodeAllowance = 20000;  // positions visited at most
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // Asked with the deadline: true ends the search as the deadline does. Null: never.
  bool (*stopped)(void* context) = nullptr;
  void* stoppedContext = nullptr;
};

struct ThreatResult {
  bool wins = false;
  std::vector<int> line;  // the winning line from the first attacking stone, when it wins
  int64_t nodes = 0;
  bool complete = false;  // searched to its full depth: no win within it exists
};

// Whether `attacker`, to move on `board`, wins by threats. The board is left as it was.
ThreatResult FindThreatWin(Board& board, int attacker, const ThreatLimits& limits);

}  // namespace orvane::engine::strong
