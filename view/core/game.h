// The game the view holds apart from any screen: the moves in order and who made each, whose turn
// it is, the outcome, take-back and the set-up of a position, replay of an earlier move, the
// record a game was opened from, and the hint. It reaches the program only through
// GameCommandProc and the shared game block, and says nothing to the person: ViewCore words what
// became of each request (messages.h).
#pragma once

#include <cstdint>
#include <optional>

#include "core/notation.h"
#include "core/record_info.h"
#include "game_facts.h"

#include "player_api.h"
#include "ui_api.h"

namespace orvane::view {

class PlaySettings;

inline constexpr int32_t kSide = kBoardSide;
inline constexpr int32_t kCells = kBoardCells;
static_assert(UI_BOARD_SIDE == kBoardSide && UI_BOARD_CELLS == kBoardCells,
              "the game block holds the board the game is played on");

struct Move {
  int32_t row;
  int32_t column;
  int32_t colour;
  bool byComputer;
  // Set up after a five had already been made: the engine, which takes no stone once a side has
  // won, does not hold it. It is on the board and in the history all the same.
  bool boardOnly = false;
};

// Marks the cells of every run of five or more of one colour on the board; answers the colour of
// a run found, or 0 when there is none.
int32_t MarkFives(const int32_t* board, bool marks[]);
// The same for the board that these moves make.
int32_t MarkFivesOfMoves(const Move* moves, int32_t count, bool marks[]);

// What became of a request; every value but kDone leaves the game as it was.
enum class Status {
  kDone,
  kOffBoard,
  kOccupied,
  kGameOver,  // play after the end: take back or start a new game
  kNothingToTakeBack,
  kNotAStone,      // a take-back of a cell that holds no stone
  kRefused,        // the program refused the command
  kStartingStone,  // a take-back of a stone of the record's starting position
};

// How the last game ended, if it did.
enum class Outcome {
  kInPlay,
  kPersonWon,
  kComputerWon,
  kNoMoveLeft,  // the computer found no move: over without a winner
};

// The requests that set up stones lower the class while the computer's answers to them are played
// and taken back, and a new game takes the next seed: those take the play settings.
class Game {
 public:
  void Attach(int32_t* block, GameCommandProcFn proc);
  // From now on the game reads this copy of the block (room for UI_BLOCK_SIZE values) and never
  // reaches the program: a copy for painting.
  void ShowOnly(int32_t* block);

  // Reports from the program. Each answers whether the faces are to be told: not while a hint is
  // found, nor for a stone off the board or beyond a full history.
  const Move* NoteStoneShown(int32_t row, int32_t column);
  bool NoteGameOver(int32_t colour);

  // Requests
  // Every request starts here: the hint goes, and a replayed position becomes the live one.
  void BeginRequest(PlaySettings& settings);
  // Whether a stone may go on the cell in the position shown, replayed or live: on the board,
  // free, and not after the end of the live game.
  Status CanPlaceOnShown(int32_t row, int32_t column) const;
  Status PlaceOnLiveBoard(int32_t row, int32_t column);
  // The computer plays the colour to move; letting it play is a choice of sides.
  Status ComputerMove();
  // Takes back the last stone, and then as many as it takes for the person to move again.
  Status TakeBackLastExchange(PlaySettings& settings);
  Status TakeBackCell(int32_t row, int32_t column, PlaySettings& settings);
  void NewGame(PlaySettings& settings);
  // Starts a new game holding exactly these stones, as ViewCore::SetUpPosition says.
  void SetUpPosition(const Move* moves, int32_t count, PlaySettings& settings);
  void SetUpGame(const Move* moves, int32_t count, int32_t computerColour, int32_t toMove,
                 PlaySettings& settings);
  void PlaceComputerStoneAt(int32_t row, int32_t column, PlaySettings& settings);
  // Before the person's stone in the colour opposite the computer's.
  void PassTurnToOpponent();
  // Sets up the record's moves with the sides its names give; see ViewCore::OpenRecord.
  void OpenRecord(const Move* moves, int32_t count, const RecordInfo& info, PlaySettings& settings);
  void ChooseSide(int32_t personColour);
  // The person plays this colour from now on; the moves played keep who played them.
  void TakeColour(int32_t personColour);
  bool ComputerMovesOnChoosing(int32_t personColour) const {
    return !Replaying() && !IsOver() && Turn() == 3 - personColour;
  }

