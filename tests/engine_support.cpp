/*
 * Recomputes tuple entries, scores and winner from the stones alone, as a yardstick for the values
 * the engine updates move by move. RecountFromBoard goes through the starts that IsValidTupleStart
 * accepts and reads nothing but each cell's stone.
 */
#include "engine_support.h"

namespace {
constexpr int32_t kStep[kDirectionCount][2] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};
constexpr int32_t kWeight[6] = {10, 100, 500, 2500, 12500, 12500};
}  // namespace

bool IsValidTupleStart(int32_t direction, int32_t row, int32_t column) {
  auto on = [](int32_t v) { return v >= 0 && v < kBoardSize; };
  // A tuple is straight, so with both ends on the board all five cells are. Direction 0 from (0,
  // 3) would end at column -1 and is refused.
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
          // One stone of the other colour kills a tuple: with stones 1, 1 and 2 the entry is -1
          // for both colours, and neither gets any score from it.
          const int32_t entry = count[3 - colour] > 0 ? -1 : count[colour];
          result.tuple[colour - 1][d][r0][c0] = entry;
          if (entry == 5) result.winner = colour;
          if (entry < 0) continue;
          for (int32_t k = 0; k < 5; ++k) {
            result.score[r0 + k * kStep[d][0]][c0 + k * kStep[d][1]][colour - 1] += kWeight[entry];
          }
        }
      }
    }
  }
  return result;
}
