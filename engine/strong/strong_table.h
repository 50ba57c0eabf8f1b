// The strong search's transposition table: for a position's key, the depth it was searched to,
// its value as an exact number or a bound, and the best move found, in a fixed number of slots
// that newer and deeper entries replace.
//
// The table lives across the moves of a game: each move's search is a new generation, and an
// entry of an older generation gives way to any newer one, however deep. A win or a loss is kept
// counted from the position it belongs to rather than from the search's root, so that it reads
// right at whatever ply of whatever later search the position comes back.
//
// The searching threads share one table without locks. A slot holds the entry packed in one word
// and the key folded with that word in another; a slot half written by one thread while another
// reads it no longer unfolds to the key, and reads as empty.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvane::engine::strong {

// A five made at the search's ply p (p moves after the root) is worth kWin - p - 1 to the side
// that makes it: the sooner, the better.
inline constexpr int kWin = 1000000;
inline constexpr int kWinBound = kWin - 1000;  // values beyond this are forced wins or losses

enum class Bound : uint8_t { kExact, kLower, kUpper };

struct TableEntry {
  uint64_t key = 0;
  int32_t value = 0;  // counted from the search's root, as the search uses it
  int16_t move = -1;
  int8_t depth = -1;
  Bound bound = Bound::kExact;
};

class StrongTable {
 public:
  static constexpr size_t kSlotBytes = 16;

  // A table without slots until Resize gives it some.
  StrongTable() = default;
  explicit StrongTable(int slotsLog2) { Resize(slotsLog2); }

  // The entry stored for the key, its value read at `ply`.
  std::optional<TableEntry> Find(uint64_t key, int ply) const {
    const Slot& slot = m_slots[key & m_mask];
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    if ((slot.foldedKey.load(std::memory_order_relaxed) ^ data) != key || data == 0)
      return std::nullopt;
    TableEntry entry = Unpack(key, data);
    entry.value = FromNode(entry.value, ply);
    return entry;
  }
  // Stores the entry found at `ply`, unless the slot holds a deeper entry of the same position
  // from this generation.
  void Store(TableEntry entry, int ply) {
    Slot& slot = m_slots[entry.key & m_mask];
    const uint64_t old = slot.data.load(std::memory_order_relaxed);
    const bool sameKey = (slot.foldedKey.load(std::memory_order_relaxed) ^ old) == entry.key;
    if (sameKey && old != 0 && GenerationOf(old) == m_generation &&
        entry.depth < Unpack(entry.key, old).depth)
      return;
    entry.value = ToNode(entry.value, ply);
    const uint64_t data = Pack(entry, m_generation);
    slot.foldedKey.store(entry.key ^ data, std::memory_order_relaxed);
    slot.data.store(data, std::memory_order_relaxed);
  }

  // A new move's search begins: the entries stored so far become older.
  void Age() { m_generation = (m_generation + 1) & kGenerationMask; }
  // Every entry forgotten, as at a new game.
  void Clear() {
    for (size_t k = 0; k < SlotCount(); ++k) {
      m_slots[k].foldedKey.store(0, std::memory_order_relaxed);
      m_slots[k].data.store(0, std::memory_order_relaxed);
    }
  }
  // 2^slotsLog2 slots: the same slots and entries when the size stays, else empty ones.
  void Resize(int slotsLog2) {
    const size_t mask = (size_t{1} << slotsLog2) - 1;
    if (m_slots != nullptr && mask == m_mask) return;
    m_slots.reset();
    m_mask = mask;
    m_slots.reset(new Slot[m_mask + 1]);
  }
  size_t Bytes() const { return SlotCount() * kSlotBytes; }

 private:
  struct Slot {
    std::atomic<uint64_t> foldedKey{0};
    std::atomic<uint64_t> data{0};
  };
  static constexpr uint64_t kGenerationMask = 0x3f;

  // A win or a loss counted from the root becomes counted from the node at `ply`, and back.
  static int32_t ToNode(int32_t value, int ply) {
    if (value >= kWinBound) return value + ply;
    if (value <= -kWinBound) return value - ply;
    return value;
  }
  static int32_t FromNode(int32_t value, int ply) {
    if (value >= kWinBound) return value - ply;
    if (value <= -kWinBound) return value + ply;
    return value;
  }

  // The value, move, depth, bound and generation in one word; never 0, since the bound is stored
  // plus one. The bound takes the low two bits of the top byte, the generation the six above.
  static uint64_t Pack(const TableEntry& entry, uint64_t generation) {
    const uint64_t top = (static_cast<uint64_t>(entry.bound) + 1) | generation << 2;
    return static_cast<uint64_t>(static_cast<uint32_t>(entry.value)) |
           static_cast<uint64_t>(static_cast<uint16_t>(entry.move)) << 32 |
           static_cast<uint64_t>(static_cast<uint8_t>(entry.depth)) << 48 | top << 56;
  }
  static TableEntry Unpack(uint64_t key, uint64_t data) {
    return {key, static_cast<int32_t>(static_cast<uint32_t>(data)),
            static_cast<int16_t>(static_cast<uint16_t>(data >> 32)),
            static_cast<int8_t>(static_cast<uint8_t>(data >> 48)),
            static_cast<Bound>(((data >> 56) & 3) - 1)};
  }
  static uint64_t GenerationOf(uint64_t data) { return data >> 58; }
  size_t SlotCount() const { return m_slots != nullptr ? m_mask + 1 : 0; }

  size_t m_mask = 0;
  std::unique_ptr<Slot[]> m_slots;
  uint64_t m_generation = 0;
};

}  // namespace orvane::engine::strong
