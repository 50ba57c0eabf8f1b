// What the view keeps for the person between runs: the game in progress and the remembered
// choices, in folders of the test's own; and the atomic writing both rely on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/drop_questions.h"
#include "core/game_record.h"
#include "core/kept_for_person.h"
#include "core/levels.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core/user_folders.h"
#include "core_harness.h"
#include "file_contents.h"
#include "game_block.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

namespace fs = std::filesystem;

// Each test works in a folder named after itself. A second run is played by attaching a new
// ViewCore and calling Kept() again: the paths are the same, so what comes back has passed through
// the files.
class KeptStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::path(::testing::TempDir()) /
               ("orvane_kept_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run may have left if it stopped before TearDown; a leftover game
    // would break the checks that expect nothing kept. Removing a missing folder is no error.
    fs::remove_all(m_folder);
    AttachToFreshGame(core);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // The game and the settings sit in separate subfolders, so a test can block one and leave the
  // other usable.
  fs::path GameFile() const { return m_folder / "state" / "game.sgf"; }
  fs::path SettingsFile() const { return m_folder / "config" / "settings"; }
  KeptForPerson Kept() const {
    return KeptForPerson(Settings(SettingsFile()), SavedGame(GameFile()));
  }

  fs::path m_folder;
  ViewCore core;
};

TEST_F(KeptStateTest, TheGameInProgressAndTheClassComeBack) {
  {
    KeptForPerson kept = Kept();
    EXPECT_EQ(kept.Restore(core), std::nullopt) << "nothing kept yet";
    core.SetStrength(2, 4);
    core.ComputerMove();  // the computer opens: the person plays the second colour
    core.PlacePersonStone(0, 0);
    ASSERT_EQ(kept.Keep(core), std::nullopt);
    EXPECT_FALSE(fs::exists(GameFile().string() + ".new")) << "the new file was renamed";
  }
  const std::vector<int32_t> block(g_gameBlock, g_gameBlock + kGameBlockSize);

  ViewCore next;
  AttachToFreshGame(next);
  EXPECT_EQ(next.GetStrength().depth, 6) << "the engine starts at its own class";
  const auto message = Kept().Restore(next);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "Resumed your game of 3 moves");
  EXPECT_EQ(std::vector<int32_t>(g_gameBlock, g_gameBlock + kGameBlockSize), block);
  EXPECT_EQ(next.PersonColour(), 2);
  EXPECT_EQ(next.KnownStrength().width, 2);
  EXPECT_EQ(next.KnownStrength().depth, 4);
  EXPECT_EQ(next.PlacePersonStone(14, 14), Status::kDone);
}

// A level of the engine's own play is no class: it comes back by its name.
// A kept record between two other people is resumed as theirs, counting its moves only.
TEST_F(KeptStateTest, AKeptGameOfOthersIsResumedAsTheirs) {
  fs::create_directories(GameFile().parent_path());
  std::ofstream(GameFile()) << "(;GM[4]SZ[15]PB[Alice]PW[Bob]AB[aa];W[hh];B[hi])";
  ViewCore next;
  AttachToFreshGame(next);
  EXPECT_EQ(Kept().Restore(next), "Resumed the game of \u25CF Alice and \u25CB Bob, 2 moves");
  EXPECT_TRUE(next.ShowsOthersGame());
}

// A level of the engine's own play is no class: it comes back by its name.
TEST_F(KeptStateTest, ALevelOfTheEnginesOwnPlayComesBack) {
  AttachOwnPlay(core);
  KeptForPerson kept = Kept();
  ASSERT_TRUE(core.SetLevel(*FindLevel("Master")));
  ASSERT_EQ(kept.Keep(core), std::nullopt);

  ViewCore next;
  AttachToFreshGame(next);
  AttachOwnPlay(next);
  Kept().Restore(next);
  EXPECT_STREQ(next.LevelNameNow(), "Master");
  // A class chosen afterwards replaces the level.
  next.SetStrength(2, 4);
  // Keeps the changed choice over the first one in the same files, so the third core shows which
  // of the two a later run sees.
  KeptForPerson again = Kept();
  ASSERT_EQ(again.Keep(next), std::nullopt);
  ViewCore third;
  AttachToFreshGame(third);
  AttachOwnPlay(third);
  Kept().Restore(third);
  EXPECT_STREQ(third.LevelNameNow(), "Custom");
  EXPECT_EQ(third.KnownStrength().width, 2);
}

