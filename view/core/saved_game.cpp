#include "core/saved_game.h"

#include "core/atomic_file.h"
#include "core/game_record.h"
#include "core/text.h"
#include "core/user_folders.h"

namespace orvane::view {

SavedGame::SavedGame(std::filesystem::path file) : m_file(std::move(file)) {}

SavedGame SavedGame::ForPerson() {
  const std::filesystem::path folder = StateFolder();
  return SavedGame(folder.empty() ? folder : folder / "game.sgf");
}

std::optional<std::string> SavedGame::Keep(const ViewCore& core) {
  const std::string record = WriteSgf(RecordOf(core));
  if (record == m_written) return {};
  if (m_file.empty()) return "Could not keep your game: " + std::string(kNoPersonFolder) + ".";
  std::error_code error;
  std::filesystem::create_directories(m_file.parent_path(), error);
  if (const auto failure = WriteRecordFile(m_file, RecordOf(core)))
    return "Could not keep your game in " + m_file.string() + ": " + *failure + ".";
  m_written = record;
  return {};
}

std::optional<std::string> SavedGame::Resume(ViewCore& core) {
  std::error_code error;
  if (!std::filesystem::exists(m_file, error)) return {};
  const RecordReading reading = ReadRecordFile(m_file.string());
  if (!reading.error.empty()) {
    const auto aside = SetFileAside(m_file);
    return "Your last game could not be resumed. " + reading.error +
           (aside ? " It was set aside as " + aside->string() + "." : "");
  }
  const std::vector<Move>& moves = reading.record.moves;
  bool fives[kCells];
  const int32_t count = static_cast<int32_t>(moves.size());
  if (count == 0 || MarkFivesOfMoves(moves.data(), count, fives) != 0) return {};
  core.OpenRecord(moves.data(), count, reading.record.info);
  return "Resumed your game of " + MovesText(core.MoveCount());
}

}  // namespace orvane::view
