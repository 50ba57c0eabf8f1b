// Game records in SGF: written and read back, read as other programs write them, and refused
// with the game unchanged when they are not a game Orvane can open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/user_folders.h"
#include "core_harness.h"
#include "game_block.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

// Writes, reads and opens SGF records and compares games as lists of short move names such as Bh8.
// The fixture attaches a core to a fresh game for each test and puts record texts into temporary
// files, since opening goes through a path; the parser tests hand their text straight to ReadSgf.
// Tables of cases feed two parameterized tests: one takes a record through the core, a save and a
// second opening, the other checks parsing alone. Tests of unchanged or restored games compare
// copies of the global g_board or g_gameBlock taken beforehand.
std::vector<std::string> Cells(const Move* moves, int32_t count) {
  std::vector<std::string> cells;
  for (int32_t k = 0; k < count; ++k) {
    std::string cell = moves[k].colour == 1 ? "B" : "W";
    // The column gives the letter and the row counts down from 15, with no letter skipped: row 8,
    // column 7 is h7, which SGF writes column first as [hi].
    cell += FormatCellName(moves[k].row, moves[k].column);
    cells.push_back(cell);
  }
  return cells;
}

// Lets the moves of a parsed record be compared with the core's history, which comes as a pointer
// and a count. An empty vector gives an empty list, as the loop then reads nothing.
std::vector<std::string> Cells(const std::vector<Move>& moves) {
  return Cells(moves.data(), static_cast<int32_t>(moves.size()));
}

class GameRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { AttachToFreshGame(core); }

  // A file of its own for each test, which may run beside the others.
  std::string WriteFile(const std::string& text) {
    // This is the test's name without its suite, so a second call in the same test writes over the
    // first file; open the earlier one before calling again.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test's name holds a slash, as in
    // KeepsOrderColoursSidesAndProperties/FiveMadeOverManyMoves, which would otherwise point into
    // a folder that does not exist.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string path = ::testing::TempDir() + "orvane_record_" + name + ".sgf";
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // path is returned. Binary mode and a std::string keep line endings and a null character as
    // given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ViewCore core;
};

// Games played through the core are written and read back move for move, and opening them
// gives the same position with the person to move.
TEST_F(GameRecordTest, GamesAreWrittenAndReadBack) {
  // Checks the core's current game through text and back without touching the core, and returns
  // the text so that a caller can put it in a file and open it.
  const auto roundTrip = [&](const char* what) {
    const std::string sgf = WriteSgf(RecordOf(core));
    const RecordReading reading = ReadSgf(sgf);
    EXPECT_EQ(reading.error, "") << what;
    EXPECT_EQ(Cells(reading.record.moves), Cells(core.History(), core.MoveCount()))
        << what << ": " << sgf;
    // Searching backwards from position 0 can match only at the start, so this tests the record's
    // opening characters.
    EXPECT_EQ(sgf.rfind("(;FF[4]GM[4]SZ[15]", 0), 0u) << sgf;
    return sgf;
  };
  roundTrip("an empty game");
  core.PlacePersonStone(7, 7);
  core.PlacePersonStone(7, 8);
  core.PlacePersonStone(0, 0);
  core.TakeBackLastExchange();
  roundTrip("after a take-back");
  // A copy, because NewGame below changes the board itself; the later comparison then shows that
  // the stones came back from the file.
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
  EXPECT_EQ(core.GameOutcome(), Outcome::kPersonWon) << "the person keeps the winning side";
}

// The texts of a record beside its moves.
struct InfoTexts {
  // Cases fill these by position and they are all strings, so changing the order here would still
  // compile while comparing the wrong texts.
  std::string result, blackName, whiteName, date, event, gameName;
};

// Records as other programs and Orvane itself write them: each is opened through the core,
// checked move by move against the file, saved, and read back again.
struct OpenedCase {
  const char* name;
  const char* sgf;
  // Counted from 1, as in the messages that say "Game 1 of 3".
  int32_t game;
  std::vector<std::string> moves;
  // 1 is black and 2 is white, as in Move's colour.
  int32_t personColour;
  Outcome outcome;
  InfoTexts info;  // as read, and as written back
};

