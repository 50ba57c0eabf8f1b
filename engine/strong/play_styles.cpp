/*
 * Turns a play request into a move by copying the player's stones to a separate board, letting the
 * requested style pick a cell there, and converting that cell back to row and column. The player's
 * own position stays unchanged. Any style but the fallible one falls through to the strong search,
 * so IsOwnStyle has to be asked first.
 */
#include "strong/play_styles.h"

#include <algorithm>
#include <thread>

#include "strong/fallible_play.h"
#include "strong/strong_search.h"
#include "strong/time_manager.h"

namespace orvane::engine::strong {

namespace {

// hardware_concurrency may answer 0 when the count is unknown; at least 1 keeps the clamp's upper
// bound from falling below its lower one.
int MachineThreads() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

Board BoardOf(const engine::CPlayer& player) {
  Board board;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int stone = player.m_cell[row][column].stone;
      if (stone != 0) board.Place(CellOf(row, column), stone);
    }
  }
  return board;
}

int StyleMove(Board& board, const OrvanePlay& play, int colour, StrongSearch& search) {
  if (play.style == ORVANE_PLAY_FALLIBLE) {
    // A mistake_percent of 130 becomes 100, and -5 becomes 0.
    const Fallibility fallibility{std::clamp(play.mistake_percent, 0, 100), play.misses_fours != 0,
                                  play.seed};
    return ChooseFallibleMove(board, colour, fallibility).cell;
  }
  SearchOptions options;
  options.budgetMs = timing::ClampBudgetMs(play.budget_ms);
  options.seed = play.seed;
  options.threads = std::clamp(play.threads, 1, MachineThreads());
  if (play.fours_only != 0) {
    options.threesAtRoot = false;
    options.foursAtHorizon = false;
  }
  return search.ChooseMove(board, colour, options).cell;
}

}  // namespace

bool IsOwnStyle(const OrvanePlay& play) {
  return play.style == ORVANE_PLAY_FALLIBLE || play.style == ORVANE_PLAY_STRONG;
}

bool ChooseStyleMove(const engine::CPlayer& player, const OrvanePlay& play, int32_t colour,
                     StrongSearch& search, int32_t* out) {
  if (player.m_winner != 0 || (colour != 1 && colour != 2)) return false;
  Board board = BoardOf(player);
  const int cell = StyleMove(board, play, colour, search);
  // Tested before the conversion, as kNoCell has no row or column; out is left untouched.
  if (cell == kNoCell) return false;
  out[0] = RowOf(cell);
  out[1] = ColumnOf(cell);
  return true;
}

}  // namespace orvane::engine::strong
