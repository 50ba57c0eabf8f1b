/*
 * Checks that Back undoes a stone whether or not it was the latest one placed. A stone is taken
 * back from a built position, and the tuple entries, cell scores and m_winner are compared with an
 * earlier copy, with worked numbers or with a recount from the board. A tuple entry counts one
 * colour's stones in five cells in line, or is -1 while the other colour stands there. Scores and
 * winner both follow from these entries, so an error in one entry spreads to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_support.h"

using namespace orvane::engine;

namespace {

void ExpectHorizontalEntries(const CPlayer& player, int32_t colour, int32_t row, int32_t firstStart,
                             const std::vector<int32_t>& expected) {
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(HorizontalEntry(player, colour, row, firstStart + static_cast<int32_t>(k)),
              expected[k])
        << "colour " << colour << " start column " << firstStart + k;
  }
}

// Occupied cells are skipped: the scores are held to the recount only where a stone can still go.
void ExpectEmptyCellsMatchRecount(const CPlayer& player) {
  const Recount recount = RecountFromBoard(player);
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c) {
      if (player.m_cell[r][c].stone != 0) continue;
      EXPECT_EQ(player.m_cell[r][c].score1, recount.score[r][c][0]) << r << "," << c;
      EXPECT_EQ(player.m_cell[r][c].score2, recount.score[r][c][1]) << r << "," << c;
    }
  }
}

TEST(EngineRemoval, TakingBackTheLatestStoneRestoresTheState) {
  const CPlayer reset = ResetWith();
  for (const Stone& s : {Stone{7, 7, 1}, Stone{0, 0, 2}}) {
    CPlayer player = reset;
    ASSERT_TRUE(player.Go(s.row, s.column, s.colour));
    ASSERT_TRUE(player.Back(s.row, s.column));
    EXPECT_TRUE(SameState(player, reset));
  }
  // No tuple holds both (7, 7) and (0, 0), so removing the older stone must equal a board that had
  // only the other one.
  CPlayer player = ResetWith({{7, 7, 1}, {0, 0, 2}});
  ASSERT_TRUE(player.Back(7, 7));
  EXPECT_TRUE(SameState(player, ResetWith({{0, 0, 2}})));
}

TEST(EngineRemoval, OutOfOrderRemovalRecountsTheOtherColourAndRescoresTheCell) {
  CPlayer player = ResetWith({{7, 7, 1}, {7, 8, 2}});
  ASSERT_TRUE(player.Back(7, 7));
  // The tuple from column 3 ends at column 7 and is empty. Those from columns 4 to 8 all include
  // column 8, so they count 1 for colour 2 and are dead for colour 1.
  ExpectHorizontalEntries(player, 2, 7, 3, {0, 1, 1, 1, 1, 1});
  ExpectHorizontalEntries(player, 1, 7, 3, {0, -1, -1, -1, -1, -1});
  struct Expected {
    int32_t row, column, score1, score2;
  };
  // (7, 7) gets the sum over its live tuples, like every other empty cell, instead of keeping
  // its values from before its stone (200 and 200), which no longer describe the board.
  for (const Expected& e : {Expected{7, 9, 160, 560},
                            {6, 7, 160, 560},
                            {7, 6, 170, 470},
                            {7, 11, 150, 350},
                            {7, 12, 130, 230},
                            {6, 6, 200, 200},
                            {7, 7, 160, 560}}) {
    // (7, 9) shares 4 of its 20 tuples with the stone on (7, 8): score1 keeps 16 x 10 = 160, and
    // score2 adds 4 x 100 to that for 560. At two columns' distance 3 tuples are shared, which
    // gives 170 and 470.
    EXPECT_EQ(player.m_cell[e.row][e.column].score1, e.score1) << e.row << "," << e.column;
    EXPECT_EQ(player.m_cell[e.row][e.column].score2, e.score2) << e.row << "," << e.column;
  }
  ASSERT_TRUE(player.Go(6, 6, 1));
  // For each colour 4 tuples are dead, 4 hold one of its stones and 12 are empty: 400 + 120 = 520.
  EXPECT_EQ(player.m_cell[7][7].score1, 520);
  EXPECT_EQ(player.m_cell[7][7].score2, 520);
  ExpectEmptyCellsMatchRecount(player);
}

TEST(EngineRemoval, TupleStillHoldingTheColourStaysDeadForTheOther) {
  CPlayer player = ResetWith({{7, 5, 1}, {7, 7, 1}});
  ExpectHorizontalEntries(player, 1, 7, 3, {2, 2, 2, 1, 1});
  ASSERT_TRUE(player.Back(7, 7));
  // Starts 3 to 5 still hold the stone on column 5. Only starts 6 and 7 lost their last stone and
  // are open to colour 2 again.
  ExpectHorizontalEntries(player, 2, 7, 3, {-1, -1, -1, 0, 0});
  ExpectHorizontalEntries(player, 1, 7, 3, {1, 1, 1, 0, 0});
}

TEST(EngineRemoval, BreakingTheOnlyFiveClearsTheWinner) {
  const CPlayer four = ResetWith({{7, 3, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}});
  CPlayer five = four;
  ASSERT_TRUE(five.Go(7, 7, 1));

  CPlayer latest = five;
  ASSERT_TRUE(latest.Back(7, 7));
  EXPECT_EQ(latest.m_winner, 0);
  EXPECT_TRUE(SameState(latest, four));

  CPlayer first = five;
  ASSERT_TRUE(first.Back(7, 3));
  EXPECT_EQ(first.m_winner, 0);
  ExpectHorizontalEntries(first, 1, 7, 3, {4, 4, 3, 2, 1});
  // The four row tuples through (7, 3) hold 4, 3, 2 and 1 stones, and its 13 other tuples are
  // empty. For colour 2 those four are dead, which leaves 130.
  EXPECT_EQ(first.m_cell[7][3].score1, 12500 + 2500 + 500 + 100 + 13 * 10);
  EXPECT_EQ(first.m_cell[7][3].score2, 130);
  EXPECT_TRUE(first.Go(0, 0, 2));
}

TEST(EngineRemoval, LosersStoneLeavesTheWinnerStanding) {
  CPlayer player = ResetWith({{7, 3, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}, {8, 8, 2}, {7, 7, 1}});
  ASSERT_TRUE(player.Back(8, 8));
  EXPECT_EQ(player.m_winner, 1);
  EXPECT_FALSE(player.Go(0, 0, 2));
}

TEST(EngineRemoval, WinnerStandsWhileAnotherFiveRemains) {
  const CPlayer before = ResetWith(
      {{7, 3, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}, {3, 7, 1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1}});
  CPlayer cross = before;
  ASSERT_TRUE(cross.Go(7, 7, 1));
  EXPECT_EQ(HorizontalEntry(cross, 1, 7, 3), 5);
  EXPECT_EQ(cross.m_tuple[0][DIR_VERTICAL][3][7], 5);

  CPlayer latest = cross;
  ASSERT_TRUE(latest.Back(7, 7));
  EXPECT_TRUE(SameState(latest, before));

  // The vertical five still stands on the board, so the game stays won.
  ASSERT_TRUE(cross.Back(7, 3));
  EXPECT_EQ(cross.m_winner, 1);
  EXPECT_FALSE(cross.Go(0, 0, 2));
  // Taking back (7, 3) broke only the row. This stone breaks the column as well, so the winner
  // clears and Go accepts stones again.
  ASSERT_TRUE(cross.Back(3, 7));
  EXPECT_EQ(cross.m_winner, 0);
  EXPECT_TRUE(cross.Go(0, 0, 2));
}

TEST(EngineRemoval, SixInARowKeepsTheWinnerUntilNoFiveRemains) {
  struct Case {
    int32_t column;
    std::vector<int32_t> entries;
    int32_t winner;
  };
  // Column 4 goes last because a five formed any earlier would end the game, and Go would refuse
  // the sixth stone.
  CPlayer six = ResetWith({{7, 0, 1}, {7, 1, 1}, {7, 2, 1}, {7, 3, 1}, {7, 5, 1}, {7, 4, 1}});
  for (const Case& c : {Case{0, {4, 5, 4, 3, 2, 1}, 1}, Case{4, {4, 4, 3, 2, 1, 1}, 0},
                        Case{5, {5, 4, 3, 2, 1, 0}, 1}}) {
    CPlayer player = six;
    ASSERT_TRUE(player.Back(7, c.column));
    ExpectHorizontalEntries(player, 1, 7, 0, c.entries);
    EXPECT_EQ(player.m_winner, c.winner) << "taking back column " << c.column;
  }
}

TEST(EngineRemoval, BeforeTheFirstResetTakeBacksRestoreTheScoresTheEngineHad) {
  // Until Initialize the scores count from 0, not from the board's sums; a stone taken back in
  // the reverse order still restores them exactly, so a search leaves them as it found them.
  CPlayer player;
  ASSERT_TRUE(player.Go(7, 7, 1));
  ASSERT_TRUE(player.Go(7, 8, 2));
  const CPlayer before = player;
  ASSERT_TRUE(player.Go(6, 6, 1));
  ASSERT_TRUE(player.Back(6, 6));
  EXPECT_TRUE(SameState(player, before));
  int32_t out[2];
  ASSERT_TRUE(player.GetBestPosExhaustive(out, 1));
  EXPECT_TRUE(SameState(player, before));
}

TEST(EngineRemoval, RefusalsChangeNothing) {
  CPlayer player = ResetWith({{3, 3, 1}});
  const CPlayer before = player;
  // Four cells just off the board, one past each edge, then (4, 4), which is on the board but
  // empty.
  for (const Stone& s : {Stone{15, 0, 0}, {0, 15, 0}, {-1, 0, 0}, {0, -1, 0}, {4, 4, 0}}) {
    EXPECT_FALSE(player.Back(s.row, s.column));
    EXPECT_TRUE(SameFullState(player, before));
  }
}

}  // namespace
