// The terminal's keys: those of the shared command table, and the terminal's own (typing a cell,
// scrolling the move list, the mouse, redrawing). The key handling, the footer and the help screen
// are all made from them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/commands.h"

namespace orvane::view {

class TerminalFace;

// What a key does: a command of the shared table, or one of the terminal's own.
struct TerminalAction {
  std::optional<Command> command;
  void (TerminalFace::*run)() = nullptr;  // when there is no command
};

// The curses key codes a key of the shared table arrives as; none for a key the terminal lacks.
std::vector<int> TerminalCodes(const std::string& name);
// What a key code does, or nothing.
std::optional<TerminalAction> FindTerminalKey(int code);
// The rows of the help screen and the manual: the shared commands, then the terminal's own keys.
std::vector<KeyListingRow> TerminalKeyListing();
// The footer's short forms of the keys, as "u take back": the rows of the help screen that have a
// word for the footer, in the same order.
std::vector<std::string> TerminalFooter();

}  // namespace orvane::view
