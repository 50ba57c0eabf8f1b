// The view core without a screen, driving the real controller and engine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "core/view_core.h"
#include "core_harness.h"
#include "game_block.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

// Drives ViewCore through its requests (place, take back, computer move, new game, strength) and
// checks status, history, turn, sides, outcome and message after them. The single-scenario tests
// use this fixture, while a second, table-driven one replays short request strings. The board
// lives in globals (g_gameBlock, g_board) that outlast a test, so both fixtures attach their core
// to a fresh game before the test body runs. Both also require that CommandsSentFromViewCalls is
// still zero at the end, here in TearDown.
class ViewCoreTest : public ::testing::Test {
 protected:
  void SetUp() override { AttachToFreshGame(core); }
  void TearDown() override { EXPECT_EQ(CommandsSentFromViewCalls(), 0); }

  // The four stones stand in columns 3 to 6 of the row, so column 7 completes a five. No answers
  // are played while they are set up.
  void FourOfColour(int32_t colour, int32_t row) { PutFourInARow(core, colour, row); }

  ViewCore core;
};

TEST_F(ViewCoreTest, KeepsTheMovesInOrderWithWhoMadeThem) {
  // One accepted request covers the whole exchange: the computer's answer is already in the
  // history when the call returns, hence two moves.
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  ASSERT_EQ(core.MoveCount(), 2);
  EXPECT_EQ(core.History()[0].row, 7);
  EXPECT_FALSE(core.History()[0].byComputer);
  EXPECT_EQ(core.History()[0].colour, 1);
  EXPECT_TRUE(core.History()[1].byComputer);
  EXPECT_EQ(core.History()[1].colour, 2);
  EXPECT_EQ(core.PersonColour(), 1);
  EXPECT_EQ(core.ComputerColour(), 2);
  EXPECT_EQ(core.Turn(), 1);
}

TEST_F(ViewCoreTest, RefusedRequestsChangeNothing) {
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  const Move answer = *core.LastMove();
  // The whole block is copied, so a change anywhere in it is caught, not just one that shows in
  // the move count.
  int32_t before[kGameBlockSize];
  std::memcpy(before, g_gameBlock, sizeof before);
  EXPECT_EQ(core.PlacePersonStone(answer.row, answer.column), Status::kOccupied);
  // Rows run from 0 to 14, so 15 and -1 are the nearest values outside on either side.
  EXPECT_EQ(core.PlacePersonStone(15, 0), Status::kOffBoard);
  EXPECT_EQ(core.PlacePersonStone(-1, 0), Status::kOffBoard);
  EXPECT_EQ(core.TakeBackCell(0, 0), Status::kNotAStone);
  EXPECT_EQ(core.MoveCount(), 2);
  EXPECT_EQ(std::memcmp(before, g_gameBlock, sizeof before), 0);
}

TEST_F(ViewCoreTest, TakeBackRemovesThePersonsStoneAndTheAnswer) {
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  // Copied by value, because the take back removes this move from the history and its cell is
  // still needed afterwards.
  const Move answer = *core.LastMove();
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.MoveCount(), 0);
  EXPECT_EQ(core.StoneAt(7, 7), 0);
  EXPECT_EQ(core.StoneAt(answer.row, answer.column), 0);
  EXPECT_EQ(core.Turn(), 1);
  // The engine is back in step: the same stone draws the same answer.
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  EXPECT_EQ(core.LastMove()->row, answer.row);
  EXPECT_EQ(core.LastMove()->column, answer.column);
  EXPECT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.TakeBackLastExchange(), Status::kNothingToTakeBack);
}

TEST_F(ViewCoreTest, TakeBackOfAComputerOpeningLeavesTheFirstColourToMove) {
  ASSERT_EQ(core.ComputerMove(), Status::kDone);
  // The computer opens on the centre with colour 1, which leaves colour 2 to the person. No
  // person's stone precedes it, so the take back removes this one stone alone.
  EXPECT_EQ(core.StoneAt(7, 7), 1);
  EXPECT_EQ(core.PersonColour(), 2);
  EXPECT_EQ(core.Turn(), 2);
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.MoveCount(), 0);
  EXPECT_EQ(core.Turn(), 1);
  EXPECT_EQ(core.PersonColour(), 1) << "on the empty board the person plays first again";
}

