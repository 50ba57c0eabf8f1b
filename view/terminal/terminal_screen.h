// The curses screen: set up in cbreak mode with keypad, mouse and colours, and restored on every
// way out of the program: a normal end, an exit, and SIGINT, SIGTERM, SIGHUP and SIGQUIT.
#pragma once

class TerminalScreen {
 public:
  TerminalScreen();
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  bool Utf8() const { return m_utf8; }
  bool Colours() const { return m_colours; }

 private:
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
