/*
 * Names a position by its sorted trial stones and a hash kept in step with them, then uses the
 * hash to pick one slot in a fixed table. A lookup succeeds only if generation, hash and the full
 * stone list agree. Storing overwrites the slot.
 */
#include "transposition_table.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace orvane::engine {

namespace {

constexpr int32_t kCodes = kCellCount * 2;

// Fixed pseudo-random numbers for every (cell, colour), from splitmix64.
constexpr std::array<uint64_t, kCodes> MakeZobristKeys() {
  std::array<uint64_t, kCodes> keys{};
  uint64_t state = 0x9E3779B97F4A7C15ull;
  for (uint64_t& key : keys) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    key = z ^ (z >> 31);
  }
  return keys;
}

constexpr std::array<uint64_t, kCodes> kZobristKeys = MakeZobristKeys();

// Row 0, column 3, colour 2 gives 3 * 2 + 1 = 7; colour 1 there gives 6.
uint16_t CodeOf(int32_t row, int32_t column, int32_t colour) {
  return static_cast<uint16_t>((row * kBoardSize + column) * 2 + colour - 1);
}

}  // namespace

void TrialStones::Add(int32_t row, int32_t column, int32_t colour) {
  const uint16_t code = CodeOf(row, column, colour);
  assert(m_count < kMaxStones);
  int32_t k = m_count++;
  // Larger codes shift up to make room: adding 7 to 4, 9 gives 4, 7, 9. Lines that reach the same
  // stones in another order thus end with identical arrays.
  for (; k > 0 && m_codes[k - 1] > code; --k)
    m_codes[k] = m_codes[k - 1];
  m_codes[k] = code;
  m_hash ^= kZobristKeys[code];
}

void TrialStones::Remove(int32_t row, int32_t column, int32_t colour) {
  const uint16_t code = CodeOf(row, column, colour);
  // Only a stone of the line is ever taken back, the last one added first.
  int32_t k = 0;
  while (k < m_count && m_codes[k] != code)
    ++k;
  assert(k < m_count);
  // Without asserts, an absent stone changes nothing; going on would fold its key into the hash.
  if (k == m_count) return;
  for (--m_count; k < m_count; ++k)
    m_codes[k] = m_codes[k + 1];
  // XOR undoes itself, so the same key that added the stone removes it.
  m_hash ^= kZobristKeys[code];
}

SearchTable::SearchTable() = default;
SearchTable::~SearchTable() = default;

TranspositionTable& SearchTable::Get() {
  // The table is built on the first request, so a player that never searches doesn't pay for it.
  if (!m_table) m_table = std::make_unique<TranspositionTable>();
  return *m_table;
}

bool TranspositionTable::Holds(const Entry& entry, const TrialStones& stones) {
  // Equal counts come first because codes past an entry's count may be left over from an earlier
  // one.
  if (entry.count != stones.Count()) return false;
  for (int32_t k = 0; k < stones.Count(); ++k) {
    if (entry.codes[k] != stones.Codes()[k]) return false;
  }
  return true;
}

bool TranspositionTable::Find(const TrialStones& stones, Bounds* bounds) const {
  const Entry& entry = Slot(stones.Hash());
  // Blank entries have generation 0, as has the table before its first NewSearch, so NewSearch
  // must come before any lookup: with no trial stones, hash and count are 0 and would match a
  // blank entry.
  if (entry.generation != m_generation || entry.hash != stones.Hash() || !Holds(entry, stones)) {
    return false;
  }
  *bounds = {entry.lower, entry.upper, entry.bestReply};
  return true;
}

// Entries keep values, replies, counts and stone codes in narrow fields: every value a search
// can give, |FiveValue| <= kMaxDepth + 1, and every code of a cell and colour must fit.
static_assert(kMaxDepth + 1 <= INT8_MAX, "search values fit an int8_t bound");
static_assert(kMaxWidth <= INT8_MAX, "a reply index fits an int8_t");
static_assert(TrialStones::kMaxStones <= UINT8_MAX, "a stone count fits a uint8_t");
static_assert(kBoardSize * kBoardSize * 2 <= UINT16_MAX, "a stone code fits a uint16_t");

void TranspositionTable::Store(const TrialStones& stones, const Bounds& bounds) {
  assert(-(kMaxDepth + 1) <= bounds.lower && bounds.lower <= bounds.upper &&
         bounds.upper <= kMaxDepth + 1);
  assert(-1 <= bounds.bestReply && bounds.bestReply < kMaxWidth);
  // The previous occupant is replaced whatever its position or generation.
  Entry& entry = Slot(stones.Hash());
  entry.hash = stones.Hash();
  entry.generation = m_generation;
  entry.lower = static_cast<int8_t>(bounds.lower);
  entry.upper = static_cast<int8_t>(bounds.upper);
  entry.bestReply = static_cast<int8_t>(bounds.bestReply);
  entry.count = static_cast<uint8_t>(stones.Count());
  for (int32_t k = 0; k < stones.Count(); ++k)
    entry.codes[k] = stones.Codes()[k];
}

}  // namespace orvane::engine