// Move numbers come back as the person left them, and a review budget set by hand in the file is
// taken when it is within 1 to 60000 ms; the file keeps no line for numbers never turned on.
TEST_F(KeptStateTest, MoveNumbersAndAReviewBudgetComeBack) {
  KeptForPerson kept = Kept();
  ASSERT_EQ(kept.Keep(core), std::nullopt);
  EXPECT_EQ(FileContents(SettingsFile()).find("move-numbers"), std::string::npos);
  core.ToggleMoveNumbers();
  ASSERT_EQ(kept.Keep(core), std::nullopt);
  for (const auto& [line, budget] :
       {std::pair{"review-budget-ms=25", 25}, std::pair{"review-budget-ms=0", 300},
        std::pair{"review-budget-ms=60001", 300}, std::pair{"review-budget-ms=ten", 300}}) {
    std::ofstream(SettingsFile(), std::ios::app) << line << "\n";
    ViewCore next;
    AttachToFreshGame(next);
    Kept().Restore(next);
    EXPECT_TRUE(next.ShowsMoveNumbers()) << line;
    EXPECT_EQ(next.ReviewBudgetMs(), budget) << line;
    // Each case stands alone: the line goes again.
    std::string text = FileContents(SettingsFile());
    text.erase(text.find(line));
    std::ofstream(SettingsFile(), std::ios::trunc) << text;
  }
}

// A folder that cannot be written is said once, and the game goes on all the same.
TEST_F(KeptStateTest, AnUnwritableFolderIsReportedOnce) {
  // Creates the parent folder alone, leaving the name "state" free for a regular file. Nothing can
  // be created below a regular file, so the write fails even for a user whom permission bits would
  // not stop.
  fs::create_directories(m_folder);
  std::ofstream(m_folder / "state") << "a file where the folder should be";
  KeptForPerson kept = Kept();
  core.PlacePersonStone(7, 7);
  const auto problem = kept.Keep(core);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("Could not keep your game"), std::string::npos) << *problem;
  core.PlacePersonStone(0, 0);
  // The same object must be asked again: the folder is still blocked, and the silence is what is
  // tested.
  EXPECT_EQ(kept.Keep(core), std::nullopt);
  // Two stones from the person and two replies: the failed keeping cost no move.
  EXPECT_EQ(core.MoveCount(), 4);
}

TEST_F(KeptStateTest, FinishedAndEmptyGamesAreNotResumed) {
  PutFourInARow(core, 1, 7);
  core.PlacePersonStone(7, 7);
  ASSERT_TRUE(core.IsOver());
  ASSERT_EQ(Kept().Keep(core), std::nullopt);
  ViewCore next;
  AttachToFreshGame(next);
  EXPECT_EQ(Kept().Restore(next), std::nullopt);
  EXPECT_EQ(next.MoveCount(), 0);
}

// A damaged kept game never stops a start: it is set aside, named in the message, and kept.
TEST_F(KeptStateTest, ADamagedGameIsSetAside) {
  const std::string damaged[] = {"(;GM[4];B[hh]", "", "(;GM[4];B[hh];B[hi])", "\x01\x02"};
  for (const std::string& text : damaged) {
    fs::create_directories(GameFile().parent_path());
    std::ofstream(GameFile(), std::ios::binary) << text;
    const auto message = Kept().Restore(core);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("could not be resumed"), std::string::npos) << *message;
    EXPECT_NE(message->find("game.sgf.damaged"), std::string::npos) << *message;
    EXPECT_EQ(core.MoveCount(), 0);
    EXPECT_FALSE(fs::exists(GameFile()));
  }
  EXPECT_EQ(FileContents(GameFile().string() + ".damaged"), damaged[0]) << "never deleted";
  EXPECT_EQ(FileContents(GameFile().string() + ".damaged3"), damaged[3]);
}

