// The review of a game: every position from the first move to the last asked of the engine's own
// search, on a budget each, and each move judged from what the search proved: a win the mover
// let go, a win it let the other side in to (with a move that held), and the move after which
// the result was forced. A claim is made only where the search proved both sides of it; where it
// proved nothing, nothing is said.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/notation.h"
#include "core/view_core.h"
#include "player_api.h"

namespace orvane::view {

enum class WinKind { kByFours, kByFoursAndThrees };

// A forced win as the search proved it: the winning stone first, then the answer, and so on to
// the five.
struct ProvenLine {
  WinKind kind = WinKind::kByFours;
  std::vector<CellName> cells;
  CellName First() const { return cells.front(); }
};

struct MoveReview {
  // The mover's win that this move let go.
  std::optional<ProvenLine> missedWin;
  // The other side's win that this move let in, and a move that would have held.
  std::optional<ProvenLine> allowedWin;
  std::optional<CellName> heldBy;
  // The first move after which the result was forced: the winner's colour and how it wins.
  int32_t decidesFor = 0;
  WinKind decidingKind = WinKind::kByFours;
  // The value of the position after the move, for the first colour (black): above 0 black stands
  // better; beyond ORVANE_REVIEW_FORCED_VALUE, or below its negative, a forced five.
  std::optional<int32_t> value;

  bool Marked() const { return missedWin || allowedWin || decidesFor != 0; }
};

// One review per move played, after the record's starting position.
struct GameReview {
  std::vector<MoveReview> moves;
};

struct ReviewOptions {
  int32_t budgetMs = 300;  // per position
  int32_t threads = 2;     // of the value's search
};

inline constexpr int32_t kFiveValue = 1000000;

struct ReviewProgress {
  int32_t positionsDone;
  int32_t positions;
};

// The review of the moves after the first `setUpStones` (the starting position) of `moves`,
// whose winner is `winner` (0: none), asking `search` (the engine's ReviewPosition). Answers
// nothing when `cancel` was raised; it is read between the searches and passed into them.
std::optional<GameReview> ReviewGame(const std::vector<Move>& moves, int32_t setUpStones,
                                     int32_t winner, ReviewPositionFn search,
                                     const ReviewOptions& options,
                                     const std::function<void(const ReviewProgress&)>& progress,
                                     const std::atomic<bool>& cancel);

// Whether the line, played out on the board of `moves`, is what a win of its kind must be: the
// stones on empty cells, the last one a five; for a win by fours every stone before it a four
// and every answer its block, with the defender never able to make five first.
bool LinePlaysOut(const std::vector<Move>& moves, int32_t attacker, const ProvenLine& line);

}  // namespace orvane::view
