/*
 * Assembles the help text from fixed prose and values taken from the code: the board side, the
 * width and depth limits, and the level table. The limits and the side are joined as string
 * literals at compile time, while the level names and cell names are put in at each call.
 */
#include "core/how_to_play.h"

#include "core/levels.h"
#include "core/notation.h"
#include "game_facts.h"

namespace orvane::view {

namespace {

// Puts commas between the names and "and" before the last: "Child, Novice, Beginner, Club, Expert,
// Master and Grandmaster".
std::string LevelNames() {
  std::string names;
  const auto levels = Levels();
  for (size_t k = 0; k < levels.size(); ++k) {
    if (k > 0) names += k + 1 == levels.size() ? " and " : ", ";
    names += levels[k].name;
  }
  return names;
}

}  // namespace

// A const pointer at namespace scope is private to its file by default; the extern declaration in
// the header is what lets other files link to these two.
const char* const kWidthMeaning =
    "Width: how many of its best cells the computer weighs at each step (1 to " ORVANE_TEXT_OF(
        ORVANE_MAX_WIDTH) ").";
const char* const kDepthMeaning =
    "Depth: how many stones ahead the computer looks (1 to " ORVANE_TEXT_OF(ORVANE_MAX_DEPTH) ").";

// The number and names of the levels follow the table, but the prose about the two weakest levels
// and about starting at Club is fixed, so a change to the table needs a look here. The last column
// letter is computed: with 15 columns, 'a' + 14 is 'o'.
std::vector<HelpParagraph> HowToPlay() {
  return {
      {"The rules",
       "You and the computer take turns placing a stone on a free cell of a board "
       "of " ORVANE_BOARD_SIDE_TEXT " by " ORVANE_BOARD_SIDE_TEXT
       " cells. You play black and move first; let the computer open and you play white. Five or "
       "more stones of one colour in an unbroken row, column or diagonal win. Cells are named by "
       "column a to " +
           std::string(1, static_cast<char>('a' + kBoardSide - 1)) +
           " and row 1 to " ORVANE_BOARD_SIDE_TEXT "; the centre is " +
           FormatCellName(kBoardCentre, kBoardCentre) + "."},
      {"The levels",
       "The computer plays at one of " + std::to_string(Levels().size()) +
           " levels: " + LevelNames() +
           ". Each is stronger than the one below it; the two weakest now and then make a "
           "person's mistakes. The first game starts at Club, and later ones at the level last "
           "chosen. Level up and down step from one to the next."},
      {"Width and depth", std::string(kWidthMeaning) + " " + kDepthMeaning +
                              " Wider and deeper plays stronger and takes longer; setting the "
                              "two one by one gives a custom strength between the levels."},
  };
}

}  // namespace orvane::view