  // Hint (game_hint.cpp): the cell the engine would choose for the person, found by letting the
  // computer play it and taking it back, with the program's reports in between kept from the
  // faces. The game is left exactly as it was; the hint lasts until the next request.
  Status FindHint(PlaySettings& settings);
  const std::optional<CellName>& HintCell() const { return m_hint; }
  // Whether the hint found makes five.
  bool HintWins() const { return m_hintWins; }
  void ForgetHint() { m_hint.reset(); }

  // Replay (game_replay.cpp): the position after the first moves of the history, shown while the
  // live game waits. The history's first stones may be a record's starting position: replay
  // starts after them.
  bool Replaying() const { return m_shownMoves >= 0; }
  int32_t ShownMoveCount() const { return Replaying() ? m_shownMoves : m_moveCount; }
  void ShowMoves(int32_t count);  // the whole history returns to the live game
  void ShowLive() { m_shownMoves = -1; }
  int32_t ShownStoneAt(int32_t row, int32_t column) const;
  const Move* ShownLastMove() const;
  // How many moves stay when play goes on from the shown move: the shown ones, or one fewer
  // where the computer would be to move; the same were the computer to play the given colour.
  int32_t MovesKeptOnPlay() const { return MovesKeptOnPlay(m_computerColour); }
  int32_t MovesKeptOnPlay(int32_t computerColour) const;
  void FindShownFives(bool fives[kCells]) const;

  // The record
  const RecordInfo& Info() const { return m_recordInfo; }
  int32_t SetUpStones() const { return m_recordInfo.setUpStones; }
  int32_t PlayedMoveCount() const { return m_moveCount - SetUpStones(); }
  bool ShowsOthersGame() const { return m_othersGame; }
  // The record now holds the game's moves in another tree (one that keeps more of them); what it
  // was read with, its names and its result, stays.
  void KeepRecordTree(const RecordInfo& info);

  // The game as shown
  int32_t StoneAt(int32_t row, int32_t column) const { return m_block[row * kSide + column]; }
  const int32_t* Board() const { return m_block; }
  int32_t Turn() const { return m_block[UI_TURN_INDEX]; }
  const Move* History() const { return m_history; }
  int32_t MoveCount() const { return m_moveCount; }
  const Move* LastMove() const { return m_moveCount > 0 ? &m_history[m_moveCount - 1] : nullptr; }
  Outcome GameOutcome() const { return m_outcome; }
  bool IsOver() const { return m_outcome != Outcome::kInPlay || Turn() == 0; }
  int32_t ComputerColour() const { return m_computerColour; }
  int32_t PersonColour() const;

 private:
  void SetTurn(int32_t colour) { m_block[UI_TURN_INDEX] = colour; }
  // Puts a stone of the given colour into a new position without the computer answering it:
  // the answer the program plays at once is taken back again.
  void SetUpStone(int32_t row, int32_t column, int32_t colour, bool byComputer,
                  PlaySettings& settings);
  Status TakeBackMove(int32_t index, PlaySettings& settings);
  // After a take-back: the game stays over while any five stands, and reopens otherwise.
  void SettleAfterTakeBack(int32_t colourTakenBack, PlaySettings& settings);
  // After a set-up: the history in the given order, whatever order the engine took the stones in.
  void KeepOrder(const Move* moves, int32_t count);

  int32_t* m_block = nullptr;
  GameCommandProcFn m_proc = nullptr;
  Move m_history[kCells] = {};
  int32_t m_moveCount = 0;
  Outcome m_outcome = Outcome::kInPlay;
  int32_t m_computerColour = 0;
  // While a command runs: whether the next stone shown is the computer's.
  bool m_nextStoneByComputer = false;
  RecordInfo m_recordInfo;
  bool m_othersGame = false;
  int32_t m_shownMoves = -1;  // -1: the live game
  std::optional<CellName> m_hint;
  // While a hint is found the program's reports are kept here instead of reaching the faces.
  bool m_findingHint = false;
  std::optional<CellName> m_hintShown;
  bool m_hintWins = false;
};

}  // namespace orvane::view
