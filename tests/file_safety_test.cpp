// The files Orvane writes and reads for the person (a record, the kept game, the settings) as an
// unlucky or hostile folder holds them: links planted beside them, named pipes, devices and
// folders in their place, files too large. Every write leaves anything that is not its own file
// as it was; every read of a file that is no file is answered at once. A reading that blocked
// would hang, so CTest gives these tests a time limit instead of timing them here.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/kept_for_person.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core_harness.h"
#include "file_contents.h"
#include "game_block.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The three files Orvane writes, each through its own owner as the faces do; each answers the
// problem it reports, or nothing when the file was written.
struct Writer {
  const char* file;
  std::function<std::optional<std::string>(const ViewCore&, const fs::path&)> write;
};
const Writer kWriters[] = {
    {"rec.sgf",
     [](const ViewCore& core, const fs::path& path) -> std::optional<std::string> {
       std::string message;
       if (SaveRecordFile(path.string(), core, &message)) return {};
       return message;
     }},
    {"game.sgf",
     [](const ViewCore& core, const fs::path& path) { return SavedGame(path).Keep(core); }},
    {"settings",
     [](const ViewCore&, const fs::path& path) { return Settings(path).Set(kLevelKey, "Expert"); }},
};

// The three files Orvane reads; each answers what it tells the person.
struct Reader {
  const char* name;
  std::function<std::string(ViewCore&, const fs::path&)> read;
};
const Reader kReaders[] = {
    {"record",
     [](ViewCore& core, const fs::path& path) {
       std::string message;
       EXPECT_FALSE(OpenRecordFile(path.string(), core, &message));
       return message;
     }},
    {"kept game",
     [](ViewCore& core, const fs::path& path) {
       return SavedGame(path).Resume(core).value_or("resumed nothing, said nothing");
     }},
    {"settings",
     [](ViewCore&, const fs::path& path) {
       const Settings settings(path);
       EXPECT_EQ(settings.Get(kLevelKey), "");
       return settings.ReadingProblem().value_or("read, said nothing");
     }},
};

class FileSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::path(::testing::TempDir()) /
               ("orvane_files_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    AttachToFreshGame(core);
    core.PlacePersonStone(7, 7);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::vector<int32_t> Block() const { return {g_gameBlock, g_gameBlock + kGameBlockSize}; }

  fs::path m_folder;
  ViewCore core;
};

// Something that is no regular file, made at a path, and the words that name its kind.
struct NotAFile {
  const char* kind;
  std::function<void(const fs::path&)> make;
};

