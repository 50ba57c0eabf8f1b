#include "strong/strong_board.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <span>

namespace orvane::engine::strong {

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

constexpr int kMaxWindowsThrough = kDirections * kWindowLength;

struct Window {
  int cells[kWindowLength];
};

// Every window, the windows through each cell, and those along each direction.
struct WindowTable {
  std::array<Window, kWindowCount> windows{};
  std::array<std::array<int16_t, kMaxWindowsThrough>, kCells> through{};
  std::array<int8_t, kCells> throughCount{};
  std::array<std::array<std::array<int16_t, kWindowLength>, kDirections>, kCells> along{};
  std::array<std::array<int8_t, kDirections>, kCells> alongCount{};
};

// Built once at compile time: the windows in board order, and for each cell the windows through it
// and those along each direction.
constexpr WindowTable MakeWindowTable() {
  WindowTable table;
  int count = 0;
  for (int start = 0; start < kCells; ++start) {
    for (int direction = 0; direction < kDirections; ++direction) {
      if (Step(start, direction, kWindowLength - 1) == kNoCell) continue;
      Window& window = table.windows[count];
      for (int k = 0; k < kWindowLength; ++k) {
        const int cell = Step(start, direction, k);
        window.cells[k] = cell;
        table.through[cell][table.throughCount[cell]++] = static_cast<int16_t>(count);
        table.along[cell][direction][table.alongCount[cell][direction]++] =
            static_cast<int16_t>(count);
      }
      ++count;
    }
  }
  return table;
}

constexpr WindowTable kWindowTable = MakeWindowTable();
static_assert(kWindowTable.windows.back().cells[1] != 0, "every window of the board is listed");

std::span<const int16_t> WindowsThrough(int cell) {
  return {kWindowTable.through[cell].data(), static_cast<size_t>(kWindowTable.throughCount[cell])};
}

std::span<const int16_t> WindowsAlong(int cell, int direction) {
  return {kWindowTable.along[cell][direction].data(),
          static_cast<size_t>(kWindowTable.alongCount[cell][direction])};
}

bool Holds(const Window& window, int cell) {
  return std::find(std::begin(window.cells), std::end(window.cells), cell) !=
         std::end(window.cells);
}

const Window& WindowAt(int index) {
  return kWindowTable.windows[index];
}

// For each column, a one in the byte of every column within two of it, in a row's two words.
using RowMask = std::array<uint64_t, 2>;
constexpr std::array<RowMask, kSide> MakeNearMasks() {
  std::array<RowMask, kSide> masks{};
  for (int column = 0; column < kSide; ++column) {
    for (int near = std::max(0, column - 2); near <= std::min(kSide - 1, column + 2); ++near)
      masks[column][near / kCellsPerNearWord] |= uint64_t{1} << (8 * (near % kCellsPerNearWord));
  }
  return masks;
}

constexpr std::array<RowMask, kSide> kNearMasks = MakeNearMasks();

constexpr int kWeights[kWindowLength + 1] = {0, 1, 12, 90, 700, 100000};

// What a stone of one colour in a window gains that colour, by the window's stones of that
// colour and of the other: the next weight over the present one when the window is that colour's
// alone, else nothing. Read the other way round it is what the stone takes from the other colour.
constexpr std::array<std::array<int, kWindowLength>, kWindowLength> MakeStoneGains() {
  std::array<std::array<int, kWindowLength>, kWindowLength> gains{};
  for (int own = 0; own < kWindowLength; ++own)
    gains[own][0] = kWeights[own + 1] - kWeights[own];
  return gains;
}

constexpr auto kStoneGains = MakeStoneGains();

}  // namespace

// A window's weight by its stones of one colour: each stone more is worth about eight times as
// much, and a full window, a five, outweighs any sum of the others.
int WindowWeight(int stones) {
  return kWeights[stones];
}

int Board::Winner() const {
  if (m_fullWindows[0] > 0) return 1;
  if (m_fullWindows[1] > 0) return 2;
  return 0;
}

// Adds or takes away one stone of the colour in every window through the cell, keeping each
// colour's material (the weights of its live windows), its count of full windows and its windows
// of threats. A window's threat tally can change only when it holds three or more stones of one
// colour and none of the other, before or after the change.
void Board::UpdateWindows(int cell, int colour, int change) {
  const int own = colour - 1;
  const int other = 1 - own;
  int ownMaterial = 0;
  int otherMaterial = 0;
  for (int index : WindowsThrough(cell)) {
    auto& count = m_counts[index];
    const int before = count[own];
    const int after = before + change;
    const int others = count[other];
    const bool threats = (others == 0 && std::max(before, after) >= 3) ||
                         (others >= 3 && std::min(before, after) == 0);
    if (threats) CountThreats(index, -1);
    count[own] = static_cast<int8_t>(after);
    if (threats) CountThreats(index, 1);
    if (others == 0) {
      ownMaterial += WindowWeight(after) - WindowWeight(before);
      m_fullWindows[own] += (after == 5) - (before == 5);
    } else if (before == 0) {
      otherMaterial -= WindowWeight(others);
    } else if (after == 0) {
      otherMaterial += WindowWeight(others);
    }
  }
  m_material[own] += ownMaterial;
  m_material[other] += otherMaterial;
}

void Board::CountThreats(int index, int change) {
  const auto& count = m_counts[index];
  for (int side = 0; side < 2; ++side) {
    if (count[1 - side] != 0) continue;
    WindowSet* windows = count[side] == 4   ? &m_fourWindows[side]
                         : count[side] == 3 ? &m_threeWindows[side]
                                            : nullptr;
    if (windows == nullptr) continue;
    if (change > 0) {
      windows->Add(index);
    } else {
      windows->Remove(index);
    }
    if (count[side] != 3) continue;
    for (int cell : WindowAt(index).cells)
      m_threesThrough[side][cell] = static_cast<uint8_t>(m_threesThrough[side][cell] + change);
  }
}

