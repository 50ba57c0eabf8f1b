/*
 * Checks the engine's state after construction, after Initialize and after its settings change.
 * Initialize clears stones, tuples and winner, gives each cell the summed weight of its tuples
 * and, when handed a board, replays its stones in row-major order. The class set by SetClass and
 * the stored priorities outlive that call, so a reset engine is not the same as a new one.
 */
#include <gtest/gtest.h>

#include "engine_support.h"

using namespace orvane;
using namespace orvane::engine;

namespace {

TEST(EngineReset, ScoresAfterResetFollowTheTuplesThroughEachCell) {
  const CPlayer player = ResetWith();
  struct Expected {
    int32_t row, column, score;
  };
  // With no stones a score is 10 for each tuple through the cell. A corner lies in 3 tuples, the
  // middle of an edge in 8 (five along it, one across, two diagonal), and a cell at least 4 away
  // from every edge in 20.
  for (const Expected& e : {Expected{0, 0, 30},
                            {0, 14, 30},
                            {14, 0, 30},
                            {14, 14, 30},
                            {0, 1, 40},
                            {1, 1, 60},
                            {0, 4, 80},
                            {0, 7, 80},
                            {0, 10, 80},
                            {7, 0, 80},
                            {1, 4, 110},
                            {2, 5, 140},
                            {3, 3, 150},
                            {3, 5, 170},
                            {4, 4, 200},
                            {7, 7, 200},
                            {10, 10, 200}}) {
    const Cell& cell = player.m_cell[e.row][e.column];
    EXPECT_EQ(cell.score1, e.score) << e.row << "," << e.column;
    EXPECT_EQ(cell.score2, e.score) << e.row << "," << e.column;
  }
  const Recount recount = RecountFromBoard(player);
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      EXPECT_EQ(player.m_cell[r][c].score1, recount.score[r][c][0]);
    }
  }
  for (const auto& colour : player.m_tuple) {
    for (const auto& direction : colour) {
      for (const auto& row : direction) {
        for (int32_t entry : row)
          EXPECT_EQ(entry, 0);
      }
    }
  }
  EXPECT_EQ(player.m_winner, 0);
}

TEST(EngineReset, LoadedEngineHasDefaultsAndZeroState) {
  const CPlayer player;
  int32_t width = 0, depth = 0;
  player.GetClass(&width, &depth);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(depth, 6);
  EXPECT_EQ(player.m_cell[7][7].score1, 0);  // scores stay 0 until the first reset
  const int32_t weights[6] = {10, 100, 500, 2500, 12500, 12500};
  for (int32_t n = 0; n < 6; ++n)
    EXPECT_EQ(player.m_weight[n], weights[n]);
}

TEST(EngineReset, IsWinComparesWithTheWinner) {
  CPlayer player = ResetWith();
  // Colour 0 matches as long as nobody has won, because m_winner is 0 until a five is made.
  EXPECT_TRUE(player.IsWin(0));
  EXPECT_FALSE(player.IsWin(1));
  EXPECT_FALSE(player.IsWin(2));
  for (int32_t c = 0; c < 5; ++c)
    player.Go(7, c, 1);
  EXPECT_TRUE(player.IsWin(1));
  EXPECT_FALSE(player.IsWin(0));
  EXPECT_FALSE(player.IsWin(2));
}

TEST(EngineReset, SetClassClampsEachValue) {
  struct Case {
    int32_t width, depth, wantWidth, wantDepth;
  };
  // Width is held to 1 to 4 and depth to 1 to 10, each independently of the other.
  for (const Case& c : {Case{0, 0, 1, 1},
                        {5, 11, 4, 10},
                        {-3, -7, 1, 1},
                        {2, 7, 2, 7},
                        {INT32_MIN, INT32_MAX, 1, 10}}) {
    CPlayer player;
    player.SetClass(c.width, c.depth);
    int32_t width = 0, depth = 0;
    player.GetClass(&width, &depth);
    EXPECT_EQ(width, c.wantWidth);
    EXPECT_EQ(depth, c.wantDepth);
  }
}

TEST(EngineReset, ResetKeepsClassAndPriorities) {
  CPlayer player = ResetWith({{7, 7, 1}});
  player.SetClass(2, 4);
  Candidate list[kMaxWidth];
  player.RankCandidates(list, 2);
  const int32_t ranked = player.m_cell[6][6].priority;
  // The value must differ from 0, or its survival across the reset would prove nothing.
  ASSERT_NE(ranked, 0);
  player.Initialize(nullptr);
  int32_t width = 0, depth = 0;
  player.GetClass(&width, &depth);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(depth, 4);
  EXPECT_EQ(player.m_cell[6][6].priority, ranked);
}

TEST(EngineReset, ReplaySkipsBadValuesAndStopsAtTheFirstFive) {
  int32_t board[kCellCount] = {};
  // Cells are indexed as row * 15 + column. The value 5 is no colour, so the replay passes over it
  // and still places the stone on (9, 9).
  board[3 * 15 + 3] = 5;
  board[9 * 15 + 9] = 2;
  CPlayer player;
  player.Initialize(board);
  EXPECT_EQ(player.m_cell[3][3].stone, 0);
  EXPECT_EQ(player.m_cell[9][9].stone, 2);

  int32_t won[kCellCount] = {};
  for (int32_t c = 0; c < 5; ++c)
    won[c] = 1;
  // These three stones come after the five of row 0 in the scan. The game is already won at (0,
  // 4), so none of them reaches the board.
  won[15] = 2;            // (1, 0)
  won[14 * 15 + 14] = 2;  // (14, 14)
  won[7 * 15 + 7] = 1;
  player.Initialize(won);
  EXPECT_EQ(player.m_winner, 1);
  for (int32_t c = 0; c < 5; ++c)
    EXPECT_EQ(player.m_cell[0][c].stone, 1);
  EXPECT_EQ(player.m_cell[1][0].stone, 0);
  EXPECT_EQ(player.m_cell[7][7].stone, 0);
  EXPECT_EQ(player.m_cell[14][14].stone, 0);
}

TEST(EngineReset, ReplayEqualsPlacementsInRowMajorOrder) {
  int32_t board[kCellCount] = {};
  // The stones are listed in row-major order, the order in which the replay meets them, so both
  // engines go through the same placements.
  const Stone stones[] = {{2, 3, 1}, {2, 9, 2}, {5, 5, 1}, {6, 6, 2}, {6, 7, 1}, {11, 4, 2}};
  CPlayer placed = ResetWith();
  for (const Stone& s : stones) {
    board[s.row * 15 + s.column] = s.colour;
    placed.Go(s.row, s.column, s.colour);
  }
  CPlayer replayed;
  replayed.Initialize(board);
  EXPECT_TRUE(SameState(replayed, placed));
}

}  // namespace
