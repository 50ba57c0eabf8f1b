/*
 * Turns each request of the person into calls on m_game and m_settings and leaves the sentence to
 * read in m_message. Requests that play, take back or look for a hint save the moves after a
 * replayed position before the game acts, then word the result. Reports from the program come the
 * other way: the game notes them first, then the listener is told. A request made inside another
 * overwrites m_message, so the outer one keeps its own sentence aside and joins the two
 * afterwards.
 */
#include "core/view_core.h"

#include "core/fill_in.h"
#include "core/levels.h"
#include "core/others_game.h"
#include "core/record_variation.h"

namespace orvane::view {

void ViewCore::Attach(int32_t* block, GameCommandProcFn proc) {
  m_game.Attach(block, proc);
  m_settings.Attach(proc);
}

void ViewCore::OnStoneShown(int32_t row, int32_t column) {
  // Null means the game has nothing to report for this stone, so the message and the listener are
  // left alone.
  const Move* move = m_game.NoteStoneShown(row, column);
  if (move == nullptr) return;
  // The person's stone is shown before the computer starts to think.
  if (!move->byComputer) m_message = Translate(kThinkingMessage);
  if (m_listener != nullptr) m_listener->OnStoneShown();
}

void ViewCore::OnGameOver(int32_t colour) {
  if (m_game.NoteGameOver(colour) && m_listener != nullptr) m_listener->OnGameOver();
}

ViewCore ViewCore::CopyShowing(int32_t* block) const {
  // A plain copy would keep the original's game block, program and listener, so the next three
  // lines replace or drop them. m_reviewRun is a shared pointer and stays common to both, which
  // lets the copy follow a running review.
  ViewCore copy = *this;
  copy.m_game.ShowOnly(block);
  copy.m_settings.Detach();
  copy.m_listener = nullptr;
  return copy;
}

void ViewCore::ReportPlay(Status status, int32_t personColourBefore) {
  if (status != Status::kDone) {
    m_message = StatusMessage(status);
    return;
  }
  const Move* last = LastMove();
  const bool sidesChanged = personColourBefore != 0 && personColourBefore != PersonColour();
  // The last move is passed on only when the computer made it; after a person's stone without an
  // answer it is null.
  m_message = PlayMessage(sidesChanged, PersonColour(), ComputerColour(),
                          last != nullptr && last->byComputer ? last : nullptr, GameOutcome());
}

// Must run before the game drops the later moves, or they would be lost to the record. It does
// nothing in the live game, and leaves the tree as it is when no record comes back.
void ViewCore::KeepLaterMoves() {
  if (!Replaying()) return;
  if (const std::optional<RecordInfo> record = RecordHoldingEveryMove(*this))
    m_game.KeepRecordTree(*record);
}

Status ViewCore::PlacePersonStone(int32_t row, int32_t column) {
  // Refused before any move of a replayed game is dropped.
  Status status = CanPlaceOnShown(row, column);
  if (status == Status::kDone) {
    KeepLaterMoves();
    m_game.BeginRequest(m_settings);
    status = m_game.PlaceOnLiveBoard(row, column);
  }
  // The 0 keeps the change of sides out of the message, whatever PersonColour() now says.
  ReportPlay(status, 0);
  return status;
}

Status ViewCore::ComputerMove() {
  KeepLaterMoves();
  m_game.BeginRequest(m_settings);
  // Sides exist once a stone is on the board.
  const int32_t personColourBefore = MoveCount() > 0 ? PersonColour() : 0;
  const Status status = m_game.ComputerMove();
  // If the person had colour 1 and the computer has just played it, PersonColour() is now 2, and
  // the difference makes the message tell of the change. On an empty board the value before is 0,
  // so no change is announced.
  ReportPlay(status, personColourBefore);
  return status;
}

Status ViewCore::TakeBackLastExchange() {
  KeepLaterMoves();
  const Status status = m_game.TakeBackLastExchange(m_settings);
  m_message = status == Status::kDone ? TakenBackMessage() : StatusMessage(status);
  return status;
}

void ViewCore::NewGame() {
  m_game.NewGame(m_settings);
  m_message = NewGameMessage();
}

void ViewCore::SetUpPosition(const Move* moves, int32_t count) {
  m_game.SetUpPosition(moves, count, m_settings);
  m_message = NewGameMessage();
}

void ViewCore::SetUpGame(const Move* moves, int32_t count, int32_t computerColour, int32_t toMove) {
  m_game.SetUpGame(moves, count, computerColour, toMove, m_settings);
  m_message = NewGameMessage();
}

Status ViewCore::PlaceOpponentStone(int32_t row, int32_t column) {
  // The turn is passed first, because PlacePersonStone places a stone for whichever colour is to
  // move.
  m_game.PassTurnToOpponent();
  return PlacePersonStone(row, column);
}

void ViewCore::OpenRecord(const Move* moves, int32_t count, const RecordInfo& info) {
  m_game.OpenRecord(moves, count, info, m_settings);
  TakeReviewOfRecord();
  const std::string opened = OpenedMessage(PlayedMoveCount());
  // This case comes first so that the computer does not move in a game between two other people
  // before a side is chosen.
  if (ShowsOthersGame()) {
    bool fives[kCells];
    m_message = opened + OthersGameMessage(info, MarkFives(m_game.Board(), fives));
  } else if (!IsOver() && Turn() == ComputerColour()) {
    ComputerMove();
    m_message = opened + m_message;
  } else {
    m_message = opened + (IsOver() ? OutcomeMessage(GameOutcome()) : YourMoveMessage());
  }
}

void ViewCore::ChooseSide(int32_t personColour) {
  m_game.ChooseSide(personColour);
  const bool computerMoves = ComputerMovesOnChoosing(personColour);
  m_message = SideChosenMessage(personColour, Info());
  if (computerMoves) {
    // ReportPlay, called by ComputerMove, replaces m_message, so the sentence about the side is
    // saved here.
    const std::string chosen = m_message;
    ComputerMove();
    m_message = JoinSentences(chosen, m_message);
  }
}

Status ViewCore::FindHint() {
  KeepLaterMoves();
  const Status status = m_game.FindHint(m_settings);
  if (status == Status::kDone) {
    // Status::kDone must mean that HintCell() holds a cell, since it is dereferenced here.
    m_message = HintMessage(*HintCell(), m_game.HintWins());
  } else {
    m_message = status == Status::kRefused ? NoHintMessage() : StatusMessage(status);
  }
  return status;
}

void ViewCore::ShowMoves(int32_t count) {
  m_game.ShowMoves(count);
  // Counts are given from the first move played: with 5 stones set up and 8 shown, the message
  // speaks of move 3. PlayedMoveCount() already leaves the starting position out.
  m_message =
      ReplayMessage(!Replaying(), ShownMoveCount() - SetUpStones(),
                    MovesKeptOnPlay() - SetUpStones(), PlayedMoveCount(), SetUpStones() > 0);
}

Strength ViewCore::ChangeStrength(int32_t widthStep, int32_t depthStep) {
  // The hint is dropped even when the strength turns out to be at its limit.
  m_game.ForgetHint();
  // The condition runs before either text is built, so StrengthText() describes the strength after
  // the step, or the unchanged one at a limit.
  m_message = m_settings.ChangeStrength(widthStep, depthStep)
                  ? StrengthMessage(StrengthText())
                  : StrengthLimitMessage(widthStep, depthStep, StrengthText());
  return KnownStrength();
}

bool ViewCore::SetLevel(const Level& level) {
  m_game.ForgetHint();
  if (!m_settings.SetLevel(level)) {
    m_message = LevelNeedsOwnPlayMessage(Translate(level.name));
    return false;
  }
  m_message = StrengthMessage(StrengthText());
  return true;
}

void ViewCore::StepLevel(int32_t step) {
  // GetStrength is not const, unlike KnownStrength, so it can update m_settings before
  // NeighbourLevel reads them; its result is not needed.
  GetStrength();
  const Level* target = NeighbourLevel(step);
  // With no level in that direction SetLevel is not reached, so this branch drops the hint and
  // sets the message itself.
  if (target == nullptr) {
    m_game.ForgetHint();
    m_message = LevelLimitMessage(step, StrengthText());
    return;
  }
  SetLevel(*target);
}

}  // namespace orvane::view
