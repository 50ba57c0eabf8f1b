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

const char* const kWidthMeaning =
    "Width: how many of its best cells the computer weighs at each step (1 to 4).";
const char* const kDepthMeaning = "Depth: how many stones ahead the computer looks (1 to 10).";

std::vector<HelpParagraph> HowToPlay() {
  return {
      {"The rules",
       "You and the computer take turns placing a stone on a free cell of a board of 15 by 15 "
       "cells. You play black and move first; let the computer open and you play white. Five or "
       "more stones of one colour in an unbroken row, column or diagonal win. Cells are named by "
       "column a to o and row 1 to 15; the centre is h8."},
      {"The levels",
       "The computer plays at one of five levels: " + LevelNames() +
           ". Each wins clearly against the one below it; a game starts at Club. Level up and "
           "down step from one to the next."},
      {"Width and depth", std::string(kWidthMeaning) + " " + kDepthMeaning +
                              " Wider and deeper plays stronger and takes longer; setting the "
                              "two one by one gives a custom strength between the levels."},
  };
}
