// The view's own state, apart from any screen: the moves in order and who made each, whose turn
// it is, the class, and the outcome of the game. Both faces, the terminal and the text protocol,
// drive the game only through this core, which in turn talks to the program only through
// GameCommandProc and the shared game block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/notation.h"
#include "core/record_info.h"
#include "game_facts.h"

#include "player_api.h"
#include "ui_api.h"

namespace orvane::view {

struct Level;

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

struct Strength {
  int32_t width;
  int32_t depth;
};

// What the faces show while the computer searches.
inline constexpr char kThinkingMessage[] = "Thinking\u2026";
// The mark of a stone of the starting position in a move list wide enough, in place of a number.
inline constexpr char kStartingStoneMark[] = "start";
// From this depth on a class's search may take long enough to need that message.
inline constexpr int32_t kLongSearchDepth = 8;

// Told of every report from the program, after the core has taken it in.
class ViewListener {
 public:
  virtual void OnStoneShown() = 0;
  virtual void OnGameOver() = 0;

 protected:
  ~ViewListener() = default;
};

class ViewCore {
 public:
  void SetListener(ViewListener* listener) { m_listener = listener; }

  // Reports from the program
  void Attach(int32_t* block, GameCommandProcFn proc);
  // The engine's SetPlay, when the program hands it over: the levels beyond the classes.
  void AttachPlay(SetPlayFn setPlay) { m_setPlay = setPlay; }
  // The engine's SetMaxMemory, when the program hands it over.
  void AttachMaxMemory(SetMaxMemoryFn setMaxMemory) { m_setMaxMemory = setMaxMemory; }
  void OnStoneShown(int32_t row, int32_t column);
  void OnGameOver(int32_t colour);

  // Requests of the user; each leaves a message for the user in Message().
  Status PlacePersonStone(int32_t row, int32_t column);
  // Whether the cell is on the board and free in the position shown, replayed or live.
  Status CanPlaceOnShown(int32_t row, int32_t column) const;
  // The computer plays the colour to move. In the middle of a game that is the person's colour,
  // so the sides change, and the message says so.
  Status ComputerMove();
  // Takes back the last stone, and then as many as it takes for the person to move again.
  Status TakeBackLastExchange();
  Status TakeBackCell(int32_t row, int32_t column);
  void NewGame();
  // Puts a stone of the given colour into a new position without the computer answering it:
  // the answer the program plays at once is taken back again.
  void SetUpStone(int32_t row, int32_t column, int32_t colour, bool byComputer);
  // Starts a new game holding exactly these stones, whatever they are: stones that make no five
  // go in first, so that a five on the board is made last and ends the game; stones left over
  // then stay on the board only. The computer keeps its colour; the colour to move is the one
  // the last stone placed leaves.
  void SetUpPosition(const Move* moves, int32_t count);
  // Sets up the stones as SetUpPosition does, with the computer playing computerColour (0: not
  // yet known) and, unless the position already holds five, toMove to move.
  void SetUpGame(const Move* moves, int32_t count, int32_t computerColour, int32_t toMove);
  // Plays the computer's stone on a cell the view chose instead of the engine, in the colour to
  // move, which becomes the computer's; the other colour moves next.
  void PlaceComputerStoneAt(int32_t row, int32_t column);
  // Plays the person's stone in the colour opposite the computer's (before the computer has a
  // colour, the colour to move), and the computer's answer, as a view that decides the sides
  // itself needs (the protocol face: the manager's stone is always the opponent's).
  Status PlaceOpponentStone(int32_t row, int32_t column);
  Strength SetStrength(int32_t width, int32_t depth);
  // Steps the width and the depth up or down, within the engine's limits; at a limit nothing
  // changes.
  Strength ChangeStrength(int32_t widthStep, int32_t depthStep);
  // Whether the step stays within the limits, from the class as last asked or set.
  bool CanChangeStrength(int32_t widthStep, int32_t depthStep) const;
  // Levels (view_core_levels.cpp, the list in levels.h). A level of the engine's own play is
  // available only with SetPlay; a class chosen by width and depth leaves any such level.
  bool OffersOwnPlay() const { return m_setPlay != nullptr; }
  // Plays at the level from now on; false, with a message, when it is not available.
  bool SetLevel(const Level& level);
  // Steps to the available level above or below.
  void StepLevel(int32_t step);
  // The available level a step above or below the one in force (from the class as last asked or
  // set), or null at the strongest or the weakest.
  const Level* NeighbourLevel(int32_t step) const;
  // The level in force: an own play's name, a class level's, or "Custom".
  const char* LevelNameNow() const;
  // How the level in force plays, as "width 3, depth 6" or "1000 ms search".
  std::string StrengthDetail() const;
  // The level in force and how it plays, as "Club (width 3, depth 6)".
  std::string StrengthText() const;
  // The seed of the engine's draws among moves it values alike; every new game takes the next
  // one, so a game is repeated only with the same seed. Seeded from the clock at first.
  void SetSeed(uint64_t seed);
  // At most this many milliseconds a move for the engine's own search (0: the level's budget).
  void CapMoveTime(int32_t milliseconds);
  // The memory the engine's own search may take, when the engine offers to limit it (0: none).
  void LimitEngineMemory(int64_t bytes) {
    if (m_setMaxMemory != nullptr) m_setMaxMemory(bytes);
  }
  // At most this many threads for the engine's own search (0: the level's number).
  void CapThreads(int32_t threads);
  // Asks the program for its class.
  Strength GetStrength();
  // The class as last asked or set, for drawing while a command runs, when the program may not
  // be called.
  Strength KnownStrength() const { return m_strength; }
  // Whether the computer's next search may take long: any level of the engine's own play, or a
  // deep class.
  bool SearchMayTakeLong() const {
    return m_ownLevel != nullptr || m_strength.depth >= kLongSearchDepth;
  }
  // A copy of the game as it stands that reads its own copy of the game block (block: room for
  // UI_BLOCK_SIZE values) and never reaches the program nor a listener: a face paints it while a
  // request runs on another thread.
  ViewCore CopyShowing(int32_t* block) const;