void PrintTo(const OpenedCase& c, std::ostream* os) {
  *os << c.name;
}

// Three games of a match, as a match manager appends them to one file, with comments.
constexpr const char* kMatchFile =
    "(;FF[4]GM[4]SZ[15]EV[Spring match]PB[alpha]PW[beta]DT[2026-03-01]RE[B+]TE[300]"
    ";B[hh]C[0.2s];W[hi]C[eval 12];B[ii]C[1.0s\\]];W[gj]C[forced?])\n"
    "(;FF[4]GM[4]SZ[15]EV[Spring match]PB[beta]PW[alpha]GN[round 2]RE[W+1]TE[300]"
    ";B[hh]C[book];W[ih]C[ok];B[hi])\n"
    "(;FF[4]GM[4]SZ[15]PB[alpha]PW[beta];B[aa];W[oo])\n";

// Black's five made over many moves, each answered far away: h8 j8 l8 i8, then k8.
#define ORVANE_LATE_FIVE ";B[hh];W[aa];B[jh];W[ac];B[lh];W[ae];B[ih];W[ca];B[kh])"
// Black's last stone, k8, fills the gap between h8 i8 j8 and l8, so the five is complete only at
// move 9. White's stones stand two apart along the edges and make no row of their own.
const std::vector<std::string> kLateFiveMoves = {"Bh8",  "Wa15", "Bj8",  "Wa13", "Bl8",
                                                 "Wa11", "Bi8",  "Wc15", "Bk8"};

// Joins the file helper and core of GameRecordTest with a parameter. WithParamInterface is used
// because the base is already a Test, and TestWithParam would bring in a second one.
class OpenedRecord : public GameRecordTest, public ::testing::WithParamInterface<OpenedCase> {};

TEST_P(OpenedRecord, KeepsOrderColoursSidesAndProperties) {
  const OpenedCase& c = GetParam();
  std::string message;
  ASSERT_TRUE(OpenRecordFile(WriteFile(c.sgf), core, &message, c.game)) << message;
  EXPECT_EQ(Cells(core.History(), core.MoveCount()), c.moves);
  EXPECT_EQ(core.PersonColour(), c.personColour);
  EXPECT_EQ(core.GameOutcome(), c.outcome) << message;
  for (int32_t k = 0; k < core.MoveCount(); ++k) {
    const Move& move = core.History()[k];
    EXPECT_EQ(core.StoneAt(move.row, move.column), move.colour) << k;
    // Who played a stone follows from the side given to the person, so a wrong side shows up here
    // at every move, not just in PersonColour.
    EXPECT_EQ(move.byComputer, move.colour != c.personColour) << k;
  }
  // The case name keeps the saved files apart, since the cases may run beside each other.
  const std::string saved = ::testing::TempDir() + "orvane_saved_" + c.name + ".sgf";
  ASSERT_TRUE(SaveRecordFile(saved, core, &message)) << message;
  // Read without the core, so what is compared is what the file holds and not what the core still
  // remembers.
  const RecordReading again = ReadRecordFile(saved);
  ASSERT_EQ(again.error, "");
  EXPECT_EQ(Cells(again.record.moves), c.moves);
  const RecordInfo& info = again.record.info;
  EXPECT_EQ(info.blackName, c.info.blackName);
  EXPECT_EQ(info.whiteName, c.info.whiteName);
  EXPECT_EQ(info.result, c.info.result);
  EXPECT_EQ(info.date, c.info.date);
  EXPECT_EQ(info.event, c.info.event);
  EXPECT_EQ(info.gameName, c.info.gameName);
  // Opened again, the saved game is the same game with the same sides.
  ASSERT_TRUE(OpenRecordFile(saved, core, &message)) << message;
  EXPECT_EQ(Cells(core.History(), core.MoveCount()), c.moves);
  EXPECT_EQ(core.PersonColour(), c.personColour);
}

