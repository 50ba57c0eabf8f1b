// Whole protocol sessions piped through the built Orvane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "orvane_version.h"

namespace {

struct SessionCase {
  const char* name;
  std::string input;
  // Each expected line is exact, or a prefix when it ends with '*'.
  std::vector<std::string> output;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
  *os << c.name;
}

::testing::AssertionResult Matches(const std::vector<std::string>& actual,
                                   const std::vector<std::string>& expected) {
  bool same = actual.size() == expected.size();
  for (size_t k = 0; same && k < actual.size(); ++k) {
    const std::string& want = expected[k];
    same = !want.empty() && want.back() == '*'
               ? actual[k].compare(0, want.size() - 1, want, 0, want.size() - 1) == 0
               : actual[k] == want;
  }
  if (same) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "output was:";
  for (const std::string& line : actual)
    failure << "\n  " << line;
  return failure;
}

// The sessions check the moves of the start-up class, 3/6, which a manager chooses with INFO
// width and max_depth; without them the protocol plays at the strongest level.
std::vector<std::string> RunAtClass(const std::string& input, int* status = nullptr) {
  return RunSession(ORVANE_PROGRAM, "INFO width 3\nINFO max_depth 6\n" + input, status);
}

class ProtocolSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(ProtocolSession, AnswersEveryLineAsTheProtocolSays) {
  int status = -1;
  const auto output = RunAtClass(GetParam().input, &status);
  EXPECT_TRUE(Matches(output, GetParam().output));
  EXPECT_EQ(status, 0);
}

const std::string kAbout =
    R"(name="Orvane", version=")" ORVANE_VERSION R"(", author=")" ORVANE_AUTHOR R"(", country="EU")";

INSTANTIATE_TEST_SUITE_P(
    Sessions, ProtocolSession,
    ::testing::Values(
        SessionCase{"About", "ABOUT\n", {kAbout}},
        SessionCase{"StartThenBegin", "START 15\nBEGIN\n", {"OK", "7,7"}},
        // A cap on the threads, sensible or not, is taken without a reply.
        SessionCase{
            "ThreadNumIsTakenSilently",
            "INFO thread_num 1\nINFO thread_num -3\nINFO thread_num many\nSTART 15\nBEGIN\n",
            {"OK", "7,7"}},
        // A memory limit, tiny, none or unreadable, is taken without a reply too.
        SessionCase{"MaxMemoryIsTakenSilently",
                    "INFO max_memory 1000\nINFO max_memory 0\nINFO max_memory plenty\nSTART "
                    "15\nTURN 7,7\n",
                    {"OK", "6,6"}},
        SessionCase{"TurnIsAnswered", "START 15\nTURN 7,7\n", {"OK", "6,6"}},
        SessionCase{"ManagersOpeningOrder",
                    "ABOUT\nSTART 15\nINFO rule 0\nINFO timeout_turn 2000\nINFO timeout_match "
                    "60000\nINFO max_memory 367001600\nINFO time_left 60000\nBOARD\n7,7,2\nDONE\n",
                    {kAbout, "OK", "6,6"}},
        // Colour 1 has four in column 2, rows 3 to 6; the engine must block at row 7.
        SessionCase{"BoardBlocksAFour",
                    "START 15\nBOARD\n2,3,2\n2,4,2\n2,5,2\n2,6,2\n2,2,1\n10,10,1\n11,11,1\nDONE\n",
                    {"OK", "2,7"}},
        SessionCase{"TakeBack",
                    "START 15\nTURN 7,7\nTAKEBACK 6,6\nTAKEBACK 7,7\nTAKEBACK 7,7\nTURN 7,7\n",
                    {"OK", "6,6", "OK", "OK", "ERROR there is no stone on 7,7", "6,6"}},
        SessionCase{"Restart", "START 15\nBEGIN\nRESTART\nBEGIN\n", {"OK", "7,7", "OK", "7,7"}},
        SessionCase{"StartTwice", "START 15\nSTART 15\nBEGIN\n", {"OK", "OK", "7,7"}},
        SessionCase{"StartResetsAGameInPlay",
                    "START 15\nBEGIN\nSTART 15\nBEGIN\n",
                    {"OK", "7,7", "OK", "7,7"}},
        SessionCase{"RectStart",
                    "RECTSTART 15,15\nBEGIN\nRECTSTART 15,10\n",
                    {"OK", "7,7", "ERROR unsupported board size*"}},
        SessionCase{"Swap2IsRefusedAndChangesNothing",
                    "START 15\nSWAP2BOARD\n7,7\n8,8\n9,9\nDONE\nBEGIN\n",
                    {"OK", "ERROR swap2 openings are not supported", "7,7"}},
        SessionCase{"GameCommandsNeedAStart",
                    "BEGIN\nTURN 1,1\nBOARD\n1,1,1\nDONE\nTAKEBACK 1,1\nRESTART\nSTART 15\nBEGIN\n",
                    {"ERROR no game started*", "ERROR no game started*", "ERROR no game started*",
                     "ERROR no game started*", "ERROR no game started*", "OK", "7,7"}},
        SessionCase{"LineEndsCaseAndSpaces",
                    "start 15\r\nInfo max_depth 2\r\nbegin\rTURN  8 , 8 \n\n\nabout\r\n",
                    {"OK", "7,7", "*", kAbout}},
        SessionCase{"EndStopsAtOnce", "START 15\nEND\nBEGIN\n", {"OK"}},
        SessionCase{"OnlyFreestyleIsPlayed",
                    "START 15\nINFO rule 1\nBEGIN\nINFO rule\nINFO\nINFO max_depth lots\nINFO "
                    "rule 0\nBEGIN\n",
                    {"OK",
                     "ERROR rule 1 (exactly five) is not played: Orvane plays freestyle, five or "
                     "more in a row; send INFO rule 0",
                     "7,7"}},
        SessionCase{"OpponentsFiveEndsTheGame",
                    "START 15\nBOARD\n3,7,2\n4,7,2\n5,7,2\n6,7,2\n0,0,1\n14,0,1\n0,14,1\nDONE\n"
                    "TURN 2,7\nTURN 9,9\nTAKEBACK 2,7\nTURN 9,9\n",
                    {"OK", "7,7", "ERROR game over*", "ERROR the game is over*", "OK", "*"}}),
    [](const auto& info) { return info.param.name; });

// A rule holds, like every INFO value, until the manager sends another: a new game keeps it and
// says so before its OK, and every move command is refused with the rule's flags named.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProtocolSession,
    ::testing::Values(
        SessionCase{"RuleHoldsForLaterGames",
                    "INFO rule 4\nSTART 15\nBEGIN\nRESTART\nTURN 7,7\nINFO rule zero\n"
                    "BOARD\n7,7,2\nDONE\nINFO rule 0\nRESTART\nBEGIN\n",
                    {"MESSAGE rule 4 (renju) is not played*", "OK", "ERROR rule 4 (renju)*",
                     "MESSAGE rule 4 (renju)*", "OK", "ERROR rule 4 (renju)*",
                     "ERROR rule 4 (renju)*", "OK", "7,7"}},
        SessionCase{"RuleFlagsAreNamed",
                    "START 15\nINFO rule 2\nBEGIN\nINFO rule 9\nBEGIN\nINFO rule 7\nBEGIN\n"
                    "INFO rule 16\nBEGIN\nINFO rule -1\nBEGIN\n",
                    {"OK", "ERROR rule 2 (continuous game) is not played*",
                     "ERROR rule 9 (exactly five, caro) is not played*",
                     "ERROR rule 7 (exactly five, continuous game, renju) is not played*",
                     "ERROR rule 16 (unknown flags) is not played*",
                     "ERROR rule -1 (exactly five, continuous game, renju, caro, unknown flags)*"}},
        // A refused move leaves the game as it was: the stone given in TURN is not on the board.
        SessionCase{"RefusedMoveChangesNothing",
                    "START 15\nINFO rule 1\nTURN 7,7\nINFO rule 0\nBEGIN\n",
                    {"OK", "ERROR rule 1*", "7,7"}}),
    [](const auto& info) { return info.param.name; });

