// How every face runs a command of the table, in one function: a command with an action in the
// core asks first where it plays on from a replayed move, then has the face run the action its
// way and show what came of it; every other command is an action that only the face can take (a
// dialog, the cursor, quitting). The faces differ only in these actions.
#pragma once

#include <cstdint>

#include "core/commands.h"
#include "core/drop_questions.h"

namespace orvane::view {

class CommandFace {
 public:
  // Asks the core's question before an action that drops moves; true when it may go ahead.
  virtual bool MayDrop(Dropping action) = 0;
  // Runs a command's action on the core as this face does (a search may take a while), then
  // shows the core's message and what the action changed.
  virtual void RunInCore(CoreAction act, bool searches) = 0;
  virtual void NewGame() = 0;
  virtual void Quit() = 0;
  virtual void ShowKeys() = 0;
  virtual void ShowHowToPlay() = 0;
  virtual void MoveCursor(int32_t rows, int32_t columns) = 0;
  virtual void PlaceAtCursor() = 0;
  // Commands a face may have no key or menu for.
  virtual void OpenGame() {}
  virtual void SaveGame() {}
  virtual void ShowAbout() {}
  // Lets the person choose the language from the shipped ones, or the system's.
  virtual void PickLanguage() {}
  // Runs the review of the whole game (the action of a command that reviews) in the
  // background, with its progress shown and a way to cancel it at once; while it runs the game
  // takes no request.
  virtual void RunReview(CoreAction review) = 0;

 protected:
  ~CommandFace() = default;
};

void RunCommand(Command command, CommandFace& face);

}  // namespace orvane::view
