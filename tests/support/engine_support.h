// Helpers for engine tests: building positions and recounting the engine's state from the board.
#pragma once

#include <string>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "player.h"

namespace orvane::engine {

struct Stone {
  int32_t row;
  int32_t column;
  int32_t colour;
};

// A freshly reset engine with the given stones placed in order.
inline CPlayer ResetWith(std::initializer_list<Stone> stones = {}) {
  CPlayer player;
  player.Initialize(nullptr);
  for (const Stone& s : stones)
    player.Go(s.row, s.column, s.colour);
  return player;
}

// What a count of the board gives: tuple entries for valid starts, the sum over live tuples for
// every cell, and the colour that has five.
struct Recount {
  int32_t tuple[2][kDirectionCount][kBoardSize][kBoardSize] = {};
  int32_t score[kBoardSize][kBoardSize][2] = {};
  int32_t winner = 0;
};

Recount RecountFromBoard(const CPlayer& player);
bool IsValidTupleStart(int32_t direction, int32_t row, int32_t column);
// What differs between the engine's state and a recount of its board, or "" when nothing does.
std::string RecountMismatch(const CPlayer& player);

// Everything but priority: stones, scores, tuple entries, the winner, the weights and the class.
inline bool SameState(const CPlayer& a, const CPlayer& b) {
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      const Cell& x = a.m_cell[r][c];
      const Cell& y = b.m_cell[r][c];
      if (x.stone != y.stone || x.score1 != y.score1 || x.score2 != y.score2) return false;
    }
  }
  return std::memcmp(a.m_tuple, b.m_tuple, sizeof a.m_tuple) == 0 &&
         std::memcmp(a.m_weight, b.m_weight, sizeof a.m_weight) == 0 && a.m_winner == b.m_winner &&
         a.m_width == b.m_width && a.m_depth == b.m_depth;
}

// Everything, priority included.
inline bool SameFullState(const CPlayer& a, const CPlayer& b) {
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      if (a.m_cell[r][c].priority != b.m_cell[r][c].priority) return false;
    }
  }
  return SameState(a, b);
}

// The colour of (row, column) in a full board on which every tuple holds both colours: pairs of
// columns alternate, and each row shifts the pattern by one pair.
inline int32_t FullBoardColour(int32_t row, int32_t column) {
  return (column / 2 + row) % 2 + 1;
}

inline int32_t HorizontalEntry(const CPlayer& p, int32_t colour, int32_t row, int32_t column) {
  return p.m_tuple[colour - 1][DIR_HORIZONTAL][row][column];
}

}  // namespace orvane::engine
