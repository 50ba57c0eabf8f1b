/*
 * Looks up the view's English texts in one process-wide catalog and falls back to the English
 * itself. UseLanguage fills that shared state: CatalogNames turns a locale code into folder names,
 * and the first folder whose catalog loads wins. The Translate functions then only read it.
 * LanguagesOfEnvironment and LocaleFolder give the codes and the folder that a caller can pass to
 * UseLanguage.
 */
#include "core/translation.h"

#include <memory>

#include "core/message_catalog.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane::view {

namespace {

constexpr char kEnglish[] = "en";

struct LanguageInUse {
  std::string name = kEnglish;
  std::unique_ptr<MessageCatalog> catalog;
};

// Built on the first call, so a text asked for while other statics are still being initialised
// already finds English in force.
LanguageInUse& InUse() {
  static LanguageInUse language;
  return language;
}

// Whether a locale name asks for the untranslated texts.
bool IsPlainLocale(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

std::filesystem::path ProgramFolder() {
#ifdef _WIN32
  std::wstring path(MAX_PATH, L'\0');
  // A length equal to the buffer's size means the path was cut short, so the buffer doubles, from
  // 260 to 520 and so on, until the whole path fits.
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::filesystem::path(path).parent_path();
#else
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
#endif
}

}  // namespace

const char* Translate(const char* english) {
  const auto& catalog = InUse().catalog;
  if (catalog == nullptr) return english;
  const auto found = catalog->Find(english);
  // Without an entry the caller's own pointer comes back, so the result lives only as long as the
  // text passed in.
  return found ? found->data() : english;
}

const char* TranslateIn(const char* context, const char* english) {
  const auto& catalog = InUse().catalog;
  if (catalog == nullptr) return english;
  const auto found = catalog->Find(context, english);
  return found ? found->data() : english;
}

const char* TranslatePlural(const char* singular, const char* plural, uint64_t count) {
  const auto& catalog = InUse().catalog;
  // With no catalog or no entry the English rule below decides: 1 takes the singular, 0 and 2 the
  // plural.
  const auto found = catalog == nullptr ? std::nullopt : catalog->FindPlural(singular, count);
  if (found) return found->data();
  return count == 1 ? singular : plural;
}

bool UseLanguage(std::string_view code, const std::filesystem::path& folder) {
  LanguageInUse& language = InUse();
  // Resetting first leaves English in force if no catalog loads. It also frees the old catalog,
  // and with it the texts handed out from it.
  language = LanguageInUse();
  for (const std::string& name : CatalogNames(code)) {
    // English needs no catalog: "en_GB" without a folder of its own goes on to "en" and succeeds
    // here.
    if (name == kEnglish) return true;
    auto catalog = MessageCatalog::Load(folder / name / "LC_MESSAGES" / "orvane.mo");
    if (!catalog) continue;
    language.name = name;
    language.catalog = std::make_unique<MessageCatalog>(std::move(*catalog));
    return true;
  }
  return IsPlainLocale(code);
}

const std::string& LanguageInForce() {
  return InUse().name;
}

std::vector<std::string> CatalogNames(std::string_view code) {
  if (IsPlainLocale(code)) return {kEnglish};
  const size_t modifierAt = code.find('@');
  const std::string modifier(modifierAt == std::string_view::npos ? "" : code.substr(modifierAt));
  // "sr_RS.UTF-8@latin" leaves "sr_RS", its modifier already kept apart. A code that is empty or
  // starts with "." or "@" names no language and gives an empty list.
  std::string name(code.substr(0, code.find_first_of(".@")));
  if (name.empty()) return {};
  std::vector<std::string> bare = {name};
  const size_t territory = name.find_first_of("_-");
  if (territory != std::string::npos) {
    // Folder names use the underscore, so "pt-BR" gives pt_BR and then pt.
    bare.front()[territory] = '_';
    bare.push_back(name.substr(0, territory));
  }
  // As gettext tries them: with the modifier first ("sr_RS@latin", "sr@latin"), then without.
  std::vector<std::string> names;
  if (!modifier.empty()) {
    for (const std::string& each : bare)
      names.push_back(each + modifier);
  }
  names.insert(names.end(), bare.begin(), bare.end());
  return names;
}

std::vector<std::string> LanguagesOfEnvironment(
    const std::function<std::optional<std::string>(const char*)>& variable) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const auto value = variable(name);
    // A variable set to an empty value counts as unset, and the next one is asked.
    if (value && !value->empty()) {
      locale = *value;
      break;
    }
  }
  std::vector<std::string> languages;
  const auto list = variable("LANGUAGE");
  if (list && !IsPlainLocale(locale)) {
    size_t start = 0;
    while (start <= list->size()) {
      const size_t end = std::min(list->find(':', start), list->size());
      // Empty entries are skipped: "de::fr" gives de and fr. After the last entry end is the
      // list's size, so start passes it and the loop stops.
      if (end > start) languages.push_back(list->substr(start, end - start));
      start = end + 1;
    }
  }
  if (!locale.empty()) languages.push_back(locale);
  return languages;
}

std::filesystem::path LocaleFolder() {
#ifdef _WIN32
  return ProgramFolder() / "locale";
#else
  return ProgramFolder().parent_path() / "share" / "locale";
#endif
}

}  // namespace orvane::view
