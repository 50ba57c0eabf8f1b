// SIGINT, SIGTERM, SIGHUP and SIGQUIT while the terminal is in curses mode. A handler may not call
// curses, so it only notes the signal and writes a byte to a pipe; the key loop waits on that pipe
// beside the keyboard, and from there the terminal is restored and the signal ends the program as
// it would have. Installed before curses starts, so curses leaves these four signals alone and
// keeps its own handlers for the others (window size changes, suspending).
#pragma once

#include <csignal>
#include <iterator>

namespace orvane::view {

class QuitSignals {
 public:
  QuitSignals();
  // Puts the earlier handlers back and closes the pipe.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The end of the pipe that becomes readable when a signal has arrived, or -1 without one.
  int WakeFd() const;
  // The signal that has arrived, or 0.
  int Pending() const;
  // Lets the signal act as if no handler had been installed.
  static void Die(int signal);

  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

 private:
  struct sigaction m_before[std::size(kSignals)] = {};
};

}  // namespace orvane::view
