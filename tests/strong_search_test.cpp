// Orvane's own search: the threat search on a table of positions (wins it must find, defended
// positions it must not claim), the move search parrying a loss it sees, the weak play's
// promises, the seed deciding among equal moves, the board's bookkeeping, and the table the
// searching threads share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "strong/fallible_play.h"
#include "strong/strong_search.h"
#include "strong/strong_table.h"
#include "strong/threat_search.h"

namespace orvane::engine::strong {
namespace {

// A cell in the usual notation: column a to o, row 15 at the top to 1 at the bottom.
int Cell(const std::string& name) {
  return CellOf(kSide - std::stoi(name.substr(1)), name[0] - 'a');
}

// x: the cells of the side to move, o: the other side's (colour 2 when x is colour 1).
Board Position(const std::string& x, const std::string& o, int xColour = 1) {
  Board board;
  std::istringstream xs(x), os(o);
  for (std::string name; xs >> name;)
    board.Place(Cell(name), xColour);
  for (std::string name; os >> name;)
    board.Place(Cell(name), Other(xColour));
  return board;
}

struct ThreatCase {
  const char* what;
  const char* x;
  const char* o;
  Threats threats;
  bool wins;
  const char* firstMove;  // when it wins and only one first stone does
};

const ThreatCase kThreatCases[] = {
    {"four and open three", "g8 h8 i8 j9 j10", "f8 a1", Threats::kFours, true, nullptr},
    {"double four", "g8 h8 i8 j5 j6 j7", "f8 j4", Threats::kFours, true, "j8"},
    {"a sequence of fours", "h9 h8 i8 j8 h7 i7 f6 g6 h6 i6 f5", "h10 i9 j9 g8 l8 j7 e6 j6 h5 i5 e4",
     Threats::kFours, true, nullptr},
    {"three and three needs threes", "h8 i8 j10 j11", "a1 a2 a3 o15", Threats::kFours, false,
     nullptr},
    {"three and three", "h8 i8 j10 j11", "a1 a2 a3 o15", Threats::kFoursAndThrees, true, nullptr},
    {"a three blocked at both ends", "g8 h8 i8", "f8 j8 a1", Threats::kFoursAndThrees, false,
     nullptr},
    {"the defender's open four comes first", "g8 h8 i8 j5 j6 j7", "f8 j4 c2 d2 e2 f2",
     Threats::kFoursAndThrees, false, nullptr},
    {"a single four is no win", "g8 h8 i8", "f8 a1 a2", Threats::kFoursAndThrees, false, nullptr},
};

TEST(ThreatSearch, FindsForcedWinsAndClaimsNoDefendedOne) {
  for (const ThreatCase& test : kThreatCases) {
    SCOPED_TRACE(test.what);
    Board board = Position(test.x, test.o);
    const uint64_t key = board.Key();
    const ThreatResult result = FindThreatWin(board, 1, {test.threats, 16, 200000});
    EXPECT_EQ(result.wins, test.wins);
    EXPECT_TRUE(result.complete) << "each case is decided well within the allowance";
    EXPECT_EQ(board.Key(), key) << "the board is left as it was";
    if (!result.wins) continue;
    if (test.firstMove != nullptr) {
      EXPECT_EQ(result.line.front(), Cell(test.firstMove));
    }
    // Playing the line out, attacker and defender in turn, ends with the attacker's five.
    for (size_t k = 0; k < result.line.size(); ++k)
      board.Place(result.line[k], k % 2 == 0 ? 1 : 2);
    EXPECT_EQ(board.Winner(), 1);
  }
}

TEST(ThreatSearch, ASearchCutShortClaimsNothingAndSaysSo) {
  // A win by a sequence of fours, with too few positions allowed to find it.
  Board board = Position(kThreatCases[2].x, kThreatCases[2].o);
  for (const Threats threats : {Threats::kFours, Threats::kFoursAndThrees}) {
    const ThreatResult result = FindThreatWin(board, 1, {threats, 16, 3});
    EXPECT_FALSE(result.wins);
    EXPECT_FALSE(result.complete);
  }
}

TEST(StrongSearch, TakesAFiveAndBlocksAFour) {
  Board win = Position("g8 h8 i8 j8", "f8 a1 a2 a3");
  EXPECT_EQ(ChooseStrongMove(win, 1, {50, 1, 30}).cell, Cell("k8"));
  Board block = Position("a1 a2 a3 f8", "g8 h8 i8 j8", 2);
  EXPECT_EQ(ChooseStrongMove(block, 2, {50, 1, 30}).cell, Cell("k8"));
}

TEST(StrongSearch, ParriesALossItSees) {
  // Colour 2 wins by fours if it moves: a four with an open three at j8, and a long sequence of
  // fours. Colour 1 to move has a few parries and must leave colour 2 without that win, searching
  // alone or with a helper thread.
  const char* const kThreatened[][2] = {
      {"g8 h8 i8 j10 j11", "f8 g10 h11 l8"},
      {"h9 h8 i8 j8 h7 i7 f6 g6 h6 i6 f5", "h10 i9 j9 g8 l8 j7 e6 j6 h5 i5 e4 d3"},
  };
  for (const auto& [threat, defence] : kThreatened) {
    for (const int threads : {1, 2}) {
      SCOPED_TRACE(std::string(threat) + " with " + std::to_string(threads) + " threads");
      Board board = Position(threat, defence, 2);
      ASSERT_TRUE(FindThreatWin(board, 2, {Threats::kFours, 16, 200000}).wins);
      SearchOptions options{300, 1, 30};
      options.threads = threads;
      const SearchReport report = ChooseStrongMove(board, 1, options);
      ASSERT_NE(report.cell, kNoCell);
      board.Place(report.cell, 1);
      EXPECT_FALSE(FindThreatWin(board, 2, {Threats::kFours, 16, 200000}).wins)
          << "played at row " << RowOf(report.cell) << " column " << ColumnOf(report.cell);
    }
  }
}

TEST(StrongSearch, TheSeedDecidesAmongEqualMoves) {
  // From the first stone in the centre the eight answers around it are alike by symmetry.
  std::set<int> answers;
  for (uint64_t seed = 0; seed < 12; ++seed) {
    Board board = Position("h8", "");
    const int first = ChooseStrongMove(board, 2, {40, seed, 2}).cell;
    EXPECT_EQ(ChooseStrongMove(board, 2, {40, seed, 2}).cell, first) << "same seed, same move";
    answers.insert(first);
  }
  EXPECT_GT(answers.size(), 1u);
}

// What the board keeps up to date as stones come and go (its fives, fours and open fours, its
// weighing, its key and the stones near each cell) always matches what is read afresh from its
// stones.

// Whether a window of five along the direction through the cell holds two stones of the colour
// and none of the other, read stone by stone.
bool HasLiveTwoAlong(const Board& board, int cell, int colour, int direction) {
  for (int start = -4; start <= 0; ++start) {
    int own = 0;
    int other = 0;
    for (int k = 0; k < 5; ++k) {
      const int at = Step(cell, direction, start + k);
      if (at == kNoCell) {
        other = 5;
        break;
      }
      own += board.StoneAt(at) == colour;
      other += board.StoneAt(at) == Other(colour);
    }
    if (own == 2 && other == 0) return true;
  }
  return false;
}

// The board's open threes, worked out from its counts, against placing the stone on a copy and
// asking whether one more stone on the line then leaves two cells to complete five.
void ExpectOpenThreesAsPlacingShows(const Board& board, Board& copy) {
  int completions[8];
  for (int cell = 0; cell < CellOf(10, 0); ++cell) {
    if (!board.IsEmpty(cell) || ColumnOf(cell) >= 10) continue;
    for (int colour : {1, 2}) {
      copy.Place(cell, colour);
      for (int direction = 0; direction < kDirections; ++direction) {
        bool open = false;
        for (int distance = -4; distance <= 4 && !open; ++distance) {
          const int next = Step(cell, direction, distance);
          open = distance != 0 && next != kNoCell && copy.IsEmpty(next) &&
                 copy.CompletionCells(next, colour, direction, completions) >= 2;
        }
        open = open && HasLiveTwoAlong(board, cell, colour, direction);
        ASSERT_EQ(board.MakesOpenThree(cell, colour, direction), open)
            << "cell " << cell << " colour " << colour << " direction " << direction;
      }
      copy.Remove(cell);
    }
  }
}

TEST(StrongBoard, KeepsItsThreatsAndWeighingThroughEveryPlaceAndRemove) {
  std::mt19937 random(20261215);
  Board board;
  std::vector<int> placed;
  for (int step = 0; step < 3000; ++step) {
    // Mostly adding, in a small corner so that lines form, sometimes taking a stone back.
    if (!placed.empty() && (placed.size() > 40 || random() % 3 == 0)) {
      const size_t k = random() % placed.size();
      board.Remove(placed[k]);
      placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      const int cell = CellOf(static_cast<int>(random() % 8), static_cast<int>(random() % 8));
      if (!board.IsEmpty(cell)) continue;
      board.Place(cell, 1 + static_cast<int>(random() % 2));
      placed.push_back(cell);
    }
    Board fresh;
    for (int cell : placed)
      fresh.Place(cell, board.StoneAt(cell));
    ASSERT_EQ(board.Key(), fresh.Key());
    ASSERT_EQ(board.Evaluate(1), fresh.Evaluate(1));
    ASSERT_EQ(board.Winner(), fresh.Winner());
    for (int cell = 0; cell < kCells; ++cell) {
      bool near = false;
      for (int other : placed)
        near = near || (std::abs(RowOf(other) - RowOf(cell)) <= 2 &&
                        std::abs(ColumnOf(other) - ColumnOf(cell)) <= 2);
      ASSERT_EQ(board.HasNeighbour(cell), near) << "cell " << cell << " step " << step;
    }
    for (int colour : {1, 2}) {
      std::vector<int> fives, fours;
      bool openFour = false;
      int completions[8];
      for (int cell = 0; cell < kCells; ++cell) {
        if (!board.IsEmpty(cell)) continue;
        if (board.MakesFive(cell, colour)) fives.push_back(cell);
        const int count = board.CompletionCells(cell, colour, -1, completions);
        if (count > 0) fours.push_back(cell);
        openFour = openFour || count >= 2;
      }
      ASSERT_EQ(board.FiveCells(colour), fives) << "step " << step;
      ASSERT_EQ(board.CanMakeFive(colour), !fives.empty());
      ASSERT_EQ(board.CanMakeTwoFives(colour), fives.size() > 1);
      ASSERT_EQ(board.FourCells(colour), fours) << "step " << step;
      ASSERT_EQ(board.CanMakeOpenFour(colour), openFour);
    }
    if (step % 5 == 0) {
      ASSERT_NO_FATAL_FAILURE(ExpectOpenThreesAsPlacingShows(board, fresh));
    }
  }
}

TEST(StrongTable, KeepsEveryFieldAndTheDeeperEntry) {
  StrongTable table(4);
  const TableEntry kEntries[] = {
      {0x9e3779b97f4a7c15, -999'990, -1, 0, Bound::kUpper},
      {0x0123456789abcdef, 1'000'000, 224, 60, Bound::kLower},
      {0xfedcba9876543210, 0, 112, 7, Bound::kExact},
  };
  for (const TableEntry& entry : kEntries) {
    table.Store(entry, 0);
    const std::optional<TableEntry> found = table.Find(entry.key, 0);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->value, entry.value);
    EXPECT_EQ(found->move, entry.move);
    EXPECT_EQ(found->depth, entry.depth);
    EXPECT_EQ(found->bound, entry.bound);
    EXPECT_FALSE(table.Find(entry.key ^ 0x10000, 0).has_value()) << "another key in the same slot";
  }
  // The same position searched less deeply does not replace what is known; another does.
  const TableEntry deep = kEntries[1];
  table.Store({deep.key, 5, 3, 2, Bound::kExact}, 0);
  EXPECT_EQ(table.Find(deep.key, 0)->depth, deep.depth);
  table.Store({deep.key ^ 0x10000, 5, 3, 2, Bound::kExact}, 0);
  EXPECT_FALSE(table.Find(deep.key, 0).has_value());
  EXPECT_EQ(table.Find(deep.key ^ 0x10000, 0)->value, 5);
}

TEST(FalliblePlay, CompletesFivesAndBlocksFoursUnlessAllowedToMiss) {
  int missed = 0;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Board five = Position("g8 h8 i8 j8", "f8 a1 a2 a3");
    for (const bool missesFours : {false, true})
      EXPECT_EQ(ChooseFallibleMove(five, 1, {60, missesFours, seed}).cell, Cell("k8"));
    Board four = Position("a1 a2 a3 f8", "g8 h8 i8 j8", 2);
    EXPECT_EQ(ChooseFallibleMove(four, 2, {60, false, seed}).cell, Cell("k8"));
    missed += ChooseFallibleMove(four, 2, {60, true, seed}).cell != Cell("k8");
  }
  // At 60% mistakes a four is missed at half that rate.
  EXPECT_GT(missed, 30);
  EXPECT_LT(missed, 90);
}

}  // namespace
}  // namespace orvane::engine::strong
