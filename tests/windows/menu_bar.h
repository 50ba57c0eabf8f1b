// A Win32 menu bar as Windows shows it: each menu's title and, in its order, the items that run
// something, each with its id and its text in UTF-8. Written one line an entry, so that a
// library loaded into another program can hand over the menus that program shows.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

struct ShownMenu {
  std::string title;
  std::vector<std::pair<int, std::string>> items;  // id and text; submenus and separators left out
};

std::vector<ShownMenu> ReadMenuBar(HMENU bar);

// The game's window (class OrvaneBoard) of the process; null while it has none.
HWND WindowOfProcess(DWORD processId);

// "menu\tTITLE" for each menu, then "item\tID\tTEXT" for each of its items; texts hold no line
// break.
std::string MenuBarLines(const std::vector<ShownMenu>& menus);
std::vector<ShownMenu> MenuBarOfLines(const std::string& lines);

// Where the library loaded into the program with this process id leaves the menu bar's lines.
std::wstring MenuBarFile(DWORD processId);
