// The window's model: for each state of a game, the side panel's lines, the move list, which
// commands can act, the status line, the banner and the title both windows render; with the real
// controller and engine behind the view core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/game_record.h"
#include "core/kept_for_person.h"
#include "core/window_model.h"
#include "core_harness.h"

using namespace orvane::view;

namespace {

// The commands whose availability each case states, in this order, as '1' (can act) or '0'.
constexpr Command kStated[] = {
    Command::kTakeBack,   Command::kHint,          Command::kComputerMove, Command::kReplayFirst,
    Command::kReplayBack, Command::kReplayForward, Command::kReplayLive,   Command::kNewGame,
    Command::kSaveGame,   Command::kLevelUp,       Command::kQuit,         Command::kKeys,
    Command::kReviewGame,
};

std::string Availability(const WindowModel& model) {
  std::string states;
  for (Command command : kStated)
    states += model.Available(command) ? '1' : '0';
  return states;
}

// The game and the person's files of one case, in a folder of its own.
struct Game {
  ViewCore core;
  WindowState state;
  std::filesystem::path folder;
};

struct WindowCase {
  const char* name = "";
  std::function<void(Game&)> play = nullptr;
  std::string turn = "";
  size_t moves = 0;
  std::string lastMove = "";  // the list's last entry
  int32_t shownMove = -1;
  std::string availability = "";  // kStated's commands
  std::string statusStart = "";
  std::string banner = "";
  std::string title = "Orvane";
  std::string keptWarning = "";
  std::string reviewStart = "";  // the review's claims on the move shown
  size_t values = 0;             // on the graph
  std::optional<ReviewProgress> progress = std::nullopt;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

// The person's stone on h8 and the computer's answer, then the message the window shows.
void PlayOneExchange(Game& game) {
  game.core.PlacePersonStone(7, 7);
  game.state.message = game.core.Message();
}

// A game the person (black) lost: move 9, i1, lets white's three e5-e7 become a win by fours.
constexpr char kLostGame[] =
    "(;GM[4]FF[4]SZ[15]RE[W+];B[ao];W[ek];B[co];W[ej];B[eo]C[my note];W[do];B[go];W[ei];B[io];"
    "W[eh];B[ko];"
    "W[eg])";

void OpenLostGame(Game& game) {
  const RecordReading reading = ReadSgf(kLostGame);
  game.core.AttachReview(ReviewPosition);
  game.core.SetReviewBudget(20);
  const std::vector<Move>& moves = reading.record.moves;
  game.core.OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
}

const std::vector<std::string> kUnnamedSides = {"You \u25CF    Computer \u25CB"};

// Fields left out are empty: no banner, no warning, the title "Orvane".
const WindowCase kCases[] = {
    {.name = "new_game",
     .play = [](Game& game) { game.state.message = FirstMessage(std::nullopt, 0); },
     .turn = "Turn \u25CF you",
     .moves = 0,
     .shownMove = -1,
     .availability = "0110000111110",
     .statusStart =
         "Your move: click a cell, or choose Game \u203A Computer moves to let it open."},
    {.name = "mid_game",
     .play = PlayOneExchange,
     .turn = "Turn \u25CF you",
     .moves = 2,
     .lastMove = "  2. \u25CB g9   computer",
     .shownMove = -1,
     .availability = "1111100111110",
     .statusStart = "Computer played g9. Your move."},
    // Only what reaches no game acts; the status says so.
    {.name = "thinking",
     .play =
         [](Game& game) {
           PlayOneExchange(game);
           game.state.thinking = true;
         },
     .turn = "Turn \u25CF you",
     .moves = 2,
     .lastMove = "  2. \u25CB g9   computer",
     .shownMove = -1,
     .availability = "0000000000110",
     .statusStart = "Thinking\u2026"},
    {.name = "replay",
     .play =
         [](Game& game) {
           PlayOneExchange(game);
           game.core.ShowMoves(1);
         },
     .turn = "Replay: move 1 of 2",
     .moves = 2,
     .lastMove = "  2. \u25CB g9   computer",
     .shownMove = 0,
     .availability = "1111111111110",
     .statusStart = "Computer played g9. Your move."},
    // No hint and no computer move after a five, and the banner names where it lies.
    {.name = "over",
     .play =
         [](Game& game) {
           PutFourInARow(game.core, 1, 7);
           game.core.PlacePersonStone(7, 7);
         },
     .turn = "Game over: you win",
     .moves = 5,
     .lastMove = "  5. \u25CF h8   you",
     .shownMove = -1,
     .availability = "1001100111110",
     .banner = "You win: five in a row from d8 to h8.",
     .title = "Orvane \u2014 Game over: you win"},
    // A replayed position of a finished game can go on, and shows no banner.
    {.name = "over_replayed",
     .play =
         [](Game& game) {
           PutFourInARow(game.core, 1, 7);
           game.core.PlacePersonStone(7, 7);
           game.core.ShowMoves(2);
         },
     .turn = "Replay: move 2 of 5",
     .moves = 5,
     .lastMove = "  5. \u25CF h8   you",
     .shownMove = 1,
     .availability = "1111111111110"},
    // The game's folder is a file: the warning stays in the panel, the status tells it once.
    {.name = "failed_write",
     .play =
         [](Game& game) {
           const std::filesystem::path blocking = game.folder / "state";
           std::ofstream(blocking) << "in the way";
           KeptForPerson kept(Settings(game.folder / "settings"), SavedGame(blocking / "game.sgf"));
           game.core.PlacePersonStone(7, 7);
           game.state.message = kept.Keep(game.core).value_or(game.core.Message());
           game.state.keptWarning = kept.Warning();
         },
     .turn = "Turn \u25CF you",
     .moves = 2,
     .lastMove = "  2. \u25CB g9   computer",
     .shownMove = -1,
     .availability = "1111100111110",
     .statusStart = "Could not keep your game in ",
     .keptWarning = "Your game is not kept: Not a directory."},
    // While the review runs only it, Quit and what reaches no game act; the status counts the
    // positions and names the keys that cancel.
    {.name = "reviewing",
     .play =
         [](Game& game) {
           OpenLostGame(game);
           game.core.StartReview();
           game.state.thinking = true;
         },
     .turn = "Game over: the computer wins",
     .moves = 12,
     .lastMove = " 12. \u25CB e9   computer",
     .availability = "0000000000111",
     .statusStart = "Reviewing position 0 of 13\u2026 R or Escape cancels.",
     .banner = "The computer wins: five in a row from e9 to e5.",
     .title = "Orvane \u2014 Game over: the computer wins",
     .progress = ReviewProgress{0, 13}},
    // The move that let the win in is marked, its claims shown, and every move has its value.
    {.name = "reviewed_replayed",
     .play =
         [](Game& game) {
           OpenLostGame(game);
           game.core.ReviewWholeGame();
           game.state.message = game.core.Message();
           game.core.ShowMoves(9);
         },
     .turn = "Replay: move 9 of 12",
     .moves = 12,
     .lastMove = " 12. \u25CB e9   computer",
     .shownMove = 8,
     .availability = "1111111111111",
     .statusStart = "Reviewed 12 moves in ",
     .reviewStart = "Allows a win by fours",
     .values = 12},
};

class WindowModelTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    game.folder = std::filesystem::path(::testing::TempDir()) /
                  ("window_model_" + std::string(GetParam().name));
    std::filesystem::remove_all(game.folder);
    std::filesystem::create_directories(game.folder);
    AttachToFreshGame(game.core);
    game.core.GetStrength();  // as a window asks at its start
  }
  void TearDown() override { std::filesystem::remove_all(game.folder); }
  Game game;
};

