/*
 * Holds the constant table of commands and answers from it what the faces ask: an entry by its id,
 * whether it can act now, its label without the mnemonic, its keys in one face, and the rows of a
 * key listing. The order of the table carries meaning twice: CommandOf uses a command's value as
 * an index, and KeyListing joins an entry without a listing text to the row before it. Static
 * assertions check these rules when the program is built. Texts stay English in the table and are
 * translated on each call.
 */
#include "core/commands.h"

#include <algorithm>
#include <cctype>

#include "core/fill_in.h"
#include "core/translation.h"

namespace orvane::view {

namespace {

// The stones of a starting position are neither taken back nor replayed away.
bool HasEarlierMove(const ViewCore& core) {
  // With two set-up stones, two shown moves leave nothing to go back to, and three leave one.
  return core.ShownMoveCount() > core.SetUpStones();
}

// A replayed position of a finished game can go on: playing from it starts there.
bool InPlay(const ViewCore& core) {
  // A finished game shown at its end gives false; the same game stepped back to an earlier move
  // gives true.
  return !core.IsOver() || core.Replaying();
}

// Wraps the member function in the plain function type that Availability asks for.
bool Replaying(const ViewCore& core) {
  return core.Replaying();
}

// Each entry with an action names the one function of the core that it calls, and when it can
// act; limits grey out what would change nothing.
constexpr CommandInfo kCommands[] = {
    {Command::kOpenGame,
     Menu::kFile,
     ORVANE_N_("&Open game..."),
     ORVANE_N_("open a game record"),
     nullptr,
     {{"Ctrl+O", kWindowFace}}},
    {Command::kSaveGame,
     Menu::kFile,
     ORVANE_N_("&Save game..."),
     ORVANE_N_("save the game"),
     nullptr,
     {{"Ctrl+S", kWindowFace}}},
    {Command::kNewGame,
     Menu::kGame,
     ORVANE_N_("&New game"),
     ORVANE_N_("new game"),
     ORVANE_N_("new game"),
     {{"Ctrl+N", kWindowFace}, {"N", kEveryFace}}},
    {Command::kComputerMove,
     Menu::kGame,
     ORVANE_N_("&Computer moves"),
     ORVANE_N_("the computer moves now (mid-game it takes your colour)"),
     ORVANE_N_("computer moves"),
     {{"C", kEveryFace}},
     [](ViewCore& core) { core.ComputerMove(); },
     kSearches | kPlaysOn,
     InPlay},
    {Command::kTakeBack,
     Menu::kGame,
     ORVANE_N_("&Take back"),
     ORVANE_N_("take back your last stone and the answer"),
     ORVANE_N_("take back"),
     {{"Ctrl+Z", kWindowFace}, {"U", kEveryFace}},
     [](ViewCore& core) { core.TakeBackLastExchange(); },
     kPlaysOn,
     HasEarlierMove},
    {Command::kHint,
     Menu::kGame,
     ORVANE_N_("&Hint"),
     ORVANE_N_("hint: the cell the computer would choose for you"),
     ORVANE_N_("hint"),
     {{"Ctrl+H", kWindowFace}, {"T", kEveryFace}},
     [](ViewCore& core) { core.FindHint(); },
     kSearches | kPlaysOn,
     InPlay},
    {Command::kReviewGame,
     Menu::kGame,
     ORVANE_N_("&Review game"),
     ORVANE_N_("review the game: where it was won and lost"),
     ORVANE_N_("review"),
     {{"R", kEveryFace}},
     [](ViewCore& core) { core.ReviewWholeGame(); },
     kReviews,
     [](const ViewCore& core) { return core.CanReview(); }},
    {Command::kQuit,
     Menu::kGame,
     ORVANE_N_("&Quit"),
     ORVANE_N_("quit"),
     ORVANE_N_("quit"),
     {{"Ctrl+Q", kWindowFace}, {"Q", kTerminalFace}}},
    {Command::kLevelDown,
     Menu::kStrength,
     ORVANE_N_("Level down"),
     ORVANE_N_("level down / up (Child to Grandmaster)"),
     ORVANE_N_("level"),
     {{"{", kEveryFace}},
     [](ViewCore& core) { core.StepLevel(-1); },
     kNoTraits,
     [](const ViewCore& core) { return core.NeighbourLevel(-1) != nullptr; }},
    {Command::kLevelUp,
     Menu::kStrength,
     ORVANE_N_("Level up"),
     nullptr,
     nullptr,
     {{"}", kEveryFace}},
     [](ViewCore& core) { core.StepLevel(1); },
     kNoTraits,
     [](const ViewCore& core) { return core.NeighbourLevel(1) != nullptr; }},
    {Command::kWidthDown,
     Menu::kStrength,
     ORVANE_N_("Width down"),
     ORVANE_N_("search width down / up (1 to {widest})"),
     ORVANE_N_("width"),
     {{"[", kEveryFace}},
     [](ViewCore& core) { core.ChangeStrength(-1, 0); },
     kNoTraits,
     [](const ViewCore& core) { return core.CanChangeStrength(-1, 0); }},
    {Command::kWidthUp,
     Menu::kStrength,
     ORVANE_N_("Width up"),
     nullptr,
     nullptr,
     {{"]", kEveryFace}},
     [](ViewCore& core) { core.ChangeStrength(1, 0); },
     kNoTraits,
     [](const ViewCore& core) { return core.CanChangeStrength(1, 0); }},
    {Command::kDepthDown,
     Menu::kStrength,
     ORVANE_N_("Depth down"),
     ORVANE_N_("search depth down / up (1 to {deepest})"),
     ORVANE_N_("depth"),
     {{"-", kEveryFace}},
     [](ViewCore& core) { core.ChangeStrength(0, -1); },
     kNoTraits,
     [](const ViewCore& core) { return core.CanChangeStrength(0, -1); }},
    {Command::kDepthUp,
     Menu::kStrength,
     ORVANE_N_("Depth up"),
     nullptr,
     nullptr,
     {{"+", kEveryFace}, {"=", kEveryFace}},
     [](ViewCore& core) { core.ChangeStrength(0, 1); },
     kNoTraits,
     [](const ViewCore& core) { return core.CanChangeStrength(0, 1); }},
    {Command::kReplayFirst,
     Menu::kReplay,
     ORVANE_N_("&Empty board"),
     ORVANE_N_("replay: the empty board, back, forward, the game now"),
     ORVANE_N_("replay"),
     {{"Home", kEveryFace}},
     [](ViewCore& core) { core.ShowMoves(0); },
     kNoTraits,
     HasEarlierMove},
    {Command::kReplayBack,
     Menu::kReplay,
     ORVANE_N_("&Back one move"),
     nullptr,
     nullptr,
     {{"<", kEveryFace}},
     [](ViewCore& core) { core.ShowMoves(core.ShownMoveCount() - 1); },
     kNoTraits,
     HasEarlierMove},
    {Command::kReplayForward,
     Menu::kReplay,
     ORVANE_N_("&Forward one move"),
     nullptr,
     nullptr,
     {{">", kEveryFace}},
     [](ViewCore& core) { core.ShowMoves(core.ShownMoveCount() + 1); },
     kNoTraits,
     Replaying},
    {Command::kReplayLive,
     Menu::kReplay,
     ORVANE_N_("The game as it &stands"),
     nullptr,
     nullptr,
     {{"End", kEveryFace}},
     [](ViewCore& core) { core.ShowMoves(core.MoveCount()); },
     kNoTraits,
     Replaying},
    {Command::kMoveNumbers,
     Menu::kView,
     ORVANE_N_("Move &numbers"),
     ORVANE_N_("move numbers on the stones, on / off"),
     nullptr,
     {{"M", kEveryFace}},
     [](ViewCore& core) { core.ToggleMoveNumbers(); }},
    {Command::kHowToPlay,
     Menu::kHelp,
     ORVANE_N_("&How to play"),
     ORVANE_N_("how to play: the rules, the levels, width and depth"),
     ORVANE_N_("how to play"),
     {{"I", kEveryFace}}},
    {Command::kKeys,
     Menu::kHelp,
     ORVANE_N_("&Keys"),
     ORVANE_N_("the list of keys"),
     ORVANE_N_("help"),
     {{"F1", kWindowFace}, {"?", kEveryFace}}},
    // The windows list the languages in a submenu of their own.
    {Command::kLanguage,
     Menu::kHelp,
     ORVANE_N_("&Language"),
     ORVANE_N_("choose the language"),
     nullptr,
     {{"G", kTerminalFace}}},
    {Command::kAbout, Menu::kHelp, ORVANE_N_("&About Orvane"), nullptr, nullptr, {}},
    {Command::kCursorLeft,
     Menu::kNone,
     ORVANE_N_("Move the cursor left"),
     ORVANE_N_("move the cursor"),
     ORVANE_N_("move"),
     {{"Left", kEveryFace}, {"H", kEveryFace}}},
    {Command::kCursorDown,
     Menu::kNone,
     ORVANE_N_("Move the cursor down"),
     nullptr,
     nullptr,
     {{"Down", kEveryFace}, {"J", kEveryFace}}},
    {Command::kCursorUp,
     Menu::kNone,
     ORVANE_N_("Move the cursor up"),
     nullptr,
     nullptr,
     {{"Up", kEveryFace}, {"K", kEveryFace}}},
    {Command::kCursorRight,
     Menu::kNone,
     ORVANE_N_("Move the cursor right"),
     nullptr,
     nullptr,
     {{"Right", kEveryFace}, {"L", kEveryFace}}},
    {Command::kPlaceAtCursor,
     Menu::kNone,
     ORVANE_N_("Place a stone at the cursor"),
     ORVANE_N_("place your stone at the cursor (a click works too)"),
     ORVANE_N_("place"),
     {{"Return", kEveryFace}, {"Enter", kWindowFace}, {"Space", kEveryFace}}},
};

// The four arrow keys together are listed as "arrows".
void CollapseArrows(std::vector<std::string>& names) {
  // The order is that of the cursor entries in the table, since std::search finds only an unbroken
  // run in this order; reordering those commands means changing it here too.
  static const std::string kArrows[] = {"Left", "Down", "Up", "Right"};
  const auto first =
      std::search(names.begin(), names.end(), std::begin(kArrows), std::end(kArrows));
  if (first == names.end()) return;
  // Removes the last three of the four names and then overwrites the first, which the erase leaves
  // valid: "Left Down Up Right h j k l" becomes "arrows h j k l".
  names.erase(first + 1, first + std::size(kArrows));
  *first = Translate("arrows");
}

}  // namespace

std::span<const CommandInfo> Commands() {
  return kCommands;
}

const CommandInfo& CommandOf(Command command) {
  // The command's value is its index, with no search. A new command therefore needs its entry at
  // the same place in the table as in the enumeration.
  return kCommands[static_cast<size_t>(command)];
}

bool IsAvailable(const ViewCore& core, Command command) {
  const Availability available = CommandOf(command).available;
  // An entry without a condition, such as a new game or the move numbers, can be used at any time.
  return available == nullptr || available(core);
}

namespace {

// A label in the language in force without its mnemonic: the '&', or the whole "(&G)" that
// languages of other scripts add after the label.
std::string WithoutMnemonic(const char* english) {
  std::string label = Translate(english);
  const size_t marked = label.find("(&");
  // The form is four bytes, '(', '&', one mnemonic and ')'. The length test comes first so that a
  // label ending in "(&" or "(&G" is not read past its end; such a label only loses its '&' below.
  if (marked != std::string::npos && marked + 3 < label.size() && label[marked + 3] == ')') {
    label.erase(marked, 4);
    // "Label (&G)" would otherwise keep the space before the bracket. Text after the bracket
    // stays: "Label(&G)..." becomes "Label...".
    while (!label.empty() && label.back() == ' ')
      label.pop_back();
  }
  // Takes out every '&' left, so "&Open game..." becomes "Open game..." and a label cannot show an
  // ampersand of its own.
  std::erase(label, '&');
  return label;
}

}  // namespace

std::string PlainLabel(const CommandInfo& info) {
  return WithoutMnemonic(info.label);
}

std::string PlainMenuTitle(Menu menu) {
  // kMenuTitles follows the order of Menu but has no title for kNone, so kNone must not be passed
  // here.
  return WithoutMnemonic(kMenuTitles[static_cast<size_t>(menu)]);
}

std::vector<std::string> KeyNames(const CommandInfo& info, KeyFaces face) {
  std::vector<std::string> names;
  for (const CommandKey& key : info.keys) {
    // Unused places have a null name and are passed over. For kTakeBack the window face gets
    // "Ctrl+Z" and "U", the terminal only "U".
    if (key.name != nullptr && (key.faces & face) != 0) names.emplace_back(key.name);
  }
  return names;
}

std::string KeysText(const CommandInfo& info, KeyFaces face) {
  std::string text;
  // Joins the names as the table spells them, without ListedKeyName, so a terminal's letters stay
  // capital here.
  for (const std::string& name : KeyNames(info, face))
    text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string ListedKeyName(const std::string& name, KeyFaces face) {
  if (face != kTerminalFace) return name;
  if (name == "Return") return "Enter";
  // Only names of one character change: "U" becomes "u" and "?" stays as it is, while "Home" or
  // "Space" is longer and is returned unchanged below.
  if (name.size() == 1)
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
  return name;
}

std::vector<KeyListingRow> KeyListing(KeyFaces face) {
  struct Group {
    const char* does;
    const char* footer;
    std::vector<std::vector<std::string>> keys;  // each entry's keys
  };
  std::vector<Group> groups;
  for (const CommandInfo& info : kCommands) {
    // An entry with a listing text opens a group and those after it without one add their keys to
    // it, so kWidthUp lands in the group of kWidthDown. The first entry must open a group, or
    // back() would be called on an empty vector.
    if (info.listing != nullptr) groups.push_back({info.listing, info.footer, {}});
    groups.back().keys.push_back(KeyNames(info, face));
  }
  std::vector<KeyListingRow> rows;
  for (const Group& group : groups) {
    // The first key of every entry, then the second of every entry, and so on: "[ ]", "h j k l".
    std::vector<std::string> listed;
    // Goes by place first and by entry second. For the depth, place 0 gives "-" and "+" and place
    // 1 gives "=", so the row reads "- + =". It also brings the four arrows next to each other, as
    // CollapseArrows needs.
    for (size_t place = 0; place < std::size(CommandInfo{}.keys); ++place) {
      for (const auto& keys : group.keys) {
        if (place >= keys.size()) continue;
        const std::string name = ListedKeyName(keys[place], face);
        // Compared after the renaming, which can make two names alike: "Return" and "Enter" both
        // read "Enter" in the terminal. The first one keeps its place.
        if (std::find(listed.begin(), listed.end(), name) == listed.end()) listed.push_back(name);
      }
    }
    // A group without a key in this face gets no row: opening a game has only "Ctrl+O", a window
    // key, so the terminal does not list it. The test also makes listed[0] below valid.
    if (listed.empty()) continue;
    CollapseArrows(listed);
    std::string text = listed[0];
    for (size_t k = 1; k < listed.size(); ++k)
      text += " " + listed[k];
    // The limits are filled in after the translation, so translated texts must keep {widest} and
    // {deepest} as they are. A missing footer stays null, which tells the caller to leave the row
    // out of the footer.
    rows.push_back({text,
                    FillIn(Translate(group.does), {{"widest", ORVANE_TEXT_OF(ORVANE_MAX_WIDTH)},
                                                   {"deepest", ORVANE_TEXT_OF(ORVANE_MAX_DEPTH)}}),
                    group.footer == nullptr ? nullptr : Translate(group.footer)});
  }
  return rows;
}

namespace {

// CommandOf finds an entry by its id.
constexpr bool InTheEnumerationsOrder() {
  for (size_t k = 0; k < std::size(kCommands); ++k) {
    if (static_cast<size_t>(kCommands[k].command) != k) return false;
  }
  // Catches entries missing or added at the end, which the loop cannot see: kPlaceAtCursor has the
  // value 27, so there must be 28 entries. It has to remain the last command, or this line must
  // name the new last one.
  return std::size(kCommands) == static_cast<size_t>(Command::kPlaceAtCursor) + 1;
}

}  // namespace

static_assert(InTheEnumerationsOrder(), "one entry per command, in the enumeration's order");
// KeyListing adds the keys of an entry to the last group, which exists only if the first entry has
// opened one.
static_assert(kCommands[0].listing != nullptr, "the first entry starts a listing's row");

// A footer's word belongs to a listing's row; a trait and an availability to an action in the
// core.
constexpr bool FootersAndTraitsBelong() {
  for (const CommandInfo& info : kCommands) {
    // KeyListing takes the footer only from the entry that opens a group, so a footer on any other
    // entry would never be shown.
    if (info.footer != nullptr && info.listing == nullptr) return false;
    // RunCommand sends an entry without an action to the face before it looks at the traits, so a
    // trait there would have no effect. The rule runs one way: kMoveNumbers has an action and
    // neither traits nor a condition.
    if ((info.traits != kNoTraits || info.available != nullptr) && info.act == nullptr)
      return false;
  }
  return true;
}

static_assert(FootersAndTraitsBelong(), "footers on listed entries, traits on core actions");

}  // namespace orvane::view
