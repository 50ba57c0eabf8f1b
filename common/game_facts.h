// The facts of the game that the engine and the views share: the board, the length of a winning
// line and its four directions, and the limits of the search class. Each is defined here once;
// everything else derives from these or checks itself against them.
#pragma once

#include <cstdint>
#include <iterator>

// Numbers that also appear inside messages, where the text is made from the same definition.
#define ORVANE_BOARD_SIDE 15
#define ORVANE_MAX_WIDTH 4
#define ORVANE_MAX_DEPTH 10
#define ORVANE_TEXT_OF(number) ORVANE_TEXT_OF_DIGITS(number)
#define ORVANE_TEXT_OF_DIGITS(number) #number
#define ORVANE_BOARD_SIDE_TEXT ORVANE_TEXT_OF(ORVANE_BOARD_SIDE)

namespace orvane {

inline constexpr int32_t kBoardSide = ORVANE_BOARD_SIDE;
inline constexpr int32_t kBoardCells = kBoardSide * kBoardSide;
inline constexpr int32_t kBoardCentre = kBoardSide / 2;

// Five stones in an unbroken line win.
inline constexpr int32_t kFiveLength = 5;

// The step from one cell of a line to the next, one per direction: down and to the left, down,
// down and to the right, and to the right.
struct Step {
  int32_t row;
  int32_t column;
};
inline constexpr Step kLineSteps[] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};
inline constexpr int32_t kLineDirections = static_cast<int32_t>(std::size(kLineSteps));

// The widest and deepest search class; both start at 1.
inline constexpr int32_t kMaxWidth = ORVANE_MAX_WIDTH;
inline constexpr int32_t kMaxDepth = ORVANE_MAX_DEPTH;

// Range tests compare as unsigned, so a negative coordinate is off the board. Coordinates may
// arrive address-wide from outside; every narrower integer converts without loss.
constexpr bool IsOnBoard(intptr_t row, intptr_t column) {
  return static_cast<uintptr_t>(row) < static_cast<uintptr_t>(kBoardSide) &&
         static_cast<uintptr_t>(column) < static_cast<uintptr_t>(kBoardSide);
}

}  // namespace orvane
