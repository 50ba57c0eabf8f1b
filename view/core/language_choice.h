// The language the game speaks from its start, chosen before any face speaks: the code given with
// --language (which the program hands over in ORVANE_LANGUAGE), else the language remembered in
// the settings, else the languages the environment asks for, else on Windows the person's
// interface language. The first of them with a catalog is put in force; English is in force when
// none has one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::view {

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

}  // namespace orvane::view
