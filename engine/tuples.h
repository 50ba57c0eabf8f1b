// Geometry of tuples: the runs of five cells in the four directions, named by direction and start.
#pragma once

#include <cstdint>

#include "player.h"

namespace orvane::engine {

inline constexpr int32_t kTupleLength = kFiveLength;
// A cell lies in at most this many tuples: one per start within reach in each direction.
inline constexpr int32_t kTuplesPerCell = kDirectionCount * kTupleLength;

// The step from one cell of a tuple to the next, by direction number.
inline constexpr const Step (&kDirectionStep)[kDirectionCount] = kLineSteps;
static_assert(kDirectionStep[DIR_ANTIDIAG].column == -1 && kDirectionStep[DIR_HORIZONTAL].row == 0,
              "the direction numbers follow the order of the line steps");

constexpr bool IsValidStart(int32_t direction, int32_t row, int32_t column) {
  const Step step = kDirectionStep[direction];
  const int32_t last = kTupleLength - 1;
  return IsOnBoard(row, column) && IsOnBoard(row + last * step.row, column + last * step.column);
}

// A tuple named by its direction and start.
struct TupleName {
  int8_t direction;
  int8_t row;
  int8_t column;
};

// The valid tuples through one cell: directions 0 to 3, and within a direction the tuple whose
// start lies farthest back first, each next one starting one cell further on.
struct TuplesThroughCell {
  int32_t count;
  TupleName tuples[kTuplesPerCell];
};

constexpr TuplesThroughCell ListTuplesThrough(int32_t row, int32_t column) {
  TuplesThroughCell through{};
  for (int32_t direction = 0; direction < kDirectionCount; ++direction) {
    const Step step = kDirectionStep[direction];
    for (int32_t back = kTupleLength - 1; back >= 0; --back) {
      const int32_t startRow = row - back * step.row;
      const int32_t startColumn = column - back * step.column;
      if (!IsValidStart(direction, startRow, startColumn)) continue;
      through.tuples[through.count++] = {static_cast<int8_t>(direction),
                                         static_cast<int8_t>(startRow),
                                         static_cast<int8_t>(startColumn)};
    }
  }
  return through;
}

struct TupleTable {
  TuplesThroughCell cells[kBoardSize][kBoardSize];
};

constexpr TupleTable MakeTupleTable() {
  TupleTable table{};
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      table.cells[row][column] = ListTuplesThrough(row, column);
    }
  }
  return table;
}

// Worked out once, at compile time: placement and removal visit these on every trial stone.
inline constexpr TupleTable kTupleTable = MakeTupleTable();

// Visits every valid tuple that contains (row, column), in the order above.
template <typename Visit>
void ForEachTupleThrough(int32_t row, int32_t column, Visit&& visit) {
  const TuplesThroughCell& through = kTupleTable.cells[row][column];
  for (int32_t k = 0; k < through.count; ++k) {
    const TupleName tuple = through.tuples[k];
    visit(tuple.direction, tuple.row, tuple.column);
  }
}

// Visits every valid tuple once: starts in row-major order and, at each start, the directions
// vertical, diagonal, anti-diagonal and horizontal in turn.
template <typename Visit>
void ForEachTuple(Visit&& visit) {
  static constexpr int32_t kResetOrder[kDirectionCount] = {DIR_VERTICAL, DIR_DIAGONAL, DIR_ANTIDIAG,
                                                           DIR_HORIZONTAL};
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      for (int32_t direction : kResetOrder) {
        if (IsValidStart(direction, row, column)) visit(direction, row, column);
      }
    }
  }
}

// Visits the five cells of a tuple from its start as (row, column).
template <typename Visit>
void ForEachCellOfTuple(int32_t direction, int32_t startRow, int32_t startColumn, Visit&& visit) {
  const Step step = kDirectionStep[direction];
  for (int32_t k = 0; k < kTupleLength; ++k) {
    visit(startRow + k * step.row, startColumn + k * step.column);
  }
}

}  // namespace orvane::engine
