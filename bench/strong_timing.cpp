// strong-timing: how long Orvane's own search takes and how fast it runs.
//
//   strong-timing [BUDGET_MS [GAMES [THREADS]]]
//
// Plays GAMES games (default 4) of the search at BUDGET_MS a move on THREADS threads (default
// 1000 and 2, the strongest level) against the class 4/10, in this process, from the ladder's first
// openings, with one search keeping its table and threads through the games as the engine does, and
// prints the time per move (median, 99th percentile, maximum) and the nodes per second. Then it
// builds positions with a known win by fours from seeded games of the weak play, and times the
// threat search on each, and the review of a position at its default budget.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "player.h"
#include "strong/fallible_play.h"
#include "strong/position_review.h"
#include "strong/strong_search.h"
#include "strong/threat_search.h"

namespace {

using namespace orvane::engine::strong;
using orvane::engine::CPlayer;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timings {
  std::vector<double> moveMs;
  int64_t nodes = 0;
  double totalMs = 0;
};

// One game from the opening; answers the winner, 0 for none.
int PlayGame(const int (&opening)[3][3], int strongColour, StrongSearch& search,
             const SearchOptions& options, Timings& timings) {
  CPlayer classPlayer;
  classPlayer.Initialize(nullptr);
  classPlayer.SetClass(4, 10);
  Board board;
  for (const auto& stone : opening) {
    classPlayer.Go(stone[0], stone[1], stone[2]);
    board.Place(CellOf(stone[0], stone[1]), stone[2]);
  }
  for (int colour = 2; board.StoneCount() < kCells; colour = Other(colour)) {
    int row = 0, column = 0;
    if (colour == strongColour) {
      const Clock::time_point start = Clock::now();
      SearchOptions seeded = options;
      seeded.seed = static_cast<uint64_t>(board.StoneCount());
      const SearchReport report = search.ChooseMove(board, colour, seeded);
      const double ms = MillisecondsSince(start);
      timings.moveMs.push_back(ms);
      timings.totalMs += ms;
      timings.nodes += report.nodes;
      row = RowOf(report.cell);
      column = ColumnOf(report.cell);
    } else {
      int32_t out[2];
      if (!classPlayer.GetBestPos(out, colour)) return 0;
      row = out[0];
      column = out[1];
    }
    classPlayer.Go(row, column, colour);
    board.Place(CellOf(row, column), colour);
    if (board.Winner() != 0) return board.Winner();
  }
  return 0;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

void TimeGames(const SearchOptions& options, int games) {
  const int thirds[][2] = {{7, 5}, {9, 5}, {6, 6}, {9, 7}, {5, 7}, {7, 9}};
  Timings timings;
  StrongSearch search;
  int wins = 0;
  for (int game = 0; game < games; ++game) {
    search.NewGame();
    const auto& third = thirds[game / 2 % 6];
    const int opening[3][3] = {{7, 7, 1}, {7, 8, 2}, {third[1], third[0], 1}};
    const int strongColour = 1 + game % 2;
    wins += PlayGame(opening, strongColour, search, options, timings) == strongColour;
  }
  std::printf(
      "budget %d ms on %d threads, %d games against 4/10 (won %d), %zu moves: median %.0f ms, "
      "p99 %.0f ms, max %.0f ms; %.0f nodes per second\n",
      options.budgetMs, options.threads, games, wins, timings.moveMs.size(),
      Percentile(timings.moveMs, 0.5), Percentile(timings.moveMs, 0.99),
      Percentile(timings.moveMs, 1.0), 1000.0 * timings.nodes / timings.totalMs);
}

// The review's budget for a position, as the command line's default.
constexpr int kReviewMs = 300;

// Positions where the side to move wins by fours in five or more stones, from seeded games, and
// what the review of each position proves of them.
void TimeThreatSearch(int positions) {
  std::mt19937_64 random(18);
  StrongSearch search;
  std::vector<double> ms;
  std::vector<double> reviewMs;
  int reviewFound = 0;
  int64_t nodes = 0;
  size_t longest = 0;
  while (static_cast<int>(ms.size()) < positions) {
    Board board;
    for (int colour = 1; board.Winner() == 0 && board.StoneCount() < 80; colour = Other(colour)) {
      const int cell = ChooseFallibleMove(board, colour, {40, true, random()}).cell;
      if (cell == kNoCell) break;
      board.Place(cell, colour);
      const int mover = Other(colour);
      if (board.Winner() != 0 || board.CanMakeFive(1) || board.CanMakeFive(2)) continue;
      const Clock::time_point start = Clock::now();
      const ThreatResult result = FindThreatWin(board, mover, {Threats::kFours, 16, 200000});
      const double took = MillisecondsSince(start);
      if (!result.wins || result.line.size() < 5) continue;
      ms.push_back(took);
      nodes += result.nodes;
      longest = std::max(longest, result.line.size());
      const Clock::time_point reviewStart = Clock::now();
      const PositionFindings review = ReviewBoard(board, {mover, true, true, kReviewMs, 1}, search);
      reviewMs.push_back(MillisecondsSince(reviewStart));
      reviewFound += review.win == ProvenWin::kByFours ? 1 : 0;
      break;
    }
  }
  std::printf(
      "threat search on %d positions with a win by fours (lines up to %zu stones): median "
      "%.3f ms, max %.3f ms, %lld nodes in all\n",
      positions, longest, Percentile(ms, 0.5), Percentile(ms, 1.0), static_cast<long long>(nodes));
  std::printf(
      "the review of a position (%d ms) proves %d of them won by fours: median %.2f ms, max %.2f "
      "ms\n",
      kReviewMs, reviewFound, Percentile(reviewMs, 0.5), Percentile(reviewMs, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  SearchOptions options;
  options.budgetMs = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int games = argc > 2 ? std::atoi(argv[2]) : 4;
  options.threads = argc > 3 ? std::atoi(argv[3]) : 2;
  if (options.budgetMs <= 0 || games <= 0 || options.threads <= 0) {
    std::fputs("usage: strong-timing [BUDGET_MS [GAMES [THREADS]]]\n", stderr);
    return 2;
  }
  TimeGames(options, games);
  TimeThreatSearch(50);
  return 0;
}
