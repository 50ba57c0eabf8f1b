#include "core/saved_game.h"

#include <algorithm>
#include <variant>

#include "core/atomic_file.h"
#include "core/bounded_file.h"
#include "core/game_record.h"
#include "core/messages.h"
#include "core/others_game.h"
#include "core/text.h"
#include "core/user_folders.h"

namespace orvane::view {

namespace fs = std::filesystem;

namespace {

// More Orvanes than this at once are not expected; the last of them keeps nothing.
constexpr int32_t kMostSlots = 32;

// "game.sgf" for the first slot, "game-2.sgf" beside it for the second, and so on.
fs::path SlotFile(const fs::path& first, int32_t slot) {
  if (slot == 1) return first;
  fs::path name = first.stem();
  name += "-";
  name += std::to_string(slot);
  name += first.extension();
  return first.parent_path() / name;
}

fs::path LockFileOf(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  return lock;
}

bool InProgress(const RecordReading& reading) {
  const std::vector<Move>& moves = reading.record.moves;
  bool fives[kCells];
  return !moves.empty() &&
         MarkFivesOfMoves(moves.data(), static_cast<int32_t>(moves.size()), fives) == 0;
}

std::string Unreadable(const RecordReading& reading, const std::optional<fs::path>& aside) {
  return NotResumedMessage(reading.error, aside ? ShownPath(*aside) : std::string());
}

std::string OthersToOpen(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths)
    list += (list.empty() ? "" : ", ") + path;
  return OthersToOpenMessage(list, paths.size());
}

}  // namespace

struct SavedGame::Slot {
  fs::path file;
  std::optional<FileLock> lock;  // none when the lock file could not be made
  RecordReading reading;
  fs::file_time_type time;
};

struct SavedGame::Survey {
  std::vector<Slot> inProgress;
  std::optional<Slot> firstFree;  // the first slot that holds no game in progress
  bool heldElsewhere = false;
  bool unreadableLeft = false;  // a file that could not be read nor set aside
  std::string lockFailure;      // why a lock file could not be made
  std::vector<std::string> notes;
};

SavedGame::SavedGame(fs::path first) : m_first(std::move(first)) {}

SavedGame SavedGame::ForPerson() {
  const fs::path folder = StateFolder();
  return SavedGame(folder.empty() ? folder : folder / "game.sgf");
}

SavedGame::Survey SavedGame::SurveySlots() const {
  Survey survey;
  for (int32_t number = 1; number <= kMostSlots; ++number) {
    Slot slot{SlotFile(m_first, number), {}, {}, {}};
    std::error_code error;
    // A lock file is made only for a slot that holds a file or may be taken.
    if (survey.firstFree && !fs::exists(slot.file, error)) continue;
    auto taken = FileLock::Take(LockFileOf(slot.file));
    if (auto* lock = std::get_if<FileLock>(&taken)) {
      slot.lock = std::move(*lock);
    } else if (std::get<FileLock::Refusal>(taken).heldElsewhere) {
      survey.heldElsewhere = true;
      continue;
    } else {
      // A folder that cannot be written still resumes its game; keeping it then fails and says so.
      survey.lockFailure = std::get<FileLock::Refusal>(taken).reason;
    }
    // What is no file (a folder, a named pipe, a device) is no kept game: it is left where it is.
    if (const auto kind = NotAFileKind(slot.file)) {
      survey.notes.push_back(ShownPath(slot.file) + " is " + *kind +
                             ", not a kept game: it is left as it is.");
      survey.unreadableLeft = true;
      continue;
    }
    if (fs::exists(slot.file, error)) {
      slot.reading = ReadRecordFile(Utf8OfPath(slot.file));
      if (!slot.reading.error.empty()) {
        const auto aside = SetFileAside(slot.file);
        survey.notes.push_back(Unreadable(slot.reading, aside));
        survey.unreadableLeft |= !aside;
        if (!aside) continue;
      } else if (InProgress(slot.reading)) {
        slot.time = fs::last_write_time(slot.file, error);
        survey.inProgress.push_back(std::move(slot));
        continue;
      }
    }
    if (!survey.firstFree) survey.firstFree = std::move(slot);
  }
  return survey;
}

