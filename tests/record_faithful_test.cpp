// Records as other programs write them are opened, checked, saved and compared property by
// property with the original: everything Orvane does not change is written back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/game_record.h"
#include "core/others_game.h"
#include "core_harness.h"
#include "game_block.h"
#include "sgf_canonical.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Cells(const ViewCore& core) {
  std::vector<std::string> cells;
  for (int32_t k = 0; k < core.MoveCount(); ++k) {
    const Move& move = core.History()[k];
    std::string cell = move.colour == 1 ? "B" : "W";
    cell += FormatCellName(move.row, move.column);
    cells.push_back(cell);
  }
  return cells;
}

// Orvane writes the charset it writes, and its own name for the computer's side.
const std::set<std::string> kSetByOrvane = {"CA", "PB", "PW"};

class FaithfulRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { AttachToFreshGame(core); }

  std::string WriteFile(const std::string& text, const std::string& suffix = "") {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string path = ::testing::TempDir() + "orvane_faithful_" + name + suffix + ".sgf";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ViewCore core;
};

struct FaithfulCase {
  const char* name;
  std::string sgf;
  int32_t game;
  std::vector<std::string> stones;  // the history: the starting position, then the moves
  int32_t setUpStones;
  std::string blackName;  // in UTF-8
  std::string note;       // a part of the message on opening
  int32_t turn;
};

void PrintTo(const FaithfulCase& c, std::ostream* os) {
  *os << c.name;
}

class FaithfulRecord : public FaithfulRecordTest,
                       public ::testing::WithParamInterface<FaithfulCase> {};

// Opened, the record shows its stones and names and says what it holds; saved over itself, it
// holds every game, node and property it held, and opens to the same game.
TEST_P(FaithfulRecord, IsOpenedCheckedAndSavedUnchanged) {
  const FaithfulCase& c = GetParam();
  const std::string path = WriteFile(c.sgf);
  std::string message;
  ASSERT_TRUE(OpenRecordFile(path, core, &message, c.game)) << message;
  EXPECT_EQ(Cells(core), c.stones);
  EXPECT_EQ(core.SetUpStones(), c.setUpStones);
  EXPECT_EQ(core.Info().blackName, c.blackName);
  EXPECT_NE(message.find(c.note), std::string::npos) << message;
  if (c.turn != 0) {
    EXPECT_EQ(core.Turn(), c.turn);
  }

  ASSERT_TRUE(SaveRecordFile(path, core, &message)) << message;
  const std::string saved = ReadWhole(path);
  EXPECT_EQ(CanonicalSgf(saved, kSetByOrvane), CanonicalSgf(c.sgf, kSetByOrvane)) << saved;
  EXPECT_NE(saved.find("CA[UTF-8]"), std::string::npos) << saved;
  ASSERT_TRUE(OpenRecordFile(path, core, &message, c.game)) << message;
  EXPECT_EQ(Cells(core), c.stones);
  EXPECT_EQ(PlayerName(core.Info(), 1), c.blackName);
}

