// Reads the Win32 window's menu bar back from Windows, item by item in UTF-16, and compares it
// with the core's command table: the menus' titles, and in each menu the table's entries, in the
// table's order, each with its label, its first window key and its id; and the named levels in
// the Strength menu. Prints the items and what differs; exits with status 1 when anything does.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/language_choice.h"
#include "core/levels.h"
#include "win32/win32_commands.h"
#include "win32/win32_text.h"

using namespace orvane::view;

namespace {

int g_differences = 0;

void Expect(const std::string& shown, const std::string& expected, const std::string& what) {
  if (shown == expected) return;
  std::printf("%s: the menu shows \"%s\", the table says \"%s\"\n", what.c_str(), shown.c_str(),
              expected.c_str());
  ++g_differences;
}

std::string MenuString(HMENU menu, int position) {
  wchar_t text[256];
  const int length = GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return Utf8(std::wstring_view(text, static_cast<size_t>(length)));
}

// The items of a menu with an id in [first, last), as id and text, in the menu's order.
std::vector<std::pair<int, std::string>> Items(HMENU menu, int first, int last) {
  std::vector<std::pair<int, std::string>> items;
  for (int k = 0; k < GetMenuItemCount(menu); ++k) {
    const int id = static_cast<int>(GetMenuItemID(menu, k));
    if (id >= first && id < last) items.emplace_back(id, MenuString(menu, k));
  }
  return items;
}

void CheckCommands(HMENU menu, Menu which, const std::string& title) {
  const auto items = Items(menu, kFirstCommandId, kFirstLevelId);
  size_t next = 0;
  for (const CommandInfo& info : Commands()) {
    // The languages are a submenu, checked below.
    if (info.menu != which || info.command == Command::kLanguage) continue;
    const std::string what = title + " > " + PlainLabel(info);
    if (next >= items.size()) {
      Expect("(nothing)", info.label, what);
      continue;
    }
    const auto& [id, text] = items[next++];
    const std::vector<std::string> keys = KeyNames(info, kWindowFace);
    const size_t tab = text.find('\t');
    Expect(text.substr(0, tab),
           tab == std::string::npos ? info.label : info.label + std::string(kGapBeforeKey),
           what + ", its label");
    Expect(tab == std::string::npos ? "" : text.substr(tab + 1), keys.empty() ? "" : keys.front(),
           what + ", its key");
    Expect(std::to_string(id), std::to_string(kFirstCommandId + static_cast<int>(info.command)),
           what + ", its id");
    std::printf("%s\t%s\n", what.c_str(), tab == std::string::npos ? "" : text.c_str() + tab + 1);
  }
  for (; next < items.size(); ++next)
    Expect(items[next].second, "(nothing)", title + ", an item not in the table");
}

void CheckLevels(HMENU strength) {
  const auto items = Items(strength, kFirstLevelId, kFirstWidthId);
  const auto levels = Levels();
  Expect(std::to_string(items.size()), std::to_string(levels.size()), "the number of levels");
  for (size_t k = 0; k < std::min(items.size(), levels.size()); ++k) {
    const std::string& text = items[k].second;
    Expect(text.substr(0, text.find(' ')), levels[k].name, "level " + std::to_string(k + 1));
  }
}

// The Help menu's Language submenu: the system's languages, then each language named in itself,
// the chosen one checked.
void CheckLanguages(HMENU help) {
  HMENU languages = nullptr;
  for (int k = 0; k < GetMenuItemCount(help); ++k) {
    if (GetSubMenu(help, k) == nullptr) continue;
    languages = GetSubMenu(help, k);
    Expect(MenuString(help, k), CommandOf(Command::kLanguage).label, "the Language menu");
  }
  if (languages == nullptr) return Expect("(nothing)", "a Language menu", "Help");
  const std::vector<std::string> codes = LanguageMenuCodes();
  const auto items = Items(languages, kFirstLanguageId, kFirstLanguageId + 100);
  Expect(std::to_string(items.size()), std::to_string(codes.size()), "the number of languages");
  const std::vector<LanguageName> named = ChoosableLanguages();
  for (size_t k = 1; k < std::min(items.size(), named.size() + 1); ++k)
    Expect(items[k].second, named[k - 1].name, "language " + std::to_string(k));
  const auto german = static_cast<UINT>(
      kFirstLanguageId + (std::find(codes.begin(), codes.end(), "de") - codes.begin()));
  Expect(GetMenuState(languages, german, MF_BYCOMMAND) & MF_CHECKED ? "checked" : "not checked",
         "checked", "the chosen language, Deutsch");
}

}  // namespace

int main() {
  HMENU bar = BuildMenuBar("de");
  Expect(std::to_string(GetMenuItemCount(bar)), std::to_string(std::size(kMenuTitles)),
         "the number of menus");
  for (size_t m = 0; m < std::size(kMenuTitles) && m < static_cast<size_t>(GetMenuItemCount(bar));
       ++m) {
    const std::string title = MenuString(bar, static_cast<int>(m));
    Expect(title, kMenuTitles[m], "menu " + std::to_string(m + 1));
    HMENU menu = GetSubMenu(bar, static_cast<int>(m));
    CheckCommands(menu, static_cast<Menu>(m), title);
    if (static_cast<Menu>(m) == Menu::kStrength) CheckLevels(menu);
    if (static_cast<Menu>(m) == Menu::kHelp) CheckLanguages(menu);
  }
  return g_differences == 0 ? 0 : 1;
}
