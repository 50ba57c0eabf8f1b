// The table of commands that every face builds its menus and keys from, the one way every face
// runs them, and the terminal's reading of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/command_face.h"
#include "core/commands.h"
#include "core_harness.h"
#include "terminal/terminal_keys.h"

using namespace orvane::view;

namespace {

// The map is made anew for each face, so one key may run different commands in two faces. When a
// name is already there, emplace keeps the first entry and returns it, which lets the message name
// both commands.
TEST(CommandTable, NoKeyRunsTwoCommandsInOneFace) {
  for (const KeyFaces face : {kWindowFace, kTerminalFace}) {
    std::map<std::string, std::string> owner;
    for (const CommandInfo& info : Commands()) {
      for (const std::string& name : KeyNames(info, face)) {
        const auto [at, added] = owner.emplace(name, PlainLabel(info));
        EXPECT_TRUE(added) << name << " runs both " << at->second << " and " << PlainLabel(info);
      }
    }
  }
}

// A comma, semicolon or space inside a name would mean that KeyNames left two keys joined, and no
// single key press could match it.
TEST(CommandTable, EveryKeyIsOneKeyAndEveryCommandHasALabel) {
  for (const CommandInfo& info : Commands()) {
    EXPECT_FALSE(PlainLabel(info).empty());
    for (const std::string& name : KeyNames(info, kEveryFace)) {
      EXPECT_EQ(name.find_first_of(",; "), std::string::npos) << "'" << name << "' is not one key";
    }
  }
}

// Follows each key from its name to its codes and from each code back to a command, so the names
// in the table and the terminal's lookup can't drift apart.
TEST(CommandTable, EveryTerminalKeyReachesItsCommand) {
  for (const CommandInfo& info : Commands()) {
    for (const std::string& name : KeyNames(info, kTerminalFace)) {
      const std::vector<int> codes = TerminalCodes(name);
      // Without this check a name with no codes would pass, since the loop below would not run.
      EXPECT_FALSE(codes.empty()) << name << " has no key code in the terminal";
      for (int code : codes) {
        const auto action = FindTerminalKey(code);
        // An assertion that stops the test, because the next line reads through both the action
        // and its command.
        ASSERT_TRUE(action && action->command) << name;
        EXPECT_EQ(*action->command, info.command) << name;
      }
    }
  }
}

TEST(CommandTable, ListingsGroupTheKeysOfRelatedCommands) {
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
  // Looks for each row anywhere in its face's listing, so order is not checked here. Both texts
  // must match exactly: rewording a label or regrouping keys means changing kRows.
  for (const auto& expected : kRows) {
    bool found = false;
    for (const KeyListingRow& row : KeyListing(expected.face))
      found = found || (row.keys == expected.keys && row.does == expected.does);
    EXPECT_TRUE(found) << expected.keys << "  " << expected.does;
  }
}

// A face that notes what RunCommand asks of it.
class FakeFace final : public CommandFace {
 public:
  bool MayDrop(Dropping action) override {
    calls.push_back(action == Dropping::kPlayFromReplay ? "may play on" : "may drop other");
    return mayDrop;
  }
  // Notes the action without running it, so these tests need no ViewCore and see only which way
  // RunCommand chose.
  void RunInCore(CoreAction act, bool searches) override {
    calls.push_back(searches ? "core, searching" : "core");
    ran = act;
  }
  void NewGame() override { calls.push_back("new game"); }
  void Quit() override { calls.push_back("quit"); }
  void ShowKeys() override { calls.push_back("keys"); }
  void ShowHowToPlay() override { calls.push_back("how to play"); }
  void MoveCursor(int32_t rows, int32_t columns) override {
    calls.push_back("cursor " + std::to_string(rows) + "," + std::to_string(columns));
  }
  void PlaceAtCursor() override { calls.push_back("place"); }
  void OpenGame() override { calls.push_back("open"); }
  void SaveGame() override { calls.push_back("save"); }
  void ShowAbout() override { calls.push_back("about"); }
  void PickLanguage() override { calls.push_back("language"); }
  void RunReview(CoreAction review) override {
    calls.push_back("review");
    ran = review;
  }

