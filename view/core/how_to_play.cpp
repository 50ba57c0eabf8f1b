/*
 * Puts together the help paragraphs from translated patterns whose names in braces are filled in
 * afterwards. HowToPlay builds its width and depth paragraph from WidthMeaning and DepthMeaning,
 * so a window that shows those sentences alone has the same wording. Nothing is stored between
 * calls: each one translates and fills the text anew.
 */
#include "core/how_to_play.h"

#include "core/fill_in.h"
#include "core/levels.h"
#include "core/notation.h"
#include "core/translation.h"
#include "game_facts.h"

namespace orvane::view {

namespace {

// Translated only when WidthMeaning runs; the name in braces, here and in any translation, must
// match a key in Limits.
constexpr char kWidthPattern[] = ORVANE_N_(
    "Width: how many of its best cells the computer weighs at each step (1 to {widest}).");
constexpr char kDepthPattern[] =
    ORVANE_N_("Depth: how many stones ahead the computer looks (1 to {deepest}).");

// Both limits are handed over for either pattern, though each pattern names only one of them.
std::string Limits(const char* text) {
  return FillIn(text, {{"widest", ORVANE_TEXT_OF(ORVANE_MAX_WIDTH)},
                       {"deepest", ORVANE_TEXT_OF(ORVANE_MAX_DEPTH)}});
}

std::string LevelNames() {
  std::string names;
  const auto levels = Levels();
  for (size_t k = 0; k < levels.size(); ++k) {
    // The last name is joined by " and ", the others by a comma: three levels read "A, B and C",
    // two read "A and B", and one has no separator.
    if (k > 0) names += k + 1 == levels.size() ? Translate(" and ") : Translate(", ");
    names += Translate(levels[k].name);
  }
  return names;
}

}  // namespace

std::string WidthMeaning() {
  return Limits(Translate(kWidthPattern));
}

std::string DepthMeaning() {
  return Limits(Translate(kDepthPattern));
}

std::vector<HelpParagraph> HowToPlay() {
  // The column letter counts on from 'a', so a side of 15 would give 'o'; a side above 26 would
  // run past 'z'.
  const std::string lastColumn(1, static_cast<char>('a' + kBoardSide - 1));
  return {
      {Translate("The rules"),
       FillIn(Translate("You and the computer take turns placing a stone on a free cell of a board "
                        "of {side} by {side} cells. You play black and move first; let the "
                        "computer open and you play white. Five or more stones of one colour in "
                        "an unbroken row, column or diagonal win. Cells are named by column a to "
                        "{lastColumn} and row 1 to {side}; the centre is {centre}."),
              {{"side", ORVANE_BOARD_SIDE_TEXT},
               {"lastColumn", lastColumn},
               {"centre", FormatCellName(kBoardCentre, kBoardCentre)}})},
      {Translate("The levels"),
       FillIn(Translate("The computer plays at one of {count} levels: {levels}. Each is stronger "
                        "than the one below it; the two weakest now and then make a person's "
                        "mistakes. The first game starts at {first}, and later ones at the level "
                        "last chosen. Level up and down step from one to the next."),
              {{"count", std::to_string(Levels().size())},
               {"levels", LevelNames()},
               {"first", Translate("Club")}})},
      {Translate("Width and depth"),
       WidthMeaning() + " " + DepthMeaning() + " " +
           Translate("Wider and deeper plays stronger and takes longer; setting the two one by "
                     "one gives a custom strength between the levels.")},
  };
}

}  // namespace orvane::view