// A socket's address holds about a hundred bytes, fewer than a build tree's path may take, so it
// is bound through a short name for its folder: the folder's descriptor under /proc/self/fd.
void MakeSocket(const fs::path& path) {
  const int folder = open(path.parent_path().c_str(), O_PATH | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  const std::string name =
      "/proc/self/fd/" + std::to_string(folder) + "/" + path.filename().string();
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(name.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, name.c_str());
  EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << name;
  close(socket);
  close(folder);
}

// Devices are linked to, never made or named directly: a test must not rename /dev/zero.
const NotAFile kNotFiles[] = {
    {"a named pipe (FIFO)", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"a character device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
    {"a character device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"a socket", MakeSocket},
};

// A link planted at NAME.new, the name a write once went through, is never followed.
TEST_F(FileSafetyTest, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
  const fs::path precious = m_folder / "precious.txt";
  std::ofstream(precious) << "precious";
  for (const Writer& writer : kWriters) {
    const fs::path target = m_folder / writer.file;
    const fs::path planted = m_folder / (std::string(writer.file) + ".new");
    fs::create_symlink(precious, planted);
    EXPECT_EQ(writer.write(core, target), std::nullopt) << writer.file;
    EXPECT_EQ(FileContents(precious), "precious") << writer.file;
    EXPECT_TRUE(fs::is_symlink(planted)) << writer.file;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << writer.file;
    EXPECT_NE(FileContents(target).find(writer.file == std::string("settings") ? "level=Expert"
                                                                               : ";B[hh]"),
              std::string::npos)
        << writer.file << ": " << FileContents(target);
  }
  // Each file and its planted link, the kept game's lock, and no temporary file left behind.
  EXPECT_EQ(Names(m_folder),
            (std::vector<std::string>{"game.sgf", "game.sgf.lock", "game.sgf.new", "precious.txt",
                                      "rec.sgf", "rec.sgf.new", "settings", "settings.new"}));
}

// A link at the name itself is replaced as a whole: the file it named is left as it was.
TEST_F(FileSafetyTest, ALinkAtTheNameIsReplacedAndItsFileKept) {
  const fs::path precious = m_folder / "precious.txt";
  std::ofstream(precious) << "precious";
  for (const Writer& writer : kWriters) {
    const fs::path target = m_folder / writer.file;
    fs::create_symlink(precious, target);
    EXPECT_EQ(writer.write(core, target), std::nullopt) << writer.file;
    EXPECT_EQ(FileContents(precious), "precious") << writer.file;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << writer.file;
  }
}

// A file the person made private stays private when Orvane writes it anew.
TEST_F(FileSafetyTest, AReplacedFileKeepsItsPermissions) {
  for (const Writer& writer : kWriters) {
    const fs::path target = m_folder / writer.file;
    // Files Orvane writes over: a record, a kept game of no moves, settings of another level.
    std::ofstream(target) << (writer.file == std::string("settings") ? "level=Club\n"
                                                                     : "(;GM[4]SZ[15])");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(writer.write(core, target), std::nullopt) << writer.file;
    EXPECT_NE(FileContents(target).find(writer.file == std::string("settings") ? "level=Expert"
                                                                               : ";B[hh]"),
              std::string::npos)
        << writer.file << ": " << FileContents(target);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << writer.file;
  }
}

TEST_F(FileSafetyTest, WhatIsNoFileIsNeverWrittenOver) {
  for (const Writer& writer : kWriters) {
    for (const NotAFile& thing : kNotFiles) {
      fs::remove_all(m_folder);
      fs::create_directories(m_folder);
      const fs::path target = m_folder / writer.file;
      thing.make(target);
      const fs::file_status before = fs::symlink_status(target);
      const auto problem = writer.write(core, target);
      const std::string context = std::string(writer.file) + " as " + thing.kind;
      EXPECT_EQ(fs::symlink_status(target).type(), before.type()) << context;
      if (writer.file == std::string("game.sgf")) {
        // The kept game goes to a slot of its own beside what is no file.
        EXPECT_EQ(problem, std::nullopt) << context;
        EXPECT_NE(FileContents(m_folder / "game-2.sgf").find(";B[hh]"), std::string::npos)
            << context;
        continue;
      }
      ASSERT_TRUE(problem.has_value()) << context;
      EXPECT_NE(problem->find(thing.kind), std::string::npos) << context << ": " << *problem;
      EXPECT_EQ(problem->find("No such file"), std::string::npos) << context << ": " << *problem;
      EXPECT_EQ(fs::symlink_status(target).type(), before.type()) << context;
      EXPECT_EQ(Names(m_folder), std::vector<std::string>{writer.file}) << context;
    }
  }
}

TEST_F(FileSafetyTest, WhatIsNoFileIsAnsweredAtOnceAndChangesNothing) {
  // An empty pipe with its writer still open, as /dev/stdin is under a pipe: a blocking read of it
  // never ends.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::vector<NotAFile> sources(std::begin(kNotFiles), std::end(kNotFiles));
  sources.push_back({"a named pipe (FIFO)", [&pipeEnds](const fs::path& path) {
                       fs::create_symlink("/dev/fd/" + std::to_string(pipeEnds[0]), path);
                     }});
  const std::vector<int32_t> block = Block();
  const int32_t moves = core.MoveCount();
  for (const Reader& reader : kReaders) {
    for (const NotAFile& thing : sources) {
      fs::remove_all(m_folder);
      fs::create_directories(m_folder);
      const fs::path source = m_folder / "source";
      thing.make(source);
      const std::string message = reader.read(core, source);
      const std::string context = std::string(reader.name) + " from " + thing.kind;
      EXPECT_NE(message.find(thing.kind), std::string::npos) << context << ": " << message;
      EXPECT_EQ(Block(), block) << context;
      EXPECT_EQ(core.MoveCount(), moves) << context;
    }
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

// One size rule: the largest record Orvane opens can be played on to the end, saved, kept, and
// opened again; a record a byte larger is refused at once.
TEST_F(FileSafetyTest, ARecordAtTheSizeLimitIsPlayedSavedAndOpenedAgain) {
  // The largest record that still has the room to be played on to a full board.
  GameRecord largest;
  const size_t unnamed = WriteSgf(largest).size() + std::strlen("GN[]");
  largest.info.gameName = std::string(kLargestRecordBytes - kRoomToPlayOn - unnamed, 'g');
  ASSERT_EQ(WriteSgf(largest).size() + kRoomToPlayOn, kLargestRecordBytes);
  const fs::path opened = m_folder / "largest.sgf";
  std::ofstream(opened, std::ios::binary) << WriteSgf(largest);

  std::string message;
  ASSERT_TRUE(OpenRecordFile(opened.string(), core, &message)) << message;
  for (const auto& [row, column] : {std::pair{7, 7}, {0, 0}, {0, 14}, {14, 0}})
    ASSERT_EQ(core.PlacePersonStone(row, column), Status::kDone) << row << "," << column;
  const fs::path saved = m_folder / "saved.sgf";
  ASSERT_TRUE(SaveRecordFile(saved.string(), core, &message)) << message;
  const fs::path kept = m_folder / "game.sgf";
  ASSERT_EQ(SavedGame(kept).Keep(core), std::nullopt);

  ViewCore again;
  AttachToFreshGame(again);
  ASSERT_TRUE(OpenRecordFile(saved.string(), again, &message)) << message;
  EXPECT_EQ(again.MoveCount(), 8);
  EXPECT_EQ(again.Info().gameName, largest.info.gameName);
  ViewCore resumed;
  AttachToFreshGame(resumed);
  EXPECT_EQ(SavedGame(kept).Resume(resumed), "Resumed your game of 8 moves");

  // A letter more still opens, with a note that the game may be too large to save.
  GameRecord larger = largest;
  larger.info.gameName += 'g';
  std::ofstream(opened, std::ios::binary | std::ios::trunc) << WriteSgf(larger);
  ASSERT_TRUE(OpenRecordFile(opened.string(), again, &message)) << message;
  EXPECT_NE(message.find("may be too large to save"), std::string::npos) << message;

  // A record of exactly the limit opens; played on, it is not saved nor kept, and its file stays.
  GameRecord full;
  full.info.gameName = std::string(kLargestRecordBytes - WriteSgf(full).size() - 4, 'g');
  ASSERT_EQ(WriteSgf(full).size(), kLargestRecordBytes);
  std::ofstream(opened, std::ios::binary | std::ios::trunc) << WriteSgf(full);
  ViewCore atLimit;
  AttachToFreshGame(atLimit);
  ASSERT_TRUE(OpenRecordFile(opened.string(), atLimit, &message)) << message;
  ASSERT_EQ(atLimit.PlacePersonStone(7, 7), Status::kDone);
  EXPECT_FALSE(SaveRecordFile(opened.string(), atLimit, &message));
  EXPECT_NE(message.find("too large to open again"), std::string::npos) << message;
  EXPECT_EQ(FileContents(opened), WriteSgf(full));
  const auto notKept = SavedGame(m_folder / "full-kept.sgf").Keep(atLimit);
  ASSERT_TRUE(notKept.has_value());
  EXPECT_NE(notKept->find("too large to open again"), std::string::npos) << *notKept;

  // More bytes than the limit is no record Orvane opens.
  std::ofstream(opened, std::ios::binary | std::ios::trunc)
      << "(;GM[4];B[hh])" + std::string(kLargestRecordBytes, ' ');
  EXPECT_FALSE(OpenRecordFile(opened.string(), again, &message));
  EXPECT_NE(message.find("is too large"), std::string::npos) << message;
  EXPECT_EQ(again.MoveCount(), 0);
}

// A settings file is read no further than its limit, and what is no setting goes.
TEST_F(FileSafetyTest, SettingsKeepOnlyTheirKnownKeysWithinBounds) {
  const fs::path path = m_folder / "settings";
  std::ofstream(path, std::ios::binary)
      << "strength=2,3\nunknown=1\nlevel=" << std::string(9 << 10, 'x')
      << "\nrecord-folder=/games\nwindow-geometry=" << std::string(10 << 20, 'y')
      << "\nlevel=past the limit\n";
  // The person hears of it as the face starts.
  const auto told = KeptForPerson(Settings(path), SavedGame(m_folder / "game.sgf")).Restore(core);
  ASSERT_TRUE(told.has_value());
  EXPECT_NE(told->find("Some of your settings in '" + path.string() + "' were left out"),
            std::string::npos)
      << *told;
  Settings settings(path);
  ASSERT_TRUE(settings.RememberedStrength().has_value());
  EXPECT_EQ(settings.RememberedStrength()->depth, 3);
  EXPECT_EQ(settings.Get(kRecordFolderKey), "/games");
  EXPECT_EQ(settings.Get(kLevelKey), "");
  EXPECT_EQ(settings.Get(kWindowGeometryKey), "");
  EXPECT_EQ(settings.Get("unknown"), "");

  ASSERT_EQ(settings.Set(kLevelKey, "Expert"), std::nullopt);
  EXPECT_EQ(FileContents(path), "level=Expert\nrecord-folder=/games\nstrength=2,3\n");
  // A value is kept only as one line of the file, as it will be read back.
  EXPECT_TRUE(settings.Set(kRecordFolderKey, "/games\nstrength=1,1").has_value());
  EXPECT_TRUE(settings.Set(kRecordFolderKey, std::string(9 << 10, 'z')).has_value());
  EXPECT_EQ(FileContents(path), "level=Expert\nrecord-folder=/games\nstrength=2,3\n");
  EXPECT_EQ(Settings(path).ReadingProblem(), std::nullopt);
}

}  // namespace
