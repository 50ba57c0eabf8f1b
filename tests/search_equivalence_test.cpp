// The fast search against the exhaustive one on seeded random positions at every class: the
// same result, the same cell, and the same engine state afterwards, every priority included.
#include <gtest/gtest.h>

#include <random>

#include "engine_support.h"
#include "random_positions.h"

using namespace orvane::engine;

namespace {

struct ClassSample {
  int32_t width;
  int32_t depth;
  int32_t positions;
  bool onlySearched;  // every position gets a real search (for the slow classes)
};

void PrintTo(const ClassSample& c, std::ostream* os) {
  *os << c.width << "/" << c.depth;
}

class SearchEquivalence : public ::testing::TestWithParam<ClassSample> {};

TEST_P(SearchEquivalence, FastSearchAnswersAndLeavesTheStateAsTheExhaustiveOne) {
  const ClassSample sample = GetParam();
  std::mt19937 random(static_cast<uint32_t>(1000 * sample.width + sample.depth));
  int32_t searched = 0;
  for (int32_t n = 0; n < sample.positions; ++n) {
    RandomPosition position = MakeRandomPosition(random, sample.onlySearched);
    position.player.SetClass(sample.width, sample.depth);
    CPlayer fast = position.player;
    CPlayer reference = position.player;
    int32_t fastOut[2] = {-7, -7}, referenceOut[2] = {-7, -7};
    const bool fastAnswer = fast.GetBestPos(fastOut, position.colour);
    const bool referenceAnswer = reference.GetBestPosExhaustive(referenceOut, position.colour);
    ASSERT_EQ(fastAnswer, referenceAnswer) << "position " << n;
    ASSERT_EQ(fastOut[0], referenceOut[0]) << "position " << n;
    ASSERT_EQ(fastOut[1], referenceOut[1]) << "position " << n;
    for (int32_t row = 0; row < kBoardSize; ++row) {
      for (int32_t column = 0; column < kBoardSize; ++column) {
        ASSERT_EQ(fast.m_cell[row][column].priority, reference.m_cell[row][column].priority)
            << "position " << n << " cell " << row << "," << column;
      }
    }
    ASSERT_TRUE(SameFullState(fast, reference)) << "position " << n;
    searched += referenceAnswer && (position.colour == 1 || position.colour == 2);
  }
  // Most positions must really be searched for the comparison to mean anything.
  EXPECT_GT(searched, sample.positions / 2);
}

std::vector<ClassSample> AllClasses() {
  std::vector<ClassSample> classes;
  for (int32_t width = 1; width <= 4; ++width) {
    for (int32_t depth = 1; depth <= 6; ++depth)
      classes.push_back({width, depth, 120, false});
  }
  classes.push_back({4, 8, 12, true});
  classes.push_back({4, 10, 3, true});
  return classes;
}

INSTANTIATE_TEST_SUITE_P(EveryClass, SearchEquivalence, ::testing::ValuesIn(AllClasses()),
                         [](const auto& info) {
                           return "Width" + std::to_string(info.param.width) + "Depth" +
                                  std::to_string(info.param.depth);
                         });

}  // namespace
