// Runs the real Orvane with the scripted stand-in view in place of libUI.so and checks every
// result, every view call and the block's contents at each of them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvane_version.h"

namespace {

constexpr int32_t kLoaderFailure = 127;

struct ProgramRun {
  int exitCode;
  // The lines the view wrote, in order; empty when no record file was made, as when the view was
  // never attached.
  std::vector<std::string> record;
};

ProgramRun RunWithView(const std::string& viewDir, const std::string& script) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Names of parameterised tests contain a slash, as in
  // AnswersAndReportsAsTheStateTableSays/TakeBacks, which in a path would mean a folder that does
  // not exist.
  for (char& c : name)
    c = c == '/' ? '_' : c;
  const std::string base = ::testing::TempDir() + "orvane_standin_" + name;
  const std::string scriptPath = base + ".script";
  const std::string recordPath = base + ".record";
  std::ofstream(scriptPath) << script;
  // A run that never reaches the view must give an empty record, not the lines of an earlier run.
  std::remove(recordPath.c_str());
  const std::string command = "LD_LIBRARY_PATH='" + viewDir + "' ORVANE_STANDIN_SCRIPT='" +
                              scriptPath + "' ORVANE_STANDIN_RECORD='" + recordPath + "' '" +
                              ORVANE_PROGRAM + "' </dev/null >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
  std::ifstream record(recordPath);
  for (std::string line; std::getline(record, line);)
    run.record.push_back(line);
  return run;
}

// Puts stones in without the computer's answers: each is placed under its colour and the
// answer is taken back.
std::string SetUp(const std::vector<std::vector<int32_t>>& stones) {
  std::ostringstream script;
  // Nothing is recorded until "loud". The class stays at 1 1 for the rest of the script, because
  // nothing sets it back.
  script << "quiet\nsetclass 1 1\n";
  // Each stone is {row, column, colour}. Setting the turn first makes "place" use that colour, and
  // "backanswer" removes the reply, if one was shown, before the next stone.
  for (const auto& s : stones) {
    script << "turn " << s[2] << "\nplace " << s[0] << " " << s[1] << "\nbackanswer\n";
  }
  // The turn is left as the last command had it, so a script that goes on from here sets its own.
  script << "loud\n";
  return script.str();
}

struct ControllerCase {
  const char* name;
  std::string script;
  std::vector<std::string> record;  // after the attach line, up to the end
};

// GoogleTest calls this to print the parameter in its messages, in place of the raw bytes of the
// struct.
void PrintTo(const ControllerCase& c, std::ostream* os) {
  *os << c.name;
}

class Controller : public ::testing::TestWithParam<ControllerCase> {};

TEST_P(Controller, AnswersAndReportsAsTheStateTableSays) {
  const ControllerCase& c = GetParam();
  const ProgramRun run = RunWithView(STANDIN_DIR, c.script);
  ASSERT_EQ(run.exitCode, 0);
  // The ASSERT also protects front() and begin() + 1 below, which need at least one line.
  ASSERT_FALSE(run.record.empty()) << "the stand-in view was not the one loaded";
  EXPECT_EQ(run.record.front(), "attach turn=1 reserved=-1,-1 stones=0");
  std::vector<std::string> expected = c.record;
  expected.push_back("end");
  EXPECT_EQ(std::vector<std::string>(run.record.begin() + 1, run.record.end()), expected);
}

// Fills the board without a five. Colours run in pairs along a row (1 1 2 2 1 1 in row 0) and swap
// from one row to the next, so no line in any direction holds more than two alike. The last stone,
// at (14, 14), has (7 + 14) % 2 + 1 = 2. The final place, on a taken cell, must change nothing.
std::string FullBoardScript() {
  std::vector<std::vector<int32_t>> stones;
  for (int32_t r = 0; r < 15; ++r) {
    for (int32_t c = 0; c < 15; ++c)
      stones.push_back({r, c, (c / 2 + r) % 2 + 1});
  }
  stones.pop_back();  // (14, 14), colour 2, is the person's last stone
  return SetUp(stones) + "turn 2\nplace 14 14\nplace 0 0\n";
}

// Columns 3 to 6 of row 7, so a stone at (7, 7) makes five for the person. The other four, in row
// 3, lets the computer win at (3, 7).
const std::vector<std::vector<int32_t>> kFourOfColour1 = {
    {7, 3, 1}, {7, 4, 1}, {7, 5, 1}, {7, 6, 1}};
const std::vector<std::vector<int32_t>> kFourOfColour2 = {
    {3, 3, 2}, {3, 4, 2}, {3, 5, 2}, {3, 6, 2}};