// A side named Orvane goes to the computer. With no such name, the person gets the winner's side,
// or in an unfinished game the side to move: four moves give black, three give white. The outcome
// comes from the stones, so the match games stay in play although RE names a winner, and that text
// is still written back. Each line-break character turns into one space, so \r\n gives two.
INSTANTIATE_TEST_SUITE_P(
    AsWritten, OpenedRecord,
    ::testing::Values(OpenedCase{"FiveMadeOverManyMoves",
                                 "(;FF[4]GM[4]SZ[15]" ORVANE_LATE_FIVE,
                                 1,
                                 kLateFiveMoves,
                                 1,
                                 Outcome::kPersonWon,
                                 // Saved unchanged, it names no one for Orvane.
                                 {"B+", "", "", "", "", ""}},
                      OpenedCase{"SavedByOrvaneThatWonAsBlack",
                                 "(;FF[4]GM[4]SZ[15]PB[Orvane]RE[B+]" ORVANE_LATE_FIVE,
                                 1,
                                 kLateFiveMoves,
                                 2,
                                 Outcome::kComputerWon,
                                 {"B+", "Orvane", "", "", "", ""}},
                      OpenedCase{"SavedByOrvanePlayingWhite",
                                 "(;FF[4]GM[4]SZ[15]PW[Orvane];B[hh];W[hi])",
                                 1,
                                 {"Bh8", "Wh7"},
                                 1,
                                 Outcome::kInPlay,
                                 {"", "", "Orvane", "", "", ""}},
                      OpenedCase{"MatchFirstGameWithComments",
                                 kMatchFile,
                                 1,
                                 {"Bh8", "Wh7", "Bi7", "Wg6"},
                                 1,
                                 Outcome::kInPlay,
                                 {"B+", "alpha", "beta", "2026-03-01", "Spring match", ""}},
                      OpenedCase{"MatchSecondGameWonOnTime",
                                 kMatchFile,
                                 2,
                                 {"Bh8", "Wi8", "Bh7"},
                                 2,
                                 Outcome::kInPlay,
                                 {"W+1", "beta", "alpha", "", "Spring match", "round 2"}},
                      OpenedCase{"LineBreaksInTextsReadAsSpaces",
                                 "(;FF[4]GM[4]SZ[15]PB[Ali\nce]PW[Bob\tby]EV[Spring\r\nmatch]"
                                 ";B[hh];W[hi])",
                                 1,
                                 {"Bh8", "Wh7"},
                                 1,
                                 Outcome::kInPlay,
                                 {"", "Ali ce", "Bob by", "", "Spring  match", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameRecordTest, AFileOfSeveralGamesSaysWhichIsOpen) {
  const std::string path = WriteFile(kMatchFile);
  std::string message;
  ASSERT_TRUE(OpenRecordFile(path, core, &message)) << message;
  EXPECT_NE(message.find("Game 1 of 3"), std::string::npos) << message;
  ASSERT_TRUE(OpenRecordFile(path, core, &message, 3)) << message;
  EXPECT_NE(message.find("Game 3 of 3"), std::string::npos) << message;
  EXPECT_EQ(Cells(core.History(), core.MoveCount()), (std::vector<std::string>{"Ba15", "Wo1"}));
  // Asking for a game past the last is refused, and the two moves counted at the end show that
  // game 3 stays open.
  EXPECT_FALSE(OpenRecordFile(path, core, &message, 4));
  EXPECT_NE(message.find("has no game 4: it holds 3 games: choose one from 1 to 3"),
            std::string::npos)
      << message;
  EXPECT_EQ(core.MoveCount(), 2);
}

// A finished record goes on after a take-back like any game: the engine holds its stones.
TEST_F(GameRecordTest, AnOpenedWonGameReopensOnATakeBack) {
  std::string message;
  ASSERT_TRUE(OpenRecordFile(WriteFile("(;GM[4]" ORVANE_LATE_FIVE), core, &message)) << message;
  ASSERT_EQ(core.GameOutcome(), Outcome::kPersonWon);
  // The game ended on black's stone with no answer after it, so the take-back removes that one
  // stone and leaves 8 of the 9 moves.
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.MoveCount(), 8);
  EXPECT_FALSE(core.IsOver());
  EXPECT_EQ(core.Turn(), 1);
  EXPECT_EQ(core.PlacePersonStone(7, 10), Status::kDone) << "k8 again";
  EXPECT_EQ(core.GameOutcome(), Outcome::kPersonWon);
}

// Where the computer's side is to move in an opened game, it moves at once.
TEST_F(GameRecordTest, OpenedGameWaitingForOrvaneGetsItsMove) {
  std::string message;
  ASSERT_TRUE(OpenRecordFile(WriteFile("(;GM[4]PB[Orvane];B[hh];W[hi])"), core, &message));
  // Two moves in the file leave black to move, and PB gives black to the computer, so opening adds
  // a third move and the turn passes to the person as white.
  EXPECT_EQ(core.MoveCount(), 3);
  EXPECT_EQ(core.PersonColour(), 2);
  EXPECT_EQ(core.Turn(), 2);
  EXPECT_TRUE(core.History()[2].byComputer);
}

struct ForeignCase {
  const char* name;
  const char* sgf;
  std::vector<std::string> moves;
  // Whether the reader's notes must mention variations; a false here also fails the case if they
  // do.
  bool variations;
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
  *os << c.name;
}

// Needs no core or file, as the text goes straight to ReadSgf.
class ForeignRecord : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignRecord, MainLineIsRead) {
  const RecordReading reading = ReadSgf(GetParam().sgf);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(Cells(reading.record.moves), GetParam().moves);
  EXPECT_EQ(reading.notes.find("variations") != std::string::npos, GetParam().variations)
      << reading.notes;
}

// The main line takes the first branch at every fork: in Variations that is jj, kk, then aa, while
// bb and oo are left out. Setup stones become the first moves in file order, so two blacks in a
// row are accepted there, and a missing SZ is read as 15. Lower-case letters in a property's name
// are ignored, so GaMe is GM.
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
  // Starts from a game in play, so that a refused file that cleared or altered it would be
  // noticed.
  core.PlacePersonStone(7, 7);
  const std::vector<int32_t> block(g_gameBlock, g_gameBlock + kGameBlockSize);
  const int32_t moves = core.MoveCount();
  std::string deep;
  for (int k = 0; k < 50000; ++k)
    deep += "(;";
  // Closed properly, so its nesting is the one reason left to refuse it; the unclosed text must be
  // refused for its depth too, not for its missing brackets.
  const std::string deepClosed = deep + std::string(50000, ')');
  // Move numbers in the messages count played moves from 1 and leave out setup stones: after
  // AW[aa], the second white in a row is move 3. In the row of a to e, black's five is complete at
  // move 9, so move 10 is the one refused. The text with a null character gives its length, 15,
  // because a plain literal would end at the null.
  const std::pair<std::string, const char*> bad[] = {
      {"hello", "is not a game record"},
      {"", "is empty"},
      {" \n", "is empty"},
      {"(;GM[4]SZ[15];B[hh];W[hh])", "plays h8 twice, at move 2"},
      {"(;GM[4];B[aa];W[ao];B[ba];W[bo];B[ca];W[co];B[da];W[do];B[ea];W[eo];B[oo])",
       "goes on after five in a row, at move 10"},
      {"(;FF[4]GM[4]SZ[15];B[hh];B[hi];B[hj];B[hk])", "move 2 (h7) is black again"},
      {"(;GM[4]AW[aa];B[hh];W[hi];W[ii])", "move 3 (i7) is white again"},
      {"(;GM[4]SZ[19];B[hh])", "its board is 19"},
      {"(;FF[4]GM[1]SZ[19];B[pd];W[dp])", "a record of another game (go), not five in a row"},
      {"(;GM[2];B[hh])", "another game (GM[2])"},
      {"(;GM[4];B[];W[hh])", "passes"},
      {"(;GM[4];B[pp])", "off the 15 x 15 board"},
      {"(;GM[4];B[hh]", "not closed"},
      {"(;GM[4];B[hh", "not closed"},
      {"(;GM[4];B[hh]#)", "damaged: '#' where a node"},
      {std::string("(;GM[4];B[hh]\0)", 15), "damaged: an unreadable character"},
      {"(;GM[4];B)", "has no value"},
      {"(;GM[4](;B[hh]);W[ii])", "damaged: a node follows the variations"},
      {"(;GM[4];B[hh];AE[hh])", "takes stones off the board (AE) after the first move"},
      {"(;GM[4]AB[aa:pp])", "move [aa:pp] is off the 15 x 15 board"},
      {"(;GM[4];B[aa:cc])", "move [aa:cc] is off the 15 x 15 board"},
      {"(;GM[4]AB[aa][ab]AW[aa])", "plays a15 twice, in its starting position"},
      {deep, "nest more than 1000 deep"},
      {deepClosed, "nest more than 1000 deep"},
  };
  for (const auto& [text, why] : bad) {
    std::string message;
    // Cut to 60 characters because the nested texts run to 100000 and more and would flood a
    // failure message.
    const std::string shown = text.substr(0, 60);
    EXPECT_FALSE(OpenRecordFile(WriteFile(text), core, &message)) << shown;
    EXPECT_NE(message.find(why), std::string::npos) << shown << ": " << message;
    EXPECT_EQ(std::vector<int32_t>(g_gameBlock, g_gameBlock + kGameBlockSize), block) << shown;
    EXPECT_EQ(core.MoveCount(), moves) << shown;
  }
  std::string message;
  EXPECT_FALSE(OpenRecordFile(::testing::TempDir() + "no/such/file.sgf", core, &message));
  EXPECT_NE(message.find("No such file"), std::string::npos) << message;
  EXPECT_FALSE(OpenRecordFile(::testing::TempDir(), core, &message));
  EXPECT_NE(message.find("is a folder"), std::string::npos) << message;
  EXPECT_EQ(core.MoveCount(), moves);
}

