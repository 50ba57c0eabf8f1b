#include "core/language_choice.h"

#include <cstdlib>
#include <optional>

#include "core/settings.h"
#include "core/translation.h"
#include "orvane_languages.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane::view {

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string InterfaceLanguage() {
#ifdef _WIN32
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(language, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
  std::string ascii;
  for (const wchar_t* c = name; *c != L'\0'; ++c)
    ascii += *c < 0x80 ? static_cast<char>(*c) : '?';
  return ascii;
#else
  return {};
#endif
}

}  // namespace

LanguageSources LanguageSourcesNow() {
  LanguageSources sources;
  sources.chosen = Variable("ORVANE_LANGUAGE").value_or("");
  sources.remembered = Settings::ForPerson().Get(kLanguageKey);
  sources.environment = LanguagesOfEnvironment(Variable);
  sources.system = InterfaceLanguage();
  return sources;
}

bool ChooseLanguage(const LanguageSources& sources, const std::filesystem::path& folder) {
  const bool chosenFound = sources.chosen.empty() || UseLanguage(sources.chosen, folder);
  if (!sources.chosen.empty() && chosenFound) return true;
  std::vector<std::string> others;
  if (!sources.remembered.empty()) others.push_back(sources.remembered);
  others.insert(others.end(), sources.environment.begin(), sources.environment.end());
  if (!sources.system.empty()) others.push_back(sources.system);
  for (const std::string& code : others) {
    if (UseLanguage(code, folder)) return chosenFound;
  }
  UseLanguage("en", folder);
  return chosenFound;
}

const char* ShippedLanguages() {
  return ORVANE_SHIPPED_LANGUAGES;
}

}  // namespace orvane::view
