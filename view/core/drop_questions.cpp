/*
 * Decides whether an action that drops moves needs a question first, and picks the wording; an
 * empty string means the action may go ahead unasked. QuestionBeforePlacing tests the cell first,
 * so a stone that would be refused raises no question.
 */
#include "core/drop_questions.h"

#include "core/messages.h"
#include "core/record_variation.h"

namespace orvane::view {

namespace {

bool InProgress(const ViewCore& core) {
  return core.MoveCount() > 0 && !core.IsOver();
}

}  // namespace

std::string QuestionBefore(const ViewCore& core, Dropping action, GameSafety safety) {
  const bool atStake = InProgress(core) && !safety.inRecord;
  switch (action) {
    case Dropping::kNewGame:
      return atStake ? NewGameQuestion(core.MoveCount()) : "";
    case Dropping::kOpenRecord:
      return atStake ? OpenRecordQuestion(core.MoveCount()) : "";
    case Dropping::kQuit:
      // Quitting is the one case where a kept game is enough to stay silent.
      return atStake && !safety.kept ? QuitQuestion(core.MoveCount()) : "";
    case Dropping::kPlayFromReplay: {
      // The later moves stay in the record as a variation wherever it can hold them.
      if (!core.Replaying() || safety.inRecord || RecordHoldingEveryMove(core)) return {};
      // With 10 moves made and 6 kept, the question is worded with 6 and 4.
      const int32_t kept = core.MovesKeptOnPlay();
      return PlayOnQuestion(kept, core.MoveCount() - kept);
    }
  }
  return {};
}

std::string QuestionBeforePlacing(const ViewCore& core, int32_t row, int32_t column,
                                  GameSafety safety) {
  if (core.CanPlaceOnShown(row, column) != Status::kDone) return {};
  return QuestionBefore(core, Dropping::kPlayFromReplay, safety);
}

}  // namespace orvane::view
