// The threat searches at the root of Orvane's own search, each ending at its deadline within the
// move's time: wins by fours for either side, then by fours and threes. A win by fours of the side
// to move ends the search with its first stone; the other side's narrows the moves to those that
// stop it. A win by fours and threes is a model that often claims more than a careful defence
// allows, so for either side it only puts the cells of its line first, for the search to weigh.
#pragma once

#include <vector>

#include "strong/strong_board.h"
#include "strong/strong_search.h"
#include "strong/threat_search.h"
#include "strong/time_manager.h"

namespace orvane::engine::strong {

class RootThreats {
 public:
  RootThreats(Board& board, int colour, const timing::MoveDeadlines& deadlines,
              SearchReport& report)
      : m_board(board), m_colour(colour), m_deadlines(deadlines), m_report(report) {}

  // Whether the side to move wins by fours: then the report holds its first stone.
  bool WinsByFours();
  // Whether the other side wins by fours: then the moves are narrowed to the defences.
  bool NarrowToDefences(std::vector<int>& moves);
  // The lines of wins by fours and threes put first: the other side's, then the own in front of
  // it.
  void OrderByThrees(std::vector<int>& moves);

 private:
  ThreatResult Search(int side, ThreatLimits limits, timing::Clock::time_point deadline);

  Board& m_board;
  const int m_colour;
  const timing::MoveDeadlines m_deadlines;
  SearchReport& m_report;
};

}  // namespace orvane::engine::strong
