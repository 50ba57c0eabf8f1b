/*
 * Checks how the engine ranks empty cells as candidate moves. Each test builds a position, calls
 * RankCandidates, then reads the returned count, the caller's list and the priorities left in
 * m_cell. For colours 1 and 2 the ranking recomputes those priorities from score1 and score2,
 * while colour 0 ranks by what is already stored, so a test that seeds priorities must do so
 * before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_support.h"

namespace {

using namespace orvane::engine;
using orvane::kMaxWidth;

struct RankCase {
  const char* name;
  std::vector<Stone> stones;
  int32_t colour;
  int32_t width;
  std::vector<Candidate> list;
  int32_t priority;  // of every listed cell
};

class EngineRanking : public ::testing::TestWithParam<RankCase> {};

TEST_P(EngineRanking, ListsTheBestCellsWithTiesInRowMajorOrder) {
  const RankCase& c = GetParam();
  CPlayer player = ResetWith();
  for (const Stone& s : c.stones)
    player.Go(s.row, s.column, s.colour);
  player.SetClass(c.width, 6);
  // (9, 9) is a marker: a row still at 9 after the call shows that the entry was not written.
  Candidate list[kMaxWidth] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
  const int32_t count = player.RankCandidates(list, c.colour);
  ASSERT_EQ(count, static_cast<int32_t>(c.list.size()));
  for (int32_t k = 0; k < count; ++k) {
    EXPECT_EQ(list[k].row, c.list[k].row);
    EXPECT_EQ(list[k].column, c.list[k].column);
    EXPECT_EQ(player.m_cell[list[k].row][list[k].column].priority, c.priority);
  }
  for (int32_t k = c.width; k < kMaxWidth; ++k) {
    EXPECT_EQ(list[k].row, 9) << "entries past the width are never touched";
  }
}

// The priorities equal the other colour's score plus one and a half times the ranked colour's own.
// On the empty board (4, 4) lies in 20 tuples of weight 10, so 200 + 300 = 500. With a stone on
// (7, 7), cell (6, 6) scores 560 for colour 1 and 160 for colour 2: that gives 560 + 240 = 800 for
// colour 2 and 160 + 840 = 1000 for colour 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, EngineRanking,
    ::testing::Values(
        RankCase{"EmptyBoardColour1", {}, 1, 4, {{4, 4}, {4, 5}, {4, 6}, {4, 7}}, 500},
        RankCase{"EmptyBoardColour2", {}, 2, 4, {{4, 4}, {4, 5}, {4, 6}, {4, 7}}, 500},
        RankCase{"DefendAgainstOneStone", {{7, 7, 1}}, 2, 3, {{6, 6}, {6, 7}, {6, 8}}, 800},
        RankCase{"AttackWithOneStone", {{7, 7, 1}}, 1, 3, {{6, 6}, {6, 7}, {6, 8}}, 1000},
        RankCase{"WidthOne", {{7, 7, 1}}, 1, 1, {{6, 6}}, 1000}),
    [](const auto& info) { return info.param.name; });

void FillBoard(CPlayer& player) {
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      ASSERT_TRUE(player.Go(r, c, FullBoardColour(r, c))) << r << "," << c;
    }
  }
  // The pattern must give neither colour a five, since Go refuses stones once the game is won.
  ASSERT_EQ(player.m_winner, 0);
}

TEST(EngineRankingEdges, FullBoardGivesNoCandidateAndWritesNoPriority) {
  CPlayer player = ResetWith();
  FillBoard(player);
  player.m_cell[3][3].priority = 1234;
  Candidate list[kMaxWidth] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
  EXPECT_EQ(player.RankCandidates(list, 1), 0);
  // Entries inside the default width of 3 are cleared to (0, 0) even with no candidate, so a
  // caller must go by the count.
  for (int32_t k = 0; k < 3; ++k)
    EXPECT_EQ(list[k].row + list[k].column, 0);
  EXPECT_EQ(player.m_cell[3][3].priority, 1234);
}

TEST(EngineRankingEdges, RewritesEveryEmptyCellAndNoOccupiedOne) {
  CPlayer player = ResetWith({{7, 7, 1}});
  player.m_cell[7][7].priority = -5;
  player.m_cell[0][0].priority = -5;
  Candidate list[kMaxWidth];
  player.RankCandidates(list, 2);
  EXPECT_EQ(player.m_cell[7][7].priority, -5);
  EXPECT_EQ(player.m_cell[0][0].priority, 30 + 45);
}

TEST(EngineRankingEdges, ZeroPriorityNeverEntersTheList) {
  // Only (0, 0) is empty, and every line through it is dead for both colours.
  CPlayer player = ResetWith();
  FillBoard(player);
  ASSERT_TRUE(player.Back(0, 0));
  ASSERT_EQ(player.m_cell[0][0].score1 + player.m_cell[0][0].score2, 0);
  Candidate list[kMaxWidth];
  EXPECT_EQ(player.RankCandidates(list, 1), 0);
  EXPECT_EQ(player.m_cell[0][0].priority, 0);
}

TEST(EngineRankingEdges, ColourZeroRanksByTheStoredPriority) {
  CPlayer player = ResetWith({{7, 7, 1}});
  player.m_cell[2][2].priority = 900;
  player.m_cell[1][1].priority = 700;
  player.m_cell[3][3].priority = 900;
  Candidate list[kMaxWidth];
  // The higher priority comes first and ties keep row-major order: (2, 2) and (3, 3) with 900,
  // then (1, 1) with 700.
  ASSERT_EQ(player.RankCandidates(list, 0), 3);
  EXPECT_EQ(list[0].row, 2);
  EXPECT_EQ(list[1].row, 3);
  EXPECT_EQ(list[2].row, 1);
  EXPECT_EQ(player.m_cell[2][2].priority, 900);
}

TEST(EngineRankingEdges, OtherColoursGetNoCandidate) {
  CPlayer player = ResetWith({{7, 7, 1}});
  const CPlayer before = player;
  Candidate list[kMaxWidth];
  for (int32_t colour : {3, -1, 100}) {
    EXPECT_EQ(player.RankCandidates(list, colour), 0);
    EXPECT_TRUE(SameFullState(player, before));
  }
}

}  // namespace