  // Hint (view_core_hint.cpp): the cell the engine would choose for the person, with the
  // strongest level's play on a short budget when the engine offers it, otherwise at the current
  // class; found by letting the computer play it and taking it back, with the program's reports
  // in between kept from the faces. The game is left exactly as it was; the hint lasts until the
  // next request.
  Status FindHint();
  const std::optional<CellName>& HintCell() const { return m_hint; }

  // Replay (view_core_replay.cpp): the position after the first moves of the history, shown
  // while the live game waits. A request that plays goes on from the shown move.
  // The history's first stones may be a record's starting position (SetUpStones()): replay starts
  // after them and numbers the moves from the first one played.
  bool Replaying() const { return m_shownMoves >= 0; }
  int32_t ShownMoveCount() const { return Replaying() ? m_shownMoves : m_moveCount; }
  void ShowMoves(int32_t count);  // the whole history returns to the live game
  void ShowLive() { m_shownMoves = -1; }
  int32_t ShownStoneAt(int32_t row, int32_t column) const;
  const Move* ShownLastMove() const;
  // How many moves stay when play goes on from the shown move: the shown ones, or one fewer
  // where the computer would be to move.
  int32_t MovesKeptOnPlay() const;
  // Marks the cells of every run of five or more in the shown position.
  void FindShownFives(bool fives[kCells]) const;

  // Starts a new game holding the moves of a record, in the record's order, its first
  // info.setUpStones the starting position. The person plays the side that is not Orvane's in
  // the record's names; where they do not say, the colour to move in a game in play (the
  // record's PL where it gives one) and the first colour in a finished one. When the computer is
  // to move, it moves; in a game between two other people it waits for the person to choose.
  void OpenRecord(const Move* moves, int32_t count, const RecordInfo& info);
  // The record the game was opened from, kept until a new game.
  const RecordInfo& Info() const { return m_recordInfo; }
  // How many of the history's first stones are the starting position, never taken back.
  int32_t SetUpStones() const { return m_recordInfo.setUpStones; }
  // The moves played, after the starting position.
  int32_t PlayedMoveCount() const { return m_moveCount - SetUpStones(); }
  // Whether the game shown is a record between two other people (IsOthersGame) whose sides the
  // person has not chosen yet: it is shown in their names, and before playing on the person
  // chooses a colour.
  bool ShowsOthersGame() const { return m_othersGame; }
  // The person takes this colour from now on, and the computer the other; when the computer is
  // to move in the live game, it moves.
  void ChooseSide(int32_t personColour);
  // Whether the computer moves at once when the person chooses that side: it is to move in the
  // live game. Otherwise the person goes on to place the stone that asked for the choice.
  bool ComputerMovesOnChoosing(int32_t personColour) const {
    return !Replaying() && !IsOver() && Turn() == 3 - personColour;
  }

