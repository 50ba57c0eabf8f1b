// The sentences the person reads, from the one place that holds them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/messages.h"

using namespace orvane::view;

namespace {

// Checks the wording the message functions return, calling them directly with no game or engine
// behind them. One set collects the refusals first, then a sentence and a summary for each ending,
// so a text used twice fails its insert even when the two uses are of different kinds.
TEST(Sentences, EveryRefusalAndEveryEndHasItsOwnSentence) {
  const Status kRefusals[] = {Status::kOffBoard,          Status::kOccupied,  Status::kGameOver,
                              Status::kNothingToTakeBack, Status::kNotAStone, Status::kRefused,
                              Status::kStartingStone};
  std::set<std::string> said;
  for (const Status status : kRefusals) {
    const std::string sentence = StatusMessage(status);
    EXPECT_FALSE(sentence.empty());
    EXPECT_EQ(sentence.back(), '.') << sentence;
    EXPECT_TRUE(said.insert(sentence).second) << sentence << " is said twice";
  }
  // A request that was carried out has an empty text, so it is checked apart from the refusals,
  // which must each say something.
  EXPECT_STREQ(StatusMessage(Status::kDone), "");
  for (const Outcome outcome : {Outcome::kPersonWon, Outcome::kComputerWon, Outcome::kNoMoveLeft}) {
    EXPECT_TRUE(said.insert(OutcomeMessage(outcome)).second);
    EXPECT_TRUE(said.insert(OutcomeSummary(outcome)).second);
  }
}

TEST(Sentences, APlaysReportSaysTheSidesTheAnswerAndTheEndInThatOrder) {
  // Row and column count from zero: column 8 is the ninth letter, i, and row 7 reads as 8, which
  // gives the "i8" expected below.
  const Move answer = {7, 8, 2, true};
  const struct {
    bool sidesChanged;
    const Move* answer;
    Outcome outcome;
    const char* expected;
  } kCases[] = {
      {false, &answer, Outcome::kInPlay, "Computer played i8. Your move."},
      {false, nullptr, Outcome::kPersonWon, "Five in a row: you win!"},
      {true, &answer, Outcome::kComputerWon,
       "Sides changed: you now play \u25CF, the computer plays \u25CB. Computer played i8. Five in "
       "a row: the computer wins."},
  };
  // The 1 and 2 are the person's and the computer's colours; they show only in the case where
  // sides changed, as ● and ○.
  for (const auto& c : kCases)
    EXPECT_EQ(PlayMessage(c.sidesChanged, 1, 2, c.answer, c.outcome), c.expected);
}

TEST(Sentences, ALimitNamesTheOneMetAndReplayCountsThePlayedMoves) {
  const std::string club = "Club (width 3, depth 6)";
  // The first two arguments are the refused step in width and in depth: the nonzero one picks the
  // dimension, its sign picks the end of the range.
  EXPECT_EQ(StrengthLimitMessage(1, 0, club), "Already the widest search: " + club + ".");
  EXPECT_EQ(StrengthLimitMessage(-1, 0, club), "Already the narrowest search: " + club + ".");
  EXPECT_EQ(StrengthLimitMessage(0, 1, club), "Already the deepest search: " + club + ".");
  EXPECT_EQ(StrengthLimitMessage(0, -1, club), "Already the shallowest search: " + club + ".");
  EXPECT_EQ(LevelAndDetail("Club", ClassDetail({3, 6})), club);
  EXPECT_EQ(ReplayMessage(true, 4, 4, 4, false), "The game as it stands.");
  EXPECT_EQ(ReplayMessage(false, 0, 0, 4, true),
            "The starting position: playing goes on from here.");
  // The same numbers as the line before; only the last flag turns the starting position into "Move
  // 0 of 4".
  EXPECT_EQ(ReplayMessage(false, 0, 0, 4, false), "Move 0 of 4: playing goes on from here.");
  // Where the computer is to move after the move shown, a stone placed takes that move's place.
  EXPECT_EQ(ReplayMessage(false, 5, 4, 9, false), "Move 5 of 9: playing goes on from move 4.");
  // Going on from move 0 is worded as "the start", not as "move 0".
  EXPECT_EQ(ReplayMessage(false, 1, 0, 9, false), "Move 1 of 9: playing goes on from the start.");
  EXPECT_EQ(PlayOnQuestion(0, 1), "Play on from the empty board and drop the 1 move after it?");
  EXPECT_EQ(PlayOnQuestion(3, 5), "Play on from move 3 and drop the 5 moves after it?");
}

}  // namespace