// Two Orvanes on one folder: the second finds the first slot held and keeps its game in one of its
// own; neither writes over the other's game, and once both have quit, in either order, the next
// start resumes the game played last and names the other, which the start after it resumes.
TEST_F(KeptStateTest, EachRunningOrvaneKeepsItsGameInASlotOfItsOwn) {
  const fs::path second = GameFile().parent_path() / "game-2.sgf";
  for (const bool firstQuitsFirst : {true, false}) {
    fs::remove_all(m_folder);
    auto first = std::make_unique<KeptForPerson>(Kept());
    EXPECT_EQ(first->Restore(core), std::nullopt);
    core.PlacePersonStone(7, 7);
    ASSERT_EQ(first->Keep(core), std::nullopt);
    const std::string firstGame = FileContents(GameFile());

    ViewCore other;
    AttachToFreshGame(other);
    auto later = std::make_unique<KeptForPerson>(Kept());
    const auto told = later->Restore(other);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told,
              "Another Orvane is running with your kept game. This Orvane keeps its game in " +
                  second.string() + ".");
    EXPECT_EQ(other.MoveCount(), 0) << "the game another Orvane plays is not resumed twice";
    other.PlacePersonStone(0, 0);
    other.PlacePersonStone(0, 2);
    ASSERT_EQ(later->Keep(other), std::nullopt);
    EXPECT_EQ(FileContents(GameFile()), firstGame) << "the first Orvane's game is untouched";
    const std::string laterGame = FileContents(second);
    EXPECT_NE(laterGame.find("B[ca]"), std::string::npos) << laterGame;

    (firstQuitsFirst ? first : later).reset();
    (firstQuitsFirst ? later : first).reset();
    fs::last_write_time(GameFile(), fs::last_write_time(second) - std::chrono::seconds(10));
    EXPECT_EQ(FileContents(GameFile()), firstGame);
    EXPECT_EQ(FileContents(second), laterGame);

    ViewCore next;
    AttachToFreshGame(next);
    KeptForPerson resumed = Kept();
    EXPECT_EQ(resumed.Restore(next), "Another kept game can be opened: " + GameFile().string() +
                                         ". Resumed your game of 4 moves");
    ViewCore third;
    AttachToFreshGame(third);
    EXPECT_EQ(Kept().Restore(third),
              "Another Orvane is running with your kept game. Resumed your game of 2 moves");
  }
}

// A kept game named at the start and opened goes on in its own slot: it is not offered again as it
// was, and the game dropped for it stays where it was kept.
TEST_F(KeptStateTest, AKeptGameOpenedGoesOnInItsOwnSlot) {
  const fs::path second = GameFile().parent_path() / "game-2.sgf";
  fs::create_directories(GameFile().parent_path());
  const std::string older = "(;GM[4]FF[4]SZ[15];B[hh];W[ii])";
  const std::string newer = "(;GM[4]FF[4]SZ[15];B[aa];W[bb])";
  std::ofstream(GameFile(), std::ios::binary) << older;
  std::ofstream(second, std::ios::binary) << newer;
  fs::last_write_time(GameFile(), fs::last_write_time(second) - std::chrono::seconds(10));
  {
    KeptForPerson kept = Kept();
    EXPECT_EQ(kept.Restore(core), "Another kept game can be opened: " + GameFile().string() +
                                      ". Resumed your game of 2 moves");
    std::string message;
    ASSERT_TRUE(OpenRecordFile(GameFile().string(), core, &message)) << message;
    kept.NoteInRecord(core, GameFile());
    ASSERT_EQ(core.PlacePersonStone(0, 14), Status::kDone);
    ASSERT_EQ(kept.Keep(core), std::nullopt);
    EXPECT_NE(FileContents(GameFile()).find("B[oa]"), std::string::npos)
        << FileContents(GameFile());
    EXPECT_EQ(FileContents(second), newer);
  }
  ViewCore next;
  AttachToFreshGame(next);
  EXPECT_EQ(Kept().Restore(next), "Another kept game can be opened: " + second.string() +
                                      ". Resumed your game of 4 moves");
}

// A kept game that cannot be read nor set aside (every name for it taken) is left as it is: the
// person is told, and this run keeps its game in the next slot instead.
TEST_F(KeptStateTest, AnUnreadableGameThatCannotBeSetAsideIsNeverWrittenOver) {
  fs::create_directories(GameFile().parent_path());
  const std::string damaged = "(;GM[4];B[hh]";
  std::ofstream(GameFile(), std::ios::binary) << damaged;
  for (int attempt = 0; attempt < 100; ++attempt)
    std::ofstream(GameFile().string() + ".damaged" + (attempt > 0 ? std::to_string(attempt) : ""));
  KeptForPerson kept = Kept();
  const auto told = kept.Restore(core);
  ASSERT_TRUE(told.has_value());
  EXPECT_NE(told->find("could not be resumed"), std::string::npos) << *told;
  EXPECT_NE(told->find("could not be set aside, so it is left as it is and never written over. "
                       "This Orvane keeps its game in " +
                       (GameFile().parent_path() / "game-2.sgf").string() + "."),
            std::string::npos)
      << *told;
  core.PlacePersonStone(7, 7);
  ASSERT_EQ(kept.Keep(core), std::nullopt);
  EXPECT_EQ(FileContents(GameFile()), damaged);
  EXPECT_NE(FileContents(GameFile().parent_path() / "game-2.sgf").find("B[hh]"), std::string::npos);
}

