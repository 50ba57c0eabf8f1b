// The strong search's own position: the stones, and for every line of five cells (a window) how
// many stones of each colour it holds, kept up to date by Place and Remove, with a Zobrist key of
// the stones. Everything the threat search, the move generator and the evaluation read comes from
// these counts, so a question about a cell looks at the at most 20 windows through it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace orvane::strong {

inline constexpr int kSide = 15;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kNoCell = -1;

inline int CellOf(int row, int column) {
  return row * kSide + column;
}
inline int RowOf(int cell) {
  return cell / kSide;
}
inline int ColumnOf(int cell) {
  return cell % kSide;
}
inline int Other(int colour) {
  return 3 - colour;
}

// The four directions as steps of row and column: to the right, down, down-right, down-left.
inline constexpr int kDirections = 4;
inline constexpr int kRowStep[kDirections] = {0, 1, 1, 1};
inline constexpr int kColumnStep[kDirections] = {1, 0, 1, -1};

// The cell `distance` steps from `cell` along a direction, or kNoCell off the board.
int Step(int cell, int direction, int distance);

class Board {
 public:
  Board();

  // Changing the position
  void Place(int cell, int colour);
  void Remove(int cell);

  // Reading it
  int StoneAt(int cell) const { return m_stones[cell]; }
  bool IsEmpty(int cell) const { return m_stones[cell] == 0; }
  int StoneCount() const { return m_stoneCount; }
  uint64_t Key() const { return m_key; }
  // The colour with five or more in a row, or 0.
  int Winner() const;

  // Whether a stone of the colour here completes five.
  bool MakesFive(int cell, int colour) const;
  // The empty cells where the colour completes five now.
  std::vector<int> FiveCells(int colour) const;
  // With a stone of the colour at `cell` (empty), the distinct empty cells that would then
  // complete five: one is a four, two or more can no longer all be blocked. `direction` -1 looks
  // along every direction, otherwise along that one only.
  int CompletionCells(int cell, int colour, int direction, int out[8]) const;
  // Whether a stone of the colour here makes an open three along the direction: a line that one
  // more stone turns into a four with two completion cells.
  bool MakesOpenThree(int cell, int colour, int direction);

  // Evaluation: the colour's weight of live windows minus the other colour's, and a cell's worth
  // as a move for both colours (attack and defence), from the windows through it.
  int Evaluate(int colour) const;
  int CellWorth(int cell, int colour) const;
  // Whether any stone lies within `distance` cells (in rows and columns) of the cell.
  bool HasNeighbour(int cell, int distance) const;

 private:
  struct Window {
    int cells[5];
  };
  void UpdateWindows(int cell, int colour, int change);
  // Keeps m_fourWindows as a window's counts leave (-1) or enter (+1) the tally.
  void CountFours(const std::array<int8_t, 2>& count, int change);

  static const std::vector<Window>& Windows();
  static const std::vector<std::vector<int>>& WindowsThrough();

  std::array<int8_t, kCells> m_stones{};
  std::vector<std::array<int8_t, 2>> m_counts;
  int m_stoneCount = 0;
  int m_fullWindows[2] = {0, 0};  // windows of five stones per colour
  int m_fourWindows[2] = {0, 0};  // live windows of four stones per colour
  uint64_t m_key = 0;
  int m_material[2] = {0, 0};  // the sum of window weights per colour, kept incrementally
};

// The weight of a window holding `stones` stones of one colour and none of the other.
int WindowWeight(int stones);

}  // namespace orvane::strong