// A "show" line gives row, column and flag, a "result" line the command code and the answer; both
// end with the block as it stood then. A computer's stone is shown while the turn is still its
// own, and the turn changes before the result. Turn 0 after a win means that nothing plays any
// more. Taking back and starting anew leave the stones in the block, so the count stays at 2 until
// the view clears the cells.
INSTANTIATE_TEST_SUITE_P(
    StateTable, Controller,
    ::testing::Values(
        ControllerCase{"StartUpClass", "getclass\n", {"class 3 6", "result 105 0 turn=1 stones=0"}},
        ControllerCase{"PersonThenComputer",
                       "place 7 7\n",
                       {"show 7 7 1 cell=1 turn=2 stones=1", "show 6 6 1 cell=2 turn=2 stones=2",
                        "result 100 0 turn=1 stones=2"}},
        ControllerCase{"ComputerOpensAndPersonTakesColour2",
                       "computer\nplace 8 8\n",
                       {"show 7 7 1 cell=1 turn=1 stones=1", "result 103 0 turn=2 stones=1",
                        "show 8 8 1 cell=2 turn=1 stones=2", "show 7 8 1 cell=1 turn=1 stones=3",
                        "result 100 0 turn=2 stones=3"}},
        ControllerCase{"PersonWinsThenNothingPlays",
                       SetUp(kFourOfColour1) + "turn 1\nplace 7 7\ncomputer\nplace 0 0\n",
                       {"show 7 7 1 cell=1 turn=2 stones=5", "over 1 turn=2 stones=5",
                        "result 100 0 turn=0 stones=5", "over 0 turn=0 stones=5",
                        "result 103 0 turn=0 stones=5", "result 100 0 turn=0 stones=5"}},
        ControllerCase{"ComputerWins",
                       SetUp(kFourOfColour2) + "turn 1\nplace 10 10\n",
                       {"show 10 10 1 cell=1 turn=2 stones=5", "show 3 7 1 cell=2 turn=2 stones=6",
                        "over 2 turn=2 stones=6", "result 100 0 turn=0 stones=6"}},
        ControllerCase{"ComputerHasNoMoveOnAFullBoard",
                       FullBoardScript(),
                       {"show 14 14 1 cell=2 turn=1 stones=225", "over 0 turn=1 stones=225",
                        "result 100 0 turn=1 stones=225", "result 100 0 turn=1 stones=225"}},
        ControllerCase{"TakeBacks",
                       "place 7 7\nback 15 0\nback -1 0\nback 0 15\nback 0 0\nback 7 7\nback 7 7\n",
                       {"show 7 7 1 cell=1 turn=2 stones=1", "show 6 6 1 cell=2 turn=2 stones=2",
                        "result 100 0 turn=1 stones=2", "result 101 -1 turn=1 stones=2",
                        "result 101 -1 turn=1 stones=2", "result 101 -1 turn=1 stones=2",
                        "result 101 -1 turn=1 stones=2", "result 101 0 turn=1 stones=2",
                        "result 101 0 turn=1 stones=2"}},
        ControllerCase{"NewGameLeavesTheBlockToTheView",
                       "place 7 7\nnew\nplace 7 7\nplace 6 6\n",
                       {"show 7 7 1 cell=1 turn=2 stones=1", "show 6 6 1 cell=2 turn=2 stones=2",
                        "result 100 0 turn=1 stones=2", "result 102 0 turn=1 stones=2",
                        "result 100 0 turn=1 stones=2", "result 100 0 turn=1 stones=2"}},
        ControllerCase{
            "ClassIsClamped",
            "setclass 0 99\ngetclass\n",
            {"result 104 0 turn=1 stones=0", "class 1 10", "result 105 0 turn=1 stones=0"}},
        ControllerCase{"UnknownCodesDoNothing",
                       "cmd 99 7 7\ncmd 106 7 7\ncmd 0 0 0\n",
                       {"result 99 0 turn=1 stones=0", "result 106 0 turn=1 stones=0",
                        "result 0 0 turn=1 stones=0"}},
        ControllerCase{"OffBoardPlaceIsRefused",
                       "place 15 0\nplace -1 3\nplace 3 15\nplace 3 -2\n",
                       {"result 100 -1 turn=1 stones=0", "result 100 -1 turn=1 stones=0",
                        "result 100 -1 turn=1 stones=0", "result 100 -1 turn=1 stones=0"}}),
    [](const auto& info) { return info.param.name; });

TEST(ControllerStartUp, RefusesToStartWhenTheViewLacksASymbol) {
  const ProgramRun run = RunWithView(STANDIN_BROKEN_DIR, "getclass\n");
  // The dynamic loader ends the process with 127 when it cannot resolve a symbol, before main is
  // entered.
  EXPECT_EQ(run.exitCode, kLoaderFailure);
  EXPECT_TRUE(run.record.empty()) << "none of the program's code may run";
}

TEST(ControllerStartUp, AnswersHelpAndVersionAndRefusesOtherArguments) {
  const std::string program = ORVANE_PROGRAM;
  // grep -x accepts only a whole line, so extra text beside the version fails. The status of the
  // pipeline is that of grep, not of the program.
  for (const char* version : {"--version", "-v"}) {
    EXPECT_EQ(std::system(("'" + program + "' " + version + " | grep -qx 'Orvane " ORVANE_VERSION
                           "'")
                              .c_str()),
              0)
        << version;
  }
  for (const char* help : {"--help", "-h"})
    EXPECT_EQ(std::system(("'" + program + "' " + help + " | grep -q ORVANE_VIEW").c_str()), 0)
        << help;
  const int status = std::system(("'" + program + "' --frobnicate 2>/dev/null").c_str());
  // An unknown option ends with 2, which sets it apart from the loader's 127.
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

// A launcher with no terminal and no display gives /dev/null as input: no manager speaks there,
// so the program says why in one line and exits with 2 instead of answering nobody.
TEST(ControllerStartUp, RefusesToPlayWithNoTerminalNoDisplayAndNoManager) {
  const std::string program = ORVANE_PROGRAM;
  const std::string errors = ::testing::TempDir() + "orvane-no-one-errors";
  // ORVANE_VIEW is removed too, so that a setting in the tester's own environment cannot change
  // the outcome.
  const int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u ORVANE_VIEW '" + program +
                                  "' </dev/null >/dev/null 2>'" + errors + "'")
                                     .c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  // Both halves must hold: exactly one line was written, and it is the one that gives the reason.
  EXPECT_EQ(std::system(("test \"$(wc -l <'" + errors + "')\" = 1 && grep -q 'nothing to play "
                         "through' '" + errors + "'")
                            .c_str()),
            0);
}

}  // namespace
