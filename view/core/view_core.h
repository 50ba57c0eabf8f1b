// The object every face holds: the game (game.h), how the computer plays (play_settings.h) and
// the message the person reads now (in the words of messages.h). Each request of the person goes
// to the game or the settings and leaves its message here. The faces, the terminal, the windows
// and the text protocol, drive the game only through this core, which in turn talks to the
// program only through GameCommandProc and the shared game block.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/game_review_types.h"
#include "core/messages.h"
#include "core/notation.h"
#include "core/play_settings.h"
#include "core/record_info.h"

#include "player_api.h"
#include "ui_api.h"

namespace orvane::view {

struct Level;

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
  void AttachPlay(SetPlayFn setPlay) { m_settings.AttachPlay(setPlay); }
  void AttachMaxMemory(SetMaxMemoryFn setMaxMemory) { m_settings.AttachMaxMemory(setMaxMemory); }
  void AttachReview(ReviewPositionFn reviewPosition) { m_reviewSearch = reviewPosition; }
  ReviewPositionFn ReviewSearch() const { return m_reviewSearch; }
  void OnStoneShown(int32_t row, int32_t column);
  void OnGameOver(int32_t colour);

  // Requests of the user; each leaves a message for the user in Message().
  Status PlacePersonStone(int32_t row, int32_t column);
  // Whether a stone may go on the cell in the position shown, replayed or live: on the board,
  // free, and not after the end of the live game.
  Status CanPlaceOnShown(int32_t row, int32_t column) const {
    return m_game.CanPlaceOnShown(row, column);
  }
  // The computer plays the colour to move. In the middle of a game that is the person's colour,
  // so the sides change, and the message says so.
  Status ComputerMove();
  // Takes back the last stone, and then as many as it takes for the person to move again.
  Status TakeBackLastExchange();
  Status TakeBackCell(int32_t row, int32_t column) {
    return m_game.TakeBackCell(row, column, m_settings);
  }
  void NewGame();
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
  void PlaceComputerStoneAt(int32_t row, int32_t column) {
    m_game.PlaceComputerStoneAt(row, column, m_settings);
  }
  // Plays the person's stone in the colour opposite the computer's (before the computer has a
  // colour, the colour to move), and the computer's answer, as a view that decides the sides
  // itself needs (the protocol face: the manager's stone is always the opponent's).
  Status PlaceOpponentStone(int32_t row, int32_t column);

  // How the computer plays (play_settings.h)
  Strength SetStrength(int32_t width, int32_t depth) {
    return m_settings.SetStrength(width, depth);
  }
  // Steps the width and the depth up or down, within the engine's limits; at a limit nothing
  // changes.
  Strength ChangeStrength(int32_t widthStep, int32_t depthStep);
  bool CanChangeStrength(int32_t widthStep, int32_t depthStep) const {
    return m_settings.CanChangeStrength(widthStep, depthStep);
  }
  bool OffersOwnPlay() const { return m_settings.OffersOwnPlay(); }
  // Plays at the level from now on; false, with a message, when it is not available.
  bool SetLevel(const Level& level);
  // Steps to the available level above or below.
  void StepLevel(int32_t step);
  const Level* NeighbourLevel(int32_t step) const { return m_settings.NeighbourLevel(step); }
  const char* LevelNameNow() const { return m_settings.LevelNameNow(); }
  std::string StrengthDetail() const { return m_settings.StrengthDetail(); }
  std::string StrengthText() const { return m_settings.StrengthText(); }
  void SetSeed(uint64_t seed) { m_settings.SetSeed(seed); }
  void CapMoveTime(int32_t milliseconds) { m_settings.CapMoveTime(milliseconds); }
  void LimitEngineMemory(int64_t bytes) { m_settings.LimitEngineMemory(bytes); }
  void CapThreads(int32_t threads) { m_settings.CapThreads(threads); }
  Strength GetStrength() { return m_settings.GetStrength(); }
  Strength KnownStrength() const { return m_settings.KnownStrength(); }
  bool SearchMayTakeLong() const { return m_settings.SearchMayTakeLong(); }
  // A copy of the game as it stands that reads its own copy of the game block (block: room for
  // UI_BLOCK_SIZE values) and never reaches the program nor a listener: a face paints it while a
  // request runs on another thread.
  ViewCore CopyShowing(int32_t* block) const;

  // Hint: the cell the engine would choose for the person, with the strongest level's play on a
  // short budget when the engine offers it, otherwise at the current class (Game::FindHint).
  Status FindHint();
  const std::optional<CellName>& HintCell() const { return m_game.HintCell(); }

  // Replay: the position after the first moves of the history, shown while the live game waits.
  // A request that plays goes on from the shown move. The history's first stones may be a
  // record's starting position (SetUpStones()): replay starts after them and numbers the moves
  // from the first one played.
  bool Replaying() const { return m_game.Replaying(); }
  int32_t ShownMoveCount() const { return m_game.ShownMoveCount(); }
  // Going on from the shown move keeps the later moves in the record as a variation.
  void ShowMoves(int32_t count);  // the whole history returns to the live game
  void ShowLive() { m_game.ShowLive(); }
  int32_t ShownStoneAt(int32_t row, int32_t column) const {
    return m_game.ShownStoneAt(row, column);
  }
  const Move* ShownLastMove() const { return m_game.ShownLastMove(); }
  // The colour to move in the position shown: the other one than the last stone's, Black on an
  // empty board.
  int32_t ShownColourToMove() const {
    const Move* last = ShownLastMove();
    return last != nullptr ? 3 - last->colour : 1;
  }
  int32_t MovesKeptOnPlay() const { return m_game.MovesKeptOnPlay(); }
  // The same were the computer to play the given colour.
  int32_t MovesKeptOnPlay(int32_t computerColour) const {
    return m_game.MovesKeptOnPlay(computerColour);
  }
  void FindShownFives(bool fives[kCells]) const { m_game.FindShownFives(fives); }

