// Playing on from a replayed move: the moves after it stay in the game's record as a variation,
// written to SGF and kept across a restart, and the colour and level chosen before take effect.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/kept_for_person.h"
#include "core/levels.h"
#include "core/play_on.h"
#include "core/saved_game.h"
#include "core/settings.h"
#include "core/sgf_reader.h"
#include "core/sgf_tree.h"
#include "core_harness.h"

using namespace orvane::view;

namespace {

namespace fs = std::filesystem;

// A line of play: the points of its moves, as SGF writes them, "hh" for h8.
using Line = std::vector<std::string>;

void CollectLines(const SgfTree& tree, uint32_t game, Line line, std::vector<Line>& lines) {
  const SgfTree::GameTree& run = tree.Tree(game);
  for (uint32_t node = run.firstNode; node < run.endNode; ++node) {
    for (const char* id : {"B", "W"}) {
      if (const auto point = tree.FirstValue(node, id)) line.push_back(*point);
    }
  }
  const std::vector<uint32_t> subtrees = tree.Subtrees(game);
  if (subtrees.empty()) lines.push_back(line);
  for (const uint32_t subtree : subtrees)
    CollectLines(tree, subtree, line, lines);
}

// Every line of the first game of a record, from its first move to the end of a variation, the
// main line first; as another SGF viewer shows them.
std::vector<Line> LinesOf(const std::string& sgf) {
  const SgfReading reading = ReadSgfTree(sgf);
  EXPECT_TRUE(reading.error.empty()) << reading.error;
  std::vector<Line> lines;
  if (reading.tree) CollectLines(*reading.tree, 0, {}, lines);
  return lines;
}

Line LineOf(const ViewCore& core) {
  Line line;
  for (int32_t k = 0; k < core.MoveCount(); ++k) {
    const Move& move = core.History()[k];
    line.push_back({static_cast<char>('a' + move.column), static_cast<char>('a' + move.row)});
  }
  return line;
}

Line FirstMoves(const Line& line, size_t count) {
  return Line(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
}

// Four stones of the person and the computer's four answers, at the class the program starts at:
// a game never saved.
Line PlayFourExchanges(ViewCore& core) {
  AttachToFreshGame(core);
  core.GetStrength();
  for (const int32_t column : {0, 2, 4, 6})
    core.PlacePersonStone(0, column);
  EXPECT_EQ(core.MoveCount(), 8);
  return LineOf(core);
}

class PlayOnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(m_folder);
    played = PlayFourExchanges(core);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  const fs::path m_folder =
      fs::path(::testing::TempDir()) /
      ("orvane_play_on_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  ViewCore core;
  Line played;
};

TEST_F(PlayOnTest, TheLaterMovesOfANeverSavedGameStayAsAVariation) {
  core.ShowMoves(4);
  ASSERT_EQ(core.PlacePersonStone(14, 14), Status::kDone);
  const Line tried = LineOf(core);
  ASSERT_EQ(tried.size(), 6u);
  ASSERT_EQ(FirstMoves(tried, 4), FirstMoves(played, 4));
  const std::string sgf = RecordTextOf(core);
  EXPECT_EQ(LinesOf(sgf), (std::vector<Line>{tried, played})) << sgf;

  // Read back, the tried line is the game and the old one stays its variation; played on from
  // an earlier move again, every line so far stays.
  const RecordReading reading = ReadSgf(sgf);
  ASSERT_TRUE(reading.error.empty()) << reading.error;
  EXPECT_EQ(reading.record.moves.size(), tried.size());
  ViewCore opened;
  AttachToFreshGame(opened);
  opened.OpenRecord(reading.record.moves.data(), 6, reading.record.info);
  opened.ShowMoves(2);
  ASSERT_EQ(opened.PlacePersonStone(13, 13), Status::kDone);
  const Line again = LineOf(opened);
  EXPECT_EQ(LinesOf(RecordTextOf(opened)), (std::vector<Line>{again, tried, played}));
}

// Every request that goes on from replay keeps them: the computer's move, a hint, a take-back.
TEST_F(PlayOnTest, EveryRequestFromReplayKeepsTheLaterMoves) {
  const struct {
    const char* request;
    void (*run)(ViewCore&);
  } requests[] = {
      {"computer", [](ViewCore& c) { c.ComputerMove(); }},
      {"hint", [](ViewCore& c) { c.FindHint(); }},
      {"take back", [](ViewCore& c) { c.TakeBackLastExchange(); }},
  };
  for (const auto& request : requests) {
    ViewCore game;
    ASSERT_EQ(PlayFourExchanges(game), played);
    game.ShowMoves(4);
    request.run(game);
    ASSERT_FALSE(game.Replaying()) << request.request;
    const std::vector<Line> lines = LinesOf(RecordTextOf(game));
    ASSERT_EQ(lines.size(), 2u) << request.request;
    EXPECT_EQ(lines[1], played) << request.request;
  }
}

TEST_F(PlayOnTest, TheKeptGameKeepsTheVariationAcrossARestart) {
  const fs::path kept = m_folder / "game.sgf";
  std::vector<Line> lines;
  {
    SavedGame saved(kept);
    ASSERT_EQ(saved.Resume(core), std::nullopt);
    core.ShowMoves(6);
    ASSERT_EQ(core.PlacePersonStone(14, 14), Status::kDone);
    ASSERT_EQ(saved.Keep(core), std::nullopt);
    lines = LinesOf(RecordTextOf(core));
    ASSERT_EQ(lines.size(), 2u);
  }
  ViewCore next;
  AttachToFreshGame(next);
  SavedGame resumed(kept);
  ASSERT_TRUE(resumed.Resume(next).has_value());
  EXPECT_EQ(LineOf(next), lines[0]);
  EXPECT_EQ(LinesOf(RecordTextOf(next)), lines);
}

TEST_F(PlayOnTest, TheOtherColourAndAnotherLevelTakeEffect) {
  core.ShowMoves(4);
  const PlayOnChoice present = PresentPlayOnChoice(core);
  EXPECT_EQ(present.personColour, 1);
  ASSERT_NE(present.level, nullptr);
  EXPECT_STREQ(present.level->name, "Club");
  EXPECT_EQ(PlayOnQuestionOf(core, present),
            "Play on from move 4 as \u25CF Black against Club (width 3, depth 6)?");
  const Level* expert = FindLevel("Expert");
  const PlayOnChoice other{2, expert};
  // As White, the person goes on where White is to move: one move before.
  EXPECT_EQ(PlayOnQuestionOf(core, other),
            "Play on from move 3 as \u25CB White against Expert (width 4, depth 10)?");
  TakePlayOnChoice(core, other);
  EXPECT_EQ(core.PersonColour(), 2);
  EXPECT_STREQ(core.LevelNameNow(), "Expert");
  EXPECT_TRUE(core.Replaying()) << "the choice plays nothing yet";
  ASSERT_EQ(core.PlacePersonStone(14, 14), Status::kDone);
  ASSERT_EQ(core.MoveCount(), 5);
  EXPECT_EQ(core.History()[3].colour, 2);
  EXPECT_EQ(core.History()[3].row, 14);
  EXPECT_TRUE(core.History()[4].byComputer);
  EXPECT_EQ(core.History()[4].colour, 1);
  // Saved and opened again, then played on as Black once more: the record names Orvane on the
  // side it plays now, and on that side only.
  const RecordReading reading = ReadSgf(RecordTextOf(core));
  ASSERT_TRUE(reading.error.empty()) << reading.error;
  EXPECT_EQ(reading.record.info.blackName, kOrvanePlayerName);
  ViewCore opened;
  AttachToFreshGame(opened);
  opened.OpenRecord(reading.record.moves.data(), 5, reading.record.info);
  opened.ShowMoves(2);
  TakePlayOnChoice(opened, {1, nullptr});
  ASSERT_EQ(opened.PlacePersonStone(13, 13), Status::kDone);
  const GameRecord record = RecordOf(opened);
  EXPECT_EQ(record.info.whiteName, kOrvanePlayerName);
  EXPECT_EQ(record.info.blackName, "");
}

TEST_F(PlayOnTest, TheLevelsOfferedAreThoseTheComputerCanPlay) {
  std::vector<std::string> names;
  for (const Level* level : PlayOnLevels(core))
    names.push_back(level != nullptr ? level->name : "in force");
  EXPECT_EQ(names, (std::vector<std::string>{"Beginner", "Club", "Expert"}));
  AttachOwnPlay(core);
  core.SetStrength(2, 2);
  const std::vector<const Level*> levels = PlayOnLevels(core);
  ASSERT_EQ(levels.size(), Levels().size() + 1);
  EXPECT_EQ(levels.front(), nullptr) << "a class that is no level comes first";
  EXPECT_EQ(PlayOnLevelText(core, nullptr), core.StrengthText());
  EXPECT_EQ(PresentPlayOnChoice(core).level, nullptr);
}

}  // namespace

namespace {

// In a file of several games, the game played on from replay keeps its file's other games: saved
// back, the file holds them all, and the game its variation.
TEST(PlayOnRecordTest, AGameOfAFileKeepsTheOtherGamesBesideItsVariation) {
  const std::string file =
      "(;GM[4]SZ[15]GN[first];B[aa];W[ba])\n"
      "(;GM[4]SZ[15]GN[second];B[hh];W[hi];B[ih];W[gi])\n";
  const RecordReading reading = ReadSgf(file, 2);
  ASSERT_TRUE(reading.error.empty()) << reading.error;
  ViewCore core;
  AttachToFreshGame(core);
  const std::vector<Move>& moves = reading.record.moves;
  core.OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
  ASSERT_EQ(core.MoveCount(), 4);
  // Played on, then played on again from an earlier move: the moves first played on were never in
  // the file, and still they stay.
  ASSERT_EQ(core.PlacePersonStone(0, 0), Status::kDone);
  const Line first = LineOf(core);
  core.ShowMoves(2);
  ASSERT_EQ(core.PlacePersonStone(14, 14), Status::kDone);
  const std::string whole = RecordTextOf(core, true);
  const SgfReading tree = ReadSgfTree(whole);
  ASSERT_TRUE(tree.tree) << tree.error;
  ASSERT_EQ(tree.tree->GameCount(), 2u) << whole;
  EXPECT_NE(whole.find("GN[first]"), std::string::npos) << whole;
  std::vector<Line> lines;
  CollectLines(*tree.tree, tree.tree->GameTreeAt(1), {}, lines);
  // The first line played on holds the record's own moves before its own.
  EXPECT_EQ(FirstMoves(first, 4), (Line{"hh", "hi", "ih", "gi"}));
  EXPECT_EQ(lines, (std::vector<Line>{LineOf(core), first})) << whole;
}

}  // namespace

namespace {

// A reviewed record played on, then played on again from before a marked move: the marked move
// stays in the variation with the review's marks on it.
TEST(PlayOnRecordTest, TheReviewOfTheLaterMovesStaysInTheVariation) {
  const std::string claim = "Missed win by fours and threes at a1. The line: a1.";
  const RecordReading reading =
      ReadSgf("(;FF[4]GM[4]SZ[15];B[hh];W[ff];B[fh]BM[1]C[" + claim + "])");
  ASSERT_TRUE(reading.error.empty()) << reading.error;
  ViewCore core;
  AttachToFreshGame(core);
  const std::vector<Move>& moves = reading.record.moves;
  core.OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
  ASSERT_TRUE(core.ReviewOfGame().has_value());
  ASSERT_EQ(core.PlacePersonStone(0, 14), Status::kDone);
  core.ShowMoves(1);
  ASSERT_EQ(core.PlacePersonStone(14, 0), Status::kDone);
  const std::string sgf = RecordTextOf(core);
  const std::vector<Line> lines = LinesOf(sgf);
  ASSERT_EQ(lines.size(), 2u) << sgf;
  EXPECT_EQ(FirstMoves(lines[1], 3), (Line{"hh", "ff", "fh"})) << sgf;
  EXPECT_NE(sgf.find(";B[fh]BM[1]C[" + claim + "]"), std::string::npos) << sgf;
}

}  // namespace
