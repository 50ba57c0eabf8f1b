// The flows both windows share, with a window whose dialogs give set answers: what they ask the
// person, and that a declined or cancelled step changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/kept_for_person.h"
#include "core/levels.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core/window_flows.h"
#include "core_harness.h"

using namespace orvane::view;

namespace {

namespace fs = std::filesystem;

// Answers every dialog as set beforehand, and notes what it was asked.
class AnsweringWindow final : public WindowDialogs {
 public:
  bool Confirmed(const std::string& question) override {
    if (question.empty()) return true;
    questions.push_back(question);
    return yes;
  }
  int32_t AskForSide() override {
    ++sideQuestions;
    return side;
  }
  std::optional<PlayOnChoice> ChoosePlayOn(const PlayOnChoice& present) override {
    offeredPlayOn.push_back(present);
    return playOn;
  }
  std::string FileToSave(const std::string& offered) override {
    offeredRecord = offered;
    return savedAs;
  }
  std::string FileToOpen(const std::string&) override { return opened; }
  int32_t GameToOpen(int32_t games) override {
    gamesOffered = games;
    return game;
  }
  void Ask(std::function<void()> request, bool) override {
    ++requests;
    request();
  }
  void SetCursor(CellName) override {}
  void Refresh() override {}
  void ShowMessage(const std::string& text) override { message = text; }

  // The answers
  bool yes = false;
  int32_t side = 0;
  std::string savedAs;
  std::string opened;
  int32_t game = 0;
  std::optional<PlayOnChoice> playOn;  // none: cancelled
  // What was asked
  std::vector<std::string> questions;
  int32_t sideQuestions = 0;
  std::string offeredRecord;
  int32_t gamesOffered = 0;
  std::vector<PlayOnChoice> offeredPlayOn;
  int32_t requests = 0;
  std::string message;
};

class WindowFlowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    AttachToFreshGame(core);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string Record(const std::string& name, const std::string& text) const {
    const fs::path path = m_folder / name;
    std::ofstream(path) << text;
    return path.string();
  }

