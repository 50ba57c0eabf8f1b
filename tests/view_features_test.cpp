// The view core's hint, levels and replay, with the real controller and engine behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/drop_questions.h"
#include "core/levels.h"
#include "core/view_core.h"
#include "core_harness.h"
#include "game_block.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

// Everything a hint must leave as it was.
struct Snapshot {
  int32_t block[kGameBlockSize];
  std::vector<std::pair<int32_t, int32_t>> history;
  int32_t computerColour;
  Outcome outcome;
  Strength strength;

  explicit Snapshot(ViewCore& core)
      : computerColour(core.ComputerColour()),
        outcome(core.GameOutcome()),
        strength(core.GetStrength()) {
    std::memcpy(block, g_gameBlock, sizeof block);
    for (int32_t k = 0; k < core.MoveCount(); ++k)
      history.emplace_back(core.History()[k].row * kSide + core.History()[k].column,
                           core.History()[k].colour);
  }
  bool operator==(const Snapshot& other) const {
    return std::memcmp(block, other.block, sizeof block) == 0 && history == other.history &&
           computerColour == other.computerColour && outcome == other.outcome &&
           strength.width == other.strength.width && strength.depth == other.strength.depth;
  }
};

struct HintCase {
  const char* name;
  // Stones set up without answers, as "row,column,colour" separated by spaces; then the person
  // (colour 1) is to move.
  std::string stones;
  const char* hint;  // the cell, or "" for no hint
  bool wins;
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.name;
}

class HintTest : public ::testing::TestWithParam<HintCase> {
 protected:
  void SetUp() override { AttachToFreshGame(core); }
  ViewCore core;
};

// Every cell but the last, in a pattern where every line of five holds both colours.
std::string FullButOne() {
  std::string stones;
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      if (row == 14 && column == 14) continue;
      stones += std::to_string(row) + "," + std::to_string(column) + "," +
                ((row + 2 * column) % 4 < 2 ? "1 " : "2 ");
    }
  }
  return stones;
}

TEST_P(HintTest, NamesTheEnginesCellAndLeavesTheGameAsItWas) {
  std::vector<Move> moves;
  std::istringstream stones(GetParam().stones);
  for (std::string stone; stones >> stone;) {
    Move move{};
    ASSERT_EQ(std::sscanf(stone.c_str(), "%d,%d,%d", &move.row, &move.column, &move.colour), 3);
    move.byComputer = move.colour == 2;
    moves.push_back(move);
  }
  core.SetUpGame(moves.data(), static_cast<int32_t>(moves.size()), 2, 1);
  const Snapshot before(core);
  const Status status = core.FindHint();
  EXPECT_TRUE(Snapshot(core) == before) << "the hint changed the game";
  if (*GetParam().hint == '\0') {
    EXPECT_EQ(status, Status::kRefused);
    EXPECT_FALSE(core.HintCell().has_value());
    return;
  }
  ASSERT_EQ(status, Status::kDone) << core.Message();
  ASSERT_TRUE(core.HintCell().has_value());
  EXPECT_EQ(FormatCellName(core.HintCell()->row, core.HintCell()->column), GetParam().hint);
  EXPECT_EQ(core.Message().find("wins") != std::string::npos, GetParam().wins) << core.Message();
  // The engine is in step: the person's stone on the hinted cell is answered as usual.
  ASSERT_EQ(core.PlacePersonStone(core.HintCell()->row, core.HintCell()->column), Status::kDone);
  EXPECT_FALSE(core.HintCell().has_value()) << "the hint outlasted the next request";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintTest,
    ::testing::Values(
        HintCase{"Opening", "", "h8", false},
        HintCase{"AFiveToComplete", "7,3,1 7,4,1 7,5,1 7,6,1 0,0,2 0,2,2 0,4,2", "h8", true},
        HintCase{"AFourToBlock", "3,3,2 3,4,2 3,5,2 3,6,2 9,9,1 9,11,1", "h12", false},
        HintCase{"FullButOne", FullButOne(), "", false}),
    [](const auto& info) { return std::string(info.param.name); });

class FeaturesTest : public ::testing::Test {
 protected:
  void SetUp() override { AttachToFreshGame(core); }
  ViewCore core;
};

