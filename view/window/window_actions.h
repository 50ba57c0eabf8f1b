// Every command of the window, with its menu, its text and its keys: the one table from which
// the menus, the shortcuts and the key help are all made.
#pragma once

#include <span>

class MainWindow;

enum class Menu { kFile, kGame, kStrength, kReplay, kHelp, kNone };

struct WindowAction {
  Menu menu;         // kNone: a key only, such as the cursor's
  const char* text;  // as the menu and the key help show it
  const char* keys;  // QKeySequence's portable text, several separated by "; "
  void (MainWindow::*run)();
};

std::span<const WindowAction> WindowActions();
