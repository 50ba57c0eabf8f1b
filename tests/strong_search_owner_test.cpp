// What Orvane's own search keeps through a game: the table, which reads a win with its right
// distance at any ply, lives across moves, is emptied for a new game and stays within the memory
// allowed, and the helper threads, which serve every move and are always waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "strong/helper_pool.h"
#include "strong/strong_search.h"
#include "strong/strong_table.h"

namespace orvane::engine::strong {
namespace {

// A cell in the usual notation: column a to o, row 15 at the top to 1 at the bottom.
int Cell(const std::string& name) {
  return CellOf(kSide - std::stoi(name.substr(1)), name[0] - 'a');
}

// x: the stones of colour 1, to move; o: colour 2's.
Board Position(const std::string& x, const std::string& o) {
  Board board;
  std::istringstream xs(x), os(o);
  for (std::string name; xs >> name;)
    board.Place(Cell(name), 1);
  for (std::string name; os >> name;)
    board.Place(Cell(name), 2);
  return board;
}

TEST(StrongTable, AWinStoredAtOnePlyReadsAtAnotherWithItsDistanceFromThePosition) {
  struct Case {
    const char* what;
    int storedAt;  // the ply of the search that stored it
    int value;     // counted from that search's root
    int readAt;
    int read;  // counted from the root of the search that reads it
  };
  const Case cases[] = {
      {"a win five plies below the position, read two plies nearer the root", 4, kWin - 9, 2,
       kWin - 7},
      {"a loss four plies below, read two plies further from the root", 1, -(kWin - 5), 3,
       -(kWin - 7)},
      {"a win at the same ply", 3, kWin - 6, 3, kWin - 6},
      {"an ordinary value keeps its number", 5, 1234, 1, 1234},
      {"an ordinary loss keeps its number", 5, -4321, 1, -4321},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StrongTable table(4);
    const uint64_t key = 0x0123456789abcdef;
    table.Store({key, test.value, 7, 3, Bound::kExact}, test.storedAt);
    ASSERT_TRUE(table.Find(key, test.readAt).has_value());
    EXPECT_EQ(table.Find(key, test.readAt)->value, test.read);
  }
}

TEST(StrongTable, AnOlderGenerationGivesWayToAnyNewerEntry) {
  StrongTable table(4);
  const uint64_t key = 0x9e3779b97f4a7c15;
  table.Store({key, 10, 1, 9, Bound::kExact}, 0);
  table.Store({key, 20, 2, 3, Bound::kExact}, 0);
  EXPECT_EQ(table.Find(key, 0)->value, 10) << "within one move the deeper entry stays";
  table.Age();
  table.Store({key, 20, 2, 3, Bound::kExact}, 0);
  EXPECT_EQ(table.Find(key, 0)->value, 20) << "a later move's entry replaces an older one";
  table.Clear();
  EXPECT_FALSE(table.Find(key, 0).has_value());
}

// Positions of one game, colour 1 to move, each with a five in `plies` plies at best defence.
struct WinCase {
  const char* what;
  const char* x;
  const char* o;
  int plies;
};

const WinCase kWins[] = {
    {"two threes made at once", "h8 i8 j10 j11", "a1 a15 o1 o15", 5},
    {"after one of them is blocked", "h8 i8 j8 j10 j11", "a1 a15 o1 o15 g8", 3},
};

TEST(StrongSearchOwner, FindsAWinWithItsDistanceFromTheSearchAndFromTheTable) {
  for (const int threads : {1, 2}) {
    StrongSearch search;
    SearchOptions options{1000, 1, 30};
    options.threads = threads;
    for (const WinCase& test : kWins) {
      // The second search of the position reads the first one's entries.
      for (const char* from : {"from the search", "from the table"}) {
        SCOPED_TRACE(std::string(test.what) + " " + from + " with " + std::to_string(threads) +
                     " threads");
        Board board = Position(test.x, test.o);
        const SearchReport report = search.ChooseMove(board, 1, options);
        EXPECT_EQ(kWin - report.value, test.plies);
      }
    }
  }
}

// A quiet position searched to a fixed depth, well within its budget, on one thread, without
// the threat searches that end at a deadline: the same search visits the same positions every
// time.
int64_t NodesOfAFixedSearch(StrongSearch& search) {
  Board board = Position("h8 i9 g9 j7", "i8 h9 g8 j9");
  SearchOptions options{60000, 3, 4};
  options.threesAtRoot = false;
  return search.ChooseMove(board, 1, options).nodes;
}

TEST(StrongSearchOwner, KeepsItsTableThroughAGameAndEmptiesItForANewOne) {
  StrongSearch search;
  EXPECT_EQ(search.TableBytes(), 0u) << "nothing is allocated before the first move";
  const int64_t fresh = NodesOfAFixedSearch(search);
  EXPECT_EQ(search.TableBytes(), StrongSearch::kTableBytes);
  EXPECT_LT(NodesOfAFixedSearch(search), fresh) << "the next move finds the last one's entries";
  search.NewGame();
  EXPECT_EQ(NodesOfAFixedSearch(search), fresh) << "a new game starts from an empty table";
}

TEST(StrongSearchOwner, TheMemoryLimitBoundsTheTable) {
  const struct {
    int64_t limit;
    size_t bytes;
  } cases[] = {
      {0, StrongSearch::kTableBytes},          // no limit
      {367001600, StrongSearch::kTableBytes},  // a manager's usual 350 MB
      {size_t{1} << 20, size_t{512} << 10},    // half of the limit
      {3'000'000, size_t{1} << 20},            // a power of two within half of it
      {1000, size_t{64} << 10},                // the smallest table
  };
  StrongSearch search;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.limit);
    search.LimitMemory(test.limit);
    NodesOfAFixedSearch(search);
    EXPECT_EQ(search.TableBytes(), test.bytes);
  }
}

