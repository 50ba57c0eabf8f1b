// Which face plays: the one named by ORVANE_VIEW (set by Orvane --view), or else the one that
// fits how the program was started. A manager pipes standard input, so that means the protocol;
// with a display present the window; otherwise the terminal. A program started with neither a
// terminal, a display nor a manager's pipe (a launcher's /dev/null) has no one to play with.
#pragma once

#include <string>

#include "face.h"

namespace orvane::view {

// Where standard input comes from.
enum class Input {
  kTerminal,  // a person at a terminal
  kManager,   // a pipe, a socket or a file, as a gomoku manager or a script hands it
  kNothing,   // neither: /dev/null, a closed input
};

// What the choice depends on.
struct Surroundings {
  const char* forced;  // ORVANE_VIEW, or null
  Input input;
  bool outputIsTerminal;
  bool display;  // DISPLAY or WAYLAND_DISPLAY is set
};

struct FaceChoice {
  const FaceEntry* face;  // null when no face can play
  std::string note;       // a line for standard error about the choice, or why no face can play
};

Surroundings ReadSurroundings();
FaceChoice ChooseFace(const Surroundings& surroundings);
// "window|terminal|protocol": every face's name, for messages.
std::string FaceNames();

}  // namespace orvane::view
