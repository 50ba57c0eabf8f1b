/*
 * Checks the move search from ranking to final answer. RankCandidates supplies the candidates,
 * Search values one by playing it and the replies beneath it, and GetBestPos answers with the best
 * of them. The search works on the player's own board and takes its stones back, so tests copy the
 * player first and compare afterwards. An empty board, a finished game and colours other than 1
 * and 2 are settled without placing a stone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_support.h"
#include "search.h"

using orvane::kMaxWidth;
using namespace orvane::engine;

namespace {

struct SearchCase {
  const char* name;
  std::vector<Stone> stones;
  int32_t colour;
  int32_t width, depth;
  std::vector<Candidate> list;  // the root ranking
  // Positive when the side to move gets its five, negative when the opponent does, 0 when the
  // search sees neither.
  std::vector<int32_t> values;  // Search of each listed candidate at ply 0
  Candidate answer;
};

class EngineSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(EngineSearch, ScoresEachCandidateAndPicksTheBest) {
  const SearchCase& c = GetParam();
  CPlayer player = ResetWith();
  for (const Stone& s : c.stones)
    ASSERT_TRUE(player.Go(s.row, s.column, s.colour));
  player.SetClass(c.width, c.depth);
  const CPlayer before = player;

  Candidate list[kMaxWidth];
  ASSERT_EQ(player.RankCandidates(list, c.colour), static_cast<int32_t>(c.list.size()));
  for (size_t k = 0; k < c.list.size(); ++k) {
    EXPECT_EQ(list[k].row, c.list[k].row) << k << ": " << list[k].row << "," << list[k].column;
    EXPECT_EQ(list[k].column, c.list[k].column) << k;
    EXPECT_EQ(player.Search(list[k].row, list[k].column, c.colour, 0), c.values[k]) << k;
  }
  // Ranking has rewritten the priorities since the copy was made, so this comparison must be one
  // that does not count them.
  EXPECT_TRUE(SameState(player, before));

  int32_t out[2] = {-9, -9};
  ASSERT_TRUE(player.GetBestPos(out, c.colour));
  EXPECT_EQ(out[0], c.answer.row);
  EXPECT_EQ(out[1], c.answer.column);
  EXPECT_TRUE(SameState(player, before)) << "the search leaves the position as it found it";
}

// Three in a row with both ends free. (7, 5) or (7, 9) makes a four open at both ends, which one
// reply cannot stop, while (7, 4) leaves a single gap at (7, 5) to block.
const std::vector<Stone> kOpenThree = {{7, 6, 2}, {7, 7, 2},  {7, 8, 2},
                                       {3, 3, 1}, {3, 11, 1}, {11, 11, 1}};
// Colour 1 holds rows 3 to 6 of column 2 and colour 2 holds (2, 2), so (7, 2) is the one cell that
// completes this five.
const std::vector<Stone> kFourToBlock = {{3, 2, 1}, {4, 2, 1},   {5, 2, 1},  {6, 2, 1},
                                         {2, 2, 2}, {10, 10, 2}, {11, 11, 2}};
// Colour 1 to move against two fours of colour 2 that share no cell: whatever it plays, colour 2
// completes five.
const std::vector<Stone> kTwoFours = {{1, 1, 2}, {1, 2, 2}, {1, 3, 2},   {1, 4, 2},
                                      {1, 0, 1}, {9, 1, 2}, {9, 2, 2},   {9, 3, 2},
                                      {9, 4, 2}, {9, 0, 1}, {13, 13, 1}, {12, 12, 1}};
// Colour 1 can complete five at (7, 7) and at (3, 7).
const std::vector<Stone> kTwoWins = {{7, 3, 1},  {7, 4, 1},   {7, 5, 1},   {7, 6, 1},  {4, 7, 1},
                                     {5, 7, 1},  {6, 7, 1},   {2, 7, 1},   {0, 0, 2},  {0, 14, 2},
                                     {14, 0, 2}, {14, 14, 2}, {13, 13, 2}, {12, 12, 2}};

// A five at ply 2 under depth 6 is worth 5, and a five at once under depth 1 is worth 2. A five by
// the opponent at ply 1 gives -2 at either depth. Equal values go to the earlier candidate, so (7,
// 5) is answered and not (7, 9).
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EngineSearch,
    ::testing::Values(
        SearchCase{
            "OpenFourWins", kOpenThree, 2, 3, 6, {{7, 5}, {7, 9}, {7, 4}}, {5, 5, 0}, {7, 5}},
        SearchCase{
            "BlockTheFour", kFourToBlock, 2, 3, 6, {{7, 2}, {8, 2}, {9, 9}}, {0, -2, -2}, {7, 2}},
        SearchCase{"QuietReply", {{7, 7, 1}}, 2, 3, 6, {{6, 6}, {6, 7}, {6, 8}}, {0, 0, 0}, {6, 6}},
        SearchCase{"DepthOneFive", kTwoWins, 1, 2, 1, {{7, 7}, {3, 7}}, {2, 2}, {7, 7}},
        SearchCase{
            "DepthOneBlock", kFourToBlock, 2, 3, 1, {{7, 2}, {8, 2}, {9, 9}}, {0, -2, -2}, {7, 2}},
        // A later loss scores lower, and no negative value ever beats entry 0.
        SearchCase{"EveryCandidateLoses",
                   kTwoFours,
                   1,
                   3,
                   4,
                   {{9, 5}, {1, 5}, {9, 6}},
                   {-2, -2, -4},
                   {9, 5}}),
    [](const auto& info) { return info.param.name; });

TEST(EngineSearchEdges, ExhaustiveSearchExaminesTheWholeTreeOfAQuietPosition) {
  CPlayer player = ResetWith({{7, 7, 1}});
  player.ResetSearchNodeCount();
  int32_t out[2];
  ASSERT_TRUE(player.GetBestPosExhaustive(out, 2));
  // One term for each ply: 3 candidates at plies 0 to 6 give 3, 9, 27 and so on, 3279 in all.
  // Depth 6 therefore reaches seven stones deep, and a lower count would mean that a branch was
  // cut.
  EXPECT_EQ(player.SearchNodeCount(), 3u + 9 + 27 + 81 + 243 + 729 + 2187);
}

TEST(EngineSearchEdges, EmptyBoardAnswersTheCentreForAnyColourWithoutRanking) {
  for (int32_t colour : {0, 1, 2, 7}) {
    CPlayer player = ResetWith();
    int32_t out[2] = {-1, -1};
    ASSERT_TRUE(player.GetBestPos(out, colour));
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 7);
    // A ranking would have left 500 here, so 0 shows that none ran.
    EXPECT_EQ(player.m_cell[4][4].priority, 0);
  }
}

TEST(EngineSearchEdges, WonOrFullBoardRefusesWithOutUntouched) {
  CPlayer won = ResetWith({{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}});
  CPlayer full = ResetWith();
  for (int32_t r = 0; r < kBoardSize; ++r) {
    for (int32_t c = 0; c < kBoardSize; ++c)
      full.Go(r, c, FullBoardColour(r, c));
  }
  ASSERT_EQ(full.m_winner, 0);
  for (CPlayer* player : {&won, &full}) {
    const CPlayer before = *player;
    // -9 is no board coordinate, so a write to out by a refused call would show.
    int32_t out[2] = {-9, -9};
    EXPECT_FALSE(player->GetBestPos(out, 2));
    EXPECT_EQ(out[0], -9);
    EXPECT_EQ(out[1], -9);
    EXPECT_TRUE(SameFullState(*player, before));
  }
}

TEST(EngineSearchEdges, ColourZeroAnswersTheFirstStoredPriorityAndPlacesNothing) {
  CPlayer player = ResetWith({{7, 7, 1}});
  Candidate list[kMaxWidth];
  // Colour 0 depends on an earlier ranking: GetBestPos below reads the priorities that this call
  // stores.
  player.RankCandidates(list, 1);  // (6, 6) ranks first with 1000
  const CPlayer before = player;
  int32_t out[2] = {-9, -9};
  ASSERT_TRUE(player.GetBestPos(out, 0));
  EXPECT_EQ(out[0], 6);
  EXPECT_EQ(out[1], 6);
  EXPECT_TRUE(SameFullState(player, before));
}

TEST(EngineSearchEdges, ColourZeroWithNoStoredPriorityRefuses) {
  CPlayer player = ResetWith({{7, 7, 1}});
  int32_t out[2] = {-9, -9};
  // This position has not been ranked since its reset, so no priority is above 0 and colour 0 has
  // nothing to choose.
  EXPECT_FALSE(player.GetBestPos(out, 0));
  EXPECT_EQ(out[0], -9);
}

TEST(EngineSearchEdges, OtherColoursAreRefusedOnANonEmptyBoard) {
  CPlayer player = ResetWith({{7, 7, 1}});
  const CPlayer before = player;
  int32_t out[2] = {-9, -9};
  for (int32_t colour : {3, -1}) {
    EXPECT_FALSE(player.GetBestPos(out, colour));
    EXPECT_EQ(out[0], -9);
    EXPECT_TRUE(SameFullState(player, before));
  }
}

TEST(EngineSearchEdges, SearchRefusesAnOccupiedCellOrColourZero) {
  CPlayer player = ResetWith({{7, 7, 1}});
  const CPlayer before = player;
  // -1 marks a refusal and must not be read as a loss, which the worked examples show as -2 or
  // lower.
  EXPECT_EQ(player.Search(7, 7, 2, 0), -1);
  EXPECT_EQ(player.Search(6, 6, 0, 0), -1);
  EXPECT_TRUE(SameFullState(player, before));
}

TEST(EngineSearchEdges, DepthOneValuesAreTwoMinusTwoOrZero) {
  for (const auto& stones : {kOpenThree, kFourToBlock, kTwoFours, kTwoWins}) {
    for (int32_t colour : {1, 2}) {
      CPlayer player = ResetWith();
      for (const Stone& s : stones)
        player.Go(s.row, s.column, s.colour);
      player.SetClass(4, 1);
      Candidate list[kMaxWidth];
      const int32_t count = player.RankCandidates(list, colour);
      for (int32_t k = 0; k < count; ++k) {
        // Depth 1 covers the candidate and the reply to it: a five by the mover gives 2, a five in
        // reply gives -2.
        const int32_t v = player.Search(list[k].row, list[k].column, colour, 0);
        EXPECT_TRUE(v == 2 || v == -2 || v == 0) << v;
      }
    }
  }
}

}  // namespace
