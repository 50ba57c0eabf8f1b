// What the review of a game finds, move by move, apart from how it is found (game_review.h):
// the claims the search proved and the value of each position.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/notation.h"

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

// The longest budget a position's review may be given.
inline constexpr int32_t kLongestReviewBudgetMs = 60000;

struct ReviewOptions {
  int32_t budgetMs = 300;  // per position
  int32_t threads = 2;     // of the value's search
};

struct ReviewProgress {
  int32_t positionsDone;
  int32_t positions;
};

}  // namespace orvane::view
