// Every command of the Win32 window, with its menu, its text and its keys: the one table from
// which the menus, the keyboard and the key help are made.
#pragma once

#include <windows.h>

#include <span>

class Win32Window;

struct Win32Command {
  const char* menu;  // "&Game" and so on; null: a key only
  const char* text;
  const char* keys;       // as the help lists them
  int ctrlKey;            // with Ctrl held: the letter, or 0
  const char* plainKeys;  // characters that run it on their own, or ""
  void (Win32Window::*run)();
};

std::span<const Win32Command> Win32Commands();

// The menu item of command k has the id kFirstCommandId + k.
constexpr int kFirstCommandId = 1000;
// The menu bar, one menu for each menu name in the table, in the table's order.
HMENU BuildMenuBar();
