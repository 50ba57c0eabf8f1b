// What Orvane's own search proves about one position, for reviewing a game: whether the side to
// move wins by force through fours alone, or else through fours and open threes, with its line,
// and the position's value from the strong search. Built on the threat search and the strong
// search as they are; the budget of one answer is shared out among them in the order they run,
// and where the strong search sees a forced five the threat search did not prove, what its search
// left of the budget goes to a deeper search by fours and threes.
#pragma once

#include <cstdint>
#include <vector>

#include "player.h"
#include "player_api.h"
#include "strong/strong_board.h"
#include "strong/strong_search.h"

namespace orvane::engine::strong {

enum class ProvenWin { kNone, kByFours, kByFoursAndThrees };

struct PositionQuestion {
  int colour = 1;  // the side to move, whose win is looked for
  bool withThrees = true;
  bool withValue = true;
  int budgetMs = 300;
  int threads = 1;
  // Asked while the threat searches run and between the searches; null: never.
  bool (*stopped)(void* context) = nullptr;
  void* stoppedContext = nullptr;
};

struct PositionFindings {
  ProvenWin win = ProvenWin::kNone;
  std::vector<int> line;  // the winner's first stone, the answer, ..., the winner's five
  bool foursComplete = false;
  bool threesComplete = false;
  int value = 0;  // for the side to move, as the strong search values a move (SearchReport)
  bool stopped = false;
};

// The findings for the side to move on `board`, which is left as it was.
PositionFindings ReviewBoard(Board& board, const PositionQuestion& question, StrongSearch& search);

// The export's work: the request's board, or the player's position, into the search's own board,
// and the findings into the answer; false, writing nothing, on a request it refuses.
bool ReviewRequestedPosition(const CPlayer& player, const OrvaneReviewRequest& request,
                             StrongSearch& search, OrvaneReview& review);

}  // namespace orvane::engine::strong