INSTANTIATE_TEST_SUITE_P(
    AsOthersWriteThem, FaithfulRecord,
    ::testing::Values(
        FaithfulCase{"Comments",
                     "(;FF[4]GM[4]SZ[15]PB[Alice]PW[Bob]C[before\nthe game]"
                     ";B[hh]C[good move];W[hi]C[a \\] bracket and a \\\\ backslash])",
                     1,
                     {"Bh8", "Wh7"},
                     0,
                     "Alice",
                     "Alice played",
                     0},
        FaithfulCase{"GameCommentAndUnknownProperties",
                     "(;GM[4]SZ[15]GC[a friendly game]TM[300]OT[none]XY[kept][as it is]"
                     ";B[hh]BL[299.5];W[ii]WL[290]LB[aa:x][bb:y])",
                     1,
                     {"Bh8", "Wi7"},
                     0,
                     "",
                     "Opened a game of 2 moves",
                     1},
        FaithfulCase{"Variations",
                     "(;GM[4];B[hh];W[ii](;B[jj];W[kk](;B[aa])(;B[bb]C[or this]))(;B[oo]))",
                     1,
                     {"Bh8", "Wi7", "Bj6", "Wk5", "Ba15"},
                     0,
                     "",
                     "variations: they are kept",
                     2},
        FaithfulCase{"SeveralGames",
                     "(;GM[4]PB[Ann]PW[Ben]RE[B+R];B[hh];W[hi])\n"
                     "(;GM[4]PB[Ben]PW[Ann];B[aa]C[second];W[oo])\n"
                     "(;GM[4]PB[Cy]PW[Di];B[ab])",
                     2,
                     {"Ba15", "Wo1"},
                     0,
                     "Ben",
                     "Game 2 of 3",
                     1},
        FaithfulCase{"ByteOrderMark",
                     "\xEF\xBB\xBF(;GM[4]PB[Eve];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "Eve",
                     "Opened",
                     2},
        FaithfulCase{"Latin1Names",
                     "(;CA[ISO-8859-1]GM[4]PB[J\xF6rg]PW[Ren\xE9"
                     "e]C[gr\xFC\xDF"
                     "e];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "J\xC3\xB6rg",
                     "Ren\xC3\xA9"
                     "e played",
                     2},
        FaithfulCase{"Latin1WithoutCharset",
                     "(;GM[4]PB[J\xF6rg];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "J\xC3\xB6rg",
                     "Opened",
                     2},
        FaithfulCase{"GbkNames",
                     "(;CA[GB2312]GM[4]PB[\xC0\xEE\xC3\xF7]PW[Li];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "\xE6\x9D\x8E\xE6\x98\x8E",
                     "Li played",
                     2},
        // The second byte of 表 is a backslash, which must not escape the bracket.
        FaithfulCase{"ShiftJisNames",
                     "(;CA[Shift_JIS]GM[4]PB[\x95\x5C]PW[Sato];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "\xE8\xA1\xA8",
                     "Sato played",
                     2},
        FaithfulCase{"UnknownCharset",
                     "(;CA[KOI9-X]GM[4]PB[A\xFF];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "A\xEF\xBF\xBD",
                     "charset Orvane does not know (KOI9-X)",
                     2},
        FaithfulCase{"RemovedStones",
                     "(;GM[4]AB[aa][bb][cc]AE[bb];W[hh])",
                     1,
                     {"Ba15", "Bc13", "Wh8"},
                     2,
                     "",
                     "Opened a game of 1 move",
                     1},
        FaithfulCase{"SideToMove",
                     "(;GM[4]AB[hh]AW[ii]PL[W])",
                     1,
                     {"Bh8", "Wi7"},
                     2,
                     "",
                     "Opened a game of 0 moves",
                     2},
        FaithfulCase{"PointLists",
                     "(;GM[4]AB[aa:ca]AW[ab:bb];W[hh])",
                     1,
                     {"Ba15", "Bb15", "Bc15", "Wa14", "Wb14", "Wh8"},
                     5,
                     "",
                     "Opened a game of 1 move",
                     1},
        FaithfulCase{"AnotherRule",
                     "(;GM[4]RU[Renju];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "",
                     "played under another rule, Renju",
                     2},
        FaithfulCase{"ExactFive",
                     "(;GM[4]RU[Standard];B[hh])",
                     1,
                     {"Bh8"},
                     0,
                     "",
                     "another rule, Standard",
                     2}),
    [](const auto& info) { return std::string(info.param.name); });

