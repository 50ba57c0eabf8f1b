/*
 * Words a review's findings as fixed English claims, reads such claims back into a MoveReview, and
 * builds the messages shown around a review. ReviewCommentOf and ReadReviewLine are two directions
 * of one format: the Take helpers strip the constants below off the front of a string_view in the
 * order ClaimOf puts them on. The claims do not go through Translate, so a record reads back the
 * same whatever the language, while the faces' sentences do go through it.
 */
#include "core/review_messages.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/fill_in.h"
#include "core/translation.h"

namespace orvane::view {

namespace {

// The spaces at the ends count, since Take compares character for character. After a change of
// wording, claims already stored in records no longer match, and PlayersComment would treat them
// as the player's own text.
constexpr std::string_view kMissedWin = "Missed win by ";
constexpr std::string_view kAllowsWin = "Allows a win by ";
constexpr std::string_view kDeciding = "The deciding move: from here on ";
constexpr std::string_view kFours = "fours";
constexpr std::string_view kFoursAndThrees = "fours and threes";
constexpr std::string_view kAt = " at ";
// Starts with the full stop that ends the cell name before it, so TakeClaim must leave that stop
// in the text when it drops the name.
constexpr std::string_view kTheLine = ". The line: ";
constexpr std::string_view kHeldBy = " Held by ";
constexpr std::string_view kWinsBy = " wins by ";
constexpr std::string_view kBlack = "Black";
constexpr std::string_view kWhite = "White";

std::string_view KindWords(WinKind kind) {
  return kind == WinKind::kByFours ? kFours : kFoursAndThrees;
}

std::string CellList(const std::vector<CellName>& cells) {
  std::string list;
  for (const CellName& cell : cells) {
    if (!list.empty()) list += ' ';
    list += FormatCellName(cell.row, cell.column);
  }
  return list;
}

// For a win by fours along h10 and j10, with h10 from First(), the missed win reads "Missed win by
// fours at h10. The line: h10 j10."
std::string ClaimOf(std::string_view opening, const ProvenLine& line) {
  const CellName first = line.First();
  return std::string(opening) + std::string(KindWords(line.kind)) + std::string(kAt) +
         FormatCellName(first.row, first.column) + std::string(kTheLine) + CellList(line.cells) +
         ".";
}

// Takes `prefix` off the front of `text`; false when it does not start so.
bool Take(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<WinKind> TakeKind(std::string_view& text) {
  // The longer words first: "fours and threes" starts with "fours".
  if (Take(text, kFoursAndThrees)) return WinKind::kByFoursAndThrees;
  if (Take(text, kFours)) return WinKind::kByFours;
  return {};
}

// A line of cells up to its full stop, as ClaimOf writes it.
std::optional<std::vector<CellName>> TakeCells(std::string_view& text) {
  const size_t stop = text.find('.');
  if (stop == std::string_view::npos) return {};
  std::vector<CellName> cells;
  std::string_view list = text.substr(0, stop);
  while (!list.empty()) {
    const size_t space = list.find(' ');
    const auto cell = ParseCellName(list.substr(0, space));
    if (!cell) return {};
    cells.push_back(*cell);
    // For "h8 h9" the first round drops three characters and leaves "h9"; the second finds no
    // space, takes the whole rest as a cell and empties the list, which ends the loop.
    list.remove_prefix(space == std::string_view::npos ? list.size() : space + 1);
  }
  text.remove_prefix(stop + 1);
  if (cells.empty()) return {};
  return cells;
}

// Leaves behind whatever follows the list's full stop, such as the " Held by " part. On failure
// the text may be partly used up, so callers give the line up.
std::optional<ProvenLine> TakeClaim(std::string_view& text) {
  const auto kind = TakeKind(text);
  if (!kind || !Take(text, kAt)) return {};
  const size_t end = text.find('.');
  // This cell only has to be a valid name; it is neither kept nor compared with the list.
  if (end == std::string_view::npos || !ParseCellName(text.substr(0, end))) return {};
  text.remove_prefix(end);
  if (!Take(text, kTheLine)) return {};
  auto cells = TakeCells(text);
  if (!cells) return {};
  return ProvenLine{*kind, *cells};
}

// Gets the line without its opening: "Black wins by fours." sets decidesFor to 1 and decidingKind
// to kByFours, both only after the closing full stop has matched.
bool ReadDeciding(std::string_view text, MoveReview& move) {
  int32_t winner = 0;
  if (Take(text, kBlack)) winner = 1;
  if (winner == 0 && Take(text, kWhite)) winner = 2;
  if (winner == 0 || !Take(text, kWinsBy)) return false;
  const auto kind = TakeKind(text);
  if (!kind || text != ".") return false;
  move.decidesFor = winner;
  move.decidingKind = *kind;
  return true;
}

}  // namespace

std::string ReviewCommentOf(const MoveReview& move) {
  std::vector<std::string> lines;
  if (move.missedWin) lines.push_back(ClaimOf(kMissedWin, *move.missedWin));
  // Left out without a holding cell, because ReadReviewLine refuses an allowed win that lacks the
  // " Held by " part, and a refused line ends the claims for ClaimsEnd.
  if (move.allowedWin && move.heldBy) {
    lines.push_back(ClaimOf(kAllowsWin, *move.allowedWin) + std::string(kHeldBy) +
                    FormatCellName(move.heldBy->row, move.heldBy->column) + ".");
  }
  if (move.decidesFor != 0) {
    lines.push_back(std::string(kDeciding) + std::string(move.decidesFor == 1 ? kBlack : kWhite) +
                    std::string(kWinsBy) + std::string(KindWords(move.decidingKind)) + ".");
  }
  std::string comment;
  for (const std::string& line : lines)
    comment += (comment.empty() ? "" : "\n") + line;
  return comment;
}

// The move is changed only once the whole line has matched, so a false answer leaves it as it was;
// ClaimsEnd counts on this when it meets the player's text. A second claim of the same kind
// replaces the first.
bool ReadReviewLine(std::string_view line, MoveReview& move) {
  if (Take(line, kDeciding)) return ReadDeciding(line, move);
  if (Take(line, kMissedWin)) {
    auto claim = TakeClaim(line);
    if (!claim || !line.empty()) return false;
    move.missedWin = std::move(claim);
    return true;
  }
  if (!Take(line, kAllowsWin)) return false;
  auto claim = TakeClaim(line);
  if (!claim || !Take(line, kHeldBy)) return false;
  const size_t stop = line.find('.');
  const auto held = ParseCellName(line.substr(0, stop));
  // The stop can be checked after the parse because substr accepts npos and then takes the whole
  // rest. It must also be the last character of the line.
  if (!held || stop == std::string_view::npos || stop + 1 != line.size()) return false;
  move.allowedWin = std::move(claim);
  move.heldBy = held;
  return true;
}

std::string ReviewProgressLine(const ReviewProgress& progress) {
  return "Orvane: reviewing position " + std::to_string(progress.positionsDone) + " of " +
         std::to_string(progress.positions);
}

std::string ReviewSummary(const GameReview& review, double seconds) {
  return "Orvane: " + ReviewSummaryText(review, seconds);
}

std::string ReviewSummaryText(const GameReview& review, double seconds) {
  size_t missed = 0, allowed = 0, deciding = 0;
  for (size_t k = 0; k < review.moves.size(); ++k) {
    const MoveReview& move = review.moves[k];
    missed += move.missedWin ? 1 : 0;
    allowed += move.allowedWin ? 1 : 0;
    // Numbered from 1, so that 0 can mean no deciding move was found. Where several moves carry
    // decidesFor, the last one is named.
    if (move.decidesFor != 0) deciding = k + 1;
  }
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", seconds);
  const auto count = [](size_t n) { return static_cast<int64_t>(n); };
  return FillIn(Translate("Reviewed {moves} in {seconds} s: {missed}, {allowed}; {deciding}."),
                {{"moves", Counted("{count} move", "{count} moves", count(review.moves.size()))},
                 {"seconds", time},
                 {"missed", Counted("{count} missed win", "{count} missed wins", count(missed))},
                 {"allowed", Counted("{count} move that allows a win",
                                     "{count} moves that allow a win", count(allowed))},
                 {"deciding", deciding == 0 ? std::string(Translate("no deciding move proven"))
                                            : FillIn(Translate("the deciding move is move {move}"),
                                                     {{"move", std::to_string(deciding)}})}});
}

std::string ReviewClaimLines(const GameReview& review, const std::vector<Move>& moves,
                             size_t setUpStones) {
  std::string lines;
  // The review's moves begin after the starting position: with setUpStones 3, review.moves[0]
  // belongs to moves[3] and is called move 1. The loop ends with the shorter list.
  for (size_t k = 0; k < review.moves.size() && setUpStones + k < moves.size(); ++k) {
    const Move& move = moves[setUpStones + k];
    const std::string where = "Orvane: move " + std::to_string(k + 1) + ", " +
                              (move.colour == 1 ? "black " : "white ") +
                              FormatCellName(move.row, move.column) + ": ";
    const std::string comment = ReviewCommentOf(review.moves[k]);
    size_t start = 0;
    while (start < comment.size()) {
      // The last claim has no newline after it: min turns npos into the comment's size, and start
      // then lies one past the end, which stops the loop.
      const size_t end = std::min(comment.find('\n', start), comment.size());
      lines += where + comment.substr(start, end - start) + "\n";
      start = end + 1;
    }
  }
  return lines;
}

std::string ReviewWrittenLine(const std::string& path) {
  return "Orvane: wrote the reviewed game to " + path;
}

std::string ReviewCannotSearch() {
  return "Orvane: this engine cannot review games: its library has no ReviewPosition";
}

std::string ReviewCouldNotRead(const std::string& reason) {
  return "Orvane: " + reason;
}

std::string ReviewNothingToReview(const std::string& path) {
  return "Orvane: '" + path + "' holds no moves to review";
}

std::string ReviewCouldNotWrite(const std::string& path, const std::string& reason) {
  return "Orvane: could not write '" + path + "': " + reason;
}

std::string ReviewDoneMessage(const GameReview& review, double seconds) {
  // The note on the marks only where there is one to read.
  const bool marked = std::any_of(review.moves.begin(), review.moves.end(),
                                  [](const MoveReview& move) { return move.Marked(); });
  return JoinSentences(ReviewSummaryText(review, seconds),
                       marked ? Translate("Replay a marked move to read what it says.") : "");
}

std::string ReviewCancelledMessage() {
  return Translate("Review cancelled; the game is as it was.");
}

std::string NothingToReviewMessage() {
  return Translate("There is no move to review yet.");
}

std::string ReviewRunningMessage(const ReviewProgress& progress, const std::string& cancelKeys) {
  return FillIn(Translate("Reviewing position {done} of {all}\u2026 {keys} cancels."),
                {{"done", std::to_string(progress.positionsDone)},
                 {"all", std::to_string(progress.positions)},
                 {"keys", cancelKeys}});
}

std::string MoveNumbersMessage(bool shown) {
  return shown ? Translate("Move numbers are shown on the stones.")
               : Translate("Move numbers are hidden.");
}

const char* MoveMark(const MoveReview& move) {
  // The worst: a move that lets the other side win where the mover itself had a win, or where
  // it decided the game for the other side.
  if (move.allowedWin && (move.missedWin || (move.decidesFor != 0))) return "??";
  if (move.allowedWin || move.missedWin) return "?";
  if (move.decidesFor != 0) return "!";
  return "";
}

}  // namespace orvane::view