  // The game as shown
  int32_t StoneAt(int32_t row, int32_t column) const { return m_block[row * kSide + column]; }
  int32_t Turn() const { return m_block[UI_TURN_INDEX]; }
  const Move* History() const { return m_history; }
  int32_t MoveCount() const { return m_moveCount; }
  const Move* LastMove() const { return m_moveCount > 0 ? &m_history[m_moveCount - 1] : nullptr; }
  Outcome GameOutcome() const { return m_outcome; }
  bool IsOver() const { return m_outcome != Outcome::kInPlay || Turn() == 0; }
  // The colour the computer plays: 0 until it has played or answered in this game.
  int32_t ComputerColour() const { return m_computerColour; }
  int32_t PersonColour() const;
  // What the user should read now, in words that name no key.
  const std::string& Message() const { return m_message; }

 private:
  void SetTurn(int32_t colour) { m_block[UI_TURN_INDEX] = colour; }
  Status TakeBackMove(int32_t index);
  Status PlaceOnLiveBoard(int32_t row, int32_t column);
  // Every request starts here: the hint goes, and a replayed position becomes the live one.
  void BeginRequest();
  // After a take-back: the game stays over while any five stands, and reopens otherwise.
  void SettleAfterTakeBack(int32_t colourTakenBack);
  // The message after a stone was asked for, by the person or of the computer.
  // personColourBefore: the person's colour before the request, or 0 when it cannot change.
  void ReportPlay(Status status, int32_t personColourBefore);
  // After a set-up: the history in the given order, whatever order the engine took the stones in.
  void KeepOrder(const Move* moves, int32_t count);

  ViewListener* m_listener = nullptr;
  int32_t* m_block = nullptr;
  GameCommandProcFn m_proc = nullptr;
  Move m_history[kCells] = {};
  int32_t m_moveCount = 0;
  Outcome m_outcome = Outcome::kInPlay;
  int32_t m_computerColour = 0;
  Strength m_strength = {0, 0};
  // While a command runs: whether the next stone shown is the computer's.
  bool m_nextStoneByComputer = false;
  std::string m_message;
  RecordInfo m_recordInfo;
  bool m_othersGame = false;
  std::optional<CellName> m_hint;
  int32_t m_shownMoves = -1;  // -1: the live game
  // While a hint is found the program's reports are kept here instead of reaching the faces.
  bool m_findingHint = false;
  std::optional<CellName> m_hintShown;
  bool m_hintWins = false;

  // The engine's own play (view_core_levels.cpp)
  // Gives the engine the play in force again, with this game's seed and the time cap.
  void ApplyPlay();
  void ApplyPlay(const OrvanePlay& play);
  SetPlayFn m_setPlay = nullptr;
  SetMaxMemoryFn m_setMaxMemory = nullptr;
  const Level* m_ownLevel = nullptr;  // the level of own play in force, or null for the class
  uint64_t m_seed = 0;
  int32_t m_moveTimeCap = 0;
  int32_t m_threadCap = 0;
};

// The stones as messages show them: ● for colour 1, ○ for colour 2, in UTF-8.
const char* StoneGlyph(int32_t colour);
// The stones in words, as a screen reader says them: "black stone" for colour 1, the first.
const char* StoneInWords(int32_t colour);

// One line for the user about a refused request or the end of a game.
const char* StatusMessage(Status status);
const char* OutcomeMessage(Outcome outcome);
// How the last game ended, short enough for a side panel: "Game over: you win".
const char* OutcomeSummary(Outcome outcome);

}  // namespace orvane::view
