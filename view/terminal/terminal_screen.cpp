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
  init_pair(kPairWinning, COLOR_GREEN, -1);
  init_pair(kPairLastMove, COLOR_RED, -1);
}

// Terminals and multiplexers send Home and End in several ways, whatever TERM says: tmux sends
// the VT220 forms under TERM=xterm-256color, whose description expects xterm's. Each form that
// means nothing else here is read as the key.
void ReadEveryFormOfHomeAndEnd() {
  const struct {
    const char* sequence;
    int key;
  } kForms[] = {
      {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
      {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
  };
  for (const auto& form : kForms) {
    if (key_defined(form.sequence) == 0) define_key(form.sequence, form.key);
  }
}

}  // namespace

TerminalScreen::TerminalScreen() {
  std::setlocale(LC_ALL, "");
  m_utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // In a UTF-8 terminal the borders are drawn with Unicode lines, which every such terminal
  // shows, rather than with the terminal description's line-drawing set, which some show as
  // letters.
  if (m_utf8) setenv("NCURSES_NO_UTF8_ACS", "1", 0);
  initscr();
  std::atexit(RestoreTerminal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    std::signal(signal, RestoreAndDie);
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  ReadEveryFormOfHomeAndEnd();
  curs_set(0);
  set_escdelay(25);
  mousemask(BUTTON1_CLICKED | BUTTON1_PRESSED, nullptr);
  mouseinterval(0);
  // NO_COLOR, when set, asks every program to draw without colour.
  const char* noColour = std::getenv("NO_COLOR");
  m_colours = has_colors() && (noColour == nullptr || *noColour == '\0');
  if (m_colours) SetUpColours();
}

TerminalScreen::~TerminalScreen() {
  RestoreTerminal();
}
