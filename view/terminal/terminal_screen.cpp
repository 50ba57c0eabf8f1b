#include "terminal/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

void RestoreTerminal() {
  if (!isendwin()) endwin();
}

// Puts the terminal back, then lets the signal end the program as it would have.
void RestoreAndDie(int signal) {
  RestoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void SetUpColours() {
  start_color();
  use_default_colors();
  init_pair(kPairColour1, COLOR_YELLOW, -1);
  init_pair(kPairColour2, COLOR_CYAN, -1);
  init_pair(kPairWinning, COLOR_BLACK, COLOR_GREEN);
  init_pair(kPairLastMove, COLOR_RED, -1);
  init_pair(kPairGrid, COLOR_BLUE, -1);
  init_pair(kPairTitle, COLOR_GREEN, -1);
}

}  // namespace

TerminalScreen::TerminalScreen() {
  std::setlocale(LC_ALL, "");
  m_utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  initscr();
  std::atexit(RestoreTerminal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    std::signal(signal, RestoreAndDie);
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  set_escdelay(25);
  mousemask(BUTTON1_CLICKED | BUTTON1_PRESSED, nullptr);
  mouseinterval(0);
  m_colours = has_colors();
  if (m_colours) SetUpColours();
}

TerminalScreen::~TerminalScreen() {
  RestoreTerminal();
}