void SavedGame::Own(Slot&& slot) {
  m_file = std::move(slot.file);
  m_lock = std::move(slot.lock);
}

std::optional<std::string> SavedGame::Resume(ViewCore& core) {
  if (m_first.empty()) return {};
  std::error_code error;
  fs::create_directories(m_first.parent_path(), error);
  Survey survey = SurveySlots();
  std::sort(survey.inProgress.begin(), survey.inProgress.end(),
            [](const Slot& a, const Slot& b) { return a.time > b.time; });
  std::vector<std::string> said = std::move(survey.notes);
  std::string resumed;
  if (!survey.inProgress.empty()) {
    const GameRecord& record = survey.inProgress.front().reading.record;
    core.OpenRecord(record.moves.data(), static_cast<int32_t>(record.moves.size()), record.info);
    m_written = RecordTextOf(core);
    // A record between two other people that was kept is theirs, not the person's; the stones of
    // a starting position are no moves.
    resumed = core.ShowsOthersGame()
                  ? ResumedOthersGameMessage(PlayerLabel(record.info, 1),
                                             PlayerLabel(record.info, 2), core.PlayedMoveCount())
                  : ResumedYourGameMessage(core.PlayedMoveCount());
    Own(std::move(survey.inProgress.front()));
  } else if (survey.firstFree) {
    Own(std::move(*survey.firstFree));
  }
  if (survey.heldElsewhere) said.push_back(HeldElsewhereMessage());
  // Where this run keeps its game, when it is not where the person would look.
  if ((survey.heldElsewhere || survey.unreadableLeft) && !m_file.empty() && m_file != m_first)
    said.push_back(KeptInMessage(ShownPath(m_file)));
  std::vector<std::string> others;
  for (size_t k = 1; k < survey.inProgress.size(); ++k)
    others.push_back(ShownPath(survey.inProgress[k].file));
  if (!others.empty()) said.push_back(OthersToOpen(others));
  if (!resumed.empty()) said.push_back(resumed);
  if (said.empty()) return {};
  std::string message;
  for (const std::string& sentence : said)
    message += (message.empty() ? "" : " ") + sentence;
  return message;
}

void SavedGame::Adopt(const fs::path& record) {
  for (int32_t number = 1; !m_first.empty() && number <= kMostSlots; ++number) {
    const fs::path slot = SlotFile(m_first, number);
    std::error_code error;
    if (slot == m_file || !fs::equivalent(record, slot, error)) continue;
    auto taken = FileLock::Take(LockFileOf(slot));
    if (auto* lock = std::get_if<FileLock>(&taken)) {
      Own(Slot{slot, std::move(*lock), {}, {}});
      m_written.clear();
    }
    return;
  }
}

std::optional<std::string> SavedGame::TakeSlot() {
  if (m_lock) return {};
  if (!m_file.empty()) {
    auto taken = FileLock::Take(LockFileOf(m_file));
    if (auto* lock = std::get_if<FileLock>(&taken)) {
      m_lock = std::move(*lock);
      return {};
    }
    if (!std::get<FileLock::Refusal>(taken).heldElsewhere)
      return std::get<FileLock::Refusal>(taken).reason;
    m_file.clear();
  }
  Survey survey = SurveySlots();
  if (!survey.firstFree) return EveryPlaceTakenReason();
  Own(std::move(*survey.firstFree));
  if (!m_lock) return survey.lockFailure;
  return {};
}

std::optional<std::string> SavedGame::Keep(const ViewCore& core) {
  const std::string record = RecordTextOf(core);
  if (record == m_written) return {};
  std::optional<std::string> failure;
  if (m_first.empty()) {
    failure = NoPersonFolderReason();
  } else {
    std::error_code error;
    fs::create_directories(m_first.parent_path(), error);
    failure = TakeSlot();
    if (!failure) failure = WriteRecordText(m_file, record);
  }
  if (!failure) {
    m_written = record;
    m_failure.clear();
    return {};
  }
  m_failure = *failure;
  return CouldNotKeepMessage(m_file.empty() ? "" : ShownPath(m_file), *failure);
}

bool SavedGame::Holds(const ViewCore& core) const {
  return !m_written.empty() && RecordTextOf(core) == m_written;
}

}  // namespace orvane::view
