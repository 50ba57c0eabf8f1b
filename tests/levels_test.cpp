// Every named level, through the view core, the real controller and the engine with its own
// play: legal moves on random positions, a five always completed, a four always blocked from the
// second-lowest level up; and a game repeated exactly by its seed and varied by another.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/levels.h"
#include "core_harness.h"

using namespace orvane::view;

namespace {

constexpr int32_t kTestMoveTimeMs = 20;

class LevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AttachToFreshGame(core);
    AttachOwnPlay(core);
  }

  void Choose(const Level& level) {
    ASSERT_TRUE(core.SetLevel(level));
    core.CapMoveTime(kTestMoveTimeMs);
  }

  // Random stones of both colours in the lower rows, colour 2 the computer's; `extra` on top.
  void SetUpRandom(std::mt19937& random, std::vector<Move> extra) {
    std::vector<Move> moves = std::move(extra);
    std::vector<bool> taken(kCells, false);
    for (const Move& move : moves)
      taken[move.row * kSide + move.column] = true;
    std::uniform_int_distribution<int32_t> row(8, 14), column(0, 14);
    for (int32_t k = 0; k < 8; ++k) {
      const int32_t r = row(random), c = column(random);
      if (taken[r * kSide + c]) continue;
      taken[r * kSide + c] = true;
      moves.push_back({r, c, 1 + k % 2, k % 2 == 1});
    }
    core.SetUpGame(moves.data(), static_cast<int32_t>(moves.size()), 2, 2);
  }

  // Four stones of the colour in row 2, columns 3 to 6, closed at column 2 by the other colour:
  // the one open end is column 7.
  static std::vector<Move> ClosedFour(int32_t colour) {
    std::vector<Move> moves = {{2, 2, 3 - colour, colour == 1}};
    for (int32_t column = 3; column < 7; ++column)
      moves.push_back({2, column, colour, colour == 2});
    return moves;
  }

  std::vector<Move> PlayItself(int32_t moves) {
    core.NewGame();
    for (int32_t k = 0; k < moves && !core.IsOver(); ++k)
      core.ComputerMove();
    return std::vector<Move>(core.History(), core.History() + core.MoveCount());
  }

  ViewCore core;
};

TEST_F(LevelsTest, EveryLevelPlaysLegallyCompletesFivesAndBlocksFours) {
  std::mt19937 random(18);
  for (const Level& level : Levels()) {
    SCOPED_TRACE(level.name);
    Choose(level);
    const bool blocksFours = &level != &Levels().front();
    for (int32_t trial = 0; trial < 6; ++trial) {
      SetUpRandom(random, {});
      const int32_t before = core.MoveCount();
      EXPECT_EQ(core.ComputerMove(), Status::kDone);
      ASSERT_EQ(core.MoveCount(), before + 1) << "the computer answers";
      EXPECT_EQ(core.LastMove()->colour, 2);

      SetUpRandom(random, ClosedFour(2));
      core.ComputerMove();
      EXPECT_EQ(core.LastMove()->column, 7) << "completes five";
      EXPECT_EQ(core.GameOutcome(), Outcome::kComputerWon);

      if (!blocksFours) continue;
      SetUpRandom(random, ClosedFour(1));
      core.ComputerMove();
      EXPECT_EQ(core.LastMove()->row, 2);
      EXPECT_EQ(core.LastMove()->column, 7) << "blocks the four";
    }
  }
}

TEST_F(LevelsTest, ASeedRepeatsAGameAndAnotherSeedVariesIt) {
  for (const char* name : {"Child", "Novice"}) {
    SCOPED_TRACE(name);
    Choose(*FindLevel(name));
    const auto sameMoves = [](const std::vector<Move>& a, const std::vector<Move>& b) {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Move& x, const Move& y) {
        return x.row == y.row && x.column == y.column;
      });
    };
    // NewGame takes the seed after the one set.
    core.SetSeed(41);
    const std::vector<Move> first = PlayItself(30);
    EXPECT_GT(first.size(), 10u);
    core.SetSeed(41);
    EXPECT_TRUE(sameMoves(PlayItself(30), first));
    core.SetSeed(1041);
    EXPECT_FALSE(sameMoves(PlayItself(30), first));
  }
}

}  // namespace

namespace {

// The play the core last handed the engine.
OrvanePlay g_handed{};

void RecordPlay(const OrvanePlay* play) {
  g_handed = *play;
}

TEST(LevelPlay, ThreadsAndTimeAreTheLevelsWithinTheCapsSet) {
  ViewCore core;
  AttachToFreshGame(core);
  core.AttachPlay(RecordPlay);
  ASSERT_TRUE(core.SetLevel(StrongestLevel()));
  EXPECT_EQ(g_handed.threads, StrongestLevel().play.threads);
  EXPECT_GT(g_handed.threads, 1) << "the strongest level thinks on both cores";
  core.CapThreads(1);
  core.CapMoveTime(50);
  EXPECT_EQ(g_handed.threads, 1);
  EXPECT_EQ(g_handed.budget_ms, 50);
  core.CapThreads(8);
  EXPECT_EQ(g_handed.threads, StrongestLevel().play.threads) << "a cap never adds threads";
  core.CapThreads(0);
  core.CapMoveTime(0);
  EXPECT_EQ(g_handed.threads, StrongestLevel().play.threads);
  EXPECT_EQ(g_handed.budget_ms, StrongestLevel().play.budget_ms);
}

}  // namespace
