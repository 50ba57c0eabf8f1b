// Bounds on search values of positions reached within one move search. A position is the root
// position plus the trial stones on the line, so it is named by that set of stones: the table
// keeps the whole set with each entry and compares it, so an answer is never a collision's.
// The number of trial stones fixes the ply, so the set alone fixes the value. Fixed size, no
// allocation; entries from an earlier search are ignored through a generation number.
#pragma once

#include <cassert>
#include <cstdint>

#include "player.h"

namespace orvane::engine {

// The trial stones of the current line, kept sorted, with their Zobrist hash.
class TrialStones {
 public:
  static constexpr int32_t kMaxStones = kMaxDepth + 1;

  void Add(int32_t row, int32_t column, int32_t colour);
  void Remove(int32_t row, int32_t column, int32_t colour);
  uint64_t Hash() const { return m_hash; }
  int32_t Count() const { return m_count; }
  const uint16_t* Codes() const { return m_codes; }

 private:
  uint16_t m_codes[kMaxStones] = {};
  int32_t m_count = 0;
  uint64_t m_hash = 0;
};

struct Bounds {
  int32_t lower;
  int32_t upper;
  int32_t bestReply;  // the reply that decided the value last time, tried first; -1 if none
};

class TranspositionTable {
 public:
  // Starts a new search: every entry stored so far is forgotten.
  void NewSearch() {
    // A generation that came round again would take old entries for this search's.
    assert(m_generation != UINT32_MAX);
    ++m_generation;
  }
  bool Find(const TrialStones& stones, Bounds* bounds) const;
  void Store(const TrialStones& stones, const Bounds& bounds);

 private:
  struct Entry {
    uint64_t hash;
    uint32_t generation;
    int8_t lower;
    int8_t upper;
    int8_t bestReply;
    uint8_t count;
    uint16_t codes[TrialStones::kMaxStones];
  };
  static constexpr uint32_t kEntries = 1u << 14;

  Entry& Slot(uint64_t hash) { return m_entries[hash & (kEntries - 1)]; }
  const Entry& Slot(uint64_t hash) const { return m_entries[hash & (kEntries - 1)]; }
  static bool Holds(const Entry& entry, const TrialStones& stones);

  Entry m_entries[kEntries] = {};
  uint32_t m_generation = 0;
};

}  // namespace orvane::engine
