/*
 * Turns the command table into the window's menu bar, and finds in the same table the command a
 * key runs. BuildMenuBar makes one popup per title, fills in the strength choices first, then adds
 * the commands and the languages in table order; item ids come from fixed ranges, and the window
 * subtracts the range's start to learn what was picked. CommandOfKey and CommandOfCharacter share
 * one search and differ only in how they match a key's name.
 */
#include "win32/win32_commands.h"

#include <cwctype>
#include <span>
#include <string_view>

#include "core/language_choice.h"
#include "core/levels.h"
#include "core/messages.h"
#include "core/translation.h"
#include "win32/win32_text.h"

namespace orvane::view {

namespace {

struct NamedKey {
  const char* name;
  WPARAM virtualKey;
};

// The table's names of the keys that type no character.
constexpr NamedKey kNamedKeys[] = {
    {"Left", VK_LEFT},    {"Right", VK_RIGHT}, {"Up", VK_UP}, {"Down", VK_DOWN},
    {"Home", VK_HOME},    {"End", VK_END},     {"F1", VK_F1}, {"Return", VK_RETURN},
    {"Enter", VK_RETURN}, {"Space", VK_SPACE},
};

constexpr std::string_view kControl = "Ctrl+";

// Letter keys have the codes of the capital letters, so "Ctrl+O" matches the key code 'O', while a
// name written "Ctrl+o" would not match that key.
bool KeyMatches(std::string_view name, WPARAM virtualKey, bool control) {
  if (name.starts_with(kControl)) {
    name.remove_prefix(kControl.size());
    return control && name.size() == 1 && static_cast<WPARAM>(name[0]) == virtualKey;
  }
  // Ctrl held with a plain name is no match, so Ctrl+Home does not run what Home runs.
  if (control) return false;
  for (const NamedKey& key : kNamedKeys) {
    if (name == key.name) return key.virtualKey == virtualKey;
  }
  // A one-character name ends here. CharacterMatches answers it when the character arrives, so one
  // press does not run its command twice.
  return false;
}

// A one-character name is typed as it is, a letter in either case: "N" is the n key, with or
// without Shift.
bool CharacterMatches(std::string_view name, wchar_t character) {
  if (name.size() != 1) return false;
  const auto named = static_cast<wint_t>(static_cast<unsigned char>(name[0]));
  return std::towlower(static_cast<wint_t>(character)) == std::towlower(named);
}

// The first match in table order wins, so of two commands sharing a key the earlier one runs.
template <typename Matches>
std::optional<Command> FindCommand(Matches matches) {
  for (const CommandInfo& info : Commands()) {
    for (const std::string& name : KeyNames(info, kWindowFace)) {
      if (matches(name)) return info.command;
    }
  }
  return std::nullopt;
}

void Append(HMENU menu, int id, const std::string& text) {
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), Wide(text).c_str());
}

// The first item's id is firstId + 1, so the window gets the value back as id - firstId. The
// width, depth and language ranges start 100 apart: a `most` of 100 would already reach the next
// range's first id.
HMENU ValuesMenu(int firstId, int32_t most) {
  HMENU menu = CreatePopupMenu();
  for (int32_t value = 1; value <= most; ++value)
    Append(menu, firstId + value, std::to_string(value));
  return menu;
}

void AppendStrengthChoices(HMENU strength) {
  const auto levels = Levels();
  for (size_t k = 0; k < levels.size(); ++k) {
    Append(strength, kFirstLevelId + static_cast<int>(k),
           LevelAndDetail(Translate(levels[k].name), LevelDetail(levels[k])));
  }
  AppendMenuW(strength, MF_SEPARATOR, 0, nullptr);
  // The submenu belongs to the menu it is appended to and is destroyed with it.
  AppendMenuW(strength, MF_POPUP, reinterpret_cast<UINT_PTR>(ValuesMenu(kFirstWidthId, kMaxWidth)),
              Wide(Translate("&Width")).c_str());
  AppendMenuW(strength, MF_POPUP, reinterpret_cast<UINT_PTR>(ValuesMenu(kFirstDepthId, kMaxDepth)),
              Wide(Translate("&Depth")).c_str());
  AppendMenuW(strength, MF_SEPARATOR, 0, nullptr);
}

HMENU LanguageMenu(const std::string& chosen) {
  HMENU menu = CreatePopupMenu();
  const std::vector<LanguageEntry> entries = LanguageMenuEntries();
  for (size_t k = 0; k < entries.size(); ++k) {
    const int id = kFirstLanguageId + static_cast<int>(k);
    Append(menu, id, entries[k].label);
    // A range of one item is enough, as the menu is new and no other item is marked yet.
    if (entries[k].code == chosen) CheckMenuRadioItem(menu, id, id, id, MF_BYCOMMAND);
    // The system's languages stand apart from the languages themselves.
    if (entries[k].code.empty()) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
  return menu;
}

}  // namespace

std::string MenuText(const CommandInfo& info) {
  const std::vector<std::string> keys = KeyNames(info, kWindowFace);
  const std::string label = Translate(info.label);
  return keys.empty() ? label : label + kGapBeforeKey + "\t" + keys.front();
}

HMENU BuildMenuBar(const std::string& chosenLanguage) {
  HMENU bar = CreateMenu();
  // Indexed by the Menu value, so kMenuTitles must keep the enumeration's order.
  HMENU menus[std::size(kMenuTitles)];
  for (size_t k = 0; k < std::size(kMenuTitles); ++k) {
    menus[k] = CreatePopupMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menus[k]),
                Wide(Translate(kMenuTitles[k])).c_str());
  }
  AppendStrengthChoices(menus[static_cast<size_t>(Menu::kStrength)]);
  for (const CommandInfo& info : Commands()) {
    if (info.menu == Menu::kNone) continue;
    HMENU menu = menus[static_cast<size_t>(info.menu)];
    if (info.command == Command::kLanguage) {
      AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(LanguageMenu(chosenLanguage)),
                  Wide(Translate(info.label)).c_str());
      continue;
    }
    if (info.command == Command::kQuit) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // The window uses id - kFirstCommandId as an index into Commands(), so the table must stay in
    // the order of the Command values.
    Append(menu, kFirstCommandId + static_cast<int>(info.command), MenuText(info));
  }
  return bar;
}

std::optional<Command> CommandOfKey(WPARAM virtualKey, bool control) {
  return FindCommand(
      [&](const std::string& name) { return KeyMatches(name, virtualKey, control); });
}

std::optional<Command> CommandOfCharacter(wchar_t character) {
  return FindCommand([&](const std::string& name) { return CharacterMatches(name, character); });
}

}  // namespace orvane::view
