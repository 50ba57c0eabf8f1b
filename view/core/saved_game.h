// The game in progress, kept for the person: after every move it is written as an SGF record to
// "game.sgf" in the state folder, atomically, so that a program closed or killed at any moment
// resumes it at the next start, losing at most the move being made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/view_core.h"

namespace orvane::view {

class SavedGame {
 public:
  explicit SavedGame(std::filesystem::path file);
  // The file every face uses, in the state folder.
  static SavedGame ForPerson();

  // Writes the game when it changed since it was last written or resumed; answers a message for
  // the person when it could not be written.
  std::optional<std::string> Keep(const ViewCore& core);
  // At the start of a face: opens the kept game when it is one in progress, and answers what to
  // tell the person ("Resumed your game of 14 moves"), or nothing when there was no game to
  // resume. A file that cannot be read is set aside, and the message says where.
  std::optional<std::string> Resume(ViewCore& core);

 private:
  std::filesystem::path m_file;
  std::string m_written;  // the record as the file holds it
};

}  // namespace orvane::view
