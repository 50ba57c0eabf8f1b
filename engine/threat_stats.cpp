/*
 * Tallies live tuples by colour and stone count, reading the per-tuple counts the player keeps. A
 * full scan builds the tally and a per-stone update carries it forward, so both must classify a
 * tuple alike. A separate check recomputes the cell scores from the same counts.
 */
#include "threat_stats.h"

#include "tuples.h"

namespace orvane::engine {

ThreatStats ThreatStats::Count(const CPlayer& player) {
  ThreatStats stats;
  ForEachTuple([&](int32_t direction, int32_t row, int32_t column) {
    const int32_t first = player.m_tuple[0][direction][row][column];
    const int32_t second = player.m_tuple[1][direction][row][column];
    if (first != kDead) ++stats.liveTuples[0][first];
    if (second != kDead) ++stats.liveTuples[1][second];
    if (first == 0 && second == 0) ++stats.fullyEmpty;
  });
  return stats;
}

void ThreatStats::Place(const CPlayer& player, int32_t row, int32_t column, int32_t colour) {
  const int32_t other = 3 - colour;
  ForEachTupleThrough(row, column, [&](int32_t direction, int32_t startRow, int32_t startColumn) {
    const int32_t own = player.m_tuple[colour - 1][direction][startRow][startColumn];
    const int32_t theirs = player.m_tuple[other - 1][direction][startRow][startColumn];
    // Example: with own 2 and theirs 1, the tuple moves from the colour's slot 2 to slot 3 and
    // leaves the other colour's slot 1, since it is now dead for that side.
    if (own != kDead) {
      --liveTuples[colour - 1][own];
      ++liveTuples[colour - 1][own + 1];
    }
    if (theirs != kDead) --liveTuples[other - 1][theirs];
    if (own == 0 && theirs == 0) --fullyEmpty;
  });
}

int32_t ThreatStats::Longest(int32_t colour) const {
  for (int32_t stones = kTupleLength; stones >= 0; --stones) {
    if (liveTuples[colour - 1][stones] > 0) return stones;
  }
  // Differs from 0, which means a live tuple exists but holds no stone yet.
  return -1;
}

bool ScoresMatchTheBoard(const CPlayer& player) {
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      const Cell& cell = player.m_cell[row][column];
      if (cell.stone != 0) continue;
      int32_t sum[2] = {0, 0};
      ForEachTupleThrough(row, column, [&](int32_t direction, int32_t r0, int32_t c0) {
        for (int32_t colour = 0; colour < 2; ++colour) {
          const int32_t count = player.m_tuple[colour][direction][r0][c0];
          // A dead tuple adds nothing, and its marker must not index the weights.
          if (count != kDead) sum[colour] += player.m_weight[count];
        }
      });
      if (cell.score1 != sum[0] || cell.score2 != sum[1]) return false;
    }
  }
  return true;
}

}  // namespace orvane::engine
