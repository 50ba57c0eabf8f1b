// Where the game and the play settings meet inside the view core, with the real controller and
// engine: what a copy for painting reaches, what a hint's search tells the faces, and the play in
// force across a set-up.
#include <gtest/gtest.h>

#include <array>

#include "core/levels.h"
#include "core/view_core.h"
#include "core_harness.h"
#include "game_block.h"

using namespace orvane::view;

namespace {

class CountingListener final : public ViewListener {
 public:
  void OnStoneShown() override { ++stones; }
  void OnGameOver() override { ++ends; }
  int stones = 0;
  int ends = 0;
};

class GamePartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AttachToFreshGame(core);
    core.SetListener(&listener);
  }
  void TearDown() override { core.SetListener(nullptr); }

  ViewCore core;
  CountingListener listener;
};

TEST_F(GamePartsTest, ACopyForPaintingKeepsTheGameAsItWasAndTellsNoListener) {
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  std::array<int32_t, UI_BLOCK_SIZE> block{};
  ViewCore copy = core.CopyShowing(block.data());
  ASSERT_EQ(core.PlacePersonStone(0, 0), Status::kDone);
  EXPECT_EQ(copy.MoveCount(), 2);
  EXPECT_EQ(copy.StoneAt(0, 0), 0);
  EXPECT_EQ(core.StoneAt(0, 0), 1);
  EXPECT_EQ(copy.Turn(), 1);
  const int stonesTold = listener.stones;
  copy.OnStoneShown(1, 1);
  EXPECT_EQ(listener.stones, stonesTold);
}

TEST_F(GamePartsTest, AHintsSearchTellsTheFacesNothing) {
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  listener = {};
  ASSERT_EQ(core.FindHint(), Status::kDone);
  EXPECT_EQ(listener.stones, 0);
  EXPECT_EQ(listener.ends, 0);
  EXPECT_EQ(core.MoveCount(), 2);
  // The person's stone and the answer are told again once the hint is found.
  ASSERT_EQ(core.PlacePersonStone(core.HintCell()->row, core.HintCell()->column), Status::kDone);
  EXPECT_EQ(listener.stones, 2);
}

TEST_F(GamePartsTest, ASetUpKeepsTheLevelOfTheEnginesOwnPlay) {
  AttachOwnPlay(core);
  const Level* own = nullptr;
  for (const Level& level : Levels()) {
    if (!IsClassLevel(level)) own = &level;
  }
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(core.SetLevel(*own));
  const Move moves[] = {{7, 7, 1, false}, {7, 8, 2, true}, {8, 8, 1, false}};
  core.SetUpPosition(moves, 3);
  EXPECT_EQ(core.MoveCount(), 3);
  EXPECT_STREQ(core.LevelNameNow(), own->name);
  EXPECT_EQ(core.KnownStrength().width, own->strength.width);
  EXPECT_EQ(core.KnownStrength().depth, own->strength.depth);
  // Taken back to the person's move, the level is still the one chosen.
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_STREQ(core.LevelNameNow(), own->name);
}

}  // namespace