TEST_F(ViewCoreTest, PersonsWinEndsTheGameAndATakeBackReopensIt) {
  FourOfColour(1, 7);
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  EXPECT_EQ(core.GameOutcome(), Outcome::kPersonWon);
  EXPECT_TRUE(core.IsOver());
  EXPECT_STREQ(OutcomeMessage(core.GameOutcome()), "Five in a row: you win!");
  // One flag per cell, indexed row * kSide + column. With 15 columns the five on row 7 is cells
  // 108 to 112, and 113 just past it must stay false.
  bool winning[kCells];
  core.FindShownFives(winning);
  for (int32_t column = 3; column < 8; ++column)
    EXPECT_TRUE(winning[7 * kSide + column]);
  EXPECT_FALSE(winning[7 * kSide + 8]);
  EXPECT_EQ(core.PlacePersonStone(0, 0), Status::kGameOver);
  // The cell is occupied as well, so this pins the order of the checks: the end of the game is
  // tested before the cell.
  EXPECT_EQ(core.PlacePersonStone(7, 7), Status::kGameOver) << "the game's end, not the stone";
  EXPECT_EQ(core.ComputerMove(), Status::kGameOver);

  // The computer did not answer the winning stone, so it goes back alone.
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.StoneAt(7, 7), 0);
  EXPECT_EQ(core.StoneAt(7, 6), 1);
  EXPECT_EQ(core.Turn(), 1);
  EXPECT_EQ(core.GameOutcome(), Outcome::kInPlay);
  EXPECT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
}

TEST_F(ViewCoreTest, ComputersWinIsTakenBackWithThePersonsStone) {
  FourOfColour(2, 3);
  // The stone at (10, 10) does not block row 3, so the computer completes its five within the same
  // call. The status is still kDone; the loss shows only in the outcome and in Turn, which is 0
  // when nobody is to move.
  ASSERT_EQ(core.PlacePersonStone(10, 10), Status::kDone);
  EXPECT_EQ(core.GameOutcome(), Outcome::kComputerWon);
  EXPECT_EQ(core.Turn(), 0);
  EXPECT_STREQ(OutcomeMessage(core.GameOutcome()), "Five in a row: the computer wins.");
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  EXPECT_EQ(core.StoneAt(10, 10), 0);
  EXPECT_EQ(core.Turn(), 1);
  EXPECT_FALSE(core.IsOver());
}

TEST_F(ViewCoreTest, NoMoveLeftIsAnEndWithoutAWinner) {
  // The end is reported directly, with 0 for no winning colour, which avoids having to fill the
  // board.
  core.OnGameOver(0);
  EXPECT_EQ(core.GameOutcome(), Outcome::kNoMoveLeft);
  EXPECT_TRUE(core.IsOver());
  EXPECT_STREQ(OutcomeMessage(core.GameOutcome()),
               "The computer has no move left: the game is over without a winner.");
}

TEST_F(ViewCoreTest, NewGameClearsTheBoardHistoryAndOutcomeButKeepsTheStrength) {
  core.SetStrength(2, 4);
  FourOfColour(1, 7);
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  core.NewGame();
  EXPECT_EQ(core.MoveCount(), 0);
  EXPECT_EQ(core.Turn(), 1);
  EXPECT_EQ(core.GameOutcome(), Outcome::kInPlay);
  // Colour 0 means the computer has no side yet.
  EXPECT_EQ(core.ComputerColour(), 0);
  for (int32_t cell = 0; cell < kCells; ++cell)
    ASSERT_EQ(g_board[cell], 0);
  EXPECT_EQ(core.GetStrength().width, 2);
  EXPECT_EQ(core.GetStrength().depth, 4);
  EXPECT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
}

