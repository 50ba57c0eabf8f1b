// window-start: how long the window takes to appear, against a bare Qt window of the same size,
// measured in turns on one X display (DISPLAY, for example an Xvfb): each run starts the program,
// waits for its first top-level window to be mapped, and ends it. The bare window is this program
// itself started with --bare; started with --bare-text it also has a menu bar and a line of text,
// which a window without text never pays for: the system's fonts.
//
//   window-start [RUNS] PROGRAM     (default 20 runs; PROGRAM is build/bin/Orvane)
//
// The program starts with fresh, empty state and config folders, so no kept game and no
// remembered geometry play a part.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The size the window opens at with no remembered geometry.
constexpr int kWidth = 900;
constexpr int kHeight = 660;

int RunBareWindow(int argc, char** argv, bool withText) {
  QApplication application(argc, argv);
  QMainWindow window;
  if (withText) {
    window.menuBar()->addMenu("&Game")->addAction("&New game");
    window.setCentralWidget(new QLabel("Five in a row"));
  }
  window.resize(kWidth, kHeight);
  window.show();
  return application.exec();
}

// Milliseconds from starting the command to the map of its first top-level window, or a negative
// number when none appeared within ten seconds.
double MillisecondsToMap(xcb_connection_t* connection, xcb_window_t root,
                         const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    return -1;
  double milliseconds = -1;
  const Clock::time_point deadline = start + std::chrono::seconds(10);
  while (Clock::now() < deadline && milliseconds < 0) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (event == nullptr) {
      usleep(200);
      continue;
    }
    if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
        reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root)
      milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::free(event);
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  // Whatever the ended program's windows still report is not the next run's.
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
    std::free(event);
  return milliseconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0) return RunBareWindow(argc, argv, false);
  if (argc >= 2 && std::strcmp(argv[1], "--bare-text") == 0) return RunBareWindow(argc, argv, true);
  const int runs = argc >= 3 ? std::atoi(argv[1]) : 20;
  const std::string program = argc >= 2 ? argv[argc - 1] : "build/bin/Orvane";
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window-start: no X display (DISPLAY)\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection);

  const std::filesystem::path folders =
      std::filesystem::temp_directory_path() / ("window-start-" + std::to_string(getpid()));
  setenv("XDG_STATE_HOME", (folders / "state").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folders / "config").c_str(), 1);
  const std::vector<std::string> commands[] = {{"/proc/self/exe", "--bare"},
                                               {"/proc/self/exe", "--bare-text"},
                                               {program, "--view", "window"}};
  std::vector<double> times[std::size(commands)];
  for (int run = 0; run < runs; ++run) {
    for (size_t k = 0; k < std::size(commands); ++k) {
      std::filesystem::remove_all(folders);
      const double time = MillisecondsToMap(connection, root, commands[k]);
      if (time < 0) {
        std::fprintf(stderr, "window-start: a window did not appear within 10 s\n");
        return 1;
      }
      times[k].push_back(time);
    }
  }
  std::filesystem::remove_all(folders);
  const double bare = Median(times[0]), withText = Median(times[1]), orvane = Median(times[2]);
  std::printf(
      "%d runs in turns, median to the map: bare Qt window %.1f ms, with a menu and text %.1f ms, "
      "Orvane %.1f ms; ratio %.2f to the bare window, %.2f to the one with text\n",
      runs, bare, withText, orvane, orvane / bare, orvane / withText);
  xcb_disconnect(connection);
  return 0;
}
