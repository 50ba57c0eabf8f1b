/*
 * Gathers the languages that the program, the settings, the environment and the system ask for
 * into one LanguageSources, then tries them in order until UseLanguage accepts one. A switch in
 * the menu takes the same path, with its code as the chosen one and the remembered one left out.
 * The last switch stays in g_switchedTo, which ChosenLanguage asks before ORVANE_LANGUAGE and the
 * settings, so a change of language by the person has to go through SwitchLanguage.
 */
#include "core/language_choice.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orvane_languages.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane::view {

namespace {

// A variable that is set but empty answers an empty string, not nullopt, so a caller can tell the
// two apart.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string InterfaceLanguage() {
#ifdef _WIN32
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  // The call answers 0 when it fails; the empty name then keeps the system out of the languages
  // ChooseLanguage tries.
  if (LCIDToLocaleName(language, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
  std::string ascii;
  for (const wchar_t* c = name; *c != L'\0'; ++c)
    ascii += *c < 0x80 ? static_cast<char>(*c) : '?';
  return ascii;
#else
  return {};
#endif
}

// Each shipped language named in itself, whatever language is in force.
constexpr LanguageName kLanguageNames[] = {
    {"en", "English"},     {"cs", "Čeština"},    {"de", "Deutsch"},    {"es", "Español"},
    {"fr", "Français"},    {"ja", "日本語"},     {"ko", "한국어"},     {"pl", "Polski"},
    {"ru", "Русский"},     {"uk", "Українська"}, {"vi", "Tiếng Việt"}, {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
};

// The code last chosen in the Language menu since the start; empty for the system's languages.
std::optional<std::string> g_switchedTo;

// The languages the person's system asks for, with none chosen.
LanguageSources SystemLanguages() {
  LanguageSources sources;
  sources.environment = LanguagesOfEnvironment(Variable);
  sources.system = InterfaceLanguage();
  return sources;
}

}  // namespace

LanguageSources LanguageSourcesNow() {
  LanguageSources sources = SystemLanguages();
  sources.chosen = Variable("ORVANE_LANGUAGE").value_or("");
  sources.remembered = Settings::ForPerson().Get(kLanguageKey);
  return sources;
}

bool ChooseLanguage(const LanguageSources& sources, const std::filesystem::path& folder) {
  // No chosen code counts as found, so the answer is false only for a code that was asked for and
  // has no catalog. With "xx" chosen and "de" remembered, German is put in force and the answer is
  // still false.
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

std::vector<LanguageName> ChoosableLanguages() {
  std::vector<LanguageName> languages = {kLanguageNames[0]};
  const std::string shipped = ShippedLanguages();
  for (size_t start = 0; start < shipped.size();) {
    // The last code has no separator after it, and min turns npos into the size. In "cs, de" the
    // first round takes 0 to 2 and goes on at 4; the second takes 4 to 6 and goes on at 8, which
    // ends the loop.
    const size_t end = std::min(shipped.find(", ", start), shipped.size());
    const std::string code = shipped.substr(start, end - start);
    for (const LanguageName& language : kLanguageNames) {
      // A shipped code without a row in kLanguageNames adds nothing here, so a new language needs
      // its row to reach the menu.
      if (code == language.code) languages.push_back(language);
    }
    start = end + 2;
  }
  return languages;
}

std::vector<LanguageEntry> LanguageMenuEntries() {
  std::vector<LanguageEntry> entries = {{"", SystemLanguageLabel()}};
  for (const LanguageName& language : ChoosableLanguages())
    entries.push_back({language.code, language.name});
  return entries;
}

const char* LanguageNameInForce() {
  for (const LanguageName& language : kLanguageNames) {
    if (LanguageInForce() == language.code) return language.name;
  }
  return LanguageInForce().c_str();
}

std::string ChosenLanguage(const Settings& settings) {
  // A choice made in the menu since the start outweighs --language.
  const bool chosen = g_switchedTo
                          ? !g_switchedTo->empty()
                          : Variable("ORVANE_LANGUAGE") || !settings.Get(kLanguageKey).empty();
  return chosen ? LanguageInForce() : "";
}

std::optional<std::string> SwitchLanguage(const std::string& code, Settings& settings) {
  // Without the remembered language and ORVANE_LANGUAGE, an empty code really falls to the
  // system's languages.
  LanguageSources sources = SystemLanguages();
  sources.chosen = code;
  ChooseLanguage(sources, LocaleFolder());
  // Noted before the settings are written, so the choice holds for this run even when it cannot be
  // remembered.
  g_switchedTo = code;
  return settings.Set(kLanguageKey, code);
}

}  // namespace orvane::view