TEST_F(FeaturesTest, LevelsAreNamedAndSteppedInOrder) {
  // Without the engine's own play only the classes are levels.
  core.GetStrength();
  EXPECT_STREQ(core.LevelNameNow(), "Club");
  for (const char* name : {"Expert", "Expert"}) {
    core.StepLevel(1);
    EXPECT_STREQ(core.LevelNameNow(), name);
  }
  EXPECT_EQ(core.Message(), "Already the strongest level: Expert (width 4, depth 10).");
  core.SetStrength(2, 9);  // between Beginner and Club
  EXPECT_STREQ(core.LevelNameNow(), "Custom");
  core.StepLevel(-1);
  EXPECT_STREQ(core.LevelNameNow(), "Beginner");
  core.SetStrength(2, 9);
  core.StepLevel(1);
  EXPECT_STREQ(core.LevelNameNow(), "Club");
  core.SetStrength(1, 1);
  core.StepLevel(-1);
  EXPECT_EQ(core.Message(), "Already the weakest level: Beginner (width 1, depth 1).");
  EXPECT_FALSE(core.SetLevel(*FindLevel("Grandmaster")));
  EXPECT_STREQ(core.LevelNameNow(), "Beginner");
}

TEST_F(FeaturesTest, WithTheEnginesOwnPlayEveryLevelIsReached) {
  AttachOwnPlay(core);
  for (const char* name : {"Expert", "Master", "Grandmaster", "Grandmaster"}) {
    core.StepLevel(1);
    EXPECT_STREQ(core.LevelNameNow(), name);
  }
  EXPECT_EQ(core.Message(), "Already the strongest level: Grandmaster (1000 ms search).");
  // At the top nothing goes further up: the items that would are greyed out, and a width step
  // beyond the widest class changes nothing (the class kept beside Grandmaster is 4/10).
  EXPECT_FALSE(IsAvailable(core, Command::kLevelUp));
  EXPECT_FALSE(IsAvailable(core, Command::kWidthUp));
  EXPECT_FALSE(IsAvailable(core, Command::kDepthUp));
  EXPECT_TRUE(IsAvailable(core, Command::kLevelDown));
  EXPECT_TRUE(IsAvailable(core, Command::kWidthDown));
  core.ChangeStrength(1, 0);
  EXPECT_STREQ(core.LevelNameNow(), "Grandmaster");
  EXPECT_EQ(core.Message(), "Already the widest search: Grandmaster (1000 ms search).");
  // Width and depth still reach a class exactly, which leaves the own play.
  core.SetStrength(4, 10);
  EXPECT_STREQ(core.LevelNameNow(), "Expert");
  core.SetStrength(1, 1);
  for (const char* name : {"Novice", "Child", "Child"}) {
    core.StepLevel(-1);
    EXPECT_STREQ(core.LevelNameNow(), name);
  }
  EXPECT_FALSE(IsAvailable(core, Command::kLevelDown));
  EXPECT_TRUE(IsAvailable(core, Command::kLevelUp));
  core.SetStrength(2, 2);
  core.StepLevel(1);
  EXPECT_STREQ(core.LevelNameNow(), "Club");
}

TEST_F(FeaturesTest, ReplayShowsEachPositionOfTheGameAndReturnsToIt) {
  // A whole game, with the block kept after every stone.
  std::vector<std::vector<int32_t>> positions = {std::vector<int32_t>(kCells, 0)};
  const auto keep = [&] {
    for (int32_t k = static_cast<int32_t>(positions.size()); k <= core.MoveCount(); ++k) {
      std::vector<int32_t> position = positions.back();
      const Move& move = core.History()[k - 1];
      position[move.row * kSide + move.column] = move.colour;
      positions.push_back(position);
    }
  };
  PutFourInARow(core, 2, 3);
  core.NewGame();
  for (int32_t column = 0; column < kSide && !core.IsOver(); ++column) {
    core.PlacePersonStone(14, column);
    keep();
  }
  ASSERT_TRUE(core.IsOver());
  const std::vector<int32_t> live(g_board, g_board + kCells);
  for (int32_t shown = 0; shown <= core.MoveCount(); ++shown) {
    core.ShowMoves(shown);
    for (int32_t cell = 0; cell < kCells; ++cell)
      ASSERT_EQ(core.ShownStoneAt(cell / kSide, cell % kSide), positions[shown][cell])
          << "move " << shown << ", cell " << cell;
  }
  EXPECT_FALSE(core.Replaying()) << "showing every move is the live game";
  core.ShowMoves(3);
  EXPECT_TRUE(core.Replaying());
  core.ShowLive();
  EXPECT_EQ(std::vector<int32_t>(g_board, g_board + kCells), live);
  EXPECT_TRUE(core.IsOver());
}

