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
enum ColourPair : short {
  kPairColour1 = 1,
  kPairColour2 = 2,
  kPairWinning = 3,
  kPairLastMove = 4,
  kPairGrid = 5,
  kPairTitle = 6,
};