  // Yes by default, so that RunCommand goes on past the question; a test sets it to false to see
  // the refusal.
  bool mayDrop = true;
  // Stays null until RunInCore or RunReview is given an action.
  CoreAction ran = nullptr;
  std::vector<std::string> calls;
};

std::string Joined(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls)
    text += (text.empty() ? "" : "; ") + call;
  return text;
}

TEST(CommandTable, EveryFaceRunsACommandThroughTheTable) {
  const std::map<Command, std::string> kExpected = {
      {Command::kOpenGame, "open"},
      {Command::kSaveGame, "save"},
      {Command::kNewGame, "new game"},
      {Command::kComputerMove, "may play on; core, searching"},
      {Command::kTakeBack, "may play on; core"},
      {Command::kHint, "may play on; core, searching"},
      {Command::kReviewGame, "review"},
      {Command::kQuit, "quit"},
      {Command::kLevelDown, "core"},
      {Command::kLevelUp, "core"},
      {Command::kWidthDown, "core"},
      {Command::kWidthUp, "core"},
      {Command::kDepthDown, "core"},
      {Command::kDepthUp, "core"},
      {Command::kReplayFirst, "core"},
      {Command::kReplayBack, "core"},
      {Command::kReplayForward, "core"},
      {Command::kReplayLive, "core"},
      {Command::kMoveNumbers, "core"},
      {Command::kHowToPlay, "how to play"},
      {Command::kKeys, "keys"},
      {Command::kLanguage, "language"},
      {Command::kAbout, "about"},
      {Command::kCursorLeft, "cursor 0,-1"},
      {Command::kCursorDown, "cursor 1,0"},
      {Command::kCursorUp, "cursor -1,0"},
      {Command::kCursorRight, "cursor 0,1"},
      {Command::kPlaceAtCursor, "place"},
  };
  // Equal sizes, with at() below throwing for a command that has no row, tie the table and this
  // map together: a new command needs a row here.
  ASSERT_EQ(kExpected.size(), Commands().size());
  for (const CommandInfo& info : Commands()) {
    FakeFace face;
    RunCommand(info.command, face);
    EXPECT_EQ(Joined(face.calls), kExpected.at(info.command)) << PlainLabel(info);
    // Commands that the face carries out itself, such as kQuit, leave ran null, so their act in
    // the table must be null too.
    EXPECT_EQ(face.ran, info.act) << PlainLabel(info) << ": the table's own action runs";
  }
}

// The question must be the only call noted: after a no, neither the action nor anything else of
// the face may run.
TEST(CommandTable, AnActionThatWouldDropMovesWaitsForTheFacesYes) {
  for (const CommandInfo& info : Commands()) {
    if ((info.traits & kPlaysOn) == 0) continue;
    FakeFace face;
    face.mayDrop = false;
    RunCommand(info.command, face);
    EXPECT_EQ(Joined(face.calls), "may play on") << PlainLabel(info);
    EXPECT_EQ(face.ran, nullptr) << PlainLabel(info);
  }
}

// The traits say the truth of each action: run on a replayed game, an action without kPlaysOn
// keeps every move; one without kSearches places no stone and finds no hint.
TEST(CommandTable, EachActionsTraitsMatchWhatItDoes) {
  for (const CommandInfo& info : Commands()) {
    if (info.act == nullptr) continue;
    ViewCore core;
    AttachToFreshGame(core);
    // Each call adds the person's stone and the computer's answer, so two calls make the four
    // moves asserted below.
    core.PlacePersonStone(7, 7);
    core.PlacePersonStone(7, 8);
    ASSERT_EQ(core.MoveCount(), 4);
    // Shows two of the four moves, so an action that plays on from here drops the last two, and
    // one that does not must leave all four.
    core.ShowMoves(2);
    info.act(core);
    if ((info.traits & kPlaysOn) == 0) {
      EXPECT_EQ(core.MoveCount(), 4) << PlainLabel(info) << " dropped moves";
    } else {
      EXPECT_FALSE(core.Replaying()) << PlainLabel(info) << " did not play on";
    }
    if ((info.traits & kSearches) == 0) {
      EXPECT_FALSE(core.HintCell().has_value()) << PlainLabel(info);
      // At most four rather than exactly four, because an action may play on without searching, as
      // a take-back does, and end with fewer.
      EXPECT_LE(core.MoveCount(), 4) << PlainLabel(info) << " placed a stone";
    } else {
      // A searching action either leaves a hint or places one stone on the two moves kept from the
      // replay, which makes three.
      EXPECT_TRUE(core.HintCell() || core.MoveCount() == 3) << PlainLabel(info) << " found no move";
    }
    EXPECT_FALSE(core.Message().empty()) << PlainLabel(info) << " left no message";
  }
}

