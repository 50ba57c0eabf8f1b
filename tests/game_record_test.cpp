// Game records in SGF: written and read back, read as other programs write them, and refused
// with the game unchanged when they are not a game Orvane can open.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core_harness.h"
#include "game_block.h"

namespace {

std::vector<std::string> Cells(const Move* moves, int32_t count) {
  std::vector<std::string> cells;
  for (int32_t k = 0; k < count; ++k) {
    std::string cell = moves[k].colour == 1 ? "B" : "W";
    cell += FormatCellName(moves[k].row, moves[k].column);
    cells.push_back(cell);
  }
  return cells;
}

std::vector<std::string> Cells(const std::vector<Move>& moves) {
  return Cells(moves.data(), static_cast<int32_t>(moves.size()));
}

class GameRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { AttachToFreshGame(core); }

  // A file of its own for each test, which may run beside the others.
  std::string WriteFile(const std::string& text) {
    const std::string path = ::testing::TempDir() + "orvane_record_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".sgf";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ViewCore core;
};

// Games played through the core are written and read back move for move, and opening them
// gives the same position with the person to move.
TEST_F(GameRecordTest, GamesAreWrittenAndReadBack) {
  const auto roundTrip = [&](const char* what) {
    const std::string sgf =
        WriteSgf(core.History(), core.MoveCount(), core.GameOutcome(), core.ComputerColour());
    const RecordReading reading = ReadSgf(sgf);
    EXPECT_EQ(reading.error, "") << what;
    EXPECT_EQ(Cells(reading.moves), Cells(core.History(), core.MoveCount())) << what << ": " << sgf;
    EXPECT_EQ(sgf.rfind("(;FF[4]GM[4]SZ[15]", 0), 0u) << sgf;
    return sgf;
  };
  roundTrip("an empty game");
  core.PlacePersonStone(7, 7);
  core.PlacePersonStone(7, 8);
  core.PlacePersonStone(0, 0);
  core.TakeBackLastExchange();
  roundTrip("after a take-back");
  const std::vector<int32_t> block(g_board, g_board + kCells);
  const std::string path = WriteFile(roundTrip("a game in play"));
  std::string message;
  core.NewGame();
  ASSERT_TRUE(OpenRecordFile(path, core, &message)) << message;
  EXPECT_EQ(std::vector<int32_t>(g_board, g_board + kCells), block);
  EXPECT_EQ(core.Turn(), 1);
  EXPECT_EQ(core.PersonColour(), 1);
  EXPECT_EQ(core.PlacePersonStone(14, 14), Status::kDone) << "the opened game goes on";

  core.NewGame();
  PutFourInARow(core, 1, 7);
  core.PlacePersonStone(7, 7);
  ASSERT_EQ(core.GameOutcome(), Outcome::kPersonWon);
  const std::string won = roundTrip("a won game");
  EXPECT_NE(won.find("RE[B+]"), std::string::npos) << won;
  ASSERT_TRUE(OpenRecordFile(WriteFile(won), core, &message)) << message;
  EXPECT_TRUE(core.IsOver());
}

struct ForeignCase {
  const char* name;
  const char* sgf;
  std::vector<std::string> moves;
  bool variations;
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
  *os << c.name;
}

class ForeignRecord : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignRecord, MainLineIsRead) {
  const RecordReading reading = ReadSgf(GetParam().sgf);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(Cells(reading.moves), GetParam().moves);
  EXPECT_EQ(reading.variationsIgnored, GetParam().variations);
}

INSTANTIATE_TEST_SUITE_P(
    AsOthersWriteThem, ForeignRecord,
    ::testing::Values(
        ForeignCase{"ExtraProperties",
                    "(;FF[4]GM[4]SZ[15]PB[Someone]PW[Other]DT[2026-01-02]C[a [note\\] here]"
                    ";B[hh]C[good];W[ii]LB[aa:x])",
                    {"Bh8", "Wi7"},
                    false},
        ForeignCase{"Variations",
                    "(;GM[4]SZ[15];B[hh];W[ii](;B[jj];W[kk](;B[aa])(;B[bb]))(;B[oo]))",
                    {"Bh8", "Wi7", "Bj6", "Wk5", "Ba15"},
                    true},
        ForeignCase{
            "CaseAndOldIdentifiers", "(;GaMe[4]SiZe[15];B[HH];W[Ii])", {"Bh8", "Wi7"}, false},
        ForeignCase{
            "Whitespace", " \n( ;GM[4]\r\n SZ [15] ; B [hh]\n;\tW[ii] )\n", {"Bh8", "Wi7"}, false},
        ForeignCase{"SetupStonesAndNoSize",
                    "(;GM[4]AB[aa][bb]AW[cc];W[hh])",
                    {"Ba15", "Bb14", "Wc13", "Wh8"},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameRecordTest, BadFilesAreRefusedAndChangeNothing) {
  core.PlacePersonStone(7, 7);
  const std::vector<int32_t> block(g_gameBlock, g_gameBlock + kGameBlockSize);
  const int32_t moves = core.MoveCount();
  const std::pair<const char*, const char*> bad[] = {
      {"hello", "does not start with '('"},
      {"", "does not start with '('"},
      {"(;GM[4]SZ[15];B[hh];W[hh])", "plays h8 twice"},
      {"(;GM[4];B[aa];W[ao];B[ba];W[bo];B[ca];W[co];B[da];W[do];B[ea];W[eo];B[oo])",
       "goes on after five in a row"},
      {"(;GM[4]SZ[19];B[hh])", "its board is 19"},
      {"(;GM[1]SZ[15];B[hh])", "not five in a row"},
      {"(;GM[4];B[];W[hh])", "passes"},
      {"(;GM[4];B[pp])", "off the 15 x 15 board"},
      {"(;GM[4];B[hh]", "not closed"},
      {"(;GM[4];B[hh", "not closed"},
  };
  for (const auto& [text, why] : bad) {
    std::string message;
    EXPECT_FALSE(OpenRecordFile(WriteFile(text), core, &message)) << text;
    EXPECT_NE(message.find(why), std::string::npos) << text << ": " << message;
    EXPECT_EQ(std::vector<int32_t>(g_gameBlock, g_gameBlock + kGameBlockSize), block) << text;
    EXPECT_EQ(core.MoveCount(), moves) << text;
  }
  std::string message;
  EXPECT_FALSE(OpenRecordFile(::testing::TempDir() + "no/such/file.sgf", core, &message));
  EXPECT_EQ(core.MoveCount(), moves);
}

}  // namespace
