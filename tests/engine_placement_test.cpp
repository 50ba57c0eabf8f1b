/*
 * Plays stones through Go and compares the engine's tuple entries, cell scores and winner with
 * values worked out by hand or recounted from the board. A tuple is five cells in a line; its
 * entry for a colour counts that colour's stones, or is -1 once the other colour has a stone in
 * it. An empty cell's score for a colour sums the live tuples through it, worth 10, 100, 500, 2500
 * or 12500 for zero to four own stones.
 */
#include <gtest/gtest.h>

#include "engine_support.h"

using namespace orvane::engine;

namespace {

struct ScoreCase {
  int32_t row, column, score1, score2;
};

void ExpectScores(const CPlayer& player, std::initializer_list<ScoreCase> cases) {
  for (const ScoreCase& e : cases) {
    EXPECT_EQ(player.m_cell[e.row][e.column].score1, e.score1) << e.row << "," << e.column;
    EXPECT_EQ(player.m_cell[e.row][e.column].score2, e.score2) << e.row << "," << e.column;
  }
}

TEST(EnginePlacement, OneStoneRaisesItsLinesForItsColourAndKillsThemForTheOther) {
  CPlayer player = ResetWith();
  ASSERT_TRUE(player.Go(7, 7, 1));
  // Twenty tuples pass through (7,8), and four of them also hold (7,7): 4 * 100 + 16 * 10 = 560
  // for colour 1, and 16 * 10 = 160 for colour 2, whose four are dead.
  ExpectScores(player, {{6, 6, 560, 160},
                        {7, 8, 560, 160},
                        {7, 9, 470, 170},
                        {7, 11, 260, 160},
                        {7, 12, 140, 140},
                        {7, 7, 200, 200}});
  for (int32_t c0 = 3; c0 <= 7; ++c0) {
    EXPECT_EQ(HorizontalEntry(player, 1, 7, c0), 1);
    EXPECT_EQ(HorizontalEntry(player, 2, 7, c0), -1);
  }
  ASSERT_TRUE(player.Go(7, 8, 2));
  ExpectScores(player, {{7, 9, 160, 260}, {7, 6, 260, 160}, {6, 7, 520, 520}, {8, 8, 520, 520}});
  // The tuple from column 3 ends at column 7 and the one from column 8 starts past it, so each
  // holds one stone. The four between hold both stones and are dead for both colours.
  const int32_t own1[] = {1, -1, -1, -1, -1, -1};
  const int32_t own2[] = {-1, -1, -1, -1, -1, 1};
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(HorizontalEntry(player, 1, 7, 3 + k), own1[k]);
    EXPECT_EQ(HorizontalEntry(player, 2, 7, 3 + k), own2[k]);
  }
}

TEST(EnginePlacement, CornerStoneVisitsThreeTuples) {
  CPlayer player = ResetWith();
  ASSERT_TRUE(player.Go(0, 0, 2));
  // Near the edge fewer tuples fit: four pass through (0,1), one of them with the stone, giving
  // 100 + 3 * 10 = 130. No tuple joins (0,5) to the corner, so both its scores stay at 80.
  ExpectScores(
      player, {{0, 1, 30, 130}, {1, 0, 30, 130}, {1, 1, 50, 150}, {0, 4, 70, 170}, {0, 5, 80, 80}});
}

TEST(EnginePlacement, FiveSetsTheWinnerAndEndsPlacement) {
  CPlayer player = ResetWith({{7, 3, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}});
  // The five horizontal tuples through (7,7) hold four, three, two, one and no stones; the other
  // fifteen are empty.
  EXPECT_EQ(player.m_cell[7][7].score1, 12500 + 2500 + 500 + 100 + 10 + 15 * 10);
  ASSERT_TRUE(player.Go(7, 7, 1));
  EXPECT_EQ(player.m_winner, 1);
  EXPECT_EQ(HorizontalEntry(player, 1, 7, 3), 5);
  const CPlayer won = player;
  // The corner is empty and both colours are valid, so only the winner can be the reason for these
  // refusals.
  EXPECT_FALSE(player.Go(0, 0, 2));
  EXPECT_FALSE(player.Go(0, 0, 1));
  EXPECT_TRUE(SameFullState(player, won));
}

TEST(EnginePlacement, StoneJoiningTwoRunsMakesSixAndCountsEveryTuple) {
  CPlayer player = ResetWith({{7, 0, 1}, {7, 1, 1}, {7, 2, 1}, {7, 3, 1}, {7, 5, 1}});
  ASSERT_TRUE(player.Go(7, 4, 1));
  EXPECT_EQ(player.m_winner, 1);
  // The row now holds columns 0 to 5, so the tuples from columns 0 and 1 are both full, and later
  // ones lose a stone at each step.
  const int32_t expected[] = {5, 5, 4, 3, 2, 1};
  for (int32_t k = 0; k < 6; ++k)
    EXPECT_EQ(HorizontalEntry(player, 1, 7, k), expected[k]);
}

TEST(EnginePlacement, RefusalsChangeNothing) {
  struct Case {
    int32_t row, column, colour;
  };
  CPlayer player = ResetWith({{3, 3, 1}});
  const CPlayer before = player;
  for (const Case& c : {Case{15, 0, 1},
                        {0, 15, 1},
                        {-1, 0, 1},
                        {0, -1, 1},
                        {0, 0, 0},
                        {0, 0, 3},
                        {0, 0, -1},
                        {3, 3, 2},
                        {INT32_MIN, 0, 1}}) {
    EXPECT_FALSE(player.Go(c.row, c.column, c.colour))
        << c.row << "," << c.column << "," << c.colour;
    EXPECT_TRUE(SameFullState(player, before));
  }
}

TEST(EnginePlacement, EmptyCellScoresEqualTheSumOverLiveTuples) {
  CPlayer player = ResetWith({{7, 7, 1}, {7, 8, 2}, {6, 6, 1}, {8, 8, 2}, {5, 5, 1}, {0, 0, 2}});
  const Recount recount = RecountFromBoard(player);
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      if (player.m_cell[r][c].stone != 0) continue;
      EXPECT_EQ(player.m_cell[r][c].score1, recount.score[r][c][0]);
      EXPECT_EQ(player.m_cell[r][c].score2, recount.score[r][c][1]);
    }
  }
  // An occupied cell keeps the scores it had just before its stone.
  EXPECT_EQ(player.m_cell[6][6].score1, 560);
  EXPECT_EQ(player.m_cell[6][6].score2, 160);
}

}  // namespace
