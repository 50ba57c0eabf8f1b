// The entry of libUIWindow.so: checks that a window can open, then runs Qt's event loop with the
// main window until the window is closed, Ctrl+Q is pressed, or SIGTERM or SIGINT arrives.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <memory>

#include "face.h"
#include "orvane_version.h"
#include "window/main_window.h"
#include "window/window_check.h"
#include "window/window_entry.h"

using namespace orvane::view;

namespace {

// SIGTERM and SIGINT write to this pair; the event loop reads the other end and quits, since a
// signal handler may not touch Qt.
int g_signalPipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full socket already holds a wake-up, so a write that fails loses nothing.
  [[maybe_unused]] const ssize_t written = write(g_signalPipe[0], &byte, 1);
  errno = savedErrno;
}

void ReportQtFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "Orvane: the window cannot start: %s; play with --view terminal instead\n",
                 qPrintable(message.simplified()));
  }
}

// While it lives, SIGTERM and SIGINT quit the application's event loop; afterwards they act as
// before again and the pair is closed.
class QuitOnSignals {
 public:
  explicit QuitOnSignals(QApplication& application) {
    // Without the pair the signals keep their default action and end the program at once, which
    // leaves nothing behind for a window; closing the window still quits normally.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(g_signalPipe[1], QSocketNotifier::Read);
    // Exits at once: quit() would ask the window, which asks the person, and the game in
    // progress is kept already.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &application,
                     [&application] { application.exit(0); });
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t k = 0; k < std::size(kSignals); ++k)
      sigaction(kSignals[k], &action, &m_before[k]);
  }
  ~QuitOnSignals() {
    if (g_signalPipe[0] < 0) return;
    m_notifier.reset();
    for (size_t k = 0; k < std::size(kSignals); ++k)
      sigaction(kSignals[k], &m_before[k], nullptr);
    for (int& end : g_signalPipe) {
      close(end);
      end = -1;
    }
  }
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT};
  struct sigaction m_before[std::size(kSignals)] = {};
  std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int OrvaneRunWindow(ViewCore* core) {
  if (const auto problem = WhyWindowCannotStart()) {
    std::fprintf(stderr, "Orvane: the window cannot start: %s\n", problem->c_str());
    return kFaceCannotStart;
  }
  qInstallMessageHandler(ReportQtFatal);
  static int argc = 1;
  static char name[] = "Orvane";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);
  QApplication::setApplicationName("Orvane");
  QApplication::setApplicationVersion(ORVANE_VERSION);
  const QuitOnSignals quitOnSignals(application);
  MainWindow window(*core);
  window.show();
  application.exec();
  return 0;
}
