#include "core/drop_questions.h"

#include "core/text.h"

namespace orvane::view {

namespace {

bool InProgress(const ViewCore& core) {
  return core.MoveCount() > 0 && !core.IsOver();
}

}  // namespace

std::string QuestionBefore(const ViewCore& core, Dropping action, GameSafety safety) {
  const std::string thisGame = "this one of " + MovesText(core.MoveCount());
  const bool atStake = InProgress(core) && !safety.inRecord;
  switch (action) {
    case Dropping::kNewGame:
      return atStake ? "Start a new game and drop " + thisGame + "?" : "";
    case Dropping::kOpenRecord:
      return atStake ? "Open another game and drop " + thisGame + "?" : "";
    case Dropping::kQuit:
      return atStake && !safety.kept ? "Quit and lose your game of " + MovesText(core.MoveCount()) +
                                           "? It could not be kept for next time."
                                     : "";
    case Dropping::kPlayFromReplay: {
      if (!core.Replaying() || safety.inRecord) return {};
      const int32_t kept = core.MovesKeptOnPlay();
      const std::string from = kept == 0 ? "the empty board" : "move " + std::to_string(kept);
      return "Play on from " + from + " and drop the " + MovesText(core.MoveCount() - kept) +
             " after it?";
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