TEST_F(ViewCoreTest, StrengthIsClampedByTheEngine) {
  // The returned strength is what was really set: width 9 comes down to 4 and depth 0 goes up to
  // 1.
  const Strength strength = core.SetStrength(9, 0);
  EXPECT_EQ(strength.width, 4);
  EXPECT_EQ(strength.depth, 1);
}

// Sequences of the person's requests: place (p ROW,COLUMN), the computer moves (c), take back
// (u), new game (n). After every step the person is to move whenever the game is in play, so the
// panel, the message and the next key agree; the table gives where each sequence ends.
struct SequenceCase {
  // Becomes part of the test's name, so it must be unique in the table and free of spaces and
  // punctuation.
  const char* name;
  // Split at whitespace, so a single request must not contain a space.
  const char* requests;
  int32_t moves;
  int32_t personColour;
  int32_t turn;
  // Only the beginning is compared, since the rest may name a cell the engine chose.
  const char* messageStart;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SequenceCase.
void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.name;
}

class RequestSequence : public ::testing::TestWithParam<SequenceCase> {
 protected:
  void SetUp() override { AttachToFreshGame(core); }

  // Statuses are dropped on purpose, because a sequence may contain a refused request, such as the
  // second u in "p7,7 u u". A failed ASSERT here leaves only this helper, not the test that called
  // it.
  void Apply(const std::string& request) {
    int32_t row = 0, column = 0;
    switch (request[0]) {
      case 'p':
        ASSERT_EQ(std::sscanf(request.c_str(), "p%d,%d", &row, &column), 2);
        core.PlacePersonStone(row, column);
        break;
      case 'c':
        core.ComputerMove();
        break;
      case 'u':
        core.TakeBackLastExchange();
        break;
      case 'n':
        core.NewGame();
        break;
    }
  }

  ViewCore core;
};

TEST_P(RequestSequence, PanelMessageAndTurnAgreeAfterEveryStep) {
  const SequenceCase& c = GetParam();
  std::istringstream requests(c.requests);
  std::string request;
  while (requests >> request) {
    Apply(request);
    // Once the game is over Turn is 0 and matches neither side.
    if (!core.IsOver()) {
      EXPECT_EQ(core.Turn(), core.PersonColour()) << "after " << request << ": " << core.Message();
    }
    // The history and the board must agree after take backs too: a recorded move whose stone is
    // gone fails here.
    for (int32_t k = 0; k < core.MoveCount(); ++k) {
      const Move& move = core.History()[k];
      EXPECT_EQ(core.StoneAt(move.row, move.column), move.colour);
    }
  }
  EXPECT_EQ(core.MoveCount(), c.moves);
  EXPECT_EQ(core.PersonColour(), c.personColour);
  EXPECT_EQ(core.Turn(), c.turn);
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(core.Message().rfind(c.messageStart, 0), 0u) << core.Message();
  EXPECT_EQ(CommandsSentFromViewCalls(), 0);
}

