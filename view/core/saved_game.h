// The game in progress, kept for the person: after every move it is written as an SGF record to
// "game.sgf" in the state folder, atomically, so that a program closed or killed at any moment
// resumes it at the next start, losing at most the move being made.
//
// Each running Orvane owns one kept game, its slot: "game.sgf", or "game-2.sgf", "game-3.sgf" ...
// beside it, each guarded by a lock file of its own ("game.sgf.lock") that the owner holds for the
// whole run. A second Orvane started meanwhile finds the first slot's lock taken and keeps its game
// in a free slot. At a start the most recent game in progress of the free slots resumes, and the
// others are named so they can be opened. No Orvane writes a slot it does not own, nor over a file
// it could not read and could not set aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/file_lock.h"
#include "core/view_core.h"

namespace orvane::view {

class SavedGame {
 public:
  // `first` is the first slot's file; the others lie beside it.
  explicit SavedGame(std::filesystem::path first);
  // The slots every face uses, in the state folder.
  static SavedGame ForPerson();

  // Writes the game when it changed since it was last written or resumed; answers a message for
  // the person when it could not be written.
  std::optional<std::string> Keep(const ViewCore& core);
  // At the start of a face: takes a slot and opens the game it keeps when it is one in progress.
  // Answers what to tell the person ("Resumed your game of 14 moves", the slot taken when another
  // Orvane holds the first, the other kept games), or nothing when there is nothing to say. A file
  // that cannot be read is set aside, and the message says where.
  std::optional<std::string> Resume(ViewCore& core);

  // After the person saved the game to the file or opened it from it: when the file is the kept
  // game of a slot no running Orvane holds, this one keeps its game there from now on, so that a
  // kept game opened goes on where it was kept rather than being offered again at the next start.
  void Adopt(const std::filesystem::path& record);

  // Whether the game as the core holds it is the one last written or resumed.
  bool Holds(const ViewCore& core) const;
  // Why the game is not kept, since the last write failed; empty once one succeeds.
  const std::string& Failure() const { return m_failure; }
  // The slot's file this Orvane writes, empty until it has one.
  const std::filesystem::path& File() const { return m_file; }

 private:
  struct Slot;
  struct Survey;
  // Looks at every slot no other Orvane holds: their games in progress, the first that holds
  // none, and what was said about files that could not be read.
  Survey SurveySlots() const;
  // Takes the slot to write, when there is none yet: the one resumed, or the first free one.
  std::optional<std::string> TakeSlot();
  void Own(Slot&& slot);

  std::filesystem::path m_first;
  std::filesystem::path m_file;
  std::optional<FileLock> m_lock;
  std::string m_written;  // the record as the file holds it
  std::string m_failure;
};

}  // namespace orvane::view
