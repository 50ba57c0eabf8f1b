#include "terminal/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::view {

namespace {

volatile sig_atomic_t g_pending = 0;
int g_wakePipe[2] = {-1, -1};

void NoteQuitSignal(int signal) {
  const int savedErrno = errno;
  g_pending = signal;
  const char byte = 0;
  // A full pipe already holds a wake-up, so a write that fails loses nothing.
  [[maybe_unused]] const ssize_t written = write(g_wakePipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals() {
  // Without the pipe the signal is still noted and seen at the next key.
  if (pipe2(g_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) g_wakePipe[0] = g_wakePipe[1] = -1;
  struct sigaction action = {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  for (size_t k = 0; k < std::size(kSignals); ++k)
    sigaction(kSignals[k], &action, &m_before[k]);
}

QuitSignals::~QuitSignals() {
  for (size_t k = 0; k < std::size(kSignals); ++k)
    sigaction(kSignals[k], &m_before[k], nullptr);
  for (int& end : g_wakePipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}

int QuitSignals::WakeFd() const {
  return g_wakePipe[0];
}

int QuitSignals::Pending() const {
  return g_pending;
}

void QuitSignals::Die(int signal) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  raise(signal);
}

}  // namespace orvane::view
