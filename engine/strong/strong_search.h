// Orvane's own move search on its own board: a five or a forced block first, then a threat-space
// search for both sides (victory by fours, then by fours and threes), then iterative deepening
// alpha-beta over its own candidate moves with a transposition table, until a time budget runs
// out. The deadline is checked inside the search; the deepest finished iteration decides, or a
// move the unfinished one showed better. Among moves the search values equally the choice is
// random, from a seed given from outside, so a fixed seed gives the same move in the same
// position when one thread searches. More threads search the same position together, sharing the
// table.
//
// The constants of this search and its board were chosen in matches against the class 4/10 (see
// the README's measurements).
#pragma once

#include <cstddef>
#include <cstdint>

#include "strong/helper_pool.h"
#include "strong/strong_board.h"
#include "strong/strong_table.h"
#include "strong/threat_search.h"

namespace orvane::engine::strong {

struct SearchOptions {
  int budgetMs = 1000;
  uint64_t seed = 0;
  int maxDepth = 30;
  // Whether wins by fours and threes, either side's, are looked for at the root to order the
  // moves (wins by fours always are).
  bool threesAtRoot = true;
  // Whether a win by fours is looked for at the search's horizon.
  bool foursAtHorizon = true;
  // Threads searching at once; with more than one the move depends on their timing.
  int threads = 1;
  // Asked with the clock: true ends the search as its budget's end does (none: only the clock).
  bool (*stopped)(void* context) = nullptr;
  void* stoppedContext = nullptr;
};

struct SearchReport {
  int cell = kNoCell;
  int depth = 0;      // the deepest iteration finished
  int64_t nodes = 0;  // positions visited, threat search included
  bool forcedWin = false;
  // The move's value for the side to move; beyond kWinBound a five in kWin - value plies (the
  // move itself being the first), below -kWinBound a loss in kWin + value.
  int value = 0;
};

// What the search keeps from move to move of a game: its transposition table, allocated at the
// first move and kept, and its helper threads, started when first needed and woken for every
// move. One search at a time.
class StrongSearch {
 public:
  static constexpr size_t kTableBytes = size_t{16} << 20;

  StrongSearch();

  // The move for `colour` on `board`; kNoCell only on a full board. The board is left as it was.
  SearchReport ChooseMove(Board& board, int colour, const SearchOptions& options);
  // A new game: what the table holds is forgotten.
  void NewGame();
  // From the next move on the table takes at most half of `bytes` (64 KiB at the least), and
  // never more than kTableBytes; 0 is no limit. A table of another size starts empty.
  void LimitMemory(int64_t bytes);

  // The table's size now: 0 before the first move.
  size_t TableBytes() const { return m_table.Bytes(); }
  int Helpers() const { return m_helpers.Helpers(); }

 private:
  int m_tableSlotsLog2;
  StrongTable m_table;
  HelperPool m_helpers;  // after the table, so that its threads end before the table goes
};

// The move for `colour` on `board` from a search of its own, which ends with the move.
SearchReport ChooseStrongMove(Board& board, int colour, const SearchOptions& options);

}  // namespace orvane::engine::strong
