// The strong search's transposition table: for a position's key, the depth it was searched to,
// its value as an exact number or a bound, and the best move found, in a fixed number of slots
// that newer and deeper entries replace.
#pragma once

#include <cstdint>
#include <vector>

namespace orvane::engine::strong {

enum class Bound : uint8_t { kExact, kLower, kUpper };

struct TableEntry {
  uint64_t key = 0;
  int32_t value = 0;
  int16_t move = -1;
  int8_t depth = -1;
  Bound bound = Bound::kExact;
};

class StrongTable {
 public:
  explicit StrongTable(int slotsLog2) : m_entries(size_t{1} << slotsLog2) {}

  const TableEntry* Find(uint64_t key) const {
    const TableEntry& entry = m_entries[key & (m_entries.size() - 1)];
    return entry.key == key && entry.depth >= 0 ? &entry : nullptr;
  }
  void Store(const TableEntry& entry) {
    TableEntry& slot = m_entries[entry.key & (m_entries.size() - 1)];
    if (slot.key != entry.key || entry.depth >= slot.depth) slot = entry;
  }

 private:
  std::vector<TableEntry> m_entries;
};

}  // namespace orvane::engine::strong