TEST_F(FeaturesTest, PlayingFromAShownMoveGoesOnFromThere) {
  core.PlacePersonStone(7, 7);
  core.PlacePersonStone(8, 8);
  core.PlacePersonStone(9, 9);
  core.ShowMoves(3);  // after the computer's first answer... and the person's second stone
  ASSERT_EQ(core.PlacePersonStone(0, 0), Status::kDone);
  EXPECT_FALSE(core.Replaying());
  // The person's second stone was the third move; play went on from two moves, the person's turn.
  EXPECT_EQ(core.MoveCount(), 4);
  EXPECT_EQ(core.History()[2].row, 0);
  EXPECT_EQ(core.Turn(), core.PersonColour());
}

// Play going on from a shown move asks nothing, since the later moves stay in the record as a
// variation, and exactly those leave the game: the later ones, and the shown one where it leaves
// the computer to move.
TEST_F(FeaturesTest, PlayingFromReplayAsksNothingAndTakesExactlyTheLaterMoves) {
  for (const int32_t column : {0, 2, 4, 6})
    core.PlacePersonStone(0, column);
  ASSERT_EQ(core.MoveCount(), 8);
  const std::vector<Move> played(core.History(), core.History() + 8);
  const std::pair<int32_t, int32_t> cases[] = {{5, 4}, {2, 2}, {0, 0}};
  for (const auto& [shown, kept] : cases) {
    core.ShowMoves(shown);
    EXPECT_EQ(QuestionBefore(core, Dropping::kPlayFromReplay), "") << shown;
    EXPECT_EQ(core.MovesKeptOnPlay(), kept) << shown;
    EXPECT_EQ(core.MoveCount(), 8) << "asking drops nothing";
  }
  core.ShowMoves(5);
  // A stone refused in the shown position drops nothing.
  EXPECT_EQ(core.PlacePersonStone(played[0].row, played[0].column), Status::kOccupied);
  EXPECT_EQ(core.PlacePersonStone(-1, 3), Status::kOffBoard);
  EXPECT_EQ(core.MoveCount(), 8);
  ASSERT_TRUE(core.Replaying());
  EXPECT_EQ(QuestionBeforePlacing(core, 14, 14), "");
  ASSERT_EQ(core.PlacePersonStone(14, 14), Status::kDone);
  ASSERT_EQ(core.MoveCount(), 6);
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(core.History()[k].row, played[k].row) << k;
    EXPECT_EQ(core.History()[k].column, played[k].column) << k;
  }
  EXPECT_EQ(core.History()[4].row, 14);
}

TEST_F(FeaturesTest, AGameIsDroppedUnaskedOnlyWhenNothingIsInProgress) {
  const Dropping actions[] = {Dropping::kNewGame, Dropping::kOpenRecord, Dropping::kQuit};
  for (const Dropping action : actions)
    EXPECT_EQ(QuestionBefore(core, action), "") << "an empty board";
  core.PlacePersonStone(7, 7);
  // A question only where the game would be lost: a new game or another record drops the kept
  // game, quitting keeps it, and a record the game was saved to holds it whatever comes.
  const std::string newGame = "Start a new game and drop this one of 2 moves?";
  const std::string open = "Open another game and drop this one of 2 moves?";
  const std::string quit =
      "Quit and lose your game of 2 moves? It could not be kept for next time.";
  const struct {
    GameSafety safety;
    std::string newGame, open, quit;
  } cases[] = {
      {{false, false}, newGame, open, quit},
      {{false, true}, newGame, open, ""},
      {{true, false}, "", "", ""},
      {{true, true}, "", "", ""},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.safety.inRecord ? "in a record, " : "") +
                              (c.safety.kept ? "kept" : "not kept");
    EXPECT_EQ(QuestionBefore(core, Dropping::kNewGame, c.safety), c.newGame) << where;
    EXPECT_EQ(QuestionBefore(core, Dropping::kOpenRecord, c.safety), c.open) << where;
    EXPECT_EQ(QuestionBefore(core, Dropping::kQuit, c.safety), c.quit) << where;
  }
  core.ShowMoves(1);
  EXPECT_EQ(QuestionBefore(core, Dropping::kPlayFromReplay, {true, false}), "")
      << "the moves dropped from replay are in the record";
  core.ShowMoves(2);
  core.NewGame();
  PutFourInARow(core, 1, 3);
  core.PlacePersonStone(3, 7);
  ASSERT_TRUE(core.IsOver());
  for (const Dropping action : actions)
    EXPECT_EQ(QuestionBefore(core, action), "") << "a finished game";
  core.ShowMoves(2);
  EXPECT_EQ(QuestionBefore(core, Dropping::kPlayFromReplay), "")
      << "a finished game played on from replay stays in the record as a variation";
}

}  // namespace
