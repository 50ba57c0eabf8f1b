#include "core/how_to_play.h"

#include "core/levels.h"

namespace {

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

std::vector<HelpParagraph> HowToPlay() {
  return {
      {"The rules",
       "You and the computer take turns placing a stone on a free cell of the 15 \u00D7 15 "
       "board; you play \u25CF and move first unless you let the computer open. Five or more "
       "stones of one colour in an unbroken row, column or diagonal win. Cells are named by "
       "column a to o and row 1 to 15; the centre is h8."},
      {"The levels",
       "The computer plays at one of five levels: " + LevelNames() +
           ". Each wins clearly against the one below it; a game starts at Club. Level up and "
           "down step from one to the next."},
      {"Width and depth",
       "At each step the computer weighs its best few cells, as many as the width (1 to 4), and "
       "looks ahead as many stones as the depth (1 to 10). Wider and deeper plays stronger and "
       "takes longer; setting width and depth one by one gives a custom strength between the "
       "levels."},
  };
}