TEST_P(WindowModelTest, GivesThePanelTheItemsTheStatusAndTheBanner) {
  const WindowCase& expected = GetParam();
  expected.play(game);
  const WindowModel model = ModelOfWindow(game.core, game.state);
  EXPECT_EQ(model.sides, kUnnamedSides);
  EXPECT_EQ(model.turn, expected.turn);
  EXPECT_EQ(model.strength, "Strength: Club");
  EXPECT_EQ(model.strengthDetail, "width 3, depth 6");
  EXPECT_EQ(model.levelName, "Club");
  EXPECT_EQ(model.moves.size(), expected.moves);
  EXPECT_EQ(model.shownMove, expected.shownMove);
  EXPECT_EQ(Availability(model), expected.availability);
  EXPECT_EQ(model.status.rfind(expected.statusStart, 0), 0u) << model.status;
  EXPECT_EQ(model.banner.text, expected.banner);
  EXPECT_EQ(model.title, expected.title);
  EXPECT_EQ(model.keptWarning, expected.keptWarning);
  EXPECT_EQ(model.thinking, !model.takesRequests);
  EXPECT_TRUE(model.gameTitle.empty() && model.comment.empty());
  if (expected.moves > 0) {
    EXPECT_EQ(model.moves.back(), expected.lastMove);
  }
  EXPECT_EQ(model.review.rfind(expected.reviewStart, 0), 0u) << model.review;
  EXPECT_EQ(model.values.size(), expected.values);
  EXPECT_EQ(model.reviewProgress.has_value(), expected.progress.has_value());
  if (model.reviewProgress && expected.progress) {
    EXPECT_EQ(model.reviewProgress->positionsDone, expected.progress->positionsDone);
    EXPECT_EQ(model.reviewProgress->positions, expected.progress->positions);
  }
}

