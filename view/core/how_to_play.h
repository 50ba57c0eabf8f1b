// The rules, the levels, and the computer's width and depth, in a paragraph each: the text of the
// window's How to play page, the terminal's help and the manual.
#pragma once

#include <string>
#include <vector>

namespace orvane::view {

struct HelpParagraph {
  const char* title;
  std::string text;
};

std::vector<HelpParagraph> HowToPlay();

// What the width and the depth mean, in a sentence each, as a window explains its menus.
std::string WidthMeaning();
std::string DepthMeaning();

}  // namespace orvane::view