// While the game cannot be written the warning stays, however many moves pass, and the quit
// question says the game would be lost; the first write that succeeds clears both.
TEST_F(KeptStateTest, TheWarningStaysUntilTheGameIsKeptAndTheQuitQuestionSaysSo) {
  fs::create_directories(m_folder);
  std::ofstream(m_folder / "state") << "a file where the folder should be";
  KeptForPerson kept = Kept();
  EXPECT_EQ(kept.Restore(core), std::nullopt);
  const auto quitQuestion = [&] {
    return QuestionBefore(core, Dropping::kQuit, kept.Safety(core));
  };
  core.PlacePersonStone(7, 7);
  ASSERT_TRUE(kept.Keep(core).has_value());
  const std::string warning = "Your game is not kept: Not a directory.";
  EXPECT_EQ(kept.Warning(), warning);
  core.PlacePersonStone(0, 0);
  EXPECT_EQ(kept.Keep(core), std::nullopt) << "said once";
  EXPECT_EQ(kept.Warning(), warning) << "but kept in view";
  EXPECT_EQ(quitQuestion(),
            "Quit and lose your game of 4 moves? It could not be kept for next time.");

  fs::remove(m_folder / "state");
  core.PlacePersonStone(0, 2);
  EXPECT_EQ(kept.Keep(core), std::nullopt);
  EXPECT_EQ(kept.Warning(), "");
  EXPECT_EQ(quitQuestion(), "") << "the game is kept and nothing else is at stake";
  EXPECT_NE(QuestionBefore(core, Dropping::kNewGame, kept.Safety(core)), "");
  // Saved to a record, the game is dropped unasked until it changes.
  kept.NoteInRecord(core, m_folder / "record.sgf");
  EXPECT_EQ(QuestionBefore(core, Dropping::kNewGame, kept.Safety(core)), "");
  core.PlacePersonStone(0, 4);
  EXPECT_NE(QuestionBefore(core, Dropping::kNewGame, kept.Safety(core)), "");
}

TEST_F(KeptStateTest, SettingsAreReadBackAndDamageGivesTheDefaults) {
  {
    Settings settings(SettingsFile());
    EXPECT_EQ(settings.RememberedStrength(), std::nullopt) << "no file";
    ASSERT_EQ(settings.RememberStrength({4, 9}), std::nullopt);
    ASSERT_EQ(settings.Set(kRecordFolderKey, "/home/someone/games=mine"), std::nullopt);
  }
  Settings again(SettingsFile());
  ASSERT_TRUE(again.RememberedStrength().has_value());
  EXPECT_EQ(again.RememberedStrength()->width, 4);
  EXPECT_EQ(again.RememberedStrength()->depth, 9);
  EXPECT_EQ(again.Get(kRecordFolderKey), "/home/someone/games=mine");

  const std::pair<const char*, const char*> damaged[] = {
      {"strength=4\n", "one number"},
      {"strength=a,b\n", "not numbers"},
      {"strength=99,-1\n", "no class of the engine"},
      {"strength=0,6\n", "width 0"},
      {"\x7f\x45\x4c\x46\x02garbage", "not text"},
      {"=3,6\nstrength\n", "no key, no value"},
  };
  for (const auto& [text, what] : damaged) {
    std::ofstream(SettingsFile(), std::ios::binary) << text;
    EXPECT_EQ(Settings(SettingsFile()).RememberedStrength(), std::nullopt) << what;
  }
}

TEST(AtomicFile, ReplacesTheWholeFileOrNothing) {
  const fs::path path = fs::path(::testing::TempDir()) / "orvane_atomic.txt";
  ASSERT_EQ(WriteFileAtomically(path, "first"), std::nullopt);
  ASSERT_EQ(WriteFileAtomically(path, "second"), std::nullopt);
  EXPECT_EQ(FileContents(path), "second");
  const auto failure = WriteFileAtomically(path / "inside-a-file", "x");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(FileContents(path), "second");
  fs::remove(path);
}

}  // namespace