INSTANTIATE_TEST_SUITE_P(GameStates, WindowModelTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Saved, a reviewed game keeps the player's comment beside the review; opened again, its marks,
// claims and values show without reviewing, and the player's comment shows without the claims.
TEST(WindowModel, AReviewSavedComesBackWithTheRecord) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "reviewed.sgf";
  std::string message;
  {
    Game game;
    AttachToFreshGame(game.core);
    OpenLostGame(game);
    game.core.ReviewWholeGame();
    ASSERT_TRUE(SaveRecordFile(file.string(), game.core, &message)) << message;
  }
  ViewCore core;
  AttachToFreshGame(core);
  ASSERT_TRUE(OpenRecordFile(file.string(), core, &message)) << message;
  EXPECT_EQ(MoveEntry(core, 8), "  9. \u25CF i1   you ??");
  EXPECT_EQ(MoveEntry(core, 0), "  1. \u25CF a1   you");
  EXPECT_EQ(ReviewValues(core).size(), 12u);
  core.ShowMoves(9);
  WindowModel model = ModelOfWindow(core, {});
  EXPECT_EQ(model.review.rfind("Allows a win by fours", 0), 0u) << model.review;
  EXPECT_TRUE(model.comment.empty()) << model.comment;
  EXPECT_FALSE(ReviewMarksOnBoard(core).line.empty());
  core.ShowMoves(5);
  model = ModelOfWindow(core, {});
  EXPECT_EQ(model.comment, "my note");
  EXPECT_EQ(CommentPane(model), "my note");
  std::filesystem::remove(file);
}

