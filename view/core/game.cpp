/*
 * Keeps the move history, outcome and sides in step with a board block shared with the engine.
 * Commands go out through m_proc, and the stones they place come back through NoteStoneShown, so a
 * request compares m_moveCount before and after to learn whether anything was played. Attach must
 * come before any command. Positions are built by placing stones one by one, taking back the
 * answer each provokes, and then restoring the given order.
 */
#include "core/game.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "core/play_settings.h"

namespace orvane::view {

void Game::Attach(int32_t* block, GameCommandProcFn proc) {
  m_block = block;
  m_proc = proc;
}

void Game::ShowOnly(int32_t* block) {
  // Copied while m_block still points at the shared block; afterwards m_proc is null, so no
  // request that sends a command may be made.
  std::copy(m_block, m_block + UI_BLOCK_SIZE, block);
  m_block = block;
  m_proc = nullptr;
}

const Move* Game::NoteStoneShown(int32_t row, int32_t column) {
  // During a hint search the stone is only remembered, so the history does not grow.
  if (m_findingHint) {
    m_hintShown = CellName{row, column};
    return nullptr;
  }
  if (m_moveCount == kCells || !IsOnBoard(row, column)) return nullptr;
  // The report carries no colour, so the block must already hold the stone when it arrives.
  const int32_t colour = StoneAt(row, column);
  m_history[m_moveCount++] = {row, column, colour, m_nextStoneByComputer};
  if (m_nextStoneByComputer) m_computerColour = colour;
  // Within one command the person's stone comes first, and any further stone is the answer.
  m_nextStoneByComputer = true;
  return LastMove();
}

bool Game::NoteGameOver(int32_t colour) {
  if (m_findingHint) {
    m_hintWins = colour != 0;
    return false;
  }
  if (colour == 0) {
    m_outcome = Outcome::kNoMoveLeft;
  } else {
    // The colour only says that somebody won; who won comes from the last move, so the winning
    // stone must have been noted before this report.
    const Move* last = LastMove();
    m_outcome = last != nullptr && last->byComputer ? Outcome::kComputerWon : Outcome::kPersonWon;
  }
  return true;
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
      // Cells off the board read as 0 and never match a colour, so the walk ends at the edge.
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

int32_t Game::PersonColour() const {
  // Colours are 1 and 2, so 3 minus one gives the other.
  if (m_computerColour != 0) return 3 - m_computerColour;
  for (int32_t k = 0; k < m_moveCount; ++k) {
    if (!m_history[k].byComputer) return m_history[k].colour;
  }
  return Turn() == 0 ? 1 : Turn();
}

void Game::BeginRequest(PlaySettings& settings) {
  m_hint.reset();
  if (!Replaying()) return;
  // Going on from the shown move: the moves after it are taken back.
  const int32_t keep = MovesKeptOnPlay();
  // Comes after the count is taken, since leaving replay forgets which move was shown. With 10
  // moves and 6 to keep, indices 9 down to 6 are then taken back, stopping early at a refusal.
  ShowLive();
  while (m_moveCount > keep && TakeBackMove(m_moveCount - 1, settings) == Status::kDone) {
  }
}

Status Game::CanPlaceOnShown(int32_t row, int32_t column) const {
  if (!IsOnBoard(row, column)) return Status::kOffBoard;
  // At the end of the live game its end is what stops a stone, wherever it goes.
  if (!Replaying() && IsOver()) return Status::kGameOver;
  return ShownStoneAt(row, column) != 0 ? Status::kOccupied : Status::kDone;
}

// The cell must be on the board, since StoneAt indexes the block without a check.
Status Game::PlaceOnLiveBoard(int32_t row, int32_t column) {
  if (IsOver()) return Status::kGameOver;
  if (StoneAt(row, column) != 0) return Status::kOccupied;
  m_nextStoneByComputer = false;
  const int32_t before = m_moveCount;
  m_proc(CMD_PLACE, row, column);
  return m_moveCount == before ? Status::kRefused : Status::kDone;
}

Status Game::ComputerMove() {
  m_othersGame = false;
  if (IsOver()) return Status::kGameOver;
  m_nextStoneByComputer = true;
  const int32_t before = m_moveCount;
  m_proc(CMD_COMPUTER, 0, 0);
  // The computer may end the game without placing a stone, so a changed outcome counts as well as
  // a longer history.
  const bool played = m_moveCount > before || m_outcome != Outcome::kInPlay;
  return played ? Status::kDone : Status::kRefused;
}

Status Game::TakeBackMove(int32_t index, PlaySettings& settings) {
  // A copy, because the shift below overwrites this entry. The engine is asked before anything
  // changes, so a refusal leaves block and history as they were.
  const Move move = m_history[index];
  if (!move.boardOnly && m_proc(CMD_BACK, move.row, move.column) != 0) return Status::kRefused;
  m_block[move.row * kSide + move.column] = 0;
  for (int32_t k = index; k + 1 < m_moveCount; ++k)
    m_history[k] = m_history[k + 1];
  --m_moveCount;
  SettleAfterTakeBack(move.colour, settings);
  return Status::kDone;
}

void Game::SettleAfterTakeBack(int32_t colourTakenBack, PlaySettings& settings) {
  bool fives[kCells];
  const int32_t winner = MarkFives(m_block, fives);
  // A five can outlast a take-back: removing an end stone from a run of six leaves five, and the
  // game stays over with the turn at 0.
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
    // SetUpPosition clears and refills m_history, so it has to read the moves from a copy.
    Move moves[kCells];
    std::copy(m_history, m_history + m_moveCount, moves);
    SetUpPosition(moves, m_moveCount, settings);
  }
  // The taken-back stone's colour moves next; this also reopens a finished game. On an empty
  // board nobody has a colour yet, as in a new game.
  SetTurn(colourTakenBack);
  m_outcome = Outcome::kInPlay;
  if (m_moveCount == 0) m_computerColour = 0;
}

// With the person as 1, the computer as 2 and one stone each, the first take-back removes the
// computer's stone and leaves 2 to move, so the person's stone goes too and 1 is to move. Stones
// of the starting position are never reached.
Status Game::TakeBackLastExchange(PlaySettings& settings) {
  BeginRequest(settings);
  Status status = m_moveCount == SetUpStones() ? Status::kNothingToTakeBack
                                               : TakeBackMove(m_moveCount - 1, settings);
  // The computer's colour to move would leave a game that waits for nobody.
  while (status == Status::kDone && m_moveCount > SetUpStones() && m_computerColour != 0 &&
         Turn() == m_computerColour) {
    status = TakeBackMove(m_moveCount - 1, settings);
  }
  return status;
}

Status Game::TakeBackCell(int32_t row, int32_t column, PlaySettings& settings) {
  if (!IsOnBoard(row, column)) return Status::kOffBoard;
  for (int32_t k = m_moveCount - 1; k >= 0; --k) {
    if (m_history[k].row == row && m_history[k].column == column)
      return k < SetUpStones() ? Status::kStartingStone : TakeBackMove(k, settings);
  }
  return Status::kNotAStone;
}

void Game::NewGame(PlaySettings& settings) {
  m_hint.reset();
  ShowLive();
  m_proc(CMD_NEWGAME, 0, 0);
  settings.NextGame();
  for (int32_t cell = 0; cell < kCells; ++cell)
    m_block[cell] = 0;
  SetTurn(1);
  m_moveCount = 0;
  m_outcome = Outcome::kInPlay;
  m_computerColour = 0;
  m_recordInfo = {};
  m_othersGame = false;
}

void Game::SetUpStone(int32_t row, int32_t column, int32_t colour, bool byComputer,
                      PlaySettings& settings) {
  // The stone is written straight to the block and history, marked boardOnly so that TakeBackMove
  // later leaves the engine out of it.
  if (m_outcome == Outcome::kPersonWon || m_outcome == Outcome::kComputerWon) {
    m_block[row * kSide + column] = colour;
    m_history[m_moveCount++] = {row, column, colour, byComputer, true};
    return;
  }
  // CMD_PLACE is given no colour, so the turn has to name it first.
  SetTurn(colour);
  m_outcome = Outcome::kInPlay;
  const int32_t computerColour = m_computerColour;
  const int32_t before = m_moveCount;
  m_nextStoneByComputer = false;
  m_proc(CMD_PLACE, row, column);
  if (m_moveCount == before) return;
  // NoteStoneShown recorded this stone as the person's, whoever really played it.
  m_history[before].byComputer = byComputer;
  if (m_moveCount > before + 1) {
    // The computer's answer has just been placed through the controller, which therefore takes
    // it back: the take-back cannot be refused.
    [[maybe_unused]] const Status takenBack = TakeBackMove(m_moveCount - 1, settings);
    assert(takenBack == Status::kDone);
  }
  // The computer's answer made NoteStoneShown change this, so the earlier value goes back.
  m_computerColour = computerColour;
  // A set-up stone that completes five ends the game; anything else leaves it in play.
  m_outcome =
      Turn() == 0 ? (byComputer ? Outcome::kComputerWon : Outcome::kPersonWon) : Outcome::kInPlay;
}

void Game::SetUpPosition(const Move* moves, int32_t count, PlaySettings& settings) {
  bool inFive[kCells];
  MarkFivesOfMoves(moves, count, inFive);
  // NewGame clears the side and the record, so they are saved here and put back after it.
  const int32_t computerColour = m_computerColour;
  const RecordInfo info = m_recordInfo;
  // The stones go in without a search: the class is lowered while the computer's answers to
  // them are played and taken back.
  const PlaySettings::InForce play = settings.PlayInForce();
  const bool othersGame = m_othersGame;
  NewGame(settings);
  m_computerColour = computerColour;
  m_recordInfo = info;
  m_othersGame = othersGame;
  settings.SetStrength(1, 1);
  // Stones in no five go in first, while the engine still takes them; once a five stands, the rest
  // can only be boardOnly.
  for (const bool fivesLast : {false, true}) {
    for (int32_t k = 0; k < count; ++k) {
      const Move& move = moves[k];
      if (inFive[move.row * kSide + move.column] == fivesLast)
        SetUpStone(move.row, move.column, move.colour, move.byComputer, settings);
    }
  }
  settings.Restore(play);
  KeepOrder(moves, count);
}

void Game::SetUpGame(const Move* moves, int32_t count, int32_t computerColour, int32_t toMove,
                     PlaySettings& settings) {
  m_computerColour = computerColour;
  SetUpPosition(moves, count, settings);
  // Set last, because placing the stones moves the turn about; a finished game keeps its turn.
  if (!IsOver()) SetTurn(toMove);
}

void Game::PlaceComputerStoneAt(int32_t row, int32_t column, PlaySettings& settings) {
  const int32_t computer = Turn();
  SetUpStone(row, column, computer, true, settings);
  // Must follow SetUpStone, which restores the computer colour it found on entry.
  m_computerColour = computer;
  SetTurn(3 - computer);
}

void Game::PassTurnToOpponent() {
  if (m_computerColour != 0) SetTurn(3 - m_computerColour);
}

void Game::KeepOrder(const Move* moves, int32_t count) {
  // The counts differ when a stone was refused, and then the order of placing stands.
  if (m_moveCount != count) return;
  bool boardOnly[kCells] = {};
  // Flags are looked up by cell, because the same index may mean another stone in the given order.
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
  // Both names matching, or neither, tells nothing about the side.
  if (black == white) return otherwise;
  return black ? 1 : 2;
}

}  // namespace

