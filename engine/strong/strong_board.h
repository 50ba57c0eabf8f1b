// The strong search's own position: the stones, and for every line of five cells (a window) how
// many stones of each colour it holds, kept up to date by Place and Remove, with a Zobrist key of
// the stones. Everything the threat search, the move generator and the evaluation read comes from
// these counts, so a question about a cell looks at the at most 20 windows through it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game_facts.h"

namespace orvane::engine::strong {

inline constexpr int kSide = kBoardSide;
inline constexpr int kCells = kBoardCells;
inline constexpr int kNoCell = -1;

constexpr int CellOf(int row, int column) {
  return row * kSide + column;
}
constexpr int RowOf(int cell) {
  return cell / kSide;
}
constexpr int ColumnOf(int cell) {
  return cell % kSide;
}
constexpr int Other(int colour) {
  return 3 - colour;
}

// The four directions of a line, numbered as the game's line steps are.
inline constexpr int kDirections = kLineDirections;

// The cell `distance` steps from `cell` along a direction, or kNoCell off the board.
constexpr int Step(int cell, int direction, int distance) {
  const int row = RowOf(cell) + kLineSteps[direction].row * distance;
  const int column = ColumnOf(cell) + kLineSteps[direction].column * distance;
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return kNoCell;
  return CellOf(row, column);
}

// The stones near each cell are counted in one byte a cell, so eight cells of a row to a word.
inline constexpr int kCellsPerNearWord = 8;

// The lines of five cells on the board (windows): along rows and columns, and both diagonals.
inline constexpr int kWindowLength = kFiveLength;
inline constexpr int kWindowCount = 2 * kSide * (kSide - kWindowLength + 1) +
                                    2 * (kSide - kWindowLength + 1) * (kSide - kWindowLength + 1);

// A set of windows by index, with adding, taking away and listing in constant time.
class WindowSet {
 public:
  void Add(int index) {
    m_position[index] = static_cast<int16_t>(m_size);
    m_items[m_size++] = static_cast<int16_t>(index);
  }
  void Remove(int index) {
    const int16_t last = m_items[--m_size];
    m_items[m_position[index]] = last;
    m_position[last] = m_position[index];
  }
  std::span<const int16_t> Items() const { return {m_items.data(), m_size}; }

 private:
  std::array<int16_t, kWindowCount> m_items{};
  std::array<int16_t, kWindowCount> m_position{};
  size_t m_size = 0;
};

class Board {
 public:
  Board() = default;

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
  // Whether the colour has a five to complete now, and the empty cells where it does, in board
  // order.
  bool CanMakeFive(int colour) const { return !m_fourWindows[colour - 1].Items().empty(); }
  std::vector<int> FiveCells(int colour) const;
  // The empty cells where a stone of the colour makes a four (a five to complete next), in board
  // order, and whether one of them makes two or more such cells at once.
  std::vector<int> FourCells(int colour) const;
  bool CanMakeOpenFour(int colour) const;
  // With a stone of the colour at `cell` (empty), the distinct empty cells that would then
  // complete five: one is a four, two or more can no longer all be blocked. `direction` -1 looks
  // along every direction, otherwise along that one only.
  int CompletionCells(int cell, int colour, int direction, int out[8]) const;
  // Whether a stone of the colour here makes an open three along the direction: a line that one
  // more stone turns into a four with two completion cells.
  bool MakesOpenThree(int cell, int colour, int direction) const;

  // Evaluation: the colour's weight of live windows minus the other colour's, and a cell's worth
  // as a move for both colours (attack and defence), from the windows through it.
  int Evaluate(int colour) const;
  int CellWorth(int cell, int colour) const;
  // Whether any stone lies within two cells, in rows and columns, of the cell.
  bool HasNeighbour(int cell) const {
    const uint64_t word = m_nearRows[RowOf(cell)][ColumnOf(cell) / kCellsPerNearWord];
    return ((word >> (8 * (ColumnOf(cell) % kCellsPerNearWord))) & 0xff) != 0;
  }
  // Whether the colour has two or more distinct cells that complete five: more than one block
  // can stop.
  bool CanMakeTwoFives(int colour) const;

 private:
  void UpdateWindows(int cell, int colour, int change);
  // Keeps the windows of fours and threes, and m_threesThrough, as a window's counts leave (-1)
  // or enter (+1) the tally.
  void CountThreats(int index, int change);
  // The empty cells of the windows, each once, in board order.
  std::vector<int> EmptyCellsOf(const WindowSet& windows) const;
  // Keeps the counts of stones near each cell as a stone at `cell` comes or goes.
  void CountNeighbours(int cell, bool comes);

  std::array<int8_t, kCells> m_stones{};
  std::array<std::array<int8_t, 2>, kWindowCount> m_counts{};
  // Per row, the stones within two cells of each cell of it, one byte a cell, the row's cells
  // spread over two words; a stone adds one to the 5 x 5 square around it a row at a time.
  std::array<std::array<uint64_t, 2>, kSide> m_nearRows{};
  int m_stoneCount = 0;
  int m_fullWindows[2] = {0, 0};  // windows of five stones per colour
  // Per colour: the live windows of four stones, and of three stones.
  std::array<WindowSet, 2> m_fourWindows;
  std::array<WindowSet, 2> m_threeWindows;
  // Per colour and cell: the live windows of three stones through it, where a stone may make four.
  std::array<std::array<uint8_t, kCells>, 2> m_threesThrough{};
  uint64_t m_key = 0;
  int m_material[2] = {0, 0};  // the sum of window weights per colour, kept incrementally
};

// The weight of a window holding `stones` stones of one colour and none of the other.
int WindowWeight(int stones);

}  // namespace orvane::engine::strong
