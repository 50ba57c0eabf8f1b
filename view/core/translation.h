// The language the player reads: every sentence of the game goes through these functions, which
// give its translation in the language in force, or the English text where there is none. The
// catalogs are gettext's compiled .mo files, one a language, in the folder of catalogs beside the
// program (LocaleFolder), read by MessageCatalog on every system alike: gettext's own lookup in
// glibc translates nothing unless the system has generated a locale for the language, and a
// language chosen with --language or in the menu must work whatever locales there are.
//
// The language is chosen at the start and from the menu, between commands; the texts these
// functions give stay valid until the next choice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::view {

// Marks an English text for the catalogs' template where it is defined, to be translated where it
// is shown (tables of texts, built before any language is chosen).
#define ORVANE_N_(text) text

// The text in the language in force.
const char* Translate(const char* english);
// The same for a text that has two meanings in English, told apart by the context.
const char* TranslateIn(const char* context, const char* english);
// The form of a message with plural forms for the count: the catalog's rule chooses among the
// language's forms (three in Czech, Polish and Russian); in English, singular for one.
const char* TranslatePlural(const char* singular, const char* plural, uint64_t count);

// Puts the language's catalog in force, found in the folder of catalogs by the code as the
// environment or the player gives it ("de", "pt_BR", "zh_TW.UTF-8"); "en" and "C" are English.
// False, with English in force, when no catalog of the language is there.
bool UseLanguage(std::string_view code, const std::filesystem::path& folder);
// The language in force, as its catalog's folder is named ("de", "zh_TW"); "en" for English.
const std::string& LanguageInForce();

// The codes to try for one language, the most particular first: "zh_TW.UTF-8" gives zh_TW and
// then zh, and "sr_RS@latin" gives sr_RS@latin, sr@latin, sr_RS and sr.
std::vector<std::string> CatalogNames(std::string_view code);
// The languages the environment asks for, in order: LANGUAGE's list, unless the messages' locale
// (LC_ALL, LC_MESSAGES, LANG, the first that is set) is C or POSIX, which asks for English as
// gettext has it; then that locale itself.
std::vector<std::string> LanguagesOfEnvironment(
    const std::function<std::optional<std::string>(const char*)>& variable);
// The folder of catalogs beside the running program: share/locale beside its bin folder on Linux,
// as in the build tree and once installed; locale in the program's folder on Windows.
std::filesystem::path LocaleFolder();

}  // namespace orvane::view
