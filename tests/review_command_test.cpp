// Orvane --review end to end: the real program reviews a record with no display and no terminal,
// tells its progress on standard error and writes the reviewed record, which Orvane's own reader
// opens with its marks and the player's comment; every wrong argument or file is refused with a
// message and a non-zero status, and no record is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_record.h"
#include "core/review_record.h"
#include "core/sgf_tree.h"

namespace orvane::view {
namespace {

// Each test writes small SGF records to disk, runs the built program on them through a shell and
// judges it by exit status, standard error and the files left behind. Folder names the place,
// Write fills it, and RunOrvane returns status and messages as a ProgramRun. One test follows a
// successful review and reads the result back, two walk through tables of refusals, and the last
// checks the help text. Files outlive a run, so a leftover that could change a result is removed
// first.
struct ProgramRun {
  int status;
  std::string errors;
};

// A folder of each test's own, since the tests run at once as programs of their own.
std::string Folder() {
  const std::string folder = ::testing::TempDir() + "orvane_review_command_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
  // Does nothing when the folder exists, so every helper may call Folder() again and get the same
  // path, with earlier files still in it.
  std::filesystem::create_directories(folder);
  return folder;
}

std::string Write(const std::string& name, const std::string& text) {
  const std::string path = Folder() + name;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program is started. A folder named inside `name`, as in locked/read-only.sgf, must already
  // exist, since a stream does not create one.
  std::ofstream(path) << text;
  return path;
}

ProgramRun RunOrvane(const std::string& arguments) {
  const std::string errors = Folder() + "stderr.txt";
  // The shell truncates stderr.txt on each run, so the text read back belongs to this run alone.
  // Paths stand in single quotes to survive spaces; callers quote the paths in `arguments` the
  // same way.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" ORVANE_PROGRAM "' " +
                              arguments + " </dev/null >/dev/null 2>'" + errors + "'";
  const int status = std::system(command.c_str());
  std::ifstream file(errors);
  std::stringstream text;
  text << file.rdbuf();
  // -1 stands for a shell that did not exit normally, a value no real exit status can take.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// SGF letters give column, then row from the top, so hf is column h, row 15 - 5 = 10: h10. After
// move 8 White holds d10, e10 and f10; move 9 at h10 leaves that three open, c10 makes four, b10
// blocks one end and g10 completes c10 to g10. The expected messages below rest on this line of
// play.
constexpr char kGame[] =
    "(;FF[4]GM[4]SZ[15]PB[Ann]PW[Orvane];B[hh];W[ff];B[fh];W[eg];B[dh];W[ef];B[ei];W[df]"
    ";B[hf]C[I did not see it];W[cf];B[bf];W[gf])";

TEST(ReviewCommand, WritesTheReviewedRecordAndTellsItsProgress) {
  const std::string input = Write("game.sgf", kGame);
  const std::string output = Folder() + "reviewed.sgf";
  // Without this, a record left by an earlier run could pass for the one this run should write.
  std::filesystem::remove(output);
  const ProgramRun run =
      RunOrvane("--review '" + input + "' --output '" + output + "' --budget 100");
  ASSERT_EQ(run.status, 0) << run.errors;
  // Twelve moves give thirteen positions, because the one before the first move counts too.
  EXPECT_NE(run.errors.find("Orvane: reviewing position 13 of 13"), std::string::npos)
      << run.errors;
  // One search string spans both messages, so it also checks that they follow each other directly
  // and in this order.
  EXPECT_NE(run.errors.find("Orvane: move 9, black h10: Allows a win by fours at c10. The line: "
                            "c10 b10 g10. Held by c10.\nOrvane: move 9, black h10: The deciding "
                            "move: from here on White wins by fours.\n"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("1 move that allows a win; the deciding move is move 9."),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("Orvane: wrote the reviewed game to " + output), std::string::npos);
  const RecordReading reading = ReadRecordFile(output);
  ASSERT_EQ(reading.error, "");
  EXPECT_EQ(reading.record.info.blackName, "Ann");
  const auto review = ReviewInRecord(reading.record.info);
  ASSERT_TRUE(review.has_value());
  // Stops the test here if the count is wrong, since the next lines index the vector. Index 8 is
  // move 9, as moves count from 0.
  ASSERT_EQ(review->moves.size(), 12u);
  ASSERT_TRUE(review->moves[8].allowedWin.has_value());
  EXPECT_EQ(review->moves[8].decidesFor, 2);
  // A reference into `reading`, which therefore has to stay alive until the last comparison of
  // this test.
  const SgfTree& tree = *reading.record.info.tree;
  EXPECT_EQ(PlayersComment(tree.FirstValue(reading.record.info.stones[8].node, "C").value()),
            "I did not see it");
  // Reviewed again in place, the record keeps one review and one comment.
  ASSERT_EQ(RunOrvane("--output '" + output + "' --review '" + output + "' --budget 100").status,
            0);
  const RecordReading again = ReadRecordFile(output);
  // Compares the whole stored comment rather than only the player's part, so review text added a
  // second time would show as a difference.
  EXPECT_EQ(again.record.info.tree->FirstValue(again.record.info.stones[8].node, "C"),
            tree.FirstValue(reading.record.info.stones[8].node, "C"));
}

// Status 1 goes with a record or output file that cannot be used, status 2 with a command line
// that is wrong in itself.
TEST(ReviewCommand, RefusesWrongArgumentsAndFilesAndWritesNothing) {
  const std::string output = Folder() + "never.sgf";
  const std::string game = Write("good.sgf", kGame);
  const std::string notSgf = Write("notes.txt", "a shopping list\n");
  const std::string noMoves = Write("empty-game.sgf", "(;FF[4]GM[4]SZ[15])");
  const std::string go = Write("go.sgf", "(;FF[4]GM[1]SZ[19];B[aa])");
  struct Case {
    const char* what;
    std::string arguments;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"a missing record", "--review '" + Folder() + "nowhere.sgf' --output '" + output + "'", 1,
       "Could not open"},
      {"a file that is no record", "--review '" + notSgf + "' --output '" + output + "'", 1,
       "is not a game Orvane can open"},
      {"a record of go", "--review '" + go + "' --output '" + output + "'", 1, "(go)"},
      {"a record without moves", "--review '" + noMoves + "' --output '" + output + "'", 1,
       "holds no moves to review"},
      {"a folder to write to", "--review '" + game + "' --output '" + Folder() + "'", 1,
       "is a folder"},
      {"no --output", "--review '" + game + "'", 2, "--review needs --output FILE"},
      {"--output alone", "--output '" + output + "'", 2, "go with --review"},
      {"no record after --review", "--output '" + output + "' --review", 2, "a value is missing"},
      {"a budget of nothing", "--review '" + game + "' --output '" + output + "' --budget 0", 2,
       "--budget needs milliseconds"},
      {"a budget that is no number",
       "--review '" + game + "' --output '" + output + "' --budget soon", 2,
       "--budget needs milliseconds"},
      {"an unknown option", "--review '" + game + "' --output '" + output + "' --fast", 2,
       "unknown argument '--fast'"},
      {"an option twice", "--review '" + game + "' --review '" + game + "'", 2, "given twice"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Clears the path before each case, so a record written by one case cannot make the following
    // ones fail as well.
    std::filesystem::remove(output);
    const ProgramRun run = RunOrvane(test.arguments);
    EXPECT_EQ(run.status, test.status) << run.errors;
    EXPECT_NE(run.errors.find(test.says), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

// An output that cannot be written is refused before any position is searched, in the words the
// write itself would use, and nothing is made there.
TEST(ReviewCommand, RefusesAnOutputItCannotWriteBeforeSearching) {
  const std::string game = Write("refused-output-game.sgf", kGame);
  const std::string pipe = Folder() + "a-pipe";
  // mkfifo fails on a path that already exists, so a pipe from an earlier run has to go first.
  std::filesystem::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string locked = Folder() + "locked/";
  std::filesystem::create_directories(locked);
  // The file must be written before the folder loses its write permission below, or it could not
  // be created.
  const std::string readOnly = Write("locked/read-only.sgf", kGame);
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The system's superuser may write anywhere: what the person may not write is then writable.
  const bool superuser = geteuid() == 0;
  struct Case {
    const char* what;
    std::string output;
    std::string says;
    // False for refusals that rest on permissions alone, which do not hold for the superuser;
    // those cases are skipped when the tests run as root.
    bool refusedToAll;
  };
  const Case cases[] = {
      {"a folder", Folder(), "': it is a folder, not a file", true},
      {"a device", "/dev/null", "'/dev/null': it is a character device, not a file", true},
      {"a named pipe", pipe, "': it is a named pipe (FIFO), not a file", true},
      {"a folder that does not exist", Folder() + "nowhere/out.sgf",
       "nowhere/out.sgf': No such file or directory", true},
      {"a file the person may not write", readOnly, "read-only.sgf': Permission denied", false},
      {"a folder the person may not write in", locked + "new.sgf", "new.sgf': Permission denied",
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    if (superuser && !test.refusedToAll) continue;
    const ProgramRun run = RunOrvane("--review '" + game + "' --output '" + test.output + "'");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("Orvane: could not write '"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(test.says), std::string::npos) << run.errors;
    // No progress line means the refusal came before the first position was searched.
    EXPECT_EQ(run.errors.find("reviewing position"), std::string::npos) << run.errors;
  }
  EXPECT_FALSE(std::filesystem::exists(Folder() + "nowhere"));
  // Still a pipe: the refused run did not replace it with an ordinary file.
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
  // Gives the folder its write permission back, so that later runs can create and remove files in
  // it.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  // Only read-only.sgf may be there; a new.sgf or a leftover temporary file would raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(ReviewCommand, TheHelpListsIt) {
  const std::string out = Folder() + "help.txt";
  // The help goes to standard output, which RunOrvane discards, so this test runs the program
  // itself.
  ASSERT_EQ(std::system(("'" ORVANE_PROGRAM "' --help >'" + out + "'").c_str()), 0);
  std::ifstream file(out);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("Orvane --review IN.sgf --output OUT.sgf [--budget MS]"),
            std::string::npos);
}

}  // namespace
}  // namespace orvane::view
