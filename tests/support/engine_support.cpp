/*
 * Works out tuple counts, cell scores and the winner from nothing but the stones on the board, as
 * a reference for the values the engine holds. RecountMismatch compares the two and describes the
 * first difference it meets: tuples, then scores, then the winner.
 */
#include "engine_support.h"

namespace orvane::engine {

namespace {
constexpr int32_t kStep[kDirectionCount][2] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};
constexpr int32_t kWeight[6] = {10, 100, 500, 2500, 12500, 12500};
}  // namespace

// Checking both ends is enough, as the cells between lie on a straight line. With step {1, -1}, a
// start in column 3 would end in column -1 and is refused, while column 4 ends in column 0.
bool IsValidTupleStart(int32_t direction, int32_t row, int32_t column) {
  auto on = [](int32_t v) { return v >= 0 && v < kBoardSize; };
  return on(row) && on(column) && on(row + 4 * kStep[direction][0]) &&
         on(column + 4 * kStep[direction][1]);
}

Recount RecountFromBoard(const CPlayer& player) {
  Recount result;
  for (int32_t d = 0; d < kDirectionCount; ++d) {
    for (int32_t r0 = 0; r0 < kBoardSize; ++r0) {
      for (int32_t c0 = 0; c0 < kBoardSize; ++c0) {
        if (!IsValidTupleStart(d, r0, c0)) continue;
        int32_t count[3] = {0, 0, 0};
        for (int32_t k = 0; k < 5; ++k) {
          ++count[player.m_cell[r0 + k * kStep[d][0]][c0 + k * kStep[d][1]].stone];
        }
        for (int32_t colour = 1; colour <= 2; ++colour) {
          // One opposing stone makes the tuple dead for this colour, marked -1. Two stones of
          // colour 1 and none of colour 2 give 2 for colour 1 and -1 for colour 2.
          const int32_t entry = count[3 - colour] > 0 ? -1 : count[colour];
          result.tuple[colour - 1][d][r0][c0] = entry;
          if (entry == 5) result.winner = colour;
          if (entry < 0) continue;
          for (int32_t k = 0; k < 5; ++k) {
            // A live tuple adds its weight to all five of its cells, taken or not; an empty one
            // adds 10 for both colours.
            result.score[r0 + k * kStep[d][0]][c0 + k * kStep[d][1]][colour - 1] += kWeight[entry];
          }
        }
      }
    }
  }
  return result;
}

std::string RecountMismatch(const CPlayer& player) {
  const Recount recount = RecountFromBoard(player);
  const auto at = [](int32_t r, int32_t c) { return std::to_string(r) + "," + std::to_string(c); };
  for (int32_t colour = 0; colour < 2; ++colour) {
    for (int32_t d = 0; d < kDirectionCount; ++d) {
      for (int32_t r = 0; r < kBoardSize; ++r) {
        for (int32_t c = 0; c < kBoardSize; ++c) {
          // The recount leaves invalid starts at 0, so those entries say nothing about the engine.
          if (IsValidTupleStart(d, r, c) &&
              player.m_tuple[colour][d][r][c] != recount.tuple[colour][d][r][c]) {
            return "tuple entry colour " + std::to_string(colour + 1) + " dir " +
                   std::to_string(d) + " start " + at(r, c);
          }
        }
      }
    }
  }
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      const Cell& cell = player.m_cell[r][c];
      if (cell.stone == 0 &&
          (cell.score1 != recount.score[r][c][0] || cell.score2 != recount.score[r][c][1])) {
        return "scores of empty cell " + at(r, c);
      }
    }
  }
  if (player.m_winner != recount.winner) {
    return "winner " + std::to_string(player.m_winner) + " but the board says " +
           std::to_string(recount.winner);
  }
  return "";
}

}  // namespace orvane::engine
