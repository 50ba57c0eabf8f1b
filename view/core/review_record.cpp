/*
 * Puts a review into a game's SGF record and takes it out again. WriteReviewedSgf writes the
 * record, reads it back and collects property changes for the reviewed moves' nodes;
 * ReviewInRecord goes the other way, from the comments and V values. Both rest on ClaimsEnd, which
 * finds where the claims stop and the player's text begins, so a second review replaces the old
 * claims instead of doubling them.
 */
#include "core/review_record.h"

#include <charconv>
#include <set>
#include <string_view>

#include "core/review_messages.h"
#include "core/sgf_tree.h"
#include "core/sgf_writer.h"

namespace orvane::view {

namespace {

// The claims at the front of a comment, one a line, and where the rest starts.
size_t ClaimsEnd(const std::string& comment, MoveReview* into) {
  MoveReview ignored;
  size_t start = 0;
  while (start < comment.size()) {
    const size_t end = std::min(comment.find('\n', start), comment.size());
    if (!ReadReviewLine(std::string_view(comment).substr(start, end - start),
                        into != nullptr ? *into : ignored))
      break;
    start = end + 1;
  }
  // A claim on the last line leaves start one past the end, where substr in PlayersComment would
  // throw.
  return std::min(start, comment.size());
}

std::optional<int32_t> ReadValue(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1.5" gives 1, but "12 " gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return static_cast<int32_t>(value);
}

void AddMoveChanges(const SgfTree& tree, uint32_t node, int32_t mover, const MoveReview& move,
                    std::vector<SgfValueChange>& changes) {
  const std::string was = tree.FirstValue(node, "C").value_or("");
  const std::string players = PlayersComment(was);
  const bool reviewedBefore = players.size() != was.size();
  const std::string claims = ReviewCommentOf(move);
  // PlayersComment strips this blank line again along with the claims, so repeating the same
  // review gives the same comment and no change to C.
  const std::string comment = claims + (claims.empty() || players.empty() ? "" : "\n\n") + players;
  if (comment != was) changes.push_back({node, "C", EscapedSgfValue(comment)});
  const char* bad = move.missedWin ? "1" : move.allowedWin ? "2" : "";
  // Without a mark to set, BM and TE are touched only where the old comment held claims; otherwise
  // they may be the player's own and stay.
  if (*bad != '\0' || reviewedBefore) changes.push_back({node, "BM", bad});
  const bool winnersDecision = move.decidesFor != 0 && move.decidesFor == mover;
  if (winnersDecision || reviewedBefore)
    changes.push_back({node, "TE", winnersDecision ? "1" : ""});
  if (move.value) changes.push_back({node, "V", std::to_string(*move.value)});
}

}  // namespace

std::string PlayersComment(const std::string& comment) {
  size_t start = ClaimsEnd(comment, nullptr);
  if (start == 0) return comment;
  while (start < comment.size() && comment[start] == '\n')
    ++start;
  return comment.substr(start);
}

std::string WriteReviewedSgf(const GameRecord& record, const GameReview& review, bool wholeFile) {
  // The record is written first and read again, so that every move, played on or new, has its
  // node in one tree.
  const std::string text = WriteSgf(record, wholeFile);
  const RecordReading reading = ReadSgf(text, wholeFile ? GameNumberOf(record.info) : 1);
  // A record that cannot be read back is still returned, without the review.
  if (!reading.error.empty()) return text;
  const RecordInfo& info = reading.record.info;
  const auto setUp = static_cast<size_t>(info.setUpStones);
  SgfGameChanges changes{info.treeGame, {}, kNoBranch, {}, wholeFile};
  std::set<uint32_t> nodesDone;
  for (size_t k = 0; k < review.moves.size() && setUp + k < info.stones.size(); ++k) {
    const RecordStone& stone = info.stones[setUp + k];
    // Stones can share a node, and a second set of changes would compete with the first: the first
    // stone's review counts.
    if (nodesDone.insert(stone.node).second)
      AddMoveChanges(*info.tree, stone.node, stone.colour, review.moves[k], changes.values);
  }
  return WriteSgfTree(*info.tree, changes);
}

// Unmarked moves get an entry too, so that index k stays the k-th move after the starting
// position. BM and TE are not consulted; the claims come from the comment's text.
std::optional<GameReview> ReviewInRecord(const RecordInfo& info) {
  if (info.tree == nullptr) return {};
  const SgfTree& tree = *info.tree;
  const auto setUp = static_cast<size_t>(info.setUpStones);
  GameReview review;
  bool found = false;
  for (size_t k = setUp; k < info.stones.size(); ++k) {
    MoveReview move;
    const uint32_t node = info.stones[k].node;
    ClaimsEnd(tree.FirstValue(node, "C").value_or(""), &move);
    if (const auto value = tree.FirstValue(node, "V")) move.value = ReadValue(*value);
    found = found || move.Marked() || move.value;
    review.moves.push_back(std::move(move));
  }
  if (!found) return {};
  return review;
}

}  // namespace orvane::view
