#include "core/view_core.h"

#include "core/notation.h"

namespace {

const char* StoneName(int32_t colour) {
  return colour == 1 ? "\u25CF" : "\u25CB";
}

}  // namespace

void ViewCore::Attach(int32_t* block, GameCommandProcFn proc) {
  m_block = block;
  m_proc = proc;
}

void ViewCore::OnStoneShown(int32_t row, int32_t column) {
  if (m_moveCount == kCells || !IsOnBoard(row, column)) return;
  const int32_t colour = StoneAt(row, column);
  m_history[m_moveCount++] = {row, column, colour, m_nextStoneByComputer};
  if (m_nextStoneByComputer) m_computerColour = colour;
  // Within one command the person's stone comes first, and any further stone is the answer.
  // The person's stone is shown before the computer starts to think.
  if (!m_nextStoneByComputer) m_message = "Thinking...";
  m_nextStoneByComputer = true;
  if (m_listener != nullptr) m_listener->OnStoneShown();
}

void ViewCore::OnGameOver(int32_t colour) {
  if (colour == 0) {
    m_outcome = Outcome::kNoMoveLeft;
  } else {
    const Move* last = LastMove();
    m_outcome = last != nullptr && last->byComputer ? Outcome::kComputerWon : Outcome::kPersonWon;
  }
  if (m_listener != nullptr) m_listener->OnGameOver();
}

void ViewCore::FindWinningCells(bool winning[kCells]) const {
  for (int32_t cell = 0; cell < kCells; ++cell)
    winning[cell] = false;
  const Move* last = LastMove();
  if (last == nullptr || (m_outcome != Outcome::kPersonWon && m_outcome != Outcome::kComputerWon)) {
    return;
  }
  constexpr int32_t kDirections[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& step : kDirections) {
    // Walk back to the start of the run through the last stone, then along it.
    int32_t row = last->row, column = last->column;
    while (IsOnBoard(row - step[0], column - step[1]) &&
           StoneAt(row - step[0], column - step[1]) == last->colour) {
      row -= step[0];
      column -= step[1];
    }
    int32_t length = 0;
    while (IsOnBoard(row + length * step[0], column + length * step[1]) &&
           StoneAt(row + length * step[0], column + length * step[1]) == last->colour) {
      ++length;
    }
    if (length < 5) continue;
    for (int32_t k = 0; k < length; ++k) {
      winning[(row + k * step[0]) * kSide + column + k * step[1]] = true;
    }
  }
}

int32_t ViewCore::PersonColour() const {
  if (m_computerColour != 0) return 3 - m_computerColour;
  for (int32_t k = 0; k < m_moveCount; ++k) {
    if (!m_history[k].byComputer) return m_history[k].colour;
  }
  return Turn() == 0 ? 1 : Turn();
}

void ViewCore::ReportPlay(Status status, int32_t computerColourBefore) {
  const Move* last = LastMove();
  if (status != Status::kDone) {
    m_message = StatusMessage(status);
    return;
  }
  m_message.clear();
  if (computerColourBefore != 0 && computerColourBefore != m_computerColour) {
    m_message = std::string("Sides changed: you now play ") + StoneName(PersonColour()) +
                ", the computer plays " + StoneName(m_computerColour) + ". ";
  }
  if (last != nullptr && last->byComputer) {
    m_message += "Computer played " + FormatCellName(last->row, last->column) + ". ";
  }
  m_message += m_outcome != Outcome::kInPlay ? OutcomeMessage(m_outcome) : "Your move.";
}

Status ViewCore::PlacePersonStone(int32_t row, int32_t column) {
  Status status = Status::kDone;
  if (!IsOnBoard(row, column)) {
    status = Status::kOffBoard;
  } else if (IsOver()) {
    status = Status::kGameOver;
  } else if (StoneAt(row, column) != 0) {
    status = Status::kOccupied;
  } else {
    m_nextStoneByComputer = false;
    const int32_t before = m_moveCount;
    m_proc(CMD_PLACE, row, column);
    if (m_moveCount == before) status = Status::kRefused;
  }
  ReportPlay(status, m_computerColour);
  return status;
}

