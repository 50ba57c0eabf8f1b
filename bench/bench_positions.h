// Fixed positions for the benchmarks and the search signature: an opening, midgames reached by
// play, and positions with open threats.
#pragma once

#include <cstdint>
#include <vector>

#include "player.h"

namespace orvane::engine {

// The fields follow the order of the arguments of Go, which SetUp passes them to.
struct BenchStone {
  int32_t row;
  int32_t column;
  int32_t colour;
};

struct BenchPosition {
  const char* name;
  std::vector<BenchStone> stones;
  // In midgame25 colour 1 has 13 stones and colour 2 has 12, so colour 2 is to move.
  int32_t colourToMove;
};

// The list is built on the first call and then shared by reference. Its order matters: the
// signature takes positions from the front and BM_GoBack uses index 1.
inline const std::vector<BenchPosition>& BenchPositions() {
  static const std::vector<BenchPosition> positions = {
      {"opening", {{7, 7, 1}, {7, 8, 2}, {8, 8, 1}, {6, 6, 2}}, 1},
      {"midgame25",
       {{6, 8, 1}, {7, 7, 2},  {5, 5, 1}, {6, 9, 2}, {5, 7, 1},  {7, 9, 2}, {5, 9, 1},
        {5, 8, 2}, {7, 10, 1}, {7, 5, 2}, {7, 6, 1}, {6, 10, 2}, {8, 8, 1}, {8, 7, 2},
        {7, 8, 1}, {9, 8, 2},  {5, 6, 1}, {5, 3, 2}, {6, 7, 1},  {8, 9, 2}, {4, 5, 1},
        {3, 4, 2}, {10, 9, 1}, {8, 6, 2}, {6, 4, 1}},
       2},
      {"midgame32",
       {{5, 9, 1},  {6, 8, 2},  {9, 6, 1},  {7, 6, 2},  {6, 9, 1},  {8, 7, 2},  {7, 9, 1},
        {8, 9, 2},  {4, 9, 1},  {3, 9, 2},  {9, 8, 1},  {8, 8, 2},  {8, 6, 1},  {9, 7, 2},
        {8, 11, 1}, {7, 7, 2},  {5, 8, 1},  {7, 10, 2}, {6, 7, 1},  {10, 7, 2}, {11, 7, 1},
        {3, 10, 2}, {5, 10, 1}, {5, 11, 2}, {3, 8, 1},  {6, 11, 2}, {5, 6, 1},  {5, 7, 2},
        {2, 7, 1},  {1, 6, 2},  {4, 7, 1},  {6, 5, 2}},
       1},
      {"openThree", {{7, 6, 2}, {7, 7, 2}, {7, 8, 2}, {3, 3, 1}, {3, 11, 1}, {11, 11, 1}}, 2},
      {"fourToBlock",
       {{3, 2, 1}, {4, 2, 1}, {5, 2, 1}, {6, 2, 1}, {2, 2, 2}, {10, 10, 2}, {11, 11, 2}},
       2},
      {"doubleThreat",
       {{7, 7, 1},
        {7, 8, 1},
        {7, 9, 1},
        {8, 6, 2},
        {9, 6, 2},
        {10, 6, 2},
        {6, 10, 2},
        {5, 5, 1},
        {6, 6, 1},
        {11, 6, 1}},
       2},
  };
  return positions;
}

// Initialize clears the stones but leaves the class alone, so callers set that with SetClass. The
// result of Go is ignored: a stone on a taken cell, or one after a five, would be dropped silently
// and the position would differ from its list.
inline void SetUp(CPlayer& player, const BenchPosition& position) {
  player.Initialize(nullptr);
  for (const BenchStone& s : position.stones)
    player.Go(s.row, s.column, s.colour);
}

}  // namespace orvane::engine