// Played on from move 8 with the move that held, the review of the moves before it stays, the
// record's later moves stay as a variation, and the kept game brings the review back.
TEST(WindowModel, PlayingOnFromAReviewedGameKeepsTheReviewOfTheMovesBefore) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "window_model_play_on";
  std::filesystem::remove_all(folder);
  {
    Game game;
    AttachToFreshGame(game.core);
    OpenLostGame(game);
    game.core.ReviewWholeGame();
    game.core.ShowMoves(8);
    ASSERT_EQ(game.core.PlacePersonStone(7, 4), Status::kDone);  // e8
    EXPECT_EQ(game.core.MoveCount(), 10);
    EXPECT_EQ(ReviewValues(game.core).size(), 8u + 2u);
    EXPECT_TRUE(ReviewValues(game.core)[7].has_value());
    EXPECT_FALSE(ReviewValues(game.core)[8].has_value());
    EXPECT_NE(RecordTextOf(game.core).find("(;B[io]"), std::string::npos)
        << "the later moves are a variation";
    KeptForPerson kept(Settings(folder / "settings"), SavedGame(folder / "game.sgf"));
    EXPECT_FALSE(kept.Keep(game.core).has_value());
  }
  ViewCore core;
  AttachToFreshGame(core);
  KeptForPerson kept(Settings(folder / "settings"), SavedGame(folder / "game.sgf"));
  ASSERT_TRUE(kept.Restore(core).has_value());
  EXPECT_EQ(core.MoveCount(), 10);
  const std::vector<std::optional<double>> values = ReviewValues(core);
  ASSERT_EQ(values.size(), 10u);
  EXPECT_TRUE(values[0].has_value() && values[7].has_value() && !values[8].has_value());
  std::filesystem::remove_all(folder);
}

// A record's players take a line each and its event heads the panel; the stones of its starting
// position are marked in the list, and the moves numbered after them.
TEST(WindowModel, ShowsARecordsPlayersEventAndStartingStones) {
  ViewCore core;
  AttachToFreshGame(core);
  const Move moves[] = {{7, 7, 1, false}, {6, 6, 2, true}, {8, 8, 1, false}};
  RecordInfo info;
  info.blackName = "Alice";
  info.whiteName = kOrvanePlayerName;
  info.event = "Club night";
  info.gameName = "Round 2";
  info.setUpStones = 1;
  core.OpenRecord(moves, 3, info);
  const WindowModel model = ModelOfWindow(core, {});
  EXPECT_EQ(model.gameTitle, "Club night, Round 2");
  EXPECT_EQ(model.sides, (std::vector<std::string>{"You \u25CF Alice", "Computer \u25CB"}));
  // The computer is to move after the record's stones, and answers.
  ASSERT_EQ(model.moves.size(), 4u);
  EXPECT_EQ(model.moves[0], "start \u25CF h8   ");
  EXPECT_EQ(model.moves[1], "  1. \u25CB g9   computer");
}

// A game between two other people is shown in their names, with no "you" and no "computer".
TEST(WindowModel, ShowsAGameOfOthersInThePlayersNames) {
  ViewCore core;
  AttachToFreshGame(core);
  const Move moves[] = {{7, 7, 1, false}, {6, 6, 2, false}};
  RecordInfo info;
  info.blackName = "Alice";
  info.whiteName = "Bob";
  core.OpenRecord(moves, 2, info);
  ASSERT_TRUE(core.ShowsOthersGame());
  const WindowModel model = ModelOfWindow(core, {});
  EXPECT_EQ(model.sides, (std::vector<std::string>{"\u25CF Alice", "\u25CB Bob"}));
  EXPECT_EQ(model.turn, "Turn \u25CF");
  EXPECT_EQ(model.moves[1], "  2. \u25CB g9   ");
}

TEST(WindowModel, TextsNameMenusAndKeysInCharactersEveryFontHas) {
  EXPECT_EQ(MenuPath(Command::kNewGame), "Game \u203A New game");
  EXPECT_EQ(MenuPath(Command::kReplayLive), "Replay \u203A The game as it stands");
  EXPECT_EQ(CommandTip(Command::kReplayFirst), "Empty board (Home)");
  EXPECT_EQ(FirstMessage(std::string("Resumed your game of 2 moves"), 2),
            "Resumed your game of 2 moves; Game \u203A New game starts a new one.");
  const std::vector<KeysRow> keys = WindowKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back().keys, "Return, Enter, Space");
  EXPECT_EQ(keys.back().does, "Place a stone at the cursor");
  // The widest entry of the move list is as wide as any entry.
  ViewCore core;
  AttachToFreshGame(core);
  EXPECT_EQ(MoveEntry(core, kCells - 1), "225. \u25CF o15  computer ??");
}

}  // namespace
