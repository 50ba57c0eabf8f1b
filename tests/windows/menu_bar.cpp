/*
 * Turns a live menu bar into plain structures and into tab-separated text that another process can
 * read. ReadMenuBar walks the Windows menu, MenuBarLines flattens the result, and MenuBarOfLines
 * rebuilds the same list from the text. Both sides arrive at the same file through MenuBarFile,
 * provided they pass the same process id and share a temp folder.
 */
#include "menu_bar.h"

#include <sstream>

#include "win32/win32_text.h"

using orvane::view::Utf8;

namespace {

std::string MenuString(HMENU menu, int position) {
  wchar_t text[256];
  // The count leaves out the closing null; text past 255 characters is cut.
  const int length = GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return Utf8(std::wstring_view(text, static_cast<size_t>(length)));
}

struct WindowSought {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindGameWindow(HWND window, LPARAM sought) {
  auto* wanted = reinterpret_cast<WindowSought*>(sought);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  // TRUE keeps the enumeration going, FALSE ends it at the first match.
  if (process != wanted->process || std::wstring(name) != L"OrvaneBoard") return TRUE;
  wanted->found = window;
  return FALSE;
}

}  // namespace

HWND WindowOfProcess(DWORD processId) {
  WindowSought sought{processId, nullptr};
  EnumWindows(FindGameWindow, reinterpret_cast<LPARAM>(&sought));
  return sought.found;
}

std::vector<ShownMenu> ReadMenuBar(HMENU bar) {
  std::vector<ShownMenu> menus;
  for (int m = 0; m < GetMenuItemCount(bar); ++m) {
    ShownMenu shown{MenuString(bar, m), {}};
    HMENU menu = GetSubMenu(bar, m);
    // An entry with no submenu gives a null handle and a count of -1, so its item list stays
    // empty.
    for (int k = 0; k < GetMenuItemCount(menu); ++k) {
      const int id = static_cast<int>(GetMenuItemID(menu, k));
      // Separators have id 0 and submenus give -1, so this test drops both.
      if (id > 0) shown.items.emplace_back(id, MenuString(menu, k));
    }
    menus.push_back(std::move(shown));
  }
  return menus;
}

std::string MenuBarLines(const std::vector<ShownMenu>& menus) {
  std::string lines;
  for (const ShownMenu& menu : menus) {
    lines += "menu\t" + menu.title + "\n";
    for (const auto& [id, text] : menu.items)
      lines += "item\t" + std::to_string(id) + "\t" + text + "\n";
  }
  return lines;
}

std::vector<ShownMenu> MenuBarOfLines(const std::string& lines) {
  std::vector<ShownMenu> menus;
  std::istringstream in(lines);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    const std::string kind = line.substr(0, tab);
    const std::string rest = tab == std::string::npos ? "" : line.substr(tab + 1);
    if (kind == "menu") {
      menus.push_back({rest, {}});
    } else if (kind == "item" && !menus.empty()) {
      // Only the first tab splits, since a text may hold its own before the key: "7\tNew\tCtrl+N"
      // gives id 7 and "New\tCtrl+N".
      const size_t next = rest.find('\t');
      menus.back().items.emplace_back(std::atoi(rest.substr(0, next).c_str()),
                                      next == std::string::npos ? "" : rest.substr(next + 1));
    }
  }
  return menus;
}

std::wstring MenuBarFile(DWORD processId) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // GetTempPathW ends the folder with a backslash, so the name follows directly.
  return std::wstring(folder) + L"orvane-menus-" + std::to_wstring(processId) + L".txt";
}
