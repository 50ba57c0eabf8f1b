/*
 * Dispatches a command by its table entry: one without a core action goes to the matching method
 * of the face, a review goes to RunReview, and anything else goes to RunInCore, after the drop
 * question where the entry plays on.
 */
#include "core/command_face.h"

namespace orvane::view {

namespace {

void RunFaceAction(Command command, CommandFace& face) {
  switch (command) {
    case Command::kOpenGame:
      return face.OpenGame();
    case Command::kSaveGame:
      return face.SaveGame();
    case Command::kNewGame:
      return face.NewGame();
    case Command::kQuit:
      return face.Quit();
    case Command::kHowToPlay:
      return face.ShowHowToPlay();
    case Command::kKeys:
      return face.ShowKeys();
    case Command::kAbout:
      return face.ShowAbout();
    case Command::kLanguage:
      return face.PickLanguage();
    case Command::kCursorLeft:
      return face.MoveCursor(0, -1);
    case Command::kCursorDown:
      return face.MoveCursor(1, 0);
    case Command::kCursorUp:
      return face.MoveCursor(-1, 0);
    case Command::kCursorRight:
      return face.MoveCursor(0, 1);
    case Command::kPlaceAtCursor:
      return face.PlaceAtCursor();
    default:
      return;  // the commands with an action in the core
  }
}

}  // namespace

void RunCommand(Command command, CommandFace& face) {
  const CommandInfo& info = CommandOf(command);
  if (info.act == nullptr) return RunFaceAction(command, face);
  if ((info.traits & kReviews) != 0) return face.RunReview(info.act);
  // Asked before RunInCore because the action itself drops the moves; when the answer is no, the
  // action is not run at all.
  if ((info.traits & kPlaysOn) != 0 && !face.MayDrop(Dropping::kPlayFromReplay)) return;
  face.RunInCore(info.act, (info.traits & kSearches) != 0);
}

}  // namespace orvane::view
