// The table of commands that every face builds its menus and keys from, and the terminal's reading
// of it.
#include <gtest/gtest.h>

#include <map>

#include "core/commands.h"
#include "terminal/terminal_keys.h"

using namespace orvane::view;

namespace {

TEST(CommandTable, NoKeyRunsTwoCommandsInOneFace) {
  for (const KeyFaces face : {kWindowFace, kTerminalFace}) {
    // The map starts afresh for each face, so the same key may run different commands in the
    // window and in the terminal.
    std::map<std::string, std::string> owner;
    for (const CommandInfo& info : Commands()) {
      for (const std::string& name : KeyNames(info, face)) {
        // When the name is taken, emplace adds nothing and returns the entry already there, so the
        // message can name the command that had the key first.
        const auto [at, added] = owner.emplace(name, PlainLabel(info));
        EXPECT_TRUE(added) << name << " runs both " << at->second << " and " << PlainLabel(info);
      }
    }
  }
}

TEST(CommandTable, EveryKeyIsOneKeyAndEveryCommandHasALabel) {
  for (const CommandInfo& info : Commands()) {
    EXPECT_FALSE(PlainLabel(info).empty());
    for (const std::string& name : KeyNames(info, kEveryFace)) {
      // A comma, semicolon or space inside a name would mean that a list of keys came through
      // unsplit.
      EXPECT_EQ(name.find_first_of(",; "), std::string::npos) << "'" << name << "' is not one key";
    }
  }
}

TEST(CommandTable, EveryTerminalKeyReachesItsCommand) {
  for (const CommandInfo& info : Commands()) {
    for (const std::string& name : KeyNames(info, kTerminalFace)) {
      // One key name may stand for several terminal codes, and each of them has to lead back to
      // the same command.
      const std::vector<int> codes = TerminalCodes(name);
      EXPECT_FALSE(codes.empty()) << name << " has no key code in the terminal";
      for (int code : codes) {
        const auto action = FindTerminalKey(code);
        // An action may exist without a command, so both are required before the next line
        // dereferences the command.
        ASSERT_TRUE(action && action->command) << name;
        EXPECT_EQ(*action->command, info.command) << name;
      }
    }
  }
}

TEST(CommandTable, ListingsGroupTheKeysOfRelatedCommands) {
  // A row can join the keys of several commands, as "[ ]" does for width down and up. The same
  // command can also show other keys by face: "n" in the terminal, "Ctrl+N N" in the window.
  const struct {
    KeyFaces face;
    const char* keys;
    const char* does;
  } kRows[] = {
      {kTerminalFace, "arrows h j k l", "move the cursor"},
      {kTerminalFace, "[ ]", "search width down / up (1 to 4)"},
      {kTerminalFace, "- + =", "search depth down / up (1 to 10)"},
      {kTerminalFace, "Home < > End", "replay: the empty board, back, forward, the game now"},
      {kTerminalFace, "Enter Space", "place your stone at the cursor (a click works too)"},
      {kTerminalFace, "n", "new game"},
      {kWindowFace, "Ctrl+N N", "new game"},
      {kWindowFace, "F1 ?", "the list of keys"},
  };
  // Only the presence of each expected row is checked; its place in the listing and further rows
  // do not matter.
  for (const auto& expected : kRows) {
    bool found = false;
    for (const KeyListingRow& row : KeyListing(expected.face))
      found = found || (row.keys == expected.keys && row.does == expected.does);
    EXPECT_TRUE(found) << expected.keys << "  " << expected.does;
  }
}

TEST(CommandTable, TheTerminalListsItsOwnKeysAfterTheSharedOnes) {
  const std::vector<KeyListingRow> rows = TerminalKeyListing();
  // Guards the size() - 2 below, which would wrap round on a shorter list.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[rows.size() - 2].keys, ":");
  EXPECT_EQ(rows.back().keys, "PgUp PgDn");
  EXPECT_FALSE(FindTerminalKey('x').has_value());
}

}  // namespace
