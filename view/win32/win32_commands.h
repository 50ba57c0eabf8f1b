// The Win32 window's menu bar and keys, made from the core's command table: each menu holds the
// table's entries with their first window key, and the Strength menu also the named levels and
// every width and depth, as the Linux window has them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/commands.h"

namespace orvane::view {

// Menu item ids: a command's is kFirstCommandId plus its place in the table; a level's is
// kFirstLevelId plus its place in the list; a width's and a depth's the first id plus the value;
// a language's kFirstLanguageId plus its place in LanguageMenuEntries().
constexpr int kFirstCommandId = 1000;
constexpr int kFirstLevelId = 2000;
constexpr int kFirstWidthId = 2100;
constexpr int kFirstDepthId = 2200;
constexpr int kFirstLanguageId = 2300;

// The bar in the language in force, the language chosen (a code, empty for the system's) checked.
HMENU BuildMenuBar(const std::string& chosenLanguage);
// Menus place the keys' column just past the widest label; this keeps the widest off its key.
inline constexpr char kGapBeforeKey[] = "   ";
// A command's menu item: its label, the gap, a tab, and its first key in the window.
std::string MenuText(const CommandInfo& info);
// The command a key runs: a key going down (Ctrl+O, F1, Home, arrows, Return, Space), or a
// character typed (n, ?, {, +).
std::optional<Command> CommandOfKey(WPARAM virtualKey, bool control);
std::optional<Command> CommandOfCharacter(wchar_t character);

}  // namespace orvane::view