// What each game state lets act: the commands of the game and of replay, in the table's order;
// every command that only a face runs can always act.
TEST(CommandTable, EachStateOfTheGameLetsTheRightCommandsAct) {
  const Command kWatched[] = {Command::kComputerMove, Command::kTakeBack,   Command::kHint,
                              Command::kReplayFirst,  Command::kReplayBack, Command::kReplayForward,
                              Command::kReplayLive};
  // The letters follow kWatched's order. In "ynynnnn" for a new game, the computer's move and the
  // hint act, while the take-back and all four replay commands have nothing to work on. In
  // mid-game the last two are n because the game is already shown at its latest move.
  const struct {
    const char* state;
    void (*reach)(ViewCore& core);
    const char* acting;  // a letter for each command of kWatched: y acts, n does not
  } kStates[] = {
      {"new game", [](ViewCore&) {}, "ynynnnn"},
      {"mid-game", [](ViewCore& core) { core.PlacePersonStone(7, 7); }, "yyyyynn"},
      {"replaying",
       [](ViewCore& core) {
         core.PlacePersonStone(7, 7);
         core.ShowMoves(1);
       },
       "yyyyyyy"},
      {"won",
       [](ViewCore& core) {
         // The stone at row 0, column 7 ends the game. The computer's move and the hint then stop
         // acting, but the take-back and stepping back through the replay still do.
         PutFourInARow(core, 1, 0);
         core.PlacePersonStone(0, 7);
       },
       "nynyynn"},
      {"won and replaying",
       [](ViewCore& core) {
         PutFourInARow(core, 1, 0);
         core.PlacePersonStone(0, 7);
         // Back at two moves the position shown is not yet won, so every watched command acts
         // again, although the game itself is over.
         core.ShowMoves(2);
       },
       "yyyyyyy"},
  };
  for (const auto& state : kStates) {
    ViewCore core;
    AttachToFreshGame(core);
    state.reach(core);
    std::string acting;
    for (const Command command : kWatched)
      acting += IsAvailable(core, command) ? 'y' : 'n';
    EXPECT_EQ(acting, state.acting) << state.state;
    for (const CommandInfo& info : Commands()) {
      // Passes over commands with an action in the core, whose availability depends on the state,
      // and requires the rest to be available in each state.
      EXPECT_TRUE(info.act != nullptr || IsAvailable(core, info.command)) << PlainLabel(info);
    }
  }
}

TEST(CommandTable, TheFooterIsMadeFromTheHelpScreensRows) {
  const std::vector<std::string> footer = TerminalFooter();
  for (const char* expected : {"u take back", "t hint", "[ ] width", "- + = depth", "{ } level",
                               "Home < > End replay", "arrows h j k l move", ": type a cell"}) {
    EXPECT_NE(std::find(footer.begin(), footer.end(), expected), footer.end()) << expected;
  }
  // Every key of the footer is one the help screen lists, in its order.
  size_t helpRow = 0;
  const std::vector<KeyListingRow> rows = TerminalKeyListing();
  for (const std::string& item : footer) {
    // The rfind at position 0 tests whether the item starts with the row's keys; the added space
    // keeps a short key from matching a longer word. helpRow is never set back, so an item out of
    // the help screen's order runs off the end and fails below.
    while (helpRow < rows.size() && item.rfind(rows[helpRow].keys + " ", 0) != 0)
      ++helpRow;
    EXPECT_LT(helpRow, rows.size()) << item << " is not a row of the help screen";
  }
}

TEST(CommandTable, TheTerminalListsItsOwnKeysAfterTheSharedOnes) {
  const std::vector<KeyListingRow> rows = TerminalKeyListing();
  // Needed before the index below: size() is unsigned, and with fewer than two rows size() - 2
  // would wrap to a huge number.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[rows.size() - 2].keys, ":");
  EXPECT_EQ(rows.back().keys, "PgUp PgDn");
  // A key bound to nothing must give no action at all.
  EXPECT_FALSE(FindTerminalKey('x').has_value());
}

}  // namespace
