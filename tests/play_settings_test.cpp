// How the computer plays, against a stand-in program and engine: what reaches the engine's play,
// and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/levels.h"
#include "core/play_settings.h"
#include "game_facts.h"
#include "strong/time_manager.h"

using namespace orvane;
using namespace orvane::view;

namespace {

// The program's class, clamped as the engine clamps it, and every command and play it received.
Strength g_class = {3, 6};
std::vector<int32_t> g_commands;
std::vector<OrvanePlay> g_plays;

// The two arguments carry plain values for CMD_SETCLASS but addresses to write to for
// CMD_GETCLASS. Every command is logged, queries included, so tests count one kind through Sent
// rather than the size of the log.
int32_t StandInProgram(int32_t command, intptr_t x, intptr_t y) {
  g_commands.push_back(command);
  if (command == CMD_SETCLASS) {
    g_class = {std::clamp<int32_t>(static_cast<int32_t>(x), 1, kMaxWidth),
               std::clamp<int32_t>(static_cast<int32_t>(y), 1, kMaxDepth)};
  } else if (command == CMD_GETCLASS) {
    *reinterpret_cast<int32_t*>(x) = g_class.width;
    *reinterpret_cast<int32_t*>(y) = g_class.depth;
  }
  return 0;
}

void StandInSetPlay(const OrvanePlay* play) {
  g_plays.push_back(*play);
}

// The first level with the strong style that is not the strongest one. Levels are told apart by
// address, so StrongestLevel must refer to an entry of the table itself; the dereference needs at
// least one such level to exist.
const Level& OwnLevel() {
  const auto levels = Levels();
  return *std::find_if(levels.begin(), levels.end(), [](const Level& level) {
    return level.play.style == ORVANE_PLAY_STRONG && &level != &StrongestLevel();
  });
}

class PlaySettingsTest : public ::testing::Test {
 protected:
  // The globals outlive each test, so the class and logs are reset before anything is attached.
  // Tests clear the logs again just before the step they measure.
  void SetUp() override {
    g_class = {3, 6};
    g_commands.clear();
    g_plays.clear();
    settings.Attach(StandInProgram);
    settings.AttachPlay(StandInSetPlay);
    settings.GetStrength();
  }

  int32_t Sent(int32_t command) const {
    return static_cast<int32_t>(std::count(g_commands.begin(), g_commands.end(), command));
  }

