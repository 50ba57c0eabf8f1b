/*
 * Carries a person's choices and unfinished game between the stored settings, the saved game and a
 * ViewCore. Restore applies what was stored, and Keep writes the core's present state back; the
 * review budget is only read here. NoteInRecord and Safety work as a pair, the second comparing
 * the game with the text the first stored.
 */
#include "core/kept_for_person.h"

#include "core/fill_in.h"
#include "core/game_record.h"
#include "core/levels.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/user_folders.h"

namespace orvane::view {

KeptForPerson::KeptForPerson(Settings settings, SavedGame game)
    : m_settings(std::move(settings)), m_game(std::move(game)) {}

KeptForPerson::KeptForPerson() : KeptForPerson(Settings::ForPerson(), SavedGame::ForPerson()) {}

std::optional<std::string> KeptForPerson::Restore(ViewCore& core) {
  if (const auto strength = m_settings.RememberedStrength())
    core.SetStrength(strength->width, strength->depth);
  core.GetStrength();
  // A level of the engine's own play is no class: it is set by its name, where the engine has it.
  const Level* level = FindLevel(m_settings.Get(kLevelKey));
  if (level != nullptr && !IsClassLevel(*level) && core.OffersOwnPlay()) core.SetLevel(*level);
  core.ShowMoveNumbers(m_settings.Get(kMoveNumbersKey) == "on");
  const auto budget = ParseNumber(m_settings.Get(kReviewBudgetKey));
  // A budget outside 1 to 60000 ms, such as 0 or 60001, is ignored and the core keeps the one it
  // has.
  if (budget && *budget >= 1 && *budget <= kLongestReviewBudgetMs) core.SetReviewBudget(*budget);
  const auto resumed = m_game.Resume(core);
  const auto& settings = m_settings.ReadingProblem();
  if (!settings) return resumed;
  return resumed ? JoinSentences(*settings, *resumed) : *settings;
}

std::optional<std::string> KeptForPerson::Keep(const ViewCore& core) {
  // The game is kept first and the settings are tried even if that fails, but its problem is the
  // one reported when both fail.
  const auto gameProblem = m_game.Keep(core);
  auto settingsProblem = m_settings.RememberStrength(core.KnownStrength());
  if (!settingsProblem) settingsProblem = m_settings.Set(kLevelKey, core.LevelNameNow());
  // Written once the person has turned them on, so that a file never touched keeps no such line.
  const bool numbersSet = core.ShowsMoveNumbers() || !m_settings.Get(kMoveNumbersKey).empty();
  if (!settingsProblem && numbersSet)
    settingsProblem = m_settings.Set(kMoveNumbersKey, core.ShowsMoveNumbers() ? "on" : "off");
  std::string problem = gameProblem.value_or("");
  if (problem.empty() && settingsProblem) problem = NotRememberedMessage(*settingsProblem);
  // Said once, not after every key while the folder stays unwritable.
  if (problem == m_lastProblem) return {};
  // Stored even when empty, so a failure that returns after a successful keep is reported again.
  m_lastProblem = problem;
  if (problem.empty()) return {};
  return problem;
}

std::string KeptForPerson::Warning() const {
  const std::string& failure = m_game.Failure();
  return failure.empty() ? "" : NotKeptWarning(failure);
}

void KeptForPerson::NoteInRecord(const ViewCore& core, const std::filesystem::path& record) {
  m_inRecord = WriteSgf(RecordOf(core));
  m_game.Adopt(record);
}

GameSafety KeptForPerson::Safety(const ViewCore& core) const {
  // An empty text means no record was noted yet. Otherwise any change to the game that alters its
  // SGF text makes the first answer false.
  return {!m_inRecord.empty() && WriteSgf(RecordOf(core)) == m_inRecord, m_game.Holds(core)};
}

std::string KeptForPerson::RecordFolder() const {
  const std::string remembered = m_settings.Get(kRecordFolderKey);
  return remembered.empty() ? Utf8OfPath(DocumentsFolder()) : remembered;
}

void KeptForPerson::RememberRecordFolder(const std::filesystem::path& record) {
  std::error_code error;
  // A bare "game.sgf" has an empty parent path, which RecordFolder would take as no folder
  // remembered; made absolute, it yields the working folder. If that fails, the path is used as
  // given.
  const std::filesystem::path absolute = std::filesystem::absolute(record, error);
  m_settings.Set(kRecordFolderKey, Utf8OfPath((error ? record : absolute).parent_path()));
}

}  // namespace orvane::view
