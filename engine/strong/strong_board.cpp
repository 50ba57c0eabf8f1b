#include "strong/strong_board.h"

#include <algorithm>
#include <random>

namespace orvane::strong {

namespace {

const std::array<std::array<uint64_t, 2>, kCells>& ZobristKeys() {
  static const auto keys = [] {
    std::array<std::array<uint64_t, 2>, kCells> table{};
    std::mt19937_64 random(0x0f5a11ceULL);
    for (auto& cell : table)
      for (auto& key : cell)
        key = random();
    return table;
  }();
  return keys;
}

}  // namespace

int WindowWeight(int stones) {
  static constexpr int kWeights[6] = {0, 1, 12, 90, 700, 100000};
  return kWeights[stones];
}

int Step(int cell, int direction, int distance) {
  const int row = RowOf(cell) + kRowStep[direction] * distance;
  const int column = ColumnOf(cell) + kColumnStep[direction] * distance;
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return kNoCell;
  return CellOf(row, column);
}

const std::vector<Board::Window>& Board::Windows() {
  static const auto windows = [] {
    std::vector<Window> list;
    for (int start = 0; start < kCells; ++start) {
      for (int direction = 0; direction < kDirections; ++direction) {
        if (Step(start, direction, 4) == kNoCell) continue;
        Window window{};
        for (int k = 0; k < 5; ++k)
          window.cells[k] = Step(start, direction, k);
        list.push_back(window);
      }
    }
    return list;
  }();
  return windows;
}

const std::vector<std::vector<int>>& Board::WindowsThrough() {
  static const auto through = [] {
    std::vector<std::vector<int>> lists(kCells);
    const auto& windows = Windows();
    for (int index = 0; index < static_cast<int>(windows.size()); ++index)
      for (int cell : windows[index].cells)
        lists[cell].push_back(index);
    return lists;
  }();
  return through;
}

Board::Board() : m_counts(Windows().size(), {0, 0}) {}

int Board::Winner() const {
  if (m_fullWindows[0] > 0) return 1;
  if (m_fullWindows[1] > 0) return 2;
  return 0;
}

// Adds or takes away one stone of the colour in every window through the cell, keeping each
// colour's material (the weights of its live windows) and its count of full windows.
void Board::UpdateWindows(int cell, int colour, int change) {
  const int own = colour - 1;
  const int other = 1 - own;
  for (int index : WindowsThrough()[cell]) {
    auto& count = m_counts[index];
    CountFours(count, -1);
    if (count[other] == 0) m_material[own] -= WindowWeight(count[own]);
    if (count[own] == 0 && count[other] > 0) m_material[other] -= WindowWeight(count[other]);
    if (count[own] == 5) --m_fullWindows[own];
    count[own] = static_cast<int8_t>(count[own] + change);
    if (count[own] == 5) ++m_fullWindows[own];
    if (count[other] == 0) m_material[own] += WindowWeight(count[own]);
    if (count[own] == 0 && count[other] > 0) m_material[other] += WindowWeight(count[other]);
    CountFours(count, 1);
  }
}

void Board::CountFours(const std::array<int8_t, 2>& count, int change) {
  for (int side = 0; side < 2; ++side) {
    if (count[side] == 4 && count[1 - side] == 0) m_fourWindows[side] += change;
  }
}

void Board::Place(int cell, int colour) {
  m_stones[cell] = static_cast<int8_t>(colour);
  ++m_stoneCount;
  m_key ^= ZobristKeys()[cell][colour - 1];
  UpdateWindows(cell, colour, 1);
}

void Board::Remove(int cell) {
  const int colour = m_stones[cell];
  UpdateWindows(cell, colour, -1);
  m_key ^= ZobristKeys()[cell][colour - 1];
  --m_stoneCount;
  m_stones[cell] = 0;
}

bool Board::MakesFive(int cell, int colour) const {
  const int own = colour - 1;
  for (int index : WindowsThrough()[cell]) {
    if (m_counts[index][own] == 4 && m_counts[index][1 - own] == 0) return true;
  }
  return false;
}

std::vector<int> Board::FiveCells(int colour) const {
  std::vector<int> cells;
  const int own = colour - 1;
  if (m_fourWindows[own] == 0) return cells;
  const auto& windows = Windows();
  for (size_t index = 0; index < windows.size(); ++index) {
    if (m_counts[index][own] != 4 || m_counts[index][1 - own] != 0) continue;
    for (int cell : windows[index].cells) {
      if (IsEmpty(cell) && std::find(cells.begin(), cells.end(), cell) == cells.end())
        cells.push_back(cell);
    }
  }
  return cells;
}

int Board::CompletionCells(int cell, int colour, int direction, int out[8]) const {
  const int own = colour - 1;
  const auto& windows = Windows();
  int found = 0;
  for (int index : WindowsThrough()[cell]) {
    if (m_counts[index][own] != 3 || m_counts[index][1 - own] != 0) continue;
    const Window& window = windows[index];
    if (direction >= 0 && Step(window.cells[0], direction, 1) != window.cells[1]) continue;
    for (int other : window.cells) {
      if (other == cell || !IsEmpty(other)) continue;
      if (found < 8 && std::find(out, out + found, other) == out + found) out[found++] = other;
    }
  }
  return found;
}

bool Board::MakesOpenThree(int cell, int colour, int direction) {
  // An open three needs a live window along the direction that already holds two stones.
  const int own = colour - 1;
  const auto& windows = Windows();
  bool possible = false;
  for (int index : WindowsThrough()[cell]) {
    const Window& window = windows[index];
    possible = possible || (m_counts[index][own] == 2 && m_counts[index][1 - own] == 0 &&
                            Step(window.cells[0], direction, 1) == window.cells[1]);
  }
  if (!possible) return false;
  Place(cell, colour);
  bool open = false;
  int completions[8];
  for (int distance = -4; distance <= 4 && !open; ++distance) {
    const int next = Step(cell, direction, distance);
    if (distance == 0 || next == kNoCell || !IsEmpty(next)) continue;
    open = CompletionCells(next, colour, direction, completions) >= 2;
  }
  Remove(cell);
  return open;
}

int Board::Evaluate(int colour) const {
  return m_material[colour - 1] - m_material[2 - colour];
}

int Board::CellWorth(int cell, int colour) const {
  const int own = colour - 1;
  int attack = 0;
  int defence = 0;
  for (int index : WindowsThrough()[cell]) {
    const auto& count = m_counts[index];
    if (count[1 - own] == 0) attack += WindowWeight(count[own] + 1) - WindowWeight(count[own]);
    if (count[own] == 0) defence += WindowWeight(count[1 - own] + 1) - WindowWeight(count[1 - own]);
  }
  return attack + defence * 3 / 4;
}

bool Board::HasNeighbour(int cell, int distance) const {
  const int row = RowOf(cell);
  const int column = ColumnOf(cell);
  for (int r = std::max(0, row - distance); r <= std::min(kSide - 1, row + distance); ++r) {
    for (int c = std::max(0, column - distance); c <= std::min(kSide - 1, column + distance); ++c)
      if (m_stones[CellOf(r, c)] != 0) return true;
  }
  return false;
}

}  // namespace orvane::strong