void Board::Place(int cell, int colour) {
  m_stones[cell] = static_cast<int8_t>(colour);
  ++m_stoneCount;
  m_key ^= ZobristKeys()[cell][colour - 1];
  UpdateWindows(cell, colour, 1);
  CountNeighbours(cell, true);
}

void Board::Remove(int cell) {
  const int colour = m_stones[cell];
  UpdateWindows(cell, colour, -1);
  CountNeighbours(cell, false);
  m_key ^= ZobristKeys()[cell][colour - 1];
  --m_stoneCount;
  m_stones[cell] = 0;
}

bool Board::MakesFive(int cell, int colour) const {
  const int own = colour - 1;
  for (int index : WindowsThrough(cell)) {
    if (m_counts[index][own] == 4 && m_counts[index][1 - own] == 0) return true;
  }
  return false;
}

bool Board::CanMakeTwoFives(int colour) const {
  int first = kNoCell;
  for (int index : m_fourWindows[colour - 1].Items()) {
    for (int cell : WindowAt(index).cells) {
      if (!IsEmpty(cell)) continue;
      if (first == kNoCell) first = cell;
      if (cell != first) return true;
    }
  }
  return false;
}

std::vector<int> Board::FiveCells(int colour) const {
  return EmptyCellsOf(m_fourWindows[colour - 1]);
}

std::vector<int> Board::FourCells(int colour) const {
  return EmptyCellsOf(m_threeWindows[colour - 1]);
}

// Read from the windows of three directly, without listing their cells: a cell two windows
// share is asked twice, which costs less than the list.
bool Board::CanMakeOpenFour(int colour) const {
  int completions[8];
  for (int index : m_threeWindows[colour - 1].Items()) {
    for (int cell : WindowAt(index).cells) {
      if (IsEmpty(cell) && CompletionCells(cell, colour, -1, completions) >= 2) return true;
    }
  }
  return false;
}

std::vector<int> Board::EmptyCellsOf(const WindowSet& windows) const {
  std::vector<int> cells;
  for (int index : windows.Items()) {
    for (int cell : WindowAt(index).cells) {
      if (IsEmpty(cell)) cells.push_back(cell);
    }
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

int Board::CompletionCells(int cell, int colour, int direction, int out[8]) const {
  const int own = colour - 1;
  if (m_threesThrough[own][cell] == 0) return 0;
  int found = 0;
  for (int index : direction < 0 ? WindowsThrough(cell) : WindowsAlong(cell, direction)) {
    if (m_counts[index][own] != 3 || m_counts[index][1 - own] != 0) continue;
    for (int other : WindowAt(index).cells) {
      if (other == cell || !IsEmpty(other)) continue;
      if (found < 8 && std::find(out, out + found, other) == out + found) out[found++] = other;
    }
  }
  return found;
}

// Worked out from the counts as they are, without placing the stone: with a stone at `cell`, a
// further stone at an empty `next` on the line makes a four wherever a window along the line
// through `next` would hold four stones and none of the other colour, and the four is open when
// those windows leave two or more distinct cells to complete.
bool Board::MakesOpenThree(int cell, int colour, int direction) const {
  const int own = colour - 1;
  const auto live = [&](int index, int stones) {
    return m_counts[index][own] == stones && m_counts[index][1 - own] == 0;
  };
  // An open three needs a live window along the direction that already holds two stones.
  const auto windows = WindowsAlong(cell, direction);
  if (std::none_of(windows.begin(), windows.end(), [&](int index) { return live(index, 2); }))
    return false;
  for (int distance = -4; distance <= 4; ++distance) {
    const int next = Step(cell, direction, distance);
    if (distance == 0 || next == kNoCell || !IsEmpty(next)) continue;
    int completions[2];
    int found = 0;
    for (int index : WindowsAlong(next, direction)) {
      const Window& window = WindowAt(index);
      const bool withCell = Holds(window, cell);
      if (!live(index, withCell ? 2 : 3)) continue;
      for (int completion : window.cells) {
        if (completion == next || completion == cell || !IsEmpty(completion)) continue;
        if (found == 0 || completions[0] != completion) completions[found++] = completion;
        if (found == 2) return true;
      }
    }
  }
  return false;
}

int Board::Evaluate(int colour) const {
  return m_material[colour - 1] - m_material[2 - colour];
}

int Board::CellWorth(int cell, int colour) const {
  const int own = colour - 1;
  int attack = 0;
  int defence = 0;
  for (int index : WindowsThrough(cell)) {
    const auto& count = m_counts[index];
    attack += kStoneGains[count[own]][count[1 - own]];
    defence += kStoneGains[count[1 - own]][count[own]];
  }
  // A cell's worth for the other side counts three quarters: blocking matters, but a cell that
  // builds the own lines comes first.
  return attack + defence * 3 / 4;
}

// No byte overflows: a cell has at most 25 stones within two cells, and a stone taken away was
// counted in every byte it takes one from.
void Board::CountNeighbours(int cell, bool comes) {
  const RowMask& mask = kNearMasks[ColumnOf(cell)];
  const int row = RowOf(cell);
  for (int near = std::max(0, row - 2); near <= std::min(kSide - 1, row + 2); ++near) {
    for (int word = 0; word < 2; ++word)
      m_nearRows[near][word] =
          comes ? m_nearRows[near][word] + mask[word] : m_nearRows[near][word] - mask[word];
  }
}

}  // namespace orvane::engine::strong