TEST(StrongSearchOwner, TheSameHelperThreadsServeEveryMove) {
  StrongSearch search;
  SearchOptions options{30, 1, 30};
  for (const int threads : {3, 3, 1, 2}) {
    options.threads = threads;
    Board board = Position("h8 i9", "i8");
    EXPECT_NE(search.ChooseMove(board, 2, options).cell, kNoCell);
    EXPECT_EQ(search.Helpers(), 2) << "started for the first move of 3 threads, then kept";
  }
}

TEST(HelperPool, TheSameThreadsServeEveryRoundAndEveryPathWaitsForThem) {
  HelperPool pool;
  ASSERT_EQ(pool.Provide(2), 2);
  const auto threadsOfARound = [&pool] {
    std::vector<std::thread::id> ids(2);
    pool.Run(
        2, [&ids](int k) { ids[k] = std::this_thread::get_id(); }, [] {}, [] {});
    return ids;
  };
  const std::vector<std::thread::id> first = threadsOfARound();
  EXPECT_NE(first[0], std::this_thread::get_id());
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(threadsOfARound(), first);

  // A helper whose work throws ends its part; the round ends and the pool serves the next.
  std::atomic<int> done{0};
  pool.Run(
      2,
      [&done](int k) {
        if (k == 0) throw std::runtime_error("a helper's failure");
        ++done;
      },
      [] {}, [] {});
  EXPECT_EQ(done, 1);
  EXPECT_EQ(threadsOfARound(), first);

  // The caller's part throws: the helpers are told to stop and waited for before it goes on.
  std::atomic<bool> stop{false};
  std::atomic<int> finished{0};
  const auto helperWork = [&](int) {
    while (!stop)
      std::this_thread::yield();
    ++finished;
  };
  EXPECT_THROW(pool.Run(
                   2, helperWork, [] { throw std::runtime_error("the caller's failure"); },
                   [&stop] { stop = true; }),
               std::runtime_error);
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace orvane::engine::strong
