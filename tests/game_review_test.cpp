// The review of a game: a table of short records from self-play and from the threat search's own
// positions, each with the marks the search must prove and no others; every claimed line played
// out; the review cancelled; and the marks written into a record and read back from it, with the
// player's own comment kept beside them.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/game_review.h"
#include "core/review_messages.h"
#include "core/review_record.h"
#include "core/sgf_tree.h"
#include "player_api.h"

namespace orvane::view {
namespace {

// Moves in the usual notation, the colours alternating from `first`.
std::vector<Move> MovesOf(const std::string& cells, int32_t first = 1) {
  // Colours are 1 and 2, so 3 - colour gives the other side each time: "h8 f10 f8" from 1 yields
  // colours 1, 2, 1.
  std::vector<Move> moves;
  std::istringstream names(cells);
  int32_t colour = first;
  for (std::string name; names >> name; colour = 3 - colour) {
    // The result is dereferenced without a check, so each name in the string must be a cell on the
    // board. Letters give the column and numbers count rows from the bottom edge: j8 is row 7,
    // column 9.
    const CellName cell = *ParseCellName(name);
    moves.push_back({cell.row, cell.column, colour, false});
  }
  return moves;
}

CellName Cell(const char* name) {
  return *ParseCellName(name);
}

std::string NameOf(const CellName& cell) {
  return FormatCellName(cell.row, cell.column);
}

constexpr int32_t kQuickMs = 150;

ReviewOptions Quick(int32_t budgetMs = kQuickMs) {
  ReviewOptions options;
  options.budgetMs = budgetMs;
  options.threads = 1;
  return options;
}

GameReview Review(const std::vector<Move>& moves, int32_t setUpStones = 0, int32_t winner = 0,
                  int32_t budgetMs = kQuickMs) {
  // The flag stays false for the whole call, so an empty result counts as a failure here. After
  // reporting it, the helper hands back an empty review, and a caller that indexes moves must
  // check the size first.
  const std::atomic<bool> never{false};
  const auto review =
      ReviewGame(moves, setUpStones, winner, ReviewPosition, Quick(budgetMs), nullptr, never);
  EXPECT_TRUE(review.has_value());
  return review.value_or(GameReview{});
}

// The engine's answer for a position: x the side to move's stones, o the other side's.
struct PositionCase {
  const char* what;
  const char* x;
  const char* o;
  int32_t win;
};

// The alternating colours that MovesOf gives are ignored: the list a cell comes from decides its
// value, 1 for x and 2 for o. A cell named in both lists would end up as 2.
std::vector<int32_t> BoardOf(const char* x, const char* o) {
  std::vector<int32_t> board(kCells, 0);
  for (const Move& move : MovesOf(x))
    board[move.row * kSide + move.column] = 1;
  for (const Move& move : MovesOf(o))
    board[move.row * kSide + move.column] = 2;
  return board;
}

// The request keeps a pointer into `board` and copies nothing, so the vector must outlive the
// request and must not be resized meanwhile; a temporary passed here would leave the pointer
// dangling. The values are positional and must follow the order of the struct's fields.
OrvaneReviewRequest RequestFor(const std::vector<int32_t>& board, int32_t colour = 1) {
  return {board.data(), colour, ORVANE_WIN_BY_FOURS_AND_THREES, 1, 200, 1, nullptr, nullptr};
}

TEST(ReviewPosition, ProvesTheWinsOfTheThreatSearchsOwnPositions) {
  // In the first case j8 makes the four g8 to j8, which f8 closes on one side, so the other side
  // must answer k8. That leaves j8 j9 j10 in the column, and j11 then makes a four open at both j7
  // and j12. In the third case j8 joins h8 i8 with j10 j11. In the last, j8 is answered at k8 and
  // nothing follows.
  const PositionCase cases[] = {
      {"four and open three", "g8 h8 i8 j9 j10", "f8 a1", ORVANE_WIN_BY_FOURS},
      {"a sequence of fours", "h9 h8 i8 j8 h7 i7 f6 g6 h6 i6 f5",
       "h10 i9 j9 g8 l8 j7 e6 j6 h5 i5 e4", ORVANE_WIN_BY_FOURS},
      {"three and three", "h8 i8 j10 j11", "a1 a2 a3 o15", ORVANE_WIN_BY_FOURS_AND_THREES},
      {"a single four is no win", "g8 h8 i8", "f8 a1 a2", ORVANE_WIN_NONE},
  };
  for (const PositionCase& test : cases) {
    SCOPED_TRACE(test.what);
    const std::vector<int32_t> board = BoardOf(test.x, test.o);
    const OrvaneReviewRequest request = RequestFor(board);
    OrvaneReview review{};
    ASSERT_TRUE(ReviewPosition(&request, &review));
    EXPECT_EQ(review.win, test.win);
    // Expected of all the cases, also those where the answer is a win by threes or no win at all:
    // the search for fours must have run to its end, not out of time.
    EXPECT_EQ(review.fours_complete, 1);
    EXPECT_EQ(review.stopped, 0);
    // Without a win there is no line to play out, so the case ends after checking that the value
    // stays under the mark for a forced result.
    if (test.win == ORVANE_WIN_NONE) {
      EXPECT_LT(review.value, ORVANE_REVIEW_FORCED_VALUE);
      continue;
    }
    EXPECT_GT(review.value, ORVANE_REVIEW_FORCED_VALUE);
    // The engine gives the line as cell numbers, row times kSide plus column, and LinePlaysOut
    // wants rows and columns. With 15 cells to a side, 112 becomes row 7, column 7, which is h8.
    ProvenLine line{
        test.win == ORVANE_WIN_BY_FOURS ? WinKind::kByFours : WinKind::kByFoursAndThrees, {}};
    for (int32_t k = 0; k < review.line_length; ++k)
      line.cells.push_back({review.line[k] / kSide, review.line[k] % kSide});
    // These stones are gathered in board order and not in order of play. Each carries its own
    // colour, so the uneven counts of x and o do no harm.
    std::vector<Move> stones;
    for (int32_t cell = 0; cell < kCells; ++cell) {
      if (board[cell] != 0) stones.push_back({cell / kSide, cell % kSide, board[cell], false});
    }
    EXPECT_TRUE(LinePlaysOut(stones, 1, line));
  }
}

TEST(ReviewPosition, ReadsTheEnginesOwnPositionWithoutChangingIt) {
  const std::vector<int32_t> board = BoardOf("g8 h8 i8 j9 j10", "f8 a1");
  Initialize(board.data());
  OrvaneReviewRequest request = RequestFor(board);
  // With no board in the request the engine answers for the position it already holds, which is
  // why Initialize has to load that position first.
  request.board = nullptr;
  request.with_value = 0;
  OrvaneReview review{};
  ASSERT_TRUE(ReviewPosition(&request, &review));
  EXPECT_EQ(review.win, ORVANE_WIN_BY_FOURS);
  EXPECT_FALSE(Back(7, 9)) << "j8, the first stone of the line, was left on the engine's board";
  // g8 belongs to the loaded position, so it must still be there to take back. Together with the
  // check on j8 this shows that the search removed its own stones and left the others.
  EXPECT_TRUE(Back(7, 6));
  // The engine's board is not owned by this test and would keep the position after it ends, so it
  // is set up anew.
  Initialize(nullptr);
}

TEST(ReviewPosition, RefusesWhatItCannotAnswerAndStopsWhenAsked) {
  // The same position that is won by fours in the tests above, so a refusal or an empty answer
  // here comes from the request and not from the stones.
  const std::vector<int32_t> board = BoardOf("g8 h8 i8 j9 j10", "f8 a1");
  OrvaneReview review{};
  OrvaneReviewRequest request = RequestFor(board, 3);
  EXPECT_FALSE(ReviewPosition(&request, &review));
  EXPECT_FALSE(ReviewPosition(nullptr, &review));
  request = RequestFor(board);
  EXPECT_FALSE(ReviewPosition(&request, nullptr));
  std::vector<int32_t> strange = board;
  // 7 is neither empty nor a colour. The change is made on a copy because `board` is used again
  // below.
  strange[0] = 7;
  request = RequestFor(strange);
  EXPECT_FALSE(ReviewPosition(&request, &review));
  // g8 to k8 is already five in a row: the game is over, and there is nothing to answer for the
  // side to move.
  const std::vector<int32_t> five = BoardOf("g8 h8 i8 j8 k8", "f8 a1");
  request = RequestFor(five, 2);
  EXPECT_FALSE(ReviewPosition(&request, &review));
  request = RequestFor(board);
  // Being stopped is not a refusal: the call still returns true, but sets `stopped` and claims no
  // win, although this position has one. The lambda captures nothing, so it converts to a plain
  // function pointer.
  request.stopped = [](void*) -> int32_t { return 1; };
  ASSERT_TRUE(ReviewPosition(&request, &review));
  EXPECT_EQ(review.stopped, 1);
  EXPECT_EQ(review.win, ORVANE_WIN_NONE);
}

// A game of Novice (black) against Master from self-play: black's h10 leaves white's open three
// d10 e10 f10 free to become an open four at c10.
constexpr char kLetIn[] = "h8 f10 f8 e9 d8 e10 e7 d10 h10";
// c10 makes the four c10 to f10, open at b10 and g10. Black can close just one end, so b10 is met
// by g10 and the five c10 to g10.
constexpr char kLetInToFive[] = "c10 b10 g10";
// White's stones of the same game, and black's, as a starting position that is already lost.
constexpr char kLostStartBlack[] = "h8 f8 d8 e7 h10";
// Five black stones and four white ones make the nine set-up stones of the last case, with White
// to move.
constexpr char kLostStartWhite[] = "f10 e9 e10 d10";

struct ReviewCase {
  const char* what;
  std::vector<Move> moves;
  // The first `setUpStones` entries of `moves` are the starting position and get no review of
  // their own; the numbers in `marks` count from the move after them.
  int32_t setUpStones;
  // 0 when nobody has won, otherwise the winner's colour.
  int32_t winner;
  // The marks expected, by move (from 1): "missed c10", "allows c10 held c10", "decides 2 fours".
  std::vector<std::pair<int32_t, std::string>> marks;
  int32_t budgetMs = kQuickMs;  // per position
};

// A proof that needs more than the quick budget is found within its time only by the optimised
// build: under the sanitizers the search is several times slower, so those cases are left out.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSearchSlowed = true;
#else
constexpr bool kSearchSlowed = false;
#endif

bool NeedsItsTime(const ReviewCase& test) {
  return kSearchSlowed && test.budgetMs > kQuickMs;
}

// Turns a move's marks into one string in a fixed order: missed, allows with held, decides. Only
// the first cell of each line is named, so two reviews whose lines differ further on compare as
// equal.
std::string MarksOf(const MoveReview& move) {
  std::string marks;
  if (move.missedWin) marks += "missed " + NameOf(move.missedWin->First());
  // An allowed win must come with the move that would have held it, since `heldBy` is dereferenced
  // unchecked.
  if (move.allowedWin) {
    marks += std::string(marks.empty() ? "" : " ") + "allows " + NameOf(move.allowedWin->First()) +
             " held " + NameOf(*move.heldBy);
  }
  // `decidesFor` is the side that wins, not the side that moved: Black's ninth move can decide for
  // 2, while Black's 21st in another game decides for 1.
  if (move.decidesFor != 0) {
    marks += std::string(marks.empty() ? "" : " ") + "decides " + std::to_string(move.decidesFor) +
             (move.decidingKind == WinKind::kByFours ? " fours" : " threes");
  }
  return marks;
}

std::vector<Move> Joined(std::vector<Move> first, const std::vector<Move>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// MovesOf would alternate the colours within each list, so they are overwritten, one list black
// and the other white.
std::vector<Move> LostStart() {
  std::vector<Move> start = MovesOf(kLostStartBlack);
  for (Move& move : start)
    move.colour = 1;
  std::vector<Move> white = MovesOf(kLostStartWhite);
  for (Move& move : white)
    move.colour = 2;
  return Joined(start, white);
}

// In the third game White's a1 gives up c10 and also leaves g9 to Black, where e7 f8 g9 h10
// becomes a four open at d6 and i11; hence two marks on move 10. In the last game the win at c10
// stands before the first reviewed move, so Black's b10 is no mistake.
std::vector<ReviewCase> Cases() {
  return {
      {"a quiet game is marked nowhere", MovesOf("h8 f10 f8 e9 d8 e10"), 0, 0, {}},
      {"a move that lets the other side in, which then wins",
       MovesOf(std::string(kLetIn) + " " + kLetInToFive),
       0,
       2,
       {{9, "allows c10 held c10 decides 2 fours"}}},
      {"a win by fours let go, the move that let it in, and the other side's win it let in",
       MovesOf(std::string(kLetIn) + " a1 c10"),
       0,
       0,
       {{9, "allows c10 held c10"}, {10, "missed c10 allows g9 held g9"}}},
      {"the winner's quiet move after which every defence fails (Master against Master)",
       MovesOf("h8 f6 i7 g5 i8 e7 h4 g9 i9 i6 g8 j8 i10 i11 j10 g7 k11 l12 h10 d8 c9 g10 h9 f7 "
               "h11 h12 h7"),
       0,
       1,
       {{21, "decides 1 threes"}}},
      {"a win by fours and threes that the strong search saw first and the threat search proved on "
       "more time (Club against Master)",
       MovesOf("h8 h9 g8 i8 g10 g9 f9 j9 h7 i9 k9 i6"),
       0,
       0,
       {{9, "missed e8"}},
       300},
      {"a win already forced at the start is no one's mistake",
       Joined(LostStart(), MovesOf(kLetInToFive, 2)),
       9,
       2,
       {}},
  };
}

TEST(GameReview, MarksWhatTheSearchProvesAndNothingElse) {
  for (const ReviewCase& test : Cases()) {
    SCOPED_TRACE(test.what);
    if (NeedsItsTime(test)) continue;
    const GameReview review = Review(test.moves, test.setUpStones, test.winner, test.budgetMs);
    // A fatal check, because the loop below compares moves by index. It ends the whole test and
    // not just this case.
    ASSERT_EQ(review.moves.size(), test.moves.size() - static_cast<size_t>(test.setUpStones));
    std::vector<std::pair<int32_t, std::string>> marks;
    for (size_t k = 0; k < review.moves.size(); ++k) {
      if (review.moves[k].Marked())
        marks.push_back({static_cast<int32_t>(k) + 1, MarksOf(review.moves[k])});
      EXPECT_TRUE(review.moves[k].value.has_value()) << "move " << k + 1;
    }
    // The lists are compared whole, so a mark too many fails just as a missing one does.
    EXPECT_EQ(marks, test.marks);
    // The closing message points to the marks only where there are some.
    EXPECT_EQ(ReviewDoneMessage(review, 1.0).find("marked move") != std::string::npos,
              !test.marks.empty());
  }
}

TEST(GameReview, EveryClaimedLinePlaysOutToFive) {
  for (const ReviewCase& test : Cases()) {
    SCOPED_TRACE(test.what);
    // The slow cases are not skipped here: a search that runs out of time makes fewer claims, and
    // this test checks just the claims that were made.
    const GameReview review = Review(test.moves, test.setUpStones, test.winner, test.budgetMs);
    for (size_t k = 0; k < review.moves.size(); ++k) {
      const size_t before = static_cast<size_t>(test.setUpStones) + k;
      const Move& played = test.moves[before];
      // A missed win belongs to the player and starts from the position before the move; an
      // allowed win belongs to the opponent and starts after it. For the ninth move of the let-in
      // game `moves` holds eight stones and `after` holds nine, with White to play c10.
      const std::vector<Move> moves(test.moves.begin(), test.moves.begin() + before);
      const std::vector<Move> after(test.moves.begin(), test.moves.begin() + before + 1);
      if (const auto& missed = review.moves[k].missedWin) {
        EXPECT_TRUE(LinePlaysOut(moves, played.colour, *missed)) << "move " << k + 1;
      }
      if (const auto& allowed = review.moves[k].allowedWin) {
        EXPECT_TRUE(LinePlaysOut(after, 3 - played.colour, *allowed)) << "move " << k + 1;
      }
    }
  }
}

TEST(GameReview, ALineThatDoesNotPlayOutIsRefused) {
  const std::vector<Move> position = MovesOf(kLetIn);
  struct LineCase {
    const char* what;
    ProvenLine line;
    bool playsOut;
  };
  // White is the attacker, so the cells alternate White, Black, White. a1 closes neither b10 nor
  // g10, a2 completes no five, and h8 is already taken. The last line stops at the four, before
  // any five.
  const LineCase cases[] = {
      {"the open four and its five",
       {WinKind::kByFours, {Cell("c10"), Cell("b10"), Cell("g10")}},
       true},
      {"an answer that is no block",
       {WinKind::kByFours, {Cell("c10"), Cell("a1"), Cell("g10")}},
       false},
      {"no five at the end", {WinKind::kByFours, {Cell("c10"), Cell("b10"), Cell("a2")}}, false},
      {"a stone on a stone", {WinKind::kByFours, {Cell("h8"), Cell("b10"), Cell("g10")}}, false},
      {"the defender's line", {WinKind::kByFoursAndThrees, {Cell("c10")}}, false},
  };
  for (const LineCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(LinePlaysOut(position, 2, test.line), test.playsOut);
  }
}

TEST(GameReview, ACancelledReviewAnswersNothingAndTellsItsProgress) {
  const std::vector<Move> moves = MovesOf(std::string(kLetIn) + " " + kLetInToFive);
  std::atomic<bool> cancel{false};
  std::vector<int32_t> done;
  const auto stopAfterThree = [&](const ReviewProgress& progress) {
    // One position before each move and one after the last: 12 moves give 13 positions.
    EXPECT_EQ(progress.positions, static_cast<int32_t>(moves.size()) + 1);
    done.push_back(progress.positionsDone);
    // The flag is raised from inside the progress call. No fourth report may follow, and the three
    // positions already done must not come back as a partial review.
    if (progress.positionsDone == 3) cancel = true;
  };
  EXPECT_FALSE(ReviewGame(moves, 0, 2, ReviewPosition, Quick(), stopAfterThree, cancel));
  EXPECT_EQ(done, (std::vector<int32_t>{1, 2, 3}));
}

// The record of the game that lets the other side in, with the player's comment on the move.
std::string RecordText() {
  // The same twelve moves as kLetIn followed by kLetInToFive. SGF writes the column letter first
  // and then the row letter from the top, so h10 is "hf".
  return "(;FF[4]GM[4]SZ[15]PB[Ann]PW[Orvane];B[hh];W[ff];B[fh];W[eg];B[dh];W[ef];B[ei];W[df]"
         ";B[hf]C[I did not see it];W[cf];B[bf];W[gf])";
}

GameRecord ReadRecord(const std::string& text) {
  // A non-fatal check, since gtest's fatal ones cannot be used in a function that returns a value.
  // After a failed read the caller goes on with whatever record came back.
  RecordReading reading = ReadSgf(text);
  EXPECT_EQ(reading.error, "");
  return reading.record;
}

TEST(ReviewRecord, WritesTheMarksInStandardSgfAndReadsThemBack) {
  const GameRecord record = ReadRecord(RecordText());
  const GameReview review = Review(record.moves, 0, 2);
  const std::string written = WriteReviewedSgf(record, review);
  const GameRecord again = ReadRecord(written);
  // Index 8 is the ninth move, h10, the one with both the marks and the player's comment.
  const auto& node = again.info.stones[8].node;
  const std::string comment = again.info.tree->FirstValue(node, "C").value_or("");
  // rfind with position 0 matches at the very start or not at all: the claim must come first, with
  // the player's words after it.
  EXPECT_EQ(comment.rfind("Allows a win by fours at c10. The line: c10 b10 g10. Held by c10.", 0),
            0u)
      << comment;
  EXPECT_EQ(PlayersComment(comment), "I did not see it");
  // This move both allows the win and decides the game; a missed win alone is written as 1 in the
  // test below.
  EXPECT_EQ(again.info.tree->FirstValue(node, "BM"), "2");
  // The deciding move is the loser's here: no good move to mark.
  EXPECT_EQ(again.info.tree->FirstValue(node, "TE"), std::nullopt);
  const auto readBack = ReviewInRecord(again.info);
  ASSERT_TRUE(readBack.has_value());
  ASSERT_EQ(readBack->moves.size(), review.moves.size());
  for (size_t k = 0; k < review.moves.size(); ++k) {
    EXPECT_EQ(MarksOf(readBack->moves[k]), MarksOf(review.moves[k])) << "move " << k + 1;
    EXPECT_EQ(readBack->moves[k].value, review.moves[k].value) << "move " << k + 1;
  }
  // Written again, the review replaces itself and the player's comment stays once.
  EXPECT_EQ(WriteReviewedSgf(again, review), written);
}

TEST(ReviewRecord, MarksTheWinnersDecidingMoveAndAMissedWin) {
  const GameRecord record = ReadRecord("(;FF[4]GM[4]SZ[15];B[hh];W[ff];B[fh])");
  // The review is filled in by hand, since three stones prove nothing. The writer takes the claims
  // as given and does not play the lines out.
  GameReview review;
  review.moves.resize(3);
  review.moves[0].missedWin = ProvenLine{WinKind::kByFoursAndThrees, {Cell("a1")}};
  review.moves[2].decidesFor = 1;
  review.moves[2].decidingKind = WinKind::kByFoursAndThrees;
  review.moves[2].value = -42;
  const GameRecord written = ReadRecord(WriteReviewedSgf(record, review));
  const SgfTree& tree = *written.info.tree;
  EXPECT_EQ(tree.FirstValue(written.info.stones[0].node, "BM"), "1");
  EXPECT_EQ(tree.FirstValue(written.info.stones[0].node, "C"),
            "Missed win by fours and threes at a1. The line: a1.");
  EXPECT_EQ(tree.FirstValue(written.info.stones[2].node, "TE"), "1");
  EXPECT_EQ(tree.FirstValue(written.info.stones[2].node, "V"), "-42");
  EXPECT_EQ(tree.FirstValue(written.info.stones[2].node, "C"),
            "The deciding move: from here on Black wins by fours and threes.");
  // A review without claims takes the old ones away and leaves the rest as it was.
  const GameRecord cleared = ReadRecord(WriteReviewedSgf(written, GameReview{{{}, {}, {}}}));
  EXPECT_EQ(cleared.info.tree->FirstValue(cleared.info.stones[0].node, "BM"), std::nullopt);
  // The comment held nothing but the claim, so the whole property goes and no empty one is left
  // behind.
  EXPECT_EQ(cleared.info.tree->FirstValue(cleared.info.stones[0].node, "C"), std::nullopt);
  EXPECT_EQ(cleared.info.tree->FirstValue(cleared.info.stones[2].node, "TE"), std::nullopt);
  // A record that was never reviewed gives no review at all, even though one of its moves has a
  // comment.
  EXPECT_FALSE(ReviewInRecord(ReadRecord(RecordText()).info).has_value());
  // A game that comes from no record is written as a new one, with the marks on its moves.
  GameRecord fresh;
  // Only the moves are set, so there is no tree to add the marks to and the writer has to build
  // one.
  fresh.moves = record.moves;
  const auto freshBack = ReviewInRecord(ReadRecord(WriteReviewedSgf(fresh, review)).info);
  ASSERT_TRUE(freshBack.has_value());
  EXPECT_EQ(MarksOf(freshBack->moves[0]), "missed a1");
  EXPECT_EQ(MarksOf(freshBack->moves[2]), "decides 1 threes");
}

TEST(ReviewRecord, ACommentThatOnlyLooksLikeAClaimIsThePlayers) {
  // Each text opens like a claim but fails further on: no kind of win, a cell off the board, a
  // colour that does not exist. Taking any of them for a claim would drop the person's own words
  // the next time the review is written.
  for (const char* comment : {"Missed win by luck", "Allows a win by fours at z9. The line: z9.",
                              "The deciding move: from here on Grey wins by fours."}) {
    MoveReview move;
    EXPECT_FALSE(ReadReviewLine(comment, move)) << comment;
    EXPECT_EQ(PlayersComment(comment), comment);
  }
}

}  // namespace
}  // namespace orvane::view