  PlaySettings settings;
};

TEST_F(PlaySettingsTest, EveryNewGameTakesTheNextSeedWithinTheCaps) {
  settings.SetSeed(41);
  ASSERT_TRUE(settings.SetLevel(StrongestLevel()));
  settings.CapMoveTime(100);
  settings.CapThreads(1);
  // Drops the plays sent while the level and caps were being set, so the single play counted next
  // is the one NextGame sends, with seed 41 moved on to 42.
  g_plays.clear();
  settings.NextGame();
  ASSERT_EQ(g_plays.size(), 1u);
  EXPECT_EQ(g_plays.back().seed, 42u);
  EXPECT_EQ(g_plays.back().budget_ms, timing::MoveBudgetMs(StrongestLevel().play.budget_ms, 100));
  EXPECT_EQ(g_plays.back().threads, 1);
  // A class has no play of the engine's own to give again.
  ASSERT_TRUE(settings.SetLevel(*FindLevel("Club")));
  g_plays.clear();
  settings.NextGame();
  EXPECT_TRUE(g_plays.empty());
}

TEST_F(PlaySettingsTest, AHintSearchesAsTheStrongestLevelAndThePlayInForceComesBack) {
  for (const bool ownLevel : {true, false}) {
    SCOPED_TRACE(ownLevel ? "a level of the engine's own play" : "a class");
    if (ownLevel) {
      ASSERT_TRUE(settings.SetLevel(OwnLevel()));
    } else {
      settings.SetStrength(2, 5);
    }
    g_plays.clear();
    g_commands.clear();
    settings.PlayForHint();
    ASSERT_EQ(g_plays.size(), 1u);
    EXPECT_EQ(g_plays[0].style, StrongestLevel().play.style);
    EXPECT_EQ(g_plays[0].budget_ms, timing::HintBudgetMs(StrongestLevel().play.budget_ms));
    settings.PlayAfterHint();
    if (ownLevel) {
      ASSERT_EQ(g_plays.size(), 2u);
      EXPECT_EQ(g_plays[1].budget_ms, OwnLevel().play.budget_ms);
      EXPECT_STREQ(settings.LevelNameNow(), OwnLevel().name);
    } else {
      // The count runs from before PlayForHint, so the hint and the return from it may send one
      // class command between them, and the class must end at 2, 5.
      EXPECT_EQ(Sent(CMD_SETCLASS), 1);
      EXPECT_EQ(g_class.width, 2);
      EXPECT_EQ(g_class.depth, 5);
    }
  }
}

// This second PlaySettings gets the program but no play function. The fixture's own settings write
// to the same log, so an empty log also shows that setting those up sent no play.
TEST_F(PlaySettingsTest, WithoutTheEnginesOwnPlayOnlyClassesAreOffered) {
  PlaySettings classesOnly;
  classesOnly.Attach(StandInProgram);
  classesOnly.GetStrength();
  EXPECT_FALSE(classesOnly.SetLevel(OwnLevel()));
  classesOnly.PlayForHint();
  classesOnly.PlayAfterHint();
  EXPECT_TRUE(g_plays.empty());
  // Every step up from the weakest class reaches a class.
  classesOnly.SetStrength(1, 1);
  int32_t steps = 0;
  for (const Level* level = classesOnly.NeighbourLevel(1); level != nullptr;
       level = classesOnly.NeighbourLevel(1)) {
    EXPECT_TRUE(IsClassLevel(*level)) << level->name;
    ASSERT_TRUE(classesOnly.SetLevel(*level));
    // Bounds the climb by the size of the level table, so a neighbour search that never returns
    // null fails here instead of looping forever.
    ASSERT_LT(++steps, static_cast<int32_t>(Levels().size()));
  }
  // Without this, a first neighbour of null would skip the loop and pass with nothing checked.
  EXPECT_GT(steps, 0);
}

TEST_F(PlaySettingsTest, ThePlayInForceSurvivesASetUpAtTheWeakestClass) {
  ASSERT_TRUE(settings.SetLevel(OwnLevel()));
  // Taken before SetStrength replaces the level. Restore must bring back the level's name and
  // known strength from it, and send the engine its play exactly once.
  const PlaySettings::InForce play = settings.PlayInForce();
  settings.SetStrength(1, 1);
  EXPECT_STRNE(settings.LevelNameNow(), OwnLevel().name);
  g_plays.clear();
  settings.Restore(play);
  EXPECT_STREQ(settings.LevelNameNow(), OwnLevel().name);
  ASSERT_EQ(g_plays.size(), 1u);
  EXPECT_EQ(g_plays[0].style, OwnLevel().play.style);
  EXPECT_EQ(settings.KnownStrength().width, OwnLevel().strength.width);
}

TEST_F(PlaySettingsTest, AStepBeyondALimitSendsNothing) {
  // Widest and shallowest at once, so one step wider and one step shallower are both out of range.
  // The diagonal step afterwards stays inside and lands on kMaxWidth - 1 and depth 2.
  settings.SetStrength(kMaxWidth, 1);
  g_commands.clear();
  EXPECT_FALSE(settings.ChangeStrength(1, 0));
  EXPECT_FALSE(settings.ChangeStrength(0, -1));
  EXPECT_EQ(Sent(CMD_SETCLASS), 0);
  EXPECT_TRUE(settings.ChangeStrength(-1, 1));
  EXPECT_EQ(settings.KnownStrength().width, kMaxWidth - 1);
  EXPECT_EQ(settings.KnownStrength().depth, 2);
}

}  // namespace
