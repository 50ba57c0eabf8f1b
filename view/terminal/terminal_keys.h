// Every key of the terminal face with what it does: the one table from which the key handling,
// the footer and the help screen are all made.
#pragma once

#include <span>

class TerminalFace;

struct TerminalKey {
  int codes[4];        // curses key codes; unused places are 0
  const char* keys;    // as the help screen shows them
  const char* footer;  // a short form for the footer
  const char* help;    // what the key does, for the help screen
  void (TerminalFace::*run)();
};

std::span<const TerminalKey> TerminalKeys();
// The entry for a key code, or null.
const TerminalKey* FindTerminalKey(int code);
