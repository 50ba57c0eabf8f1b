/*
 * Keeps the view's record of the game beside the block shared with the engine: the moves, who made
 * them and how the game ended. Commands go out through m_proc, and the engine reports stones back
 * through OnStoneShown before that call returns. The methods therefore compare m_moveCount before
 * and after the call to learn whether a stone was placed. m_nextStoneByComputer has to be set
 * before the call, since it decides whose stone the first report is. Attach must come before any
 * command.
 */
#include "view_core.h"

void ViewCore::Attach(int32_t* block, GameCommandProcFn proc) {
  m_block = block;
  m_proc = proc;
}

// The colour is read from the board, so the stone must already be there when it is reported.
// Reports beyond a full history or off the board are dropped.
void ViewCore::OnStoneShown(int32_t row, int32_t column) {
  if (m_moveCount == kCells || !IsOnBoard(row, column)) return;
  const int32_t colour = StoneAt(row, column);
  m_history[m_moveCount++] = {row, column, colour, m_nextStoneByComputer};
  if (m_nextStoneByComputer) m_computerColour = colour;
  // Within one command the person's stone comes first, and any further stone is the answer.
  m_nextStoneByComputer = true;
  if (m_listener != nullptr) m_listener->OnStoneShown();
}

void ViewCore::OnGameOver(int32_t colour) {
  if (colour == 0) {
    m_outcome = Outcome::kNoMoveLeft;
  } else {
    // The winner is judged by who made the last recorded move, not by the colour, so the winning
    // stone must be reported before the end of the game.
    const Move* last = LastMove();
    m_outcome = last != nullptr && last->byComputer ? Outcome::kComputerWon : Outcome::kPersonWon;
  }
  if (m_listener != nullptr) m_listener->OnGameOver();
}

// Looks only at lines through the last stone, and marks the whole of each run of five or more.
// With stones on row 7, columns 3 to 7, and the last at column 5, it walks back to 3, counts 5 and
// marks cells 7 * 15 + 3 = 108 to 112. The array is cleared first, so a game nobody has won leaves
// it all false.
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
  // The colours are 1 and 2, so 3 minus one gives the other. Before the computer has a colour, the
  // person's first stone decides, then the colour to move, and 1 if the game is over.
  if (m_computerColour != 0) return 3 - m_computerColour;
  for (int32_t k = 0; k < m_moveCount; ++k) {
    if (!m_history[k].byComputer) return m_history[k].colour;
  }
  return Turn() == 0 ? 1 : Turn();
}

Status ViewCore::PlacePersonStone(int32_t row, int32_t column) {
  if (!IsOnBoard(row, column)) return Status::kOffBoard;
  if (IsOver()) return Status::kGameOver;
  if (StoneAt(row, column) != 0) return Status::kOccupied;
  m_nextStoneByComputer = false;
  const int32_t before = m_moveCount;
  m_proc(CMD_PLACE, row, column);
  return m_moveCount > before ? Status::kDone : Status::kRefused;
}

Status ViewCore::ComputerMove() {
  if (IsOver()) return Status::kGameOver;
  m_nextStoneByComputer = true;
  const int32_t before = m_moveCount;
  m_proc(CMD_COMPUTER, 0, 0);
  // The computer can also end the game without placing a stone, which counts as done although the
  // move count is unchanged.
  if (m_moveCount > before || m_outcome != Outcome::kInPlay) return Status::kDone;
  return Status::kRefused;
}

// The index must be that of a recorded move; it is not checked here. If the engine refuses,
// nothing has changed yet.
Status ViewCore::TakeBackMove(int32_t index) {
  // A copy, because closing the gap overwrites this entry while its colour is still needed.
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
  if (m_moveCount == 0) return Status::kNothingToTakeBack;
  // Worked out before anything is removed, as the first removal shortens the history. Two stones
  // go only when the computer's stone follows the person's; a computer's opening stone goes alone.
  const bool answered = m_history[m_moveCount - 1].byComputer && m_moveCount >= 2 &&
                        !m_history[m_moveCount - 2].byComputer;
  const Status status = TakeBackMove(m_moveCount - 1);
  if (status != Status::kDone || !answered) return status;
  return TakeBackMove(m_moveCount - 1);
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
}

// Sets up a stone through the ordinary place command, to which the engine may add an answer that
// has to be undone. With 4 moves before, the stone becomes entry 4; an answer becomes entry 5,
// makes the count 6 and is taken back.
void ViewCore::SetUpStone(int32_t row, int32_t column, int32_t colour, bool byComputer) {
  SetTurn(colour);
  m_outcome = Outcome::kInPlay;
  // Saved because an answer reported as the computer's overwrites it.
  const int32_t computerColour = m_computerColour;
  const int32_t before = m_moveCount;
  m_nextStoneByComputer = false;
  m_proc(CMD_PLACE, row, column);
  if (m_moveCount == before) return;
  // The report recorded the stone as the person's, since the flag was cleared above.
  m_history[before].byComputer = byComputer;
  // Must come before the outcome is set: it gives the turn back to the answer's colour, so a game
  // that the answer had ended is open again.
  if (m_moveCount > before + 1) TakeBackMove(m_moveCount - 1);
  m_computerColour = computerColour;
  // A set-up stone that completes five ends the game; anything else leaves it in play.
  m_outcome =
      Turn() == 0 ? (byComputer ? Outcome::kComputerWon : Outcome::kPersonWon) : Outcome::kInPlay;
}

Strength ViewCore::SetStrength(int32_t width, int32_t depth) {
  m_proc(CMD_SETCLASS, width, depth);
  // Read back from the engine, so the caller gets the values in force and not merely those asked
  // for.
  return GetStrength();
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
      return "The game is over: press u to take back or n for a new game.";
    case Status::kNothingToTakeBack:
      return "There is nothing to take back.";
    case Status::kNotAStone:
      return "There is no stone on that cell.";
    case Status::kRefused:
      return "The engine refused that move.";
  }
  // Reached only by a value outside the enumeration.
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