// Each charset a record may name is read into UTF-8; a name Orvane does not know is read as UTF-8
// with the bytes that are not UTF-8 replaced.
TEST(Charsets, NamesInEveryCharsetAreReadIntoUtf8) {
  const struct {
    const char* charset;
    std::string text;
    std::string utf8;
    bool known;
  } cases[] = {
      {"UTF-8", "J\xC3\xB6rg", "J\xC3\xB6rg", true},
      {"utf8", "bad \xFF byte", "bad \xEF\xBF\xBD byte", true},
      {"", "J\xF6rg", "J\xC3\xB6rg", true},
      {"ISO-8859-1", "J\xF6rg", "J\xC3\xB6rg", true},
      {"ISO-8859-2",
       "\xA3\xF3"
       "d\xBC",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       true},
      {"Windows-1250", "\x8Al\xB9sk", "\xC5\xA0l\xC4\x85sk", true},
      {"windows-1252", "\x80 caf\xE9", "\xE2\x82\xAC caf\xC3\xA9", true},
      {"GB2312", "\xC0\xEE", "\xE6\x9D\x8E", true},
      {"GBK", "\xC0\xEE", "\xE6\x9D\x8E", true},
      {"Shift_JIS", "\x95\x5C", "\xE8\xA1\xA8", true},
      {"EUC-KR", "\xB1\xE8", "\xEA\xB9\x80", true},
      {"GBK", "cut \xC0", "cut \xEF\xBF\xBD", true},
      {"KOI9-X", "A\xFF", "A\xEF\xBF\xBD", false},
  };
  for (const auto& c : cases) {
    bool known = !c.known;
    EXPECT_EQ(ConvertToUtf8(c.text, c.charset, &known), c.utf8) << c.charset;
    EXPECT_EQ(known, c.known) << c.charset;
  }
}

// Saving back to the file a game of several came from keeps the other games; saving elsewhere
// writes the game alone.
TEST_F(FaithfulRecordTest, SavingBackKeepsTheOtherGames) {
  const std::string match =
      "(;GM[4]PB[Ann]PW[Ben];B[hh];W[hi])\n(;GM[4]PB[Ben]PW[Ann];B[aa];W[oo])\n";
  const std::string path = WriteFile(match);
  std::string message;
  ASSERT_TRUE(OpenRecordFile(path, core, &message, 2)) << message;
  const std::string elsewhere = WriteFile("", "_alone");
  ASSERT_TRUE(SaveRecordFile(elsewhere, core, &message)) << message;
  EXPECT_EQ(ReadSgf(ReadWhole(elsewhere)).games, 1);
  ASSERT_TRUE(SaveRecordFile(path, core, &message)) << message;
  EXPECT_EQ(ReadSgf(ReadWhole(path)).games, 2);
  EXPECT_EQ(CanonicalSgf(ReadWhole(path), kSetByOrvane), CanonicalSgf(match, kSetByOrvane));
}

// Played on from an earlier move, the record keeps its later moves, and their comments, as a
// variation; a take-back keeps them behind an empty main line.
TEST_F(FaithfulRecordTest, PlayingOnKeepsTheRecordsMovesAsAVariation) {
  const std::string record =
      "(;GM[4]PB[Ann]PW[Orvane]C[start];B[hh]C[one];W[hi]C[two];B[ii]C[three];W[aa])";
  const std::string path = WriteFile(record);
  std::string message;
  ASSERT_TRUE(OpenRecordFile(path, core, &message)) << message;
  core.ShowMoves(1);
  EXPECT_EQ(ShownComment(core), "one");
  EXPECT_EQ(ShownCommentLine(core), "Comment: one");
  core.ShowMoves(0);
  EXPECT_EQ(ShownComment(core), "start");
  core.ShowMoves(2);
  ASSERT_EQ(core.PlacePersonStone(0, 14), Status::kDone) << core.Message();
  ASSERT_EQ(core.MoveCount(), 4) << "the computer answered";
  EXPECT_EQ(ShownComment(core), "") << "the new moves have no comment";
  ASSERT_TRUE(SaveRecordFile(path, core, &message)) << message;
  const std::string answer = "W[" +
                             std::string{static_cast<char>('a' + core.History()[3].column),
                                         static_cast<char>('a' + core.History()[3].row)} +
                             "]";
  EXPECT_EQ(CanonicalSgf(ReadWhole(path), {"CA"}),
            "(;GM[4]PB[Ann]PW[Orvane]C[start];B[hh]C[one];W[hi]C[two](;B[oa];" + answer +
                ")(;B[ii]C[three];W[aa]))");
  // Opened again, the game played is the main line.
  const std::vector<std::string> played = Cells(core);
  ASSERT_TRUE(OpenRecordFile(path, core, &message)) << message;
  EXPECT_EQ(Cells(core), played);

  ASSERT_TRUE(OpenRecordFile(WriteFile(record), core, &message)) << message;
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  ASSERT_EQ(core.MoveCount(), 2) << "back to the person's move";
  const std::string cut = WriteSgf(RecordOf(core));
  EXPECT_EQ(CanonicalSgf(cut, {"CA"}),
            "(;GM[4]PB[Ann]PW[Orvane]C[start];B[hh]C[one];W[hi]C[two](;)(;B[ii]C[three];W[aa]))");
  EXPECT_EQ(ReadSgf(cut).record.moves.size(), 2u);
}

