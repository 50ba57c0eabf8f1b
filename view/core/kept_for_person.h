// What the terminal and the window keep for the person between runs, in one place: the remembered
// class and the game in progress. The engine starts at its own class as always; the face then
// sets the remembered one. The protocol face keeps nothing.
#pragma once

#include <optional>
#include <string>

#include "core/drop_questions.h"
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
  // While the game cannot be kept, what the faces show in their panel until a write succeeds
  // ("Your game is not kept: Permission denied."); empty otherwise.
  std::string Warning() const;

  // After the game was saved to the record or opened from it: it is safe there until it changes.
  // A kept game opened so is kept in its own slot from then on.
  void NoteInRecord(const ViewCore& core, const std::filesystem::path& record);
  // Where the game as it stands is safe, for the questions before dropping it.
  GameSafety Safety(const ViewCore& core) const;

  // The folder the Save and Open dialogs start in: the last one a record was in, at first the
  // person's Documents folder.
  std::string RecordFolder() const;
  void RememberRecordFolder(const std::filesystem::path& record);

  Settings& Choices() { return m_settings; }

 private:
  Settings m_settings;
  SavedGame m_game;
  std::string m_lastProblem;
  std::string m_inRecord;  // the game as last saved to or opened from a record
};

}  // namespace orvane::view
