// The curses screen: set up in cbreak mode with keypad, mouse and colours, and restored on every
// way out of the program: a normal end, an exit, and SIGINT, SIGTERM, SIGHUP and SIGQUIT.
#pragma once

#include <curses.h>

#include <memory>
#include <string>

#include "terminal/quit_signals.h"

namespace orvane::view {

class TerminalScreen {
 public:
  // The screen in curses mode, or null when curses does not know the terminal (TERM) or the
  // terminal cannot move its cursor (TERM=dumb), in which case nothing has changed and `why` says
  // which, for the person.
  static std::unique_ptr<TerminalScreen> Open(std::string* why);
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  bool Utf8() const { return m_utf8; }
  bool Colours() const { return m_colours; }

  // The next key typed into the window, waiting as long as it takes; ERR when the terminal said
  // a key was there but gave none, as it does once it is gone. A quit signal that arrives while
  // waiting restores the terminal and ends the program.
  int ReadKey(WINDOW* window);
  // The same for text: a whole character, as the locale encodes it, in `typed`. Answers OK for a
  // character, KEY_CODE_YES for a key of curses' own (KEY_BACKSPACE, KEY_RESIZE ...), or ERR.
  int ReadCharacter(WINDOW* window, wint_t* typed);
  // The next key typed within `milliseconds`, or ERR when none came.
  int ReadKeyWithin(WINDOW* window, int milliseconds);

 private:
  TerminalScreen() = default;
  bool Start(std::string* why);
  // Waits for the keyboard, at most `milliseconds` (-1: as long as it takes); false when a signal
  // that curses handles (a new size) woke it, or the time ran out.
  bool WaitForKeyboard(int milliseconds = -1);
  void EndOnQuitSignal();
  // Reads without blocking until `read` answers something, waiting for the keyboard in between.
  template <typename Read>
  int WaitFor(WINDOW* window, Read read);

  QuitSignals m_signals;
  bool m_started = false;
  bool m_utf8 = false;
  bool m_colours = false;
};

// Colour pairs used by the drawing code.
// Stones, the grid and the text keep the terminal's own colours, which read on dark and light
// backgrounds alike; only marks are coloured.
enum ColourPair : short {
  kPairWinning = 1,
  kPairLastMove = 2,
};

}  // namespace orvane::view