// The stones of a starting position are not moves: they are neither taken back nor replayed
// away, and the moves are numbered after them.
TEST_F(FaithfulRecordTest, AStartingPositionStaysThroughTakeBacksAndReplay) {
  std::string message;
  ASSERT_TRUE(OpenRecordFile(WriteFile("(;GM[4]AB[aa][bb]AW[cc];W[hh])"), core, &message));
  EXPECT_EQ(core.SetUpStones(), 3);
  EXPECT_EQ(core.PlayedMoveCount(), 1);
  EXPECT_EQ(core.TakeBackCell(0, 0), Status::kStartingStone);
  core.ShowMoves(0);
  EXPECT_EQ(core.ShownMoveCount(), 3);
  EXPECT_NE(core.Message().find("The starting position"), std::string::npos) << core.Message();
  core.ShowLive();
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.MoveCount(), 3);
  EXPECT_EQ(core.TakeBackLastExchange(), Status::kNothingToTakeBack);
  EXPECT_EQ(core.MoveCount(), 3);
  // Written anew, the start is set up in the first node.
  RecordInfo start;
  start.setUpStones = 3;
  const std::string written =
      WriteSgf(GameRecord{{core.History(), core.History() + core.MoveCount()}, start});
  EXPECT_NE(written.find("AB[aa][bb]AW[cc])"), std::string::npos) << written;
}

// A game between two other people is theirs until the person chooses a side to play on.
TEST_F(FaithfulRecordTest, AGameOfOthersIsShownInTheirNamesUntilASideIsChosen) {
  std::string message;
  ASSERT_TRUE(OpenRecordFile(WriteFile("(;GM[4]PB[Alice]PW[Bob]RE[W+R];B[hh];W[hi];B[ii])"), core,
                             &message));
  EXPECT_TRUE(core.ShowsOthersGame());
  EXPECT_NE(message.find("Bob wins by resignation"), std::string::npos) << message;
  EXPECT_EQ(message.find("You"), std::string::npos) << message;
  EXPECT_EQ(core.MoveCount(), 3) << "nobody moved for the computer";
  EXPECT_EQ(ResultInNames(core), "Bob wins by resignation");
  EXPECT_FALSE(core.ComputerMovesOnChoosing(2)) << "black is to move";
  EXPECT_TRUE(core.ComputerMovesOnChoosing(1));
  core.ChooseSide(1);
  EXPECT_FALSE(core.ShowsOthersGame());
  EXPECT_EQ(core.PersonColour(), 1);
  EXPECT_EQ(core.MoveCount(), 4) << "white, the computer, was to move";
  EXPECT_NE(core.Message().find("You play \u25CF Alice"), std::string::npos) << core.Message();
  // Played on from the record, the game no longer has the record's result.
  EXPECT_EQ(ResultInNames(core), "");
  // Kept or saved, the players keep the names the record gave them.
  EXPECT_EQ(RecordOf(core).info.blackName, "Alice");
  EXPECT_EQ(RecordOf(core).info.whiteName, "Bob");
}

}  // namespace