  // Starts a new game holding the moves of a record, in the record's order, its first
  // info.setUpStones the starting position. The person plays the side that is not Orvane's in
  // the record's names; where they do not say, the colour to move in a game in play (the
  // record's PL where it gives one) and the first colour in a finished one. When the computer is
  // to move, it moves; in a game between two other people it waits for the person to choose.
  void OpenRecord(const Move* moves, int32_t count, const RecordInfo& info);
  // The record the game was opened from, kept until a new game.
  const RecordInfo& Info() const { return m_game.Info(); }
  // How many of the history's first stones are the starting position, never taken back.
  int32_t SetUpStones() const { return m_game.SetUpStones(); }
  // The moves played, after the starting position.
  int32_t PlayedMoveCount() const { return m_game.PlayedMoveCount(); }
  // Whether the game shown is a record between two other people (IsOthersGame) whose sides the
  // person has not chosen yet: it is shown in their names, and before playing on the person
  // chooses a colour.
  bool ShowsOthersGame() const { return m_game.ShowsOthersGame(); }
  // The person takes this colour from now on, and the computer the other; when the computer is
  // to move in the live game, it moves.
  void ChooseSide(int32_t personColour);
  // The person plays this colour from now on, the computer the other; the moves played keep who
  // played them, and nothing is played now.
  void TakeColour(int32_t personColour) { m_game.TakeColour(personColour); }
  // Whether the computer moves at once when the person chooses that side: it is to move in the
  // live game. Otherwise the person goes on to place the stone that asked for the choice.
  bool ComputerMovesOnChoosing(int32_t personColour) const {
    return m_game.ComputerMovesOnChoosing(personColour);
  }

  // The review of the game (view_core_review.cpp): every move of the whole game judged by the
  // engine's own search, position by position. ReviewWholeGame runs on a face's worker thread
  // while the game does not change; a copy made for painting shares its progress, and
  // CancelReview, from any thread, stops it at once. A record opened with a review's marks has
  // them without reviewing again.
  bool CanReview() const;
  // Marks the review as under way, before a face starts its thread, so that a copy made then
  // shows it running; false, changing nothing, when the game cannot be reviewed.
  bool StartReview();
  // Reviews the game, started or not; the message says what it found.
  void ReviewWholeGame();
  // The search's budget for each position of a review, in milliseconds.
  void SetReviewBudget(int32_t milliseconds) { m_reviewBudgetMs = milliseconds; }
  int32_t ReviewBudgetMs() const { return m_reviewBudgetMs; }
  void CancelReview() const { m_reviewRun->cancel = true; }
  bool ReviewRunning() const { return m_reviewRun->running; }
  ReviewProgress ReviewProgressNow() const {
    return {m_reviewRun->positionsDone, m_reviewRun->positions};
  }
  // The review of the history's move at `index`, while the history up to it is the one reviewed;
  // none for a stone of the starting position or a move played after the review.
  const MoveReview* ReviewOfMove(int32_t index) const;
  // The review of the moves of the game that are still those reviewed.
  std::optional<GameReview> ReviewOfGame() const;

  // Whether the stones show their move numbers.
  bool ShowsMoveNumbers() const { return m_moveNumbers; }
  void ShowMoveNumbers(bool shown) { m_moveNumbers = shown; }
  void ToggleMoveNumbers();

  // The game as shown
  int32_t StoneAt(int32_t row, int32_t column) const { return m_game.StoneAt(row, column); }
  int32_t Turn() const { return m_game.Turn(); }
  const Move* History() const { return m_game.History(); }
  int32_t MoveCount() const { return m_game.MoveCount(); }
  const Move* LastMove() const { return m_game.LastMove(); }
  Outcome GameOutcome() const { return m_game.GameOutcome(); }
  bool IsOver() const { return m_game.IsOver(); }
  // The colour the computer plays: 0 until it has played or answered in this game.
  int32_t ComputerColour() const { return m_game.ComputerColour(); }
  int32_t PersonColour() const { return m_game.PersonColour(); }
  // What the user should read now, in words that name no key.
  const std::string& Message() const { return m_message; }

 private:
  // Before a request goes on from a replayed move: the moves after it are put in the record's
  // tree (record_variation.h), so that they stay there as a variation when play drops them.
  void KeepLaterMoves();
  // The message after a stone was asked for, by the person or of the computer.
  // personColourBefore: the person's colour before the request, or 0 when it cannot change.
  void ReportPlay(Status status, int32_t personColourBefore);

  // A review under way: shared by the copies made for painting, which read its progress.
  struct ReviewRun {
    std::atomic<bool> running{false};
    std::atomic<bool> cancel{false};
    std::atomic<int32_t> positionsDone{0};
    std::atomic<int32_t> positions{0};
  };
  // The review a record holds, for the moves it was made for.
  void TakeReviewOfRecord();

  ViewListener* m_listener = nullptr;
  Game m_game;
  ReviewPositionFn m_reviewSearch = nullptr;
  std::shared_ptr<ReviewRun> m_reviewRun = std::make_shared<ReviewRun>();
  std::vector<Move> m_reviewedMoves;  // the history the review was made of
  GameReview m_review;
  int32_t m_reviewBudgetMs = ReviewOptions{}.budgetMs;
  bool m_moveNumbers = false;
  PlaySettings m_settings;
  std::string m_message;
};

}  // namespace orvane::view
