#include "core/view_core.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <vector>

#include "core/levels.h"
#include "core/notation.h"
#include "core/others_game.h"
#include "core/text.h"

namespace orvane::view {

const char* StoneGlyph(int32_t colour) {
  return colour == 1 ? "\u25CF" : "\u25CB";
}

const char* StoneInWords(int32_t colour) {
  return colour == 1 ? "black stone" : "white stone";
}

void ViewCore::Attach(int32_t* block, GameCommandProcFn proc) {
  m_block = block;
  m_proc = proc;
  m_seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void ViewCore::OnStoneShown(int32_t row, int32_t column) {
  if (m_findingHint) {
    m_hintShown = CellName{row, column};
    return;
  }
  if (m_moveCount == kCells || !IsOnBoard(row, column)) return;
  const int32_t colour = StoneAt(row, column);
  m_history[m_moveCount++] = {row, column, colour, m_nextStoneByComputer};
  if (m_nextStoneByComputer) m_computerColour = colour;
  // The person's stone is shown before the computer starts to think.
  if (!m_nextStoneByComputer) m_message = kThinkingMessage;
  // Within one command the person's stone comes first, and any further stone is the answer.
  m_nextStoneByComputer = true;
  if (m_listener != nullptr) m_listener->OnStoneShown();
}

void ViewCore::OnGameOver(int32_t colour) {
  if (m_findingHint) {
    m_hintWins = colour != 0;
    return;
  }
  if (colour == 0) {
    m_outcome = Outcome::kNoMoveLeft;
  } else {
    const Move* last = LastMove();
    m_outcome = last != nullptr && last->byComputer ? Outcome::kComputerWon : Outcome::kPersonWon;
  }
  if (m_listener != nullptr) m_listener->OnGameOver();
}

ViewCore ViewCore::CopyShowing(int32_t* block) const {
  ViewCore copy = *this;
  std::copy(m_block, m_block + UI_BLOCK_SIZE, block);
  copy.m_block = block;
  copy.m_proc = nullptr;
  copy.m_setPlay = nullptr;
  copy.m_setMaxMemory = nullptr;
  copy.m_listener = nullptr;
  return copy;
}

int32_t MarkFivesOfMoves(const Move* moves, int32_t count, bool marks[]) {
  int32_t board[kCells] = {};
  for (int32_t k = 0; k < count; ++k)
    board[moves[k].row * kSide + moves[k].column] = moves[k].colour;
  return MarkFives(board, marks);
}

int32_t MarkFives(const int32_t* board, bool marks[]) {
  const auto stone = [board](int32_t row, int32_t column) {
    return IsOnBoard(row, column) ? board[row * kSide + column] : 0;
  };
  int32_t found = 0;
  for (int32_t cell = 0; cell < kCells; ++cell)
    marks[cell] = false;
  for (int32_t cell = 0; cell < kCells; ++cell) {
    const int32_t row = cell / kSide, column = cell % kSide, colour = board[cell];
    if (colour == 0) continue;
    for (const Step& step : kLineSteps) {
      // Only from the first stone of a run, so each run is walked once.
      if (stone(row - step.row, column - step.column) == colour) continue;
      int32_t length = 1;
      while (stone(row + length * step.row, column + length * step.column) == colour)
        ++length;
      if (length < kFiveLength) continue;
      found = colour;
      for (int32_t k = 0; k < length; ++k)
        marks[(row + k * step.row) * kSide + column + k * step.column] = true;
    }
  }
  return found;
}

int32_t ViewCore::PersonColour() const {
  if (m_computerColour != 0) return 3 - m_computerColour;
  for (int32_t k = 0; k < m_moveCount; ++k) {
    if (!m_history[k].byComputer) return m_history[k].colour;
  }
  return Turn() == 0 ? 1 : Turn();
}

void ViewCore::ReportPlay(Status status, int32_t personColourBefore) {
  const Move* last = LastMove();
  if (status != Status::kDone) {
    m_message = StatusMessage(status);
    return;
  }
  m_message.clear();
  if (personColourBefore != 0 && personColourBefore != PersonColour()) {
    m_message = std::string("Sides changed: you now play ") + StoneGlyph(PersonColour()) +
                ", the computer plays " + StoneGlyph(m_computerColour) + ". ";
  }
  if (last != nullptr && last->byComputer) {
    m_message += "Computer played " + FormatCellName(last->row, last->column) + ". ";
  }
  m_message += m_outcome != Outcome::kInPlay ? OutcomeMessage(m_outcome) : "Your move.";
}

void ViewCore::BeginRequest() {
  m_hint.reset();
  if (!Replaying()) return;
  // Going on from the shown move: the moves after it are taken back.
  const int32_t keep = MovesKeptOnPlay();
  ShowLive();
  while (m_moveCount > keep && TakeBackMove(m_moveCount - 1) == Status::kDone) {
  }
}

Status ViewCore::CanPlaceOnShown(int32_t row, int32_t column) const {
  if (!IsOnBoard(row, column)) return Status::kOffBoard;
  return ShownStoneAt(row, column) != 0 ? Status::kOccupied : Status::kDone;
}

Status ViewCore::PlacePersonStone(int32_t row, int32_t column) {
  // Refused before any move of a replayed game is dropped.
  Status status = CanPlaceOnShown(row, column);
  if (status == Status::kDone) {
    BeginRequest();
    status = PlaceOnLiveBoard(row, column);
  }
  ReportPlay(status, 0);
  return status;
}

Status ViewCore::PlaceOnLiveBoard(int32_t row, int32_t column) {
  if (IsOver()) return Status::kGameOver;
  if (StoneAt(row, column) != 0) return Status::kOccupied;
  m_nextStoneByComputer = false;
  const int32_t before = m_moveCount;
  m_proc(CMD_PLACE, row, column);
  return m_moveCount == before ? Status::kRefused : Status::kDone;
}

Status ViewCore::ComputerMove() {
  BeginRequest();
  // Letting the computer play is a choice of sides.
  m_othersGame = false;
  // Sides exist once a stone is on the board.
  const int32_t personColourBefore = m_moveCount > 0 ? PersonColour() : 0;
  Status status = Status::kGameOver;
  if (!IsOver()) {
    m_nextStoneByComputer = true;
    const int32_t before = m_moveCount;
    m_proc(CMD_COMPUTER, 0, 0);
    const bool played = m_moveCount > before || m_outcome != Outcome::kInPlay;
    status = played ? Status::kDone : Status::kRefused;
  }
  ReportPlay(status, personColourBefore);
  return status;
}

Status ViewCore::TakeBackMove(int32_t index) {
  const Move move = m_history[index];
  if (!move.boardOnly && m_proc(CMD_BACK, move.row, move.column) != 0) return Status::kRefused;
  m_block[move.row * kSide + move.column] = 0;
  for (int32_t k = index; k + 1 < m_moveCount; ++k)
    m_history[k] = m_history[k + 1];
  --m_moveCount;
  SettleAfterTakeBack(move.colour);
  return Status::kDone;
}

void ViewCore::SettleAfterTakeBack(int32_t colourTakenBack) {
  bool fives[kCells];
  const int32_t winner = MarkFives(m_block, fives);
  if (winner != 0) {
    m_outcome = winner == m_computerColour ? Outcome::kComputerWon : Outcome::kPersonWon;
    SetTurn(0);
    return;
  }
  // The engine must hold every stone again before play goes on.
  bool boardOnly = false;
  for (int32_t k = 0; k < m_moveCount; ++k)
    boardOnly = boardOnly || m_history[k].boardOnly;
  if (boardOnly) {
    Move moves[kCells];
    std::copy(m_history, m_history + m_moveCount, moves);
    SetUpPosition(moves, m_moveCount);
  }
  // The taken-back stone's colour moves next; this also reopens a finished game. On an empty
  // board nobody has a colour yet, as in a new game.
  SetTurn(colourTakenBack);
  m_outcome = Outcome::kInPlay;
  if (m_moveCount == 0) m_computerColour = 0;
}

Status ViewCore::TakeBackLastExchange() {
  BeginRequest();
  Status status =
      m_moveCount == SetUpStones() ? Status::kNothingToTakeBack : TakeBackMove(m_moveCount - 1);
  // The computer's colour to move would leave a game that waits for nobody.
  while (status == Status::kDone && m_moveCount > SetUpStones() && m_computerColour != 0 &&
         Turn() == m_computerColour) {
    status = TakeBackMove(m_moveCount - 1);
  }
  m_message = status == Status::kDone ? "Taken back. Your move." : StatusMessage(status);
  return status;
}

Status ViewCore::TakeBackCell(int32_t row, int32_t column) {
  if (!IsOnBoard(row, column)) return Status::kOffBoard;
  for (int32_t k = m_moveCount - 1; k >= 0; --k) {
    if (m_history[k].row == row && m_history[k].column == column)
      return k < SetUpStones() ? Status::kStartingStone : TakeBackMove(k);
  }
  return Status::kNotAStone;
}

void ViewCore::NewGame() {
  m_hint.reset();
  ShowLive();
  m_proc(CMD_NEWGAME, 0, 0);
  ++m_seed;
  ApplyPlay();
  for (int32_t cell = 0; cell < kCells; ++cell)
    m_block[cell] = 0;
  SetTurn(1);
  m_moveCount = 0;
  m_outcome = Outcome::kInPlay;
  m_computerColour = 0;
  m_recordInfo = {};
  m_othersGame = false;
  m_message = "New game: place a stone, or let the computer open.";
}

void ViewCore::SetUpStone(int32_t row, int32_t column, int32_t colour, bool byComputer) {
  if (m_outcome == Outcome::kPersonWon || m_outcome == Outcome::kComputerWon) {
    m_block[row * kSide + column] = colour;
    m_history[m_moveCount++] = {row, column, colour, byComputer, true};
    return;
  }
  SetTurn(colour);
  m_outcome = Outcome::kInPlay;
  const int32_t computerColour = m_computerColour;
  const int32_t before = m_moveCount;
  m_nextStoneByComputer = false;
  m_proc(CMD_PLACE, row, column);
  if (m_moveCount == before) return;
  m_history[before].byComputer = byComputer;
  if (m_moveCount > before + 1) {
    // The computer's answer has just been placed through the controller, which therefore takes
    // it back: the take-back cannot be refused.
    [[maybe_unused]] const Status takenBack = TakeBackMove(m_moveCount - 1);
    assert(takenBack == Status::kDone);
  }
  m_computerColour = computerColour;
  // A set-up stone that completes five ends the game; anything else leaves it in play.
  m_outcome =
      Turn() == 0 ? (byComputer ? Outcome::kComputerWon : Outcome::kPersonWon) : Outcome::kInPlay;
}

void ViewCore::SetUpPosition(const Move* moves, int32_t count) {
  bool inFive[kCells];
  MarkFivesOfMoves(moves, count, inFive);
  const int32_t computerColour = m_computerColour;
  const RecordInfo info = m_recordInfo;
  // The stones go in without a search: the class is lowered while the computer's answers to
  // them are played and taken back.
  const Strength strength = GetStrength();
  const Level* level = m_ownLevel;
  const bool othersGame = m_othersGame;
  NewGame();
  m_computerColour = computerColour;
  m_recordInfo = info;
  m_othersGame = othersGame;
  SetStrength(1, 1);
  for (const bool fivesLast : {false, true}) {
    for (int32_t k = 0; k < count; ++k) {
      const Move& move = moves[k];
      if (inFive[move.row * kSide + move.column] == fivesLast)
        SetUpStone(move.row, move.column, move.colour, move.byComputer);
    }
  }
  SetStrength(strength.width, strength.depth);
  m_ownLevel = level;
  ApplyPlay();
  KeepOrder(moves, count);
}

void ViewCore::SetUpGame(const Move* moves, int32_t count, int32_t computerColour, int32_t toMove) {
  m_computerColour = computerColour;
  SetUpPosition(moves, count);
  if (!IsOver()) SetTurn(toMove);
}

void ViewCore::PlaceComputerStoneAt(int32_t row, int32_t column) {
  const int32_t computer = Turn();
  SetUpStone(row, column, computer, true);
  m_computerColour = computer;
  SetTurn(3 - computer);
}

Status ViewCore::PlaceOpponentStone(int32_t row, int32_t column) {
  if (m_computerColour != 0) SetTurn(3 - m_computerColour);
  return PlacePersonStone(row, column);
}

void ViewCore::KeepOrder(const Move* moves, int32_t count) {
  if (m_moveCount != count) return;
  bool boardOnly[kCells] = {};
  for (int32_t k = 0; k < count; ++k)
    boardOnly[m_history[k].row * kSide + m_history[k].column] = m_history[k].boardOnly;
  for (int32_t k = 0; k < count; ++k) {
    m_history[k] = moves[k];
    m_history[k].boardOnly = boardOnly[moves[k].row * kSide + moves[k].column];
  }
}

namespace {

int32_t OrvaneColour(const RecordInfo& info, int32_t otherwise) {
  const bool black = info.blackName == kOrvanePlayerName;
  const bool white = info.whiteName == kOrvanePlayerName;
  if (black == white) return otherwise;
  return black ? 1 : 2;
}

}  // namespace

void ViewCore::OpenRecord(const Move* moves, int32_t count, const RecordInfo& info) {
  bool fives[kCells];
  const bool finished = MarkFivesOfMoves(moves, count, fives) != 0;
  const int32_t lastColour = count > 0 ? moves[count - 1].colour : 2;
  const int32_t toMove = info.toMove != 0 ? info.toMove : 3 - lastColour;
  const bool othersGame = IsOthersGame(info);
  // In a game between others the person is to move, so that nothing is played before they choose.
  const int32_t computerColour =
      othersGame ? (finished ? 2 : 3 - toMove) : OrvaneColour(info, finished ? 2 : 3 - toMove);
  std::vector<Move> sided(moves, moves + count);
  for (Move& move : sided)
    move.byComputer = move.colour == computerColour;
  m_recordInfo = info;
  m_othersGame = othersGame;
  SetUpGame(sided.data(), count, computerColour, toMove);
  const std::string opened = "Opened a game of " + MovesText(PlayedMoveCount()) + ". ";
  if (othersGame) {
    m_message = opened + OthersGameMessage(info, MarkFives(m_block, fives));
  } else if (!IsOver() && toMove == m_computerColour) {
    ComputerMove();
    m_message = opened + m_message;
  } else {
    m_message = opened + (IsOver() ? OutcomeMessage(m_outcome) : "Your move.");
  }
}

void ViewCore::ChooseSide(int32_t personColour) {
  m_othersGame = false;
  m_computerColour = 3 - personColour;
  for (int32_t k = 0; k < m_moveCount; ++k)
    m_history[k].byComputer = m_history[k].colour == m_computerColour;
  if (m_outcome == Outcome::kPersonWon || m_outcome == Outcome::kComputerWon) {
    bool fives[kCells];
    const int32_t winner = MarkFives(m_block, fives);
    m_outcome = winner == m_computerColour ? Outcome::kComputerWon : Outcome::kPersonWon;
  }
  const bool computerMoves = ComputerMovesOnChoosing(personColour);
  m_message = SideChosenMessage(personColour, m_recordInfo);
  if (computerMoves) {
    const std::string chosen = m_message;
    ComputerMove();
    m_message = chosen + " " + m_message;
  }
}

Strength ViewCore::SetStrength(int32_t width, int32_t depth) {
  m_ownLevel = nullptr;
  m_proc(CMD_SETCLASS, width, depth);
  return GetStrength();
}

bool ViewCore::CanChangeStrength(int32_t widthStep, int32_t depthStep) const {
  const int32_t width = m_strength.width + widthStep, depth = m_strength.depth + depthStep;
  return width >= 1 && width <= kMaxWidth && depth >= 1 && depth <= kMaxDepth;
}

Strength ViewCore::ChangeStrength(int32_t widthStep, int32_t depthStep) {
  m_hint.reset();
  const Strength before = GetStrength();
  // At a limit nothing changes, not even a level of the engine's own play in force.
  if (!CanChangeStrength(widthStep, depthStep)) {
    // Name the limit that was met: the other number may still move.
    const char* limit = widthStep > 0   ? "Already the widest search: "
                        : widthStep < 0 ? "Already the narrowest search: "
                        : depthStep > 0 ? "Already the deepest search: "
                                        : "Already the shallowest search: ";
    m_message = limit + StrengthText() + ".";
    return before;
  }
  SetStrength(before.width + widthStep, before.depth + depthStep);
  m_message = "Strength: " + StrengthText() + ".";
  return m_strength;
}

Strength ViewCore::GetStrength() {
  m_proc(CMD_GETCLASS, reinterpret_cast<intptr_t>(&m_strength.width),
         reinterpret_cast<intptr_t>(&m_strength.depth));
  return m_strength;
}

const char* StatusMessage(Status status) {
  switch (status) {
    case Status::kDone:
      return "";
    case Status::kOffBoard:
      return "That cell is off the board.";
    case Status::kOccupied:
      return "That cell is taken: choose an empty one.";
    case Status::kGameOver:
      return "The game is over: take back a move or start a new game.";
    case Status::kNothingToTakeBack:
      return "There is nothing to take back.";
    case Status::kNotAStone:
      return "There is no stone on that cell.";
    case Status::kRefused:
      return "The engine refused that move.";
    case Status::kStartingStone:
      return "That stone is part of the starting position: it cannot be taken back.";
  }
  return "";
}

const char* OutcomeMessage(Outcome outcome) {
  switch (outcome) {
    case Outcome::kInPlay:
      return "";
    case Outcome::kPersonWon:
      return "Five in a row: you win!";
    case Outcome::kComputerWon:
      return "Five in a row: the computer wins.";
    case Outcome::kNoMoveLeft:
      return "The computer has no move left: the game is over without a winner.";
  }
  return "";
}

const char* OutcomeSummary(Outcome outcome) {
  switch (outcome) {
    case Outcome::kPersonWon:
      return "Game over: you win";
    case Outcome::kComputerWon:
      return "Game over: the computer wins";
    case Outcome::kNoMoveLeft:
      return "Game over: no move left, no winner";
    case Outcome::kInPlay:
      break;
  }
  return "Game over";
}

}  // namespace orvane::view
