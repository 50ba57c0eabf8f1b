// Reads the Win32 window's menu bar back from Windows, item by item in UTF-16, and compares each
// menu's name and each item's label, key and command id with the command table. Prints what
// differs and exits with status 1, or prints the items and exits with status 0.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "win32/win32_commands.h"
#include "win32/win32_text.h"

namespace {

struct Item {
  std::string menu;
  std::string text;  // label, a tab, the key
  int id;
};

std::string MenuString(HMENU menu, int position) {
  wchar_t text[256];
  const int length = GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return Utf8(std::wstring_view(text, static_cast<size_t>(length)));
}

std::vector<Item> ItemsShown(HMENU bar) {
  std::vector<Item> items;
  for (int m = 0; m < GetMenuItemCount(bar); ++m) {
    HMENU menu = GetSubMenu(bar, m);
    for (int k = 0; k < GetMenuItemCount(menu); ++k) {
      items.push_back(
          {MenuString(bar, m), MenuString(menu, k), static_cast<int>(GetMenuItemID(menu, k))});
    }
  }
  return items;
}

std::vector<Item> ItemsInTable() {
  std::vector<Item> items;
  const auto commands = Win32Commands();
  for (size_t k = 0; k < commands.size(); ++k) {
    if (commands[k].menu != nullptr)
      items.push_back({commands[k].menu, commands[k].text, kFirstCommandId + static_cast<int>(k)});
  }
  return items;
}

}  // namespace

int main() {
  const std::vector<Item> shown = ItemsShown(BuildMenuBar());
  const std::vector<Item> table = ItemsInTable();
  int differences = 0;
  for (size_t k = 0; k < std::max(shown.size(), table.size()); ++k) {
    const Item none{"(none)", "(none)", 0};
    const Item& a = k < shown.size() ? shown[k] : none;
    const Item& b = k < table.size() ? table[k] : none;
    if (a.menu == b.menu && a.text == b.text && a.id == b.id) {
      std::printf("%s > %s\n", a.menu.c_str(), a.text.c_str());
      continue;
    }
    std::printf("item %zu: the menu shows %s > %s (%d), the table has %s > %s (%d)\n", k,
                a.menu.c_str(), a.text.c_str(), a.id, b.menu.c_str(), b.text.c_str(), b.id);
    ++differences;
  }
  if (table.empty()) std::puts("the table has no menu items");
  return differences == 0 && !table.empty() ? 0 : 1;
}
