/*
 * Reviews the whole game by search and keeps the result beside the moves it was made for.
 * StartReview marks the run as begun and resets its counters; ReviewWholeGame searches, stores the
 * outcome and ends the run. Readers go through ReviewOfMove, which compares the present game with
 * the stored moves, so a review lapses from the point where play departs from them. A review read
 * from a record fills the same two fields and is read the same way.
 */
#include <chrono>

#include "core/game_review.h"
#include "core/review_messages.h"
#include "core/review_record.h"
#include "core/view_core.h"

namespace orvane::view {

namespace {

// Who made the move is left out, so a review still holds when the same stones are attributed to
// other players.
bool SameMove(const Move& a, const Move& b) {
  return a.row == b.row && a.column == b.column && a.colour == b.colour;
}

}  // namespace

bool ViewCore::CanReview() const {
  return m_reviewSearch != nullptr && PlayedMoveCount() > 0 && !m_reviewRun->running;
}

bool ViewCore::StartReview() {
  if (!CanReview()) return false;
  ReviewRun& run = *m_reviewRun;
  run.cancel = false;
  run.positionsDone = 0;
  // One position more than moves, for the one before the first move: 30 played moves give 31.
  run.positions = PlayedMoveCount() + 1;
  run.running = true;
  return true;
}

void ViewCore::ReviewWholeGame() {
  // A run already begun through StartReview is taken up here; otherwise this begins one itself.
  if (!m_reviewRun->running && !StartReview()) {
    m_message = m_reviewSearch == nullptr ? ReviewCannotSearch() : NothingToReviewMessage();
    return;
  }
  ReviewRun& run = *m_reviewRun;
  // The copy ties the review to the moves as they stood at the start; the same list is stored with
  // the result below.
  const std::vector<Move> moves(History(), History() + MoveCount());
  const auto start = std::chrono::steady_clock::now();
  const std::optional<GameReview> review = ReviewGame(
      moves, SetUpStones(), WinnerOfGame(moves, Info().result), m_reviewSearch,
      ReviewOptions{m_reviewBudgetMs},
      [&run](const ReviewProgress& progress) {
        run.positionsDone = progress.positionsDone;
        run.positions = progress.positions;
      },
      run.cancel);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (review) {
    m_review = *review;
    m_reviewedMoves = moves;
    m_message = ReviewDoneMessage(*review, took.count());
  } else {
    // Without a result the earlier review stays in place; the cancel flag tells a cancelled run
    // from a search that failed.
    m_message = run.cancel ? ReviewCancelledMessage() : ReviewCannotSearch();
  }
  run.running = false;
}

const MoveReview* ViewCore::ReviewOfMove(int32_t index) const {
  // `index` counts set-up stones, the review's moves do not: with 4 set-up stones, index 6 is
  // entry 2 of the review.
  const int32_t played = index - SetUpStones();
  if (index < 0 || index >= MoveCount() || played < 0 ||
      played >= static_cast<int32_t>(m_review.moves.size()) ||
      index >= static_cast<int32_t>(m_reviewedMoves.size()))
    return nullptr;
  // Every stone up to this one must match, since a verdict depends on the position before the
  // move. If move 5 was replaced, moves 1 to 4 keep their reviews and the later ones lose theirs.
  // The pointer returned leads into m_review and lasts only until that is replaced.
  for (int32_t k = 0; k <= index; ++k) {
    if (!SameMove(History()[k], m_reviewedMoves[k])) return nullptr;
  }
  return &m_review.moves[played];
}

std::optional<GameReview> ViewCore::ReviewOfGame() const {
  GameReview kept;
  for (int32_t index = SetUpStones(); index < MoveCount(); ++index) {
    const MoveReview* move = ReviewOfMove(index);
    // The first move without a review ends the list, so entry k of the result is still played move
    // k.
    if (move == nullptr) break;
    kept.moves.push_back(*move);
  }
  if (kept.moves.empty()) return {};
  return kept;
}

void ViewCore::ToggleMoveNumbers() {
  m_moveNumbers = !m_moveNumbers;
  m_message = MoveNumbersMessage(m_moveNumbers);
}

void ViewCore::TakeReviewOfRecord() {
  const std::optional<GameReview> review = ReviewInRecord(Info());
  // A record without a review stores an empty one, which drops the previous game's; ReviewOfMove
  // then finds no entry and returns null.
  m_review = review.value_or(GameReview{});
  m_reviewedMoves.assign(History(), History() + MoveCount());
}

}  // namespace orvane::view
