#include "core/kept_for_person.h"

KeptForPerson::KeptForPerson(Settings settings, SavedGame game)
    : m_settings(std::move(settings)), m_game(std::move(game)) {}

KeptForPerson::KeptForPerson() : KeptForPerson(Settings::ForPerson(), SavedGame::ForPerson()) {}

std::optional<std::string> KeptForPerson::Restore(ViewCore& core) {
  if (const auto strength = m_settings.RememberedStrength())
    core.SetStrength(strength->width, strength->depth);
  core.GetStrength();
  return m_game.Resume(core);
}

std::optional<std::string> KeptForPerson::Keep(const ViewCore& core) {
  const auto gameProblem = m_game.Keep(core);
  const auto settingsProblem = m_settings.RememberStrength(core.KnownStrength());
  if (gameProblem) return gameProblem;
  if (settingsProblem) return "Could not remember your choices: " + *settingsProblem + ".";
  return {};
}
