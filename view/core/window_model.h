// What a desktop window shows of the game, apart from any toolkit: the side panel's lines, the
// move list, which commands can act, the status line, the end-of-game banner and the title, worked
// out from the game shown and the little the window itself holds (whether the computer thinks,
// the last message, the warning that the game is not kept). The Qt window and the Win32 window
// only render it; neither decides what a line says or whether an item is greyed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/view_core.h"

namespace orvane::view {

// What the window holds of its own.
struct WindowState {
  // A request runs on the computer's thread; the game shown is a copy made before it.
  bool thinking = false;
  // The last message for the status line: the core's, or what the window itself reported.
  std::string message;
  // While the game cannot be kept, the reason (KeptForPerson::Warning); empty otherwise.
  std::string keptWarning;
};

// What the board shows of the review of the move shown: a faint stone where a better move was,
// and the winning line it let go or let in, numbered in order from 1.
struct ReviewOnBoard {
  struct Stone {
    CellName cell;
    int32_t colour;
  };
  std::optional<Stone> better;
  std::vector<Stone> line;
};

struct EndBanner {
  std::string text;  // empty: no banner
  // At the board's bottom when most of the five lies in its top half, so it never hides the five.
  bool atBottom = false;
};

inline constexpr size_t kCommandCount = static_cast<size_t>(Command::kPlaceAtCursor) + 1;

struct WindowModel {
  // The window's title: "Orvane", or at the end of a game how it ended.
  std::string title;

  // The side panel, top to bottom; an empty text is not shown.
  std::string gameTitle;           // a record's event and game name
  std::vector<std::string> sides;  // "You ● Alice" and "Computer ○", one line or one each
  std::string turn;                // "Turn ● you", "Replay: move 3 of 5", "Game over: you win"
  std::string strength;            // "Strength: Club"
  std::string strengthDetail;      // "width 3, depth 6"
  std::string keptWarning;
  std::string review;   // the review's claims on the move shown
  std::string comment;  // a record's comment on the move shown, without the review's claims
  std::vector<std::string> moves;  // each with its review's mark, "?" or "??"
  int32_t shownMove = -1;          // the entry of the move replay shows; -1 in the live game
  // The value of the position after each move played, for black, from -1 (white wins) to 1
  // (black wins); none where the game has no review of that move. Empty: no graph.
  std::vector<std::optional<double>> values;
  int32_t shownValue = -1;  // the entry of values of the move replay shows; -1 in the live game
  // While a review runs, how far it has come; the window shows a bar and a Cancel button.
  std::optional<ReviewProgress> reviewProgress;

  // The Strength menu's marks, and the View menu's.
  std::string levelName;
  Strength strengthInForce{0, 0};
  bool moveNumbers = false;

  std::string status;  // "Thinking…" while the computer thinks
  bool thinking = false;
  EndBanner banner;
  // Whether each command can act now; the rest are greyed. While the computer thinks only what
  // reaches no game can.
  std::array<bool, kCommandCount> available{};
  // Whether the board, the move list and the Strength menu's choices take a request.
  bool takesRequests = true;

  bool Available(Command command) const { return available[static_cast<size_t>(command)]; }
};

WindowModel ModelOfWindow(const ViewCore& shown, const WindowState& state);
ReviewOnBoard ReviewMarksOnBoard(const ViewCore& shown);
// What the comment pane shows: the review's claims on the move shown, then the record's comment.
std::string CommentPane(const WindowModel& model);
// A value of the review on the graph's scale, -1 to 1: a forced five at the ends.
double ValueOnGraph(int32_t value);
// The values of the moves played, as ModelOfWindow gives them; empty without a review.
std::vector<std::optional<double>> ReviewValues(const ViewCore& shown);
// What a window still does while the computer thinks: nothing that reaches the core.
bool AnswersWhileThinking(Command command);

// A move of the list, "  3. ● h8   you"; an index past the history gives the widest text an
// entry can have.
std::string MoveEntry(const ViewCore& shown, int32_t index);
// Where a command sits in the menus, "Game › New game", in characters every desktop font has.
std::string MenuPath(Command command);
// A command's name with its keys, "Empty board (Home)", as a button's tooltip.
std::string CommandTip(Command command);
// The window's first message: how to start, or how the kept game was resumed.
std::string FirstMessage(const std::optional<std::string>& restored, int32_t movesResumed);

// The titles and texts of the window's own words: the move list, its dialogs.
inline constexpr char kMoveListTitle[] = ORVANE_N_("Moves (click one to replay)");
inline constexpr char kKeysTitle[] = ORVANE_N_("Orvane keys");
inline constexpr char kHowToPlayTitle[] = ORVANE_N_("How to play Orvane");
inline constexpr char kAboutTitle[] = ORVANE_N_("About Orvane");
inline constexpr char kCancelReviewLabel[] = ORVANE_N_("Cancel");
inline constexpr char kValueGraphTip[] = ORVANE_N_(
    "The value of each position from the review: up where black stands better, down "
    "where white does");
// "Orvane 1.0.0.1", and what it is in one sentence.
std::string AboutHeading();
std::string AboutText();

// One row of the window's Keys box: the keys, and what they do.
struct KeysRow {
  std::string keys;
  std::string does;
};
std::vector<KeysRow> WindowKeys();

}  // namespace orvane::view
