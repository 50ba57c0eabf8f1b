// The review in a game record, in standard SGF so that other viewers show it: on each move a
// comment C with the review's claims (kept in front of the player's own comment on that move),
// BM[1] on a missed win, BM[2] on a move that allows a win, TE[1] on the winner's deciding move,
// and the value of the position after the move in V (for black). Reading gives the review back
// from those properties, without searching again.
#pragma once

#include <optional>
#include <string>

#include "core/game_record.h"
#include "core/game_review.h"

namespace orvane::view {

// The record as WriteSgf writes it, with the review's properties on its moves.
std::string WriteReviewedSgf(const GameRecord& record, const GameReview& review,
                             bool wholeFile = false);
// The review a record holds on its main line's moves, or nothing when it holds none.
std::optional<GameReview> ReviewInRecord(const RecordInfo& info);
// The player's own part of a comment, without the review's claims in front of it.
std::string PlayersComment(const std::string& comment);

}  // namespace orvane::view
