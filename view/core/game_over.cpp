/*
 * Turns the outcome of a game into a banner and a title, taking the place of the winning five from
 * the stones shown on the board.
 */
#include "core/game_over.h"

#include <algorithm>
#include <vector>

#include "core/others_game.h"

namespace orvane::view {

namespace {

// "from d8 to h8" when the winning stones make one line, else the cell of the last stone.
std::string WhereTheFiveLies(const ViewCore& core) {
  bool fives[kCells];
  core.FindShownFives(fives);
  std::vector<int32_t> cells;
  for (int32_t cell = 0; cell < kCells; ++cell) {
    if (fives[cell]) cells.push_back(cell);
  }
  // In a replay stepped back to before the winning stone, no five is shown, so the place stays
  // empty.
  if (cells.empty()) return "";
  // Cells were gathered row by row, so a single line has its two ends at the front and back.
  const int32_t first = cells.front(), last = cells.back();
  const int32_t rowStep = last / kSide - first / kSide, columnStep = last % kSide - first % kSide;
  const int32_t length = std::max(std::abs(rowStep), std::abs(columnStep));
  // D8 to h8 has steps 0 and 4, and length 4 + 1 matches its five cells; a row and a column
  // crossing make nine, which fails.
  const bool oneLine =
      length + 1 == static_cast<int32_t>(cells.size()) &&
      (rowStep == 0 || columnStep == 0 || std::abs(rowStep) == std::abs(columnStep));
  if (oneLine) {
    return FiveFromTo({first / kSide, first % kSide}, {last / kSide, last % kSide});
  }
  const Move* move = core.ShownLastMove();
  return move == nullptr ? "" : FiveThrough({move->row, move->column});
}

}  // namespace

std::string GameOverText(const ViewCore& core) {
  const bool won =
      core.GameOutcome() == Outcome::kPersonWon || core.GameOutcome() == Outcome::kComputerWon;
  // A full board names no winner, so it takes the common message below.
  if (won && core.ShowsOthersGame())
    return ResultBanner(ResultInNames(core), WhereTheFiveLies(core));
  switch (core.GameOutcome()) {
    case Outcome::kPersonWon:
      return YouWinBanner(WhereTheFiveLies(core));
    case Outcome::kComputerWon:
      return ComputerWinsBanner(WhereTheFiveLies(core));
    case Outcome::kNoMoveLeft:
      return OutcomeMessage(Outcome::kNoMoveLeft);
    case Outcome::kInPlay:
      break;
  }
  return "";
}

std::string GameOverSummary(const ViewCore& core) {
  if (core.ShowsOthersGame()) return ResultSummary(ResultInNames(core));
  return OutcomeSummary(core.GameOutcome());
}

}  // namespace orvane::view
