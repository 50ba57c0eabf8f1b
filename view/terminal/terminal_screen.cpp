#include "terminal/terminal_screen.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/messages.h"

namespace orvane::view {

namespace {

void RestoreTerminal() {
  if (!isendwin()) endwin();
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

// Whether the locale the environment names for the characters (LC_ALL, LC_CTYPE, LANG, the first
// set) is of UTF-8.
bool EnvironmentSpeaksUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    for (char& c : locale)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
  }
  return false;
}

}  // namespace

std::unique_ptr<TerminalScreen> TerminalScreen::Open(std::string* why) {
  std::unique_ptr<TerminalScreen> screen(new TerminalScreen());
  if (!screen->Start(why)) return nullptr;
  return screen;
}

bool TerminalScreen::Start(std::string* why) {
  // A locale the system has not generated (ja_JP.UTF-8 on a system with C.UTF-8 alone) leaves the
  // C locale, which shows no UTF-8: a terminal the environment says speaks UTF-8 gets C.UTF-8's
  // characters instead, so that a translation shows whatever locales there are.
  if (std::setlocale(LC_ALL, "") == nullptr && EnvironmentSpeaksUtf8())
    std::setlocale(LC_CTYPE, "C.UTF-8");
  m_utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // In a UTF-8 terminal the borders are drawn with Unicode lines, which every such terminal
  // shows, rather than with the terminal description's line-drawing set, which some show as
  // letters.
  if (m_utf8) setenv("NCURSES_NO_UTF8_ACS", "1", 0);
  const char* type = std::getenv("TERM");
  const std::string named = type == nullptr ? "" : type;
  // Unlike initscr, newterm answers null for an unknown terminal instead of ending the program.
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    *why = UnknownTerminalType(named);
    return false;
  }
  // A terminal that cannot move its cursor (TERM=dumb, an editor's shell) would show the board as
  // a stream of garbled lines.
  const char* moveCursor = tigetstr("cup");
  if (moveCursor == nullptr || moveCursor == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen);
    *why = TerminalCannotMoveCursor(named);
    return false;
  }
  m_started = true;
  std::atexit(RestoreTerminal);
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
  return true;
}

TerminalScreen::~TerminalScreen() {
  if (m_started) RestoreTerminal();
  // A quit signal that came after the last key still ends the program as that signal.
  EndOnQuitSignal();
}

template <typename Read>
int TerminalScreen::WaitFor(WINDOW* window, Read read) {
  // Reads never block, so that the wait below can also watch for quit signals.
  nodelay(window, TRUE);
  for (;;) {
    EndOnQuitSignal();
    const int answer = read();
    if (answer != ERR) return answer;
    if (WaitForKeyboard()) return read();
  }
}

int TerminalScreen::ReadKey(WINDOW* window) {
  return WaitFor(window, [window] { return wgetch(window); });
}

int TerminalScreen::ReadCharacter(WINDOW* window, wint_t* typed) {
  return WaitFor(window, [window, typed] { return wget_wch(window, typed); });
}

int TerminalScreen::ReadKeyWithin(WINDOW* window, int milliseconds) {
  nodelay(window, TRUE);
  EndOnQuitSignal();
  const int answer = wgetch(window);
  if (answer != ERR) return answer;
  return WaitForKeyboard(milliseconds) ? wgetch(window) : ERR;
}

bool TerminalScreen::WaitForKeyboard(int milliseconds) {
  pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {m_signals.WakeFd(), POLLIN, 0}};
  const int ready = poll(watched, std::size(watched), milliseconds);
  EndOnQuitSignal();
  return ready > 0 && watched[0].revents != 0;
}

void TerminalScreen::EndOnQuitSignal() {
  const int signal = m_signals.Pending();
  if (signal == 0) return;
  RestoreTerminal();
  QuitSignals::Die(signal);
}

}  // namespace orvane::view