Status ViewCore::ComputerMove() {
  const int32_t computerColourBefore = m_computerColour;
  Status status = Status::kGameOver;
  if (!IsOver()) {
    m_nextStoneByComputer = true;
    const int32_t before = m_moveCount;
    m_proc(CMD_COMPUTER, 0, 0);
    const bool played = m_moveCount > before || m_outcome != Outcome::kInPlay;
    status = played ? Status::kDone : Status::kRefused;
  }
  ReportPlay(status, computerColourBefore);
  return status;
}

Status ViewCore::TakeBackMove(int32_t index) {
  const Move move = m_history[index];
  if (m_proc(CMD_BACK, move.row, move.column) != 0) return Status::kRefused;
  m_block[move.row * kSide + move.column] = 0;
  for (int32_t k = index; k + 1 < m_moveCount; ++k)
    m_history[k] = m_history[k + 1];
  --m_moveCount;
  // The taken-back stone's colour moves next; this also reopens a finished game. On an empty
  // board nobody has a colour yet, as in a new game.
  SetTurn(move.colour);
  m_outcome = Outcome::kInPlay;
  if (m_moveCount == 0) m_computerColour = 0;
  return Status::kDone;
}

Status ViewCore::TakeBackLastExchange() {
  Status status = m_moveCount == 0 ? Status::kNothingToTakeBack : TakeBackMove(m_moveCount - 1);
  // The computer's colour to move would leave a game that waits for nobody.
  while (status == Status::kDone && m_moveCount > 0 && m_computerColour != 0 &&
         Turn() == m_computerColour) {
    status = TakeBackMove(m_moveCount - 1);
  }
  m_message = status == Status::kDone ? "Taken back. Your move." : StatusMessage(status);
  return status;
}

Status ViewCore::TakeBackCell(int32_t row, int32_t column) {
  if (!IsOnBoard(row, column)) return Status::kOffBoard;
  for (int32_t k = m_moveCount - 1; k >= 0; --k) {
    if (m_history[k].row == row && m_history[k].column == column) return TakeBackMove(k);
  }
  return Status::kNotAStone;
}

void ViewCore::NewGame() {
  m_proc(CMD_NEWGAME, 0, 0);
  for (int32_t cell = 0; cell < kCells; ++cell)
    m_block[cell] = 0;
  SetTurn(1);
  m_moveCount = 0;
  m_outcome = Outcome::kInPlay;
  m_computerColour = 0;
  m_message = "New game: place a stone, or let the computer open.";
}

void ViewCore::SetUpStone(int32_t row, int32_t column, int32_t colour, bool byComputer) {
  SetTurn(colour);
  m_outcome = Outcome::kInPlay;
  const int32_t computerColour = m_computerColour;
  const int32_t before = m_moveCount;
  m_nextStoneByComputer = false;
  m_proc(CMD_PLACE, row, column);
  if (m_moveCount == before) return;
  m_history[before].byComputer = byComputer;
  if (m_moveCount > before + 1) TakeBackMove(m_moveCount - 1);
  m_computerColour = computerColour;
  // A set-up stone that completes five ends the game; anything else leaves it in play.
  m_outcome =
      Turn() == 0 ? (byComputer ? Outcome::kComputerWon : Outcome::kPersonWon) : Outcome::kInPlay;
}

Strength ViewCore::SetStrength(int32_t width, int32_t depth) {
  m_proc(CMD_SETCLASS, width, depth);
  return GetStrength();
}

Strength ViewCore::ChangeStrength(int32_t widthStep, int32_t depthStep) {
  const Strength before = GetStrength();
  const Strength after = SetStrength(before.width + widthStep, before.depth + depthStep);
  const std::string numbers =
      "width " + std::to_string(after.width) + ", depth " + std::to_string(after.depth) + ".";
  if (after.width != before.width || after.depth != before.depth) {
    m_message = "Strength: " + numbers;
  } else {
    m_message =
        std::string(widthStep + depthStep > 0 ? "Already the strongest " : "Already the weakest ") +
        (widthStep != 0 ? "width" : "depth") + ": " + numbers;
  }
  return after;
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
      return "over: you win";
    case Outcome::kComputerWon:
      return "over: the computer wins";
    case Outcome::kNoMoveLeft:
      return "over: no move left, no winner";
    case Outcome::kInPlay:
      break;
  }
  return "over";
}

