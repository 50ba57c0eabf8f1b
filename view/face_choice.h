// Which face plays: the one named by ORVANE_VIEW (set by Orvane --view), or else the one that
// fits how the program was started. A manager pipes standard input, so that means the protocol;
// with a display present the window; otherwise the terminal.
#pragma once

#include <string>

#include "face.h"

namespace orvane::view {

// What the choice depends on.
struct Surroundings {
  const char* forced;  // ORVANE_VIEW, or null
  bool inputIsTerminal;
  bool outputIsTerminal;
  bool display;  // DISPLAY or WAYLAND_DISPLAY is set
};

struct FaceChoice {
  const FaceEntry* face;  // null when the forced name is not a face
  std::string note;       // a line for standard error about the choice, or empty
};

Surroundings ReadSurroundings();
FaceChoice ChooseFace(const Surroundings& surroundings);
// "window|terminal|protocol": every face's name, for messages.
std::string FaceNames();

}  // namespace orvane::view
