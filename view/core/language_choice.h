// The language the game speaks from its start, chosen before any face speaks: the code given with
// --language (which the program hands over in ORVANE_LANGUAGE), else the language remembered in
// the settings, else the languages the environment asks for, else on Windows the person's
// interface language. The first of them with a catalog is put in force; English is in force when
// none has one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane::view {

class Settings;

struct LanguageSources {
  std::string chosen;      // --language's code; empty: none chosen
  std::string remembered;  // the settings' language; empty: none
  std::vector<std::string> environment;
  std::string system;  // the interface language on Windows ("de-DE"); empty elsewhere
};

// The sources as the program, the person's settings, the environment and the system give them.
LanguageSources LanguageSourcesNow();

// Puts the first language of the sources with a catalog in the folder in force. False when the
// chosen language has none: then the next source's language is in force.
bool ChooseLanguage(const LanguageSources& sources, const std::filesystem::path& folder);

// The languages shipped with the game, as po/LINGUAS lists them: "cs, de, es, ...".
const char* ShippedLanguages();

// A language the person can choose, named in itself ("Deutsch", "日本語").
struct LanguageName {
  const char* code;  // as its catalog's folder is named; "en" for English
  const char* name;
};
// English, then the shipped languages in po/LINGUAS's order.
std::vector<LanguageName> ChoosableLanguages();
// One entry of the Language menu: the language's code, empty for the system's languages, and what
// the entry says.
struct LanguageEntry {
  std::string code;
  std::string label;
};
// The Language menu of every face: the system's languages in the language in force, then each
// choosable language named in itself.
std::vector<LanguageEntry> LanguageMenuEntries();

// The language in force named in itself.
const char* LanguageNameInForce();
// The code of the language in force when one was chosen, with --language, in the Language menu
// now or at an earlier start; empty when the system's languages decide.
std::string ChosenLanguage(const Settings& settings);
// Puts the language in force at once, between commands, and remembers it for the next start; an
// empty code follows the system's languages again. Answers why it could not be remembered.
std::optional<std::string> SwitchLanguage(const std::string& code, Settings& settings);

}  // namespace orvane::view
