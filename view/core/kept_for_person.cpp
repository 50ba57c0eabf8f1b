#include "core/kept_for_person.h"

#include "core/levels.h"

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
  const auto resumed = m_game.Resume(core);
  const auto& settings = m_settings.ReadingProblem();
  if (!settings) return resumed;
  return resumed ? *settings + " " + *resumed : *settings;
}

std::optional<std::string> KeptForPerson::Keep(const ViewCore& core) {
  const auto gameProblem = m_game.Keep(core);
  auto settingsProblem = m_settings.RememberStrength(core.KnownStrength());
  if (!settingsProblem) settingsProblem = m_settings.Set(kLevelKey, core.LevelNameNow());
  std::string problem = gameProblem.value_or("");
  if (problem.empty() && settingsProblem)
    problem = "Could not remember your choices: " + *settingsProblem + ".";
  // Said once, not after every key while the folder stays unwritable.
  if (problem == m_lastProblem) return {};
  m_lastProblem = problem;
  if (problem.empty()) return {};
  return problem;
}

}  // namespace orvane::view