// In "n p7,7 c u" the person plays colour 1, the computer answers with 2, and c makes it play 1 as
// well, so the person becomes 2. Removing one stone would leave colour 1 to move, so u removes
// two, ending with one move and colour 2 to play.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RequestSequence,
    ::testing::Values(
        SequenceCase{"ComputerOpens", "c", 1, 2, 2, "Computer played h8. Your move."},
        SequenceCase{"ExchangeNamesTheAnswer", "p7,7", 2, 1, 1, "Computer played "},
        SequenceCase{"MidGameCSwapsSides", "p7,7 c", 3, 2, 2,
                     "Sides changed: you now play \u25CB, the computer plays \u25CF. Computer "
                     "played "},
        // Taking back after the swap goes back to a position where the person is to move.
        SequenceCase{"TakeBackAfterTheSwap", "n p7,7 c u", 1, 2, 2, "Taken back. Your move."},
        SequenceCase{"TwoSwapsRestoreTheSides", "p7,7 c c", 4, 1, 1,
                     "Sides changed: you now play \u25CF"},
        SequenceCase{"TakeBackToTheEmptyBoard", "p7,7 u", 0, 1, 1, "Taken back. Your move."},
        SequenceCase{"NothingLeftToTakeBack", "p7,7 u u", 0, 1, 1,
                     "There is nothing to take back."},
        SequenceCase{"NewGameAfterASwap", "c p6,6 c n p7,7", 2, 1, 1, "Computer played "},
        SequenceCase{"TakeBackAComputerOpening", "c u", 0, 1, 1, "Taken back. Your move."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewCoreTest, CAfterTakingBackAWinSaysTheSidesChange) {
  FourOfColour(1, 7);
  ASSERT_EQ(core.PlacePersonStone(7, 7), Status::kDone);
  ASSERT_EQ(core.TakeBackLastExchange(), Status::kDone);
  // The four stones are still on the board and colour 1 is to move, so the computer takes over the
  // person's colour. The message must say so, unlike a computer move that opens an empty board.
  ASSERT_EQ(core.ComputerMove(), Status::kDone);
  EXPECT_EQ(core.Message().rfind("Sides changed: you now play \u25CB", 0), 0u) << core.Message();
  EXPECT_EQ(core.PersonColour(), 2);
}

TEST_F(ViewCoreTest, StrengthAtItsLimitsSaysSo) {
  // The limit met is named, since the other number may still move (width 3 at depth 10).
  const struct {
    Strength start;
    // One of the two is nonzero in each case and pushes past a limit: width stays within 1 to 4,
    // depth within 1 to 10.
    int32_t widthStep, depthStep;
    const char* message;
  } kCases[] = {
      {{4, 10}, 1, 0, "Already the widest search: Expert (width 4, depth 10)."},
      {{3, 10}, 0, 1, "Already the deepest search: Custom (width 3, depth 10)."},
      {{1, 5}, -1, 0, "Already the narrowest search: Custom (width 1, depth 5)."},
      {{1, 1}, 0, -1, "Already the shallowest search: Beginner (width 1, depth 1)."},
  };
  for (const auto& limit : kCases) {
    core.SetStrength(limit.start.width, limit.start.depth);
    core.ChangeStrength(limit.widthStep, limit.depthStep);
    EXPECT_EQ(core.Message(), limit.message);
  }
  // Relies on the last case leaving the strength at width 1, depth 1. Depth can rise to 2 from
  // there, so the message reports a change instead of a limit.
  core.ChangeStrength(0, 1);
  EXPECT_EQ(core.Message(), "Strength: Custom (width 1, depth 2).");
}

// A view that decides the sides itself: the opponent's stone takes the colour opposite the
// computer's whatever the block says moves next, a stone the view places for the computer gives
// the computer that colour, and a game set up with its sides moves the colour it names.
TEST_F(ViewCoreTest, SidesDecidedByTheViewHold) {
  core.PlaceComputerStoneAt(7, 7);
  EXPECT_EQ(core.ComputerColour(), 1);
  EXPECT_EQ(core.Turn(), 2);
  ASSERT_EQ(core.MoveCount(), 1);
  EXPECT_TRUE(core.History()[0].byComputer);

  // The opponent's stone is answered at once, so the count goes from 1 to 3.
  ASSERT_EQ(core.PlaceOpponentStone(0, 0), Status::kDone);
  ASSERT_EQ(core.MoveCount(), 3);
  EXPECT_EQ(core.History()[1].colour, 2);
  EXPECT_EQ(core.History()[2].colour, 1);
  EXPECT_EQ(core.Turn(), 2);

  const Move stones[] = {{7, 7, 1, true}, {0, 0, 2, false}, {7, 8, 1, true}};
  // The last two arguments are the computer's colour and the colour to move. Strict alternation
  // after three stones would give 2, but the named colour 1 wins.
  core.SetUpGame(stones, 3, 1, 1);
  EXPECT_EQ(core.MoveCount(), 3);
  EXPECT_EQ(core.ComputerColour(), 1);
  EXPECT_EQ(core.Turn(), 1);
  // Turn says 1, yet the stone goes down as colour 2, because the computer holds 1.
  ASSERT_EQ(core.PlaceOpponentStone(1, 1), Status::kDone);
  EXPECT_EQ(core.History()[3].colour, 2);
}

}  // namespace