TEST(RecordPaths, SaveAddsTheExtensionAndTheHomeIsExpanded) {
  EXPECT_EQ(RecordPath("game"), "game.sgf");
  // The dot in the folder's name does not count as an extension; only the last part of the path is
  // looked at.
  EXPECT_EQ(RecordPath("dir.d/game"), "dir.d/game.sgf");
  EXPECT_EQ(RecordPath("game.sgf"), "game.sgf");
  EXPECT_EQ(RecordPath("game.txt"), "game.txt");
  // HOME may be unset, and building a std::string from a null pointer is undefined, so that case
  // becomes an empty text and the checks on it are passed over.
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  if (!home.empty()) {
    EXPECT_EQ(ExpandHome("~/games/a.sgf"), home + "/games/a.sgf");
    EXPECT_EQ(ExpandHome("~"), home);
  }
  // A tilde stands for the home folder only alone or before a slash at the start; another user's
  // name after it, or a tilde further in, leaves the path as typed.
  EXPECT_EQ(ExpandHome("~other/a.sgf"), "~other/a.sgf");
  EXPECT_EQ(ExpandHome("a~/b"), "a~/b");
}

// A folder is no name to save a record under, and a name saved without ".sgf" opens as typed.
TEST_F(GameRecordTest, FoldersAreRefusedAndSavedNamesOpenAsTyped) {
  const std::string folder = ::testing::TempDir() + "orvane_record_folder";
  // Clears what an earlier run may have left, since the test later expects the folder to be empty.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  core.PlacePersonStone(7, 7);
  std::string message;
  // An existing folder is recognised even without a slash and gets no extension; a closing slash
  // marks a folder even where none exists.
  for (const std::string& typed : {folder, folder + "/", folder + "/missing/"}) {
    EXPECT_EQ(RecordPath(typed), typed);
    EXPECT_FALSE(SaveRecordFile(RecordPath(typed), core, &message)) << typed;
    EXPECT_NE(message.find("is a folder: give a file name"), std::string::npos) << message;
  }
  // The refused saves must leave nothing behind, neither a file nor the folder "missing".
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  const std::string typed = folder + "/game";
  ASSERT_TRUE(SaveRecordFile(RecordPath(typed), core, &message)) << message;
  // Saving added the extension, so the typed name itself does not exist and the file with ".sgf"
  // is found in its place. For "other" below neither exists, and the name stays as typed.
  EXPECT_EQ(OpenPath(typed), typed + ".sgf");
  EXPECT_EQ(OpenPath(folder + "/other"), folder + "/other");
  std::filesystem::remove_all(folder);
}

}  // namespace