// While a five stands on the board the game is over, however the five got there; a take-back
// that breaks the last five reopens it with every stone and both colours as they were.
INSTANTIATE_TEST_SUITE_P(
    FiveOnTheBoard, ProtocolSession,
    ::testing::Values(
        SessionCase{"BoardWithAFiveKeepsEveryStone",
                    "START 15\nBOARD\n0,0,1\n1,0,1\n2,0,1\n3,0,1\n4,0,1\n10,10,2\nDONE\n"
                    "TAKEBACK 10,10\nTAKEBACK 10,10\nTURN 5,5\nBEGIN\n",
                    {"OK", "ERROR the game is over*", "OK", "ERROR there is no stone on 10,10",
                     "ERROR the game is over*", "ERROR*"}},
        SessionCase{"TakeBackOutsideTheFiveKeepsTheGameOver",
                    "START 15\nBEGIN\nTURN 0,0\nTURN 0,14\nTURN 14,0\nTURN 14,14\n"
                    "TAKEBACK 0,0\nTURN 1,1\nTAKEBACK 8,8\nTURN 8,8\n",
                    {"OK", "7,7", "6,6", "5,5", "4,4", "8,8", "OK", "ERROR the game is over*", "OK",
                     "3,3"}},
        // The program's five is broken; its four stay its own, and it completes five again.
        SessionCase{"BrokenFiveKeepsTheColours",
                    "START 15\nBOARD\n3,0,1\n4,0,1\n5,0,1\n6,0,1\n7,0,1\nDONE\n"
                    "TAKEBACK 3,0\nTURN 3,0\n",
                    {"OK", "ERROR the game is over*", "OK", "8,0"}},
        SessionCase{"SixInARow",
                    "START 15\nBOARD\n2,0,2\n3,0,2\n4,0,2\n5,0,2\n6,0,2\n7,0,2\n9,9,1\nDONE\n"
                    "TAKEBACK 2,0\nTURN 1,1\nTAKEBACK 7,0\nTURN 1,1\n",
                    {"OK", "ERROR the game is over*", "OK", "ERROR the game is over*", "OK", "*"}},
        // Both sides hold a five; the game reopens only when both are broken, and the stones
        // after the first five are in play again.
        SessionCase{
            "AFiveForEachSide",
            "START 15\nBOARD\n3,0,1\n4,0,1\n5,0,1\n6,0,1\n7,0,1\n3,5,2\n4,5,2\n"
            "5,5,2\n6,5,2\n7,5,2\n9,9,2\nDONE\nTAKEBACK 7,0\nTURN 1,1\nTAKEBACK 7,5\n"
            "TURN 12,12\nTAKEBACK 9,9\n",
            {"OK", "ERROR the game is over*", "OK", "ERROR the game is over*", "OK", "7,0", "OK"}}),
    [](const auto& info) { return info.param.name; });

