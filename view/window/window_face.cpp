// The entry of libUIWindow.so: checks that a window can open, then runs Qt's event loop with the
// main window until the window is closed, Ctrl+Q is pressed, or SIGTERM or SIGINT arrives.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "face.h"
#include "window/main_window.h"
#include "window/window_check.h"
#include "window/window_entry.h"

namespace {

// SIGTERM and SIGINT write to this pair; the event loop reads the other end and quits, since a
// signal handler may not touch Qt.
int g_signalPipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_signalPipe[0], &byte, 1);
}

void ReportQtFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "Orvane: the window cannot start: %s; play with --view terminal instead\n",
                 qPrintable(message.simplified()));
  }
}

void QuitOnSignals(QApplication& application) {
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, &application);
  // Exits at once: quit() would ask the window, which asks the person, and the game in progress
  // is kept already.
  QObject::connect(notifier, &QSocketNotifier::activated, &application,
                   [&application] { application.exit(0); });
  for (int signal : {SIGTERM, SIGINT})
    std::signal(signal, OnQuitSignal);
}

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
  QuitOnSignals(application);
  MainWindow window(*core);
  window.show();
  application.exec();
  return 0;
}
