// Random sequences of placements and removals in any order, checked against a recount of the
// board after every step.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine_support.h"

using namespace orvane::engine;

namespace {

::testing::AssertionResult MatchesRecount(const CPlayer& player) {
  const std::string mismatch = RecountMismatch(player);
  if (mismatch.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << mismatch;
}

TEST(EngineProperty, RandomPlacementsAndRemovalsAgreeWithARecount) {
  std::mt19937 random(20261215);
  for (int32_t game = 0; game < 1000; ++game) {
    CPlayer player = ResetWith();
    std::vector<Stone> placed;
    for (int32_t step = 0; step < 120; ++step) {
      // Removals grow likelier as the board fills, and are certain once a colour has five.
      const bool remove = !placed.empty() && (player.m_winner != 0 || random() % 100 < 30);
      if (remove) {
        const size_t index = random() % placed.size();
        ASSERT_TRUE(player.Back(placed[index].row, placed[index].column));
        placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(index));
      } else {
        const Stone s{static_cast<int32_t>(random() % 15), static_cast<int32_t>(random() % 15),
                      static_cast<int32_t>(random() % 2 + 1)};
        if (player.Go(s.row, s.column, s.colour)) placed.push_back(s);
      }
      ASSERT_TRUE(MatchesRecount(player)) << "game " << game << " step " << step;
    }
  }
}

TEST(EngineProperty, TakingBackTheLatestStoneRestoresEverything) {
  std::mt19937 random(7);
  for (int32_t game = 0; game < 400; ++game) {
    // Start from a position reached by an arbitrary order, then stack placements on it.
    CPlayer player = ResetWith();
    for (int32_t k = 0; k < 40; ++k) {
      const int32_t r = random() % 15, c = random() % 15;
      if (player.Go(r, c, random() % 2 + 1) && random() % 3 == 0) player.Back(r, c);
    }
    if (player.m_winner != 0) continue;
    std::vector<std::pair<Stone, CPlayer>> stack;
    while (stack.size() < 30) {
      const Stone s{static_cast<int32_t>(random() % 15), static_cast<int32_t>(random() % 15),
                    static_cast<int32_t>(random() % 2 + 1)};
      const CPlayer before = player;
      if (!player.Go(s.row, s.column, s.colour)) {
        if (player.m_winner != 0) break;
        continue;
      }
      stack.emplace_back(s, before);
    }
    while (!stack.empty()) {
      ASSERT_TRUE(player.Back(stack.back().first.row, stack.back().first.column));
      ASSERT_TRUE(SameState(player, stack.back().second)) << "game " << game;
      stack.pop_back();
    }
  }
}

}  // namespace
