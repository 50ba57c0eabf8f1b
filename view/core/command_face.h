// A command of the table run in a face: a request of the core goes through the face, which asks
// first where it must and shows what came of it; every other command is an action that only the
// face can take (a dialog, the cursor, quitting). The faces differ only in these actions.
#pragma once

#include <cstdint>

#include "core/commands.h"

namespace orvane::view {

class CommandFace {
 public:
  // A request of the core, made as this face makes it.
  virtual void RunRequest(Request request) = 0;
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

 protected:
  ~CommandFace() = default;
};

void RunCommand(Command command, CommandFace& face);

}  // namespace orvane::view
