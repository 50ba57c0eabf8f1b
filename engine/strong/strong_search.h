// Orvane's own move search on its own board: a five or a forced block first, then a threat-space
// search for both sides (victory by fours, then by fours and threes), then iterative deepening
// alpha-beta over its own candidate moves with a transposition table, until a time budget runs
// out. The deadline is checked inside the search; the deepest finished iteration decides, or a
// move the unfinished one showed better. Among moves the search values equally the choice is
// random, from a seed given from outside, so a fixed seed gives the same move in the same
// position when one thread searches. More threads search the same position together, sharing the
// table.
//
// The constants of this search and its board were chosen in matches against the class 4/10: the
// search at 150 ms a move on one thread, over the ladder's 24 openings with both colours and eight
// seeds, 384 games a value. Beside each constant are the scores of the other values tried. The
// quiet value's tempo came last: with it the search scores 95.2% over two such matches. The other
// constants were measured before it, on another day, against 94.2% for the values built then; on
// the tempo's day those same values scored 88.9%, so only scores of one day compare.
#pragma once

#include <cstdint>

#include "strong/strong_board.h"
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
};

struct SearchReport {
  int cell = kNoCell;
  int depth = 0;      // the deepest iteration finished
  int64_t nodes = 0;  // positions visited, threat search included
  bool forcedWin = false;
};

// The move for `colour` on `board`; kNoCell only on a full board. The board is left as it was.
SearchReport ChooseStrongMove(Board& board, int colour, const SearchOptions& options);

}  // namespace orvane::engine::strong
