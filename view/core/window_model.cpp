/*
 * Turns a game and the window's own small state into the texts, marks and flags that a window
 * draws. ModelOfWindow gathers them in one pass, and the helpers for lines, entries and graph
 * values read the game without changing it. Two ways of counting meet here: history indexes
 * include the set-up stones, while move numbers and graph values start after them. Thinking and a
 * running review override the ordinary status and availability, so they are applied in a fixed
 * order. The remaining functions word the menus, tips and first message from the command table.
 */
#include "core/window_model.h"

#include <cmath>
#include <cstdio>

#include "core/fill_in.h"
#include "core/game_over.h"
#include "core/game_record.h"
#include "core/others_game.h"
#include "core/review_messages.h"
#include "core/review_record.h"
#include "core/translation.h"
#include "core/wrapped_text.h"
#include "orvane_version.h"

namespace orvane::view {

namespace {

// The longest name of a player the panel shows whole; longer ones lose their middle.
constexpr int32_t kLongestName = 24;

// "You ● Alice": a side, its stone and, in a game opened from a record, its player's name.
std::string SideText(const char* side, int32_t colour, const RecordInfo& record) {
  // The limit is in columns, not bytes. A name of 30 columns keeps its first 11 and last 12 around
  // the ellipsis, 24 in all.
  const std::string name = ShortenMiddle(PlayerName(record, colour), kLongestName);
  return std::string(side) + " " + StoneGlyph(colour) + (name.empty() ? "" : " " + name);
}

// Names take a line each; a game between others shows its players as the record names them.
std::vector<std::string> SideLines(const ViewCore& shown) {
  const RecordInfo& record = shown.Info();
  if (shown.ShowsOthersGame()) return {PlayerLabel(record, 1), PlayerLabel(record, 2)};
  const int32_t person = shown.PersonColour();
  const std::string you = SideText(Translate("You"), person, record);
  // Colours are 1 and 2, so 3 minus one gives the other.
  const std::string computer = SideText(Translate("Computer"), 3 - person, record);
  if (NamesPlayers(record)) return {you, computer};
  return {you + "    " + computer};
}

std::string TurnLine(const ViewCore& shown) {
  // Replay is tested first, so stepping back through a finished game shows the move number and not
  // the result.
  if (shown.Replaying()) {
    // Set-up stones are not moves: with 3 of them and 8 stones shown, the line says move 5.
    return FillIn(Translate("Replay: move {shown} of {played}"),
                  {{"shown", std::to_string(shown.ShownMoveCount() - shown.SetUpStones())},
                   {"played", std::to_string(shown.PlayedMoveCount())}});
  }
  const bool others = shown.ShowsOthersGame();
  const std::string result = others ? ResultInNames(shown) : std::string();
  // A game between others may have no result to name; the line then falls through to the outcome
  // on the board or the turn.
  if (!result.empty()) return result;
  if (shown.IsOver()) return OutcomeSummary(shown.GameOutcome());
  const int32_t turn = shown.Turn();
  if (others) return FillIn(Translate("Turn {stone}"), {{"stone", StoneGlyph(turn)}});
  return FillIn(turn == shown.PersonColour() ? Translate("Turn {stone} you")
                                             : Translate("Turn {stone} computer"),
                {{"stone", StoneGlyph(turn)}});
}

// Whether more stones of the fives on the board lie in its top half than in its bottom half.
bool FiveMostlyInTopHalf(const ViewCore& shown) {
  bool fives[kCells];
  shown.FindShownFives(fives);
  int32_t balance = 0;
  for (int32_t cell = 0; cell < kCells; ++cell) {
    // Cells run row by row, so the division gives the row. On an odd side the middle row counts as
    // bottom: with 15 rows, 0 to 6 add one and 7 to 14 take one away. A tie, or no five at all,
    // gives false and leaves the banner at the top.
    if (fives[cell]) balance += cell / kSide < kSide / 2 ? 1 : -1;
  }
  return balance > 0;
}

}  // namespace

WindowModel ModelOfWindow(const ViewCore& shown, const WindowState& state) {
  WindowModel model;
  // A finished game shows on the board and in the title; a replayed position of it does not.
  const bool ended = shown.IsOver() && !shown.Replaying() && shown.MoveCount() > 0;
  model.title = ended ? "Orvane \u2014 " + GameOverSummary(shown) : "Orvane";
  if (ended) model.banner = {GameOverText(shown), FiveMostlyInTopHalf(shown)};

  model.gameTitle = GameTitle(shown.Info());
  model.sides = SideLines(shown);
  model.turn = TurnLine(shown);
  model.strength =
      FillIn(Translate("Strength: {level}"), {{"level", Translate(shown.LevelNameNow())}});
  model.strengthDetail = shown.StrengthDetail();
  model.keptWarning = state.keptWarning;
  // On an empty board the index is -1, which ReviewOfMove answers with null.
  const MoveReview* reviewed = shown.ReviewOfMove(shown.ShownMoveCount() - 1);
  model.review = reviewed != nullptr ? ReviewCommentOf(*reviewed) : "";
  model.comment = PlayersComment(ShownComment(shown));
  for (int32_t k = 0; k < shown.MoveCount(); ++k)
    model.moves.push_back(MoveEntry(shown, k));
  // The list has an entry for each stone, set-up stones included, so the history index serves
  // unchanged. The graph starts at the first played move: with 2 set-up stones and 5 stones shown,
  // shownMove is 4 and shownValue is 2.
  if (shown.Replaying()) model.shownMove = shown.ShownMoveCount() - 1;
  model.values = ReviewValues(shown);
  if (shown.Replaying()) model.shownValue = shown.ShownMoveCount() - 1 - shown.SetUpStones();
  if (shown.ReviewRunning()) model.reviewProgress = shown.ReviewProgressNow();
  model.levelName = shown.LevelNameNow();
  model.strengthInForce = shown.KnownStrength();
  model.moveNumbers = shown.ShowsMoveNumbers();

  model.thinking = state.thinking;
  model.takesRequests = !state.thinking;
  model.status = state.thinking ? std::string(kThinkingMessage) : state.message;
  // Placed after the thinking message so that a running review's progress, with the keys that
  // cancel it, replaces it.
  if (model.reviewProgress)
    model.status = ReviewRunningMessage(
        *model.reviewProgress,
        EitherKey(KeysText(CommandOf(Command::kReviewGame), kWindowFace), "Escape"));
  for (const CommandInfo& info : Commands()) {
    // The command's own number is the index, so the order of Commands() does not matter; a command
    // absent from that list stays unavailable.
    model.available[static_cast<size_t>(info.command)] =
        state.thinking ? AnswersWhileThinking(info.command) : IsAvailable(shown, info.command);
  }
  // The review's own command cancels it.
  if (model.reviewProgress) model.available[static_cast<size_t>(Command::kReviewGame)] = true;
  return model;
}

// A new command stays greyed during a search until it is named here. Name only commands that leave
// the core alone, since a search may be running on another thread.
bool AnswersWhileThinking(Command command) {
  return command == Command::kQuit || command == Command::kHowToPlay || command == Command::kKeys ||
         command == Command::kAbout;
}

std::string MoveEntry(const ViewCore& shown, int32_t index) {
  const bool played = index < shown.MoveCount();
  const Move move = played ? shown.History()[index] : Move{0, kSide - 1, 1, true};
  // The stones of the starting position come first, and the moves are numbered after them.
  const bool start = played && index < shown.SetUpStones();
  char number[16];
  // Three places keep the entries aligned up to 999: index 6 after 4 set-up stones prints as "
  // 3.". The buffer holds even the longest int32_t, 11 characters, with the dot and the
  // terminator.
  std::snprintf(number, sizeof number, "%3d.", index + 1 - shown.SetUpStones());
  std::string cell = FormatCellName(move.row, move.column);
  // Pads a short name such as "h8" to three characters so that the next column lines up; anything
  // longer would be cut.
  cell.resize(3, ' ');
  std::string side = start || shown.ShowsOthersGame() ? ""
                     : move.byComputer                ? TranslateIn("move list", "computer")
                                                      : TranslateIn("move list", "you");
  const MoveReview* reviewed = played ? shown.ReviewOfMove(index) : nullptr;
  const std::string mark = played ? (reviewed != nullptr ? MoveMark(*reviewed) : "") : "??";
  if (!mark.empty()) side += (side.empty() ? "" : " ") + mark;
  return (start ? std::string(kStartingStoneMark) : std::string(number)) + " " +
         StoneGlyph(move.colour) + " " + cell + "  " + side;
}

ReviewOnBoard ReviewMarksOnBoard(const ViewCore& shown) {
  ReviewOnBoard marks;
  const int32_t index = shown.ShownMoveCount() - 1;
  const MoveReview* reviewed = shown.ReviewOfMove(index);
  // Past this point the index is known to lie within the history, so reading the mover's colour
  // below needs no further check.
  if (reviewed == nullptr) return marks;
  const int32_t mover = shown.History()[index].colour;
  // A win let in is the other side's from the position shown, held by the mover's better move;
  // a win let go was the mover's, from its first stone.
  const bool allowed = reviewed->allowedWin.has_value();
  // A win let in takes precedence when the review holds both, so only one line is ever drawn.
  const ProvenLine* line = allowed               ? &*reviewed->allowedWin
                           : reviewed->missedWin ? &*reviewed->missedWin
                                                 : nullptr;
  if (line == nullptr) return marks;
  // The better stone depends on the case: a win let in shows the holding move if the review has
  // one, a win let go shows the line's own first cell.
  if (allowed && reviewed->heldBy) marks.better = ReviewOnBoard::Stone{*reviewed->heldBy, mover};
  if (!allowed) marks.better = ReviewOnBoard::Stone{line->First(), mover};
  // The winner's stone starts the line and the colours alternate. If colour 1 moved, a win let in
  // runs 2, 1, 2 and a win let go runs 1, 2, 1.
  int32_t colour = allowed ? 3 - mover : mover;
  for (const CellName& cell : line->cells) {
    marks.line.push_back({cell, colour});
    colour = 3 - colour;
  }
  return marks;
}

std::string CommentPane(const WindowModel& model) {
  const bool both = !model.review.empty() && !model.comment.empty();
  return model.review + (both ? "\n\n" : "") + model.comment;
}

double ValueOnGraph(int32_t value) {
  // Most quiet positions lie within a few thousand; a forced five is a million.
  constexpr double kScale = 3000.0;
  // Only forced values reach the ends of the scale. The factor 0.9 below keeps the others short of
  // them: 3000 gives tanh(1) times 0.9, about 0.69, and however large an unforced value is, it
  // stays within 0.9.
  if (std::abs(value) >= ORVANE_REVIEW_FORCED_VALUE) return value > 0 ? 1.0 : -1.0;
  return std::tanh(value / kScale) * 0.9;
}

std::vector<std::optional<double>> ReviewValues(const ViewCore& shown) {
  std::vector<std::optional<double>> values;
  bool any = false;
  for (int32_t index = shown.SetUpStones(); index < shown.MoveCount(); ++index) {
    const MoveReview* reviewed = shown.ReviewOfMove(index);
    if (reviewed != nullptr && reviewed->value) {
      values.push_back(ValueOnGraph(*reviewed->value));
      any = true;
    } else {
      // A move without a value keeps its place as a gap, so entry k is still played move k and
      // shownValue points at the right one.
      values.push_back(std::nullopt);
    }
  }
  // A list of nothing but gaps is emptied, since an empty list is what tells the window to draw no
  // graph.
  if (!any) values.clear();
  return values;
}

std::string MenuPath(Command command) {
  const CommandInfo& info = CommandOf(command);
  return PlainMenuTitle(info.menu) + " \u203A " + PlainLabel(info);
}

std::string CommandTip(Command command) {
  const CommandInfo& info = CommandOf(command);
  return PlainLabel(info) + " (" + KeysText(info, kWindowFace) + ")";
}

std::string FirstMessage(const std::optional<std::string>& restored, int32_t movesResumed) {
  if (!restored) {
    return FillIn(Translate("Your move: click a cell, or choose {menu} to let it open."),
                  {{"menu", MenuPath(Command::kComputerMove)}});
  }
  // With no moves resumed, the restored message stands alone, as there is no game under way to
  // leave for a new one.
  if (movesResumed == 0) return *restored;
  return *restored + "; " +
         FillIn(Translate("{menu} starts a new one."), {{"menu", MenuPath(Command::kNewGame)}});
}

std::string AboutHeading() {
  // The two literals are joined at compile time, so ORVANE_VERSION must be a string literal.
  return "Orvane " ORVANE_VERSION;
}

std::string AboutText() {
  return FillIn(Translate("Five in a row on a {side} \u00D7 {side} board against the computer."),
                {{"side", ORVANE_BOARD_SIDE_TEXT}});
}

std::vector<KeysRow> WindowKeys() {
  std::vector<KeysRow> rows;
  for (const CommandInfo& info : Commands()) {
    const std::string keys = KeysText(info, kWindowFace);
    // Commands without keys in a window are left out; the rest keep the order of Commands().
    if (!keys.empty()) rows.push_back({keys, PlainLabel(info)});
  }
  return rows;
}

}  // namespace orvane::view
