// What the terminal and the window keep for the person between runs, in one place: the remembered
// class and the game in progress. The engine starts at its own class as always; the face then
// sets the remembered one. The protocol face keeps nothing.
#pragma once

#include <optional>
#include <string>

#include "core/saved_game.h"
#include "core/settings.h"
#include "core/view_core.h"

namespace orvane::view {

class KeptForPerson {
 public:
  KeptForPerson(Settings settings, SavedGame game);
  // The person's own files, in the config and state folders.
  KeptForPerson();

  // At a face's start: the remembered class, then the game in progress. Answers what to tell the
  // person: "Resumed your game of 14 moves", or why the kept game could not be resumed.
  std::optional<std::string> Restore(ViewCore& core);
  // After every request: the game and the class. Answers a problem to show when it is new.
  std::optional<std::string> Keep(const ViewCore& core);

  Settings& Choices() { return m_settings; }

 private:
  Settings m_settings;
  SavedGame m_game;
  std::string m_lastProblem;
};

}  // namespace orvane::view
