// Every command a person gives, in every face alike: its menu, its label, what the key listings
// and the terminal's footer say of it, its keys one by one, what it does in the core and its
// traits. The windows build their menus and shortcuts from this table and the terminal its keys
// and footer; the help screens, the manual and the README list it. Every face runs a command
// through RunCommand (command_face.h). What a toolkit must do itself (file dialogs, quitting, the
// cursor) has no action in the core: the face does it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/translation.h"
#include "core/view_core.h"

namespace orvane::view {

enum class Command {
  kOpenGame,
  kSaveGame,
  kNewGame,
  kComputerMove,
  kTakeBack,
  kHint,
  kReviewGame,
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
  kMoveNumbers,
  kHowToPlay,
  kKeys,
  kLanguage,
  kAbout,
  kCursorLeft,
  kCursorDown,
  kCursorUp,
  kCursorRight,
  kPlaceAtCursor,
};

enum class Menu { kFile, kGame, kStrength, kReplay, kView, kHelp, kNone };
constexpr const char* kMenuTitles[] = {ORVANE_N_("&File"),     ORVANE_N_("&Game"),
                                       ORVANE_N_("&Strength"), ORVANE_N_("&Replay"),
                                       ORVANE_N_("&View"),     ORVANE_N_("&Help")};

// The faces a key works in, as bits.
enum KeyFaces : unsigned { kWindowFace = 1, kTerminalFace = 2, kEveryFace = 3 };

struct CommandKey {
  const char* name;  // one key, in Qt's portable text: "Ctrl+N", "N", "Home", "Return", "?"
  KeyFaces faces;
};

// What a command does in the core; each leaves a message for the person in ViewCore::Message().
using CoreAction = void (*)(ViewCore& core);
// Whether a command's action can act on the game as it is shown.
using Availability = bool (*)(const ViewCore& core);

// How a face runs a command's action, as bits.
enum CommandTraits : unsigned {
  kNoTraits = 0,
  // The computer searches for a move, which may take a while: the face says it thinks, or
  // searches on another thread.
  kSearches = 1,
  // Plays on from a replayed move and so drops the moves after it: the face asks first.
  kPlaysOn = 2,
  // Reviews the whole game: the face runs it in the background with its progress shown, and
  // cancels it at once when asked.
  kReviews = 4,
};

struct CommandInfo {
  Command command;
  Menu menu;  // kNone: keys only
  // The texts are English, marked for the catalogs, and translated where they are shown.
  const char* label;    // as the menu shows it, '&' before the mnemonic
  const char* listing;  // what a key listing says it does; null: listed with the entry before
  const char* footer;   // the listing's row in the terminal's footer, in a word or two; null: none
  CommandKey keys[3];   // unused places have a null name
  CoreAction act = nullptr;  // none: only the face can act
  unsigned traits = kNoTraits;
  Availability available = nullptr;  // none: always
};

std::span<const CommandInfo> Commands();
const CommandInfo& CommandOf(Command command);

// Whether the command can act on the game as it is shown, as its entry says: take-back needs a
// stone, replay a move to go to, a hint or a computer move a game still in play, a step of the
// level, the width or the depth room beyond the one in force. The faces grey out the rest.
bool IsAvailable(const ViewCore& core, Command command);

// The label in the language in force without its mnemonic.
std::string PlainLabel(const CommandInfo& info);
// A menu's title the same way.
std::string PlainMenuTitle(Menu menu);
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
  const char* footer = nullptr;  // the row's word in the terminal's footer; null: not there
};
std::vector<KeyListingRow> KeyListing(KeyFaces face);

}  // namespace orvane::view
