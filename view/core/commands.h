// Every command a person gives, in every face alike: its menu, its label, what the key listings
// say of it, its keys one by one, and the request it performs in the core. The windows build
// their menus and shortcuts from this table and the terminal its keys; the help screens, the
// manual and the README list it. What a toolkit must do itself (file dialogs, quitting, the
// cursor) has no request: each face binds it by the command's id.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/requests.h"
#include "core/view_core.h"

namespace orvane::view {

enum class Command {
  kOpenGame,
  kSaveGame,
  kNewGame,
  kComputerMove,
  kTakeBack,
  kHint,
  kQuit,
  kLevelDown,
  kLevelUp,
  kWidthDown,
  kWidthUp,
  kDepthDown,
  kDepthUp,
  kReplayFirst,
  kReplayBack,
  kReplayForward,
  kReplayLive,
  kHowToPlay,
  kKeys,
  kAbout,
  kCursorLeft,
  kCursorDown,
  kCursorUp,
  kCursorRight,
  kPlaceAtCursor,
};

enum class Menu { kFile, kGame, kStrength, kReplay, kHelp, kNone };
constexpr const char* kMenuTitles[] = {"&File", "&Game", "&Strength", "&Replay", "&Help"};

// The faces a key works in, as bits.
enum KeyFaces : unsigned { kWindowFace = 1, kTerminalFace = 2, kEveryFace = 3 };

struct CommandKey {
  const char* name;  // one key, in Qt's portable text: "Ctrl+N", "N", "Home", "Return", "?"
  KeyFaces faces;
};

struct CommandInfo {
  Command command;
  Menu menu;            // kNone: keys only
  const char* label;    // as the menu shows it, '&' before the mnemonic
  const char* listing;  // what a key listing says it does; null: listed with the entry before
  CommandKey keys[3];   // unused places have a null name
  std::optional<Request> request = std::nullopt;  // performed in the core; none: the face does it
};

std::span<const CommandInfo> Commands();
const CommandInfo& CommandOf(Command command);

// Whether the command can act on the game as it is shown: take-back needs a stone, replay a move
// to go to, a hint or a computer move a game still in play, a step of the level, the width or
// the depth room beyond the one in force. The faces grey out the rest.
bool IsAvailable(const ViewCore& core, Command command);

// The label without its mnemonic's '&'.
std::string PlainLabel(const CommandInfo& info);
// The names of a command's keys in one face, in the table's order.
std::vector<std::string> KeyNames(const CommandInfo& info, KeyFaces face);
// The same as one text, "Ctrl+N, N", as the windows' key lists and tooltips show them.
std::string KeysText(const CommandInfo& info, KeyFaces face);
// A key's name as a listing of the face shows it: the terminal calls Return "Enter" and its
// letters are small.
std::string ListedKeyName(const std::string& name, KeyFaces face);

// One line of a key listing: an entry with a listing text and the entries listed with it.
struct KeyListingRow {
  std::string keys;  // the group's keys in one face, separated by spaces
  std::string does;
};
std::vector<KeyListingRow> KeyListing(KeyFaces face);

}  // namespace orvane::view
