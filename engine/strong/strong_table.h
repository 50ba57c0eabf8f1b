// The strong search's transposition table: for a position's key, the depth it was searched to,
// its value as an exact number or a bound, and the best move found, in a fixed number of slots
// that newer and deeper entries replace.
//
// The searching threads share one table without locks. A slot holds the entry packed in one word
// and the key folded with that word in another; a slot half written by one thread while another
// reads it no longer unfolds to the key, and reads as empty.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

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
  explicit StrongTable(int slotsLog2)
      : m_mask((size_t{1} << slotsLog2) - 1), m_slots(new Slot[m_mask + 1]) {}

  std::optional<TableEntry> Find(uint64_t key) const {
    const Slot& slot = m_slots[key & m_mask];
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    if ((slot.foldedKey.load(std::memory_order_relaxed) ^ data) != key || data == 0)
      return std::nullopt;
    return Unpack(key, data);
  }
  void Store(const TableEntry& entry) {
    Slot& slot = m_slots[entry.key & m_mask];
    const uint64_t old = slot.data.load(std::memory_order_relaxed);
    const bool sameKey = (slot.foldedKey.load(std::memory_order_relaxed) ^ old) == entry.key;
    if (sameKey && old != 0 && entry.depth < Unpack(entry.key, old).depth) return;
    const uint64_t data = Pack(entry);
    slot.foldedKey.store(entry.key ^ data, std::memory_order_relaxed);
    slot.data.store(data, std::memory_order_relaxed);
  }

 private:
  struct Slot {
    std::atomic<uint64_t> foldedKey{0};
    std::atomic<uint64_t> data{0};
  };

  // The value, move, depth and bound in one word; never 0, since the bound is stored plus one.
  static uint64_t Pack(const TableEntry& entry) {
    return static_cast<uint64_t>(static_cast<uint32_t>(entry.value)) |
           static_cast<uint64_t>(static_cast<uint16_t>(entry.move)) << 32 |
           static_cast<uint64_t>(static_cast<uint8_t>(entry.depth)) << 48 |
           static_cast<uint64_t>(static_cast<uint8_t>(entry.bound) + 1) << 56;
  }
  static TableEntry Unpack(uint64_t key, uint64_t data) {
    return {key, static_cast<int32_t>(static_cast<uint32_t>(data)),
            static_cast<int16_t>(static_cast<uint16_t>(data >> 32)),
            static_cast<int8_t>(static_cast<uint8_t>(data >> 48)),
            static_cast<Bound>(static_cast<uint8_t>(data >> 56) - 1)};
  }

  size_t m_mask;
  std::unique_ptr<Slot[]> m_slots;
};

}  // namespace orvane::engine::strong