// A position in which every line of five holds both colours: no side can win any more, so the
// engine offers no move, and the program answers with free cells, nearest the centre first,
// until the board is full.
TEST(ProtocolNoMoveLeft, AnswersWithAFreeCellUntilTheBoardIsFull) {
  std::string input = "START 15\nBOARD\n";
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 15; ++x) {
      const bool free = (x == 7 && y == 7) || (x == 0 && y == 0) || (x == 14 && y == 14);
      if (!free)
        input += std::to_string(x) + "," + std::to_string(y) + "," +
                 ((y + 2 * x) % 4 < 2 ? "1" : "2") + "\n";
    }
  }
  input += "DONE\nTURN 0,0\nTAKEBACK 0,0\nTAKEBACK 14,14\nTURN 14,14\n";
  EXPECT_TRUE(Matches(RunAtClass(input), {"OK", "7,7", "14,14", "OK", "OK", "0,0"}));
}

// Every bad line is answered, and the game goes on as if it had not been sent.
TEST(ProtocolErrors, BadLinesAreAnsweredAndChangeNothing) {
  const std::string opening = "START 15\nTURN 7,7\n";
  const std::vector<std::pair<std::string, std::string>> badLines = {
      {"TURN 6,6\n", "ERROR 6,6 is occupied"},
      {"TURN 15,0\n", "ERROR 15,0 is off the board"},
      {"TURN -1,3\n", "ERROR -1,3 is off the board"},
      {"TURN 7\n", "ERROR TURN needs x,y*"},
      {"TURN a,b\n", "ERROR TURN needs x,y*"},
      {"TURN 1,2,3\n", "ERROR TURN needs x,y*"},
      {"TURN\n", "ERROR TURN needs x,y*"},
      {"FOO 1\n", "UNKNOWN command 'FOO' is not supported"},
      {std::string("B\x01\x7f") + std::string(40, 'Z') + "\n",
       "UNKNOWN command 'B??" + std::string(29, 'Z') + "...' is not supported"},
      {"DONE\n", "UNKNOWN*"},
      {std::string(5000, 'x') + "\n", "ERROR line too long"},
      {"START 20\n", "ERROR unsupported board size 20*"},
      {"START\n", "ERROR START needs the board size*"},
      {"RECTSTART 15,10\n", "ERROR unsupported board size*"},
      {"BOARD\n1,1,4\nDONE\n", "ERROR field must be 1, 2 or 3"},
      {"BOARD\n1,1,1\n1,1,2\nDONE\n", "ERROR 1,1 is given twice"},
      {"BOARD\n1,1\nDONE\n", "ERROR BOARD lines must be x,y,field"},
      {"BOARD\n16,1,1\nDONE\n", "ERROR 16,1 is off the board"},
      {"TAKEBACK 0,0\n", "ERROR there is no stone on 0,0"},
      {"TAKEBACK 0,15\n", "ERROR 0,15 is off the board"},
  };
  std::string input = opening;
  std::vector<std::string> expected = {"OK", "6,6"};
  for (const auto& [line, answer] : badLines) {
    input += line;
    expected.push_back(answer);
  }
  input += "TURN 8,8\n";
  const auto reference = RunAtClass(opening + "TURN 8,8\n");
  ASSERT_EQ(reference.size(), 3u);
  expected.push_back(reference.back());
  EXPECT_TRUE(Matches(RunAtClass(input), expected));
}

}  // namespace