// The folders follow the environment; with no absolute folder named there is none, and nothing is
// written relative to wherever the program runs.
TEST(PersonFolders, ComeFromTheEnvironmentOrAreMissing) {
  struct Case {
    // Null stands for a variable that is not set.
    const char* xdgState;
    const char* home;
    const char* state;  // the state folder expected
  };
  // A relative XDG_STATE_HOME is passed over in favour of HOME, as in the third case; when HOME is
  // relative too, the expected folder is empty.
  const Case cases[] = {
      {"/x/state", "/home/p", "/x/state/orvane"},
      {nullptr, "/home/p", "/home/p/.local/state/orvane"},
      {"relative/state", "/home/p", "/home/p/.local/state/orvane"},
      {nullptr, nullptr, ""},
      {"relative/state", "relative/home", ""},
  };
  // setenv needs a real string, so null is turned into unsetenv; the final 1 lets an existing
  // value be overwritten.
  const auto set = [](const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  // Copied into strings because the pointer from getenv may not survive the changes made below.
  // Unset and empty are both stored as empty, and are put back as unset.
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  const std::string xdgState =
      std::getenv("XDG_STATE_HOME") != nullptr ? std::getenv("XDG_STATE_HOME") : "";
  for (const Case& c : cases) {
    set("XDG_STATE_HOME", c.xdgState);
    set("HOME", c.home);
    EXPECT_EQ(StateFolder().string(), c.state)
        << (c.xdgState ? c.xdgState : "-") << " " << (c.home ? c.home : "-");
  }
  unsetenv("XDG_STATE_HOME");
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  ViewCore core;
  AttachToFreshGame(core);
  core.PlacePersonStone(7, 7);
  // Built only after the variables are gone, with no paths given, so it has to look for the
  // folders itself and find none.
  KeptForPerson kept;
  const auto problem = kept.Keep(core);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("no home folder"), std::string::npos) << *problem;
  set("HOME", home.empty() ? nullptr : home.c_str());
  set("XDG_STATE_HOME", xdgState.empty() ? nullptr : xdgState.c_str());
}

// The first Save or Open folder: the Documents folder as the environment or user-dirs.dirs names
// it, or ~/Documents where none is named, where it exists, else the home folder; never one
// relative to wherever the program runs.
TEST(PersonFolders, TheFirstRecordFolderIsTheDocumentsFolder) {
  const fs::path home = fs::path(::testing::TempDir()) / "orvane_documents_home";
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Mes documents");
  fs::create_directories(home / "elsewhere");
  struct Case {
    const char* userDirs;      // the line in ~/.config/user-dirs.dirs, if any
    std::string documentsEnv;  // XDG_DOCUMENTS_DIR, if set
    fs::path expected;
  };
  const Case cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"", "", home / "Mes documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Missing\"", "", home},
      {nullptr, "", home},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"", (home / "elsewhere").string(),
       home / "elsewhere"},
  };
  const std::string savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", home.c_str(), 1);
  for (const Case& c : cases) {
    fs::remove(home / ".config" / "user-dirs.dirs");
    if (c.userDirs != nullptr)
      std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                         << c.userDirs << "\n";
    if (!c.documentsEnv.empty()) {
      setenv("XDG_DOCUMENTS_DIR", c.documentsEnv.c_str(), 1);
    } else {
      unsetenv("XDG_DOCUMENTS_DIR");
    }
    EXPECT_EQ(DocumentsFolder(), c.expected) << (c.userDirs ? c.userDirs : "no user-dirs.dirs");
  }
  unsetenv("XDG_DOCUMENTS_DIR");
  // Named nowhere, the usual Documents folder where there is one.
  fs::remove(home / ".config" / "user-dirs.dirs");
  fs::create_directories(home / "Documents");
  EXPECT_EQ(DocumentsFolder(), home / "Documents");
  EXPECT_EQ(ShownPath(home / "Mes documents" / "café.sgf"), "~/Mes documents/café.sgf");
  EXPECT_EQ(ShownPath("/elsewhere/game.sgf"), "/elsewhere/game.sgf");
  unsetenv("HOME");
  EXPECT_EQ(DocumentsFolder(), fs::path()) << "no home, no folder";
  if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
  fs::remove_all(home);
}
