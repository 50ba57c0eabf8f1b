// Every sentence of the review that a player reads: the claims as a record's comments hold them
// (in these exact words, which tools and Orvane itself read back), and the command line's
// progress, summary and errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_review.h"

namespace orvane::view {

// The claims of one move, one line each, in the order missed win, allowed win, deciding move;
// empty when the move has none.
std::string ReviewCommentOf(const MoveReview& move);
// Reads one line of a comment as a claim into the move; false when the line is no claim.
bool ReadReviewLine(std::string_view line, MoveReview& move);

// The command line
std::string ReviewProgressLine(const ReviewProgress& progress);
std::string ReviewSummary(const GameReview& review, double seconds);
// The same without the program's name, as the faces say it.
std::string ReviewSummaryText(const GameReview& review, double seconds);
// Each marked move with its claims, as "Orvane: move 9, black h10: Allows a win by ...", one
// line a claim; `moves` are the game's, the first `setUpStones` its starting position.
std::string ReviewClaimLines(const GameReview& review, const std::vector<Move>& moves,
                             size_t setUpStones);
std::string ReviewWrittenLine(const std::string& path);
std::string ReviewCannotSearch();
std::string ReviewCouldNotRead(const std::string& reason);
std::string ReviewNothingToReview(const std::string& path);
std::string ReviewCouldNotWrite(const std::string& path, const std::string& reason);

// The faces' words: the review finished, cancelled or not possible, its progress with the keys
// that cancel it, the move numbers turned on or off.
std::string ReviewDoneMessage(const GameReview& review, double seconds);
std::string ReviewCancelledMessage();
std::string NothingToReviewMessage();
std::string ReviewRunningMessage(const ReviewProgress& progress, const std::string& cancelKeys);
std::string MoveNumbersMessage(bool shown);
// A move's mark in the move list: "??" where it let a win in that decided the game or that the
// mover's own win would have prevented, "?" for another move that allows a win or misses one,
// "!" for the winner's deciding move, and nothing for the rest.
const char* MoveMark(const MoveReview& move);

}  // namespace orvane::view