  // Made before the kept game, whose files are in it.
  const fs::path m_folder =
      fs::path(::testing::TempDir()) /
      ("orvane_flows_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  ViewCore core;
  KeptForPerson kept{Settings(m_folder / "settings"), SavedGame(m_folder / "kept.sgf")};
  AnsweringWindow window;
  WindowFlows flows{core, kept, window};
};

TEST_F(WindowFlowsTest, ASavedGameIsSafeInItsRecordUnderTheNameTyped) {
  flows.Place(7, 7);
  ASSERT_EQ(window.requests, 1);
  ASSERT_EQ(core.MoveCount(), 2);
  window.savedAs = (m_folder / "mine").string();
  flows.SaveGame();
  EXPECT_TRUE(fs::is_regular_file(m_folder / "mine.sgf")) << window.message;
  // Played on, the game is offered to the same record again.
  flows.Place(0, 0);
  flows.SaveGame();
  EXPECT_EQ(window.offeredRecord, (m_folder / "mine.sgf").string());
  // Safe there, the game is dropped without a question; the next save offers a new record in
  // the same folder.
  flows.NewGame();
  EXPECT_TRUE(window.questions.empty());
  EXPECT_EQ(core.MoveCount(), 0);
  flows.SaveGame();
  EXPECT_EQ(window.offeredRecord, m_folder.string() + "/game.sgf");
}

TEST_F(WindowFlowsTest, AnOpenedRecordIsOfferedUnderItsOwnNameOnSaving) {
  window.opened = Record("club.sgf", "(;GM[4]SZ[15];B[hh];W[hi])");
  flows.OpenGame();
  ASSERT_EQ(core.MoveCount(), 2) << window.message;
  EXPECT_EQ(window.gamesOffered, 0) << "a file of one game asks nothing";
  flows.SaveGame();
  EXPECT_EQ(window.offeredRecord, window.opened);
}

TEST_F(WindowFlowsTest, AFileOfSeveralGamesOpensTheOneChosenAndNoneWhenCancelled) {
  window.opened = Record("two.sgf", "(;GM[4]SZ[15];B[hh])(;GM[4]SZ[15];B[hh];W[hi];B[ii])");
  flows.OpenGame();
  EXPECT_EQ(window.gamesOffered, 2);
  EXPECT_EQ(core.MoveCount(), 0) << "cancelled";
  window.game = 2;
  flows.OpenGame();
  EXPECT_EQ(core.MoveCount(), 3) << window.message;
}

TEST_F(WindowFlowsTest, AStoneWaitsForTheAnswersBeforeIt) {
  // A game between others: no side chosen, no stone.
  window.opened = Record("others.sgf", "(;GM[4]SZ[15]PB[Alice]PW[Bob];B[hh];W[hi])");
  flows.OpenGame();
  ASSERT_TRUE(core.ShowsOthersGame());
  flows.Place(0, 0);
  EXPECT_EQ(window.sideQuestions, 1);
  EXPECT_EQ(window.requests, 0);
  EXPECT_EQ(core.MoveCount(), 2);

  // A stone on a replayed move first offers the colour and the level: cancelled, nothing changes.
  window.yes = true;
  flows.NewGame();
  flows.Place(7, 7);
  flows.Place(0, 0);
  ASSERT_EQ(core.MoveCount(), 4);
  core.GetStrength();
  const std::string level = core.LevelNameNow();
  core.ShowMoves(2);
  window.questions.clear();
  flows.Place(1, 1);
  EXPECT_TRUE(window.questions.empty()) << "the moves after it stay as a variation";
  ASSERT_EQ(window.offeredPlayOn.size(), 1u);
  EXPECT_EQ(window.offeredPlayOn[0].personColour, core.PersonColour());
  EXPECT_EQ(window.requests, 2);
  EXPECT_EQ(core.MoveCount(), 4);
  EXPECT_TRUE(core.Replaying());
  EXPECT_EQ(core.PersonColour(), 1);
  EXPECT_EQ(core.LevelNameNow(), level);
}

TEST_F(WindowFlowsTest, TheColourAndTheLevelChosenForPlayingOnTakeEffect) {
  flows.Place(7, 7);
  flows.Place(0, 0);
  core.GetStrength();
  core.ShowMoves(2);
  // The person's colour is offered with the level in force; the other colour and another level
  // are taken: White plays on from the first move, against the Expert.
  window.playOn = PlayOnChoice{2, FindLevel("Expert")};
  flows.Place(1, 1);
  ASSERT_EQ(window.offeredPlayOn.size(), 1u);
  EXPECT_EQ(window.offeredPlayOn[0].personColour, 1);
  EXPECT_EQ(window.offeredPlayOn[0].level, FindLevel("Club"));
  EXPECT_FALSE(core.Replaying());
  EXPECT_EQ(core.PersonColour(), 2);
  EXPECT_STREQ(core.LevelNameNow(), "Expert");
  ASSERT_EQ(core.MoveCount(), 3);
  EXPECT_EQ(core.History()[1].row, 1);
  EXPECT_EQ(core.History()[1].colour, 2);
  // Playing on from the live game asks nothing.
  flows.Place(2, 2);
  EXPECT_EQ(window.offeredPlayOn.size(), 1u);
}

// From the empty board Black moves first: as White the person lets the computer open.
TEST_F(WindowFlowsTest, WhiteFromTheEmptyBoardLetsTheComputerOpen) {
  flows.Place(7, 7);
  core.ShowMoves(0);
  window.playOn = PlayOnChoice{2, nullptr};
  flows.Place(0, 0);
  EXPECT_EQ(core.PersonColour(), 2);
  ASSERT_GE(core.MoveCount(), 1);
  EXPECT_EQ(core.History()[0].colour, 1);
  EXPECT_TRUE(core.History()[0].byComputer);
  EXPECT_EQ(core.StoneAt(0, 0), 0) << "no stone of the person's as Black";
  EXPECT_EQ(core.MoveCount(), 1) << "the person's move is next";
}

}  // namespace