void Game::OpenRecord(const Move* moves, int32_t count, const RecordInfo& info,
                      PlaySettings& settings) {
  bool fives[kCells];
  const bool finished = MarkFivesOfMoves(moves, count, fives) != 0;
  // With no moves this is 2, which makes colour 1 the first to move.
  const int32_t lastColour = count > 0 ? moves[count - 1].colour : 2;
  const int32_t toMove = info.toMove != 0 ? info.toMove : 3 - lastColour;
  const bool othersGame = IsOthersGame(info);
  // In a game between others the person is to move, so that nothing is played before they choose.
  const int32_t computerColour =
      othersGame ? (finished ? 2 : 3 - toMove) : OrvaneColour(info, finished ? 2 : 3 - toMove);
  std::vector<Move> sided(moves, moves + count);
  for (Move& move : sided)
    move.byComputer = move.colour == computerColour;
  // Set before SetUpGame, which carries both values across its new game.
  m_recordInfo = info;
  m_othersGame = othersGame;
  SetUpGame(sided.data(), count, computerColour, toMove, settings);
}

void Game::KeepRecordTree(const RecordInfo& info) {
  m_recordInfo.tree = info.tree;
  m_recordInfo.treeGame = info.treeGame;
  m_recordInfo.stones = info.stones;
}

void Game::ChooseSide(int32_t personColour) {
  // Goes first, as the loop below reassigns every past move by the new computer colour.
  TakeColour(personColour);
  for (int32_t k = 0; k < m_moveCount; ++k)
    m_history[k].byComputer = m_history[k].colour == m_computerColour;
}

void Game::TakeColour(int32_t personColour) {
  m_othersGame = false;
  m_computerColour = 3 - personColour;
  if (m_outcome == Outcome::kPersonWon || m_outcome == Outcome::kComputerWon) {
    bool fives[kCells];
    // The five stays but its owner may change: if colour 1 made it and the person now takes 1, the
    // outcome becomes kPersonWon.
    const int32_t winner = MarkFives(m_block, fives);
    m_outcome = winner == m_computerColour ? Outcome::kComputerWon : Outcome::kPersonWon;
  }
}

}  // namespace orvane::view
