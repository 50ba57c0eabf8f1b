/*
 * Tests whether a window could open from the environment, the file system and a trial connection.
 * WhyWindowCannotStart settles the platform name, looks for its plugin, then checks the display
 * that platform needs; the first failure becomes the answer. No state is kept, so each call looks
 * afresh.
 */
#include "window/window_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>

namespace orvane::view {

namespace {

const char* const kRemedy = "; play with --view terminal instead";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform Qt will use: QT_QPA_PLATFORM up to its options, else Wayland or X11.
std::string Platform() {
  std::string platform = Environment("QT_QPA_PLATFORM");
  platform = platform.substr(0, platform.find(':'));
  if (!platform.empty()) return platform;
  // X11 is chosen when both displays are set, and also when neither is, so the complaint then
  // names DISPLAY.
  return Environment("DISPLAY").empty() && !Environment("WAYLAND_DISPLAY").empty() ? "wayland"
                                                                                   : "xcb";
}

bool PluginInstalled(const std::string& platform) {
  const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libq" +
                         QString::fromStdString(platform) + ".so";
  // A set QT_PLUGIN_PATH passes without a look inside it.
  return QFileInfo::exists(plugin) || !Environment("QT_PLUGIN_PATH").empty();
}

// A local X display (":0", "unix:0.0") is a socket in /tmp/.X11-unix; try to connect to it.
bool LocalDisplayAnswers(const std::string& display) {
  const size_t colon = display.find(':');
  const std::string host = display.substr(0, colon);
  // A display on another host has no local socket to try, so it passes untested.
  if (colon == std::string::npos || (!host.empty() && host != "unix")) return true;
  // In "unix:0.0" the colon is at 4 and the dot at 6, which keeps one character, "0". In ":0"
  // there is no dot, and the huge length is cut at the string's end.
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = "/tmp/.X11-unix/X" + number;
  // strcpy also writes a closing null, so a path that fills the whole array is refused.
  if (path.size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return true;
  const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

}  // namespace

std::optional<std::string> WhyWindowCannotStart() {
  const std::string platform = Platform();
  if (!PluginInstalled(platform)) {
    return "the Qt platform plugin '" + platform + "' is not installed (Debian: qt6-qpa-plugins)" +
           kRemedy;
  }
  // Platforms other than these two need only their plugin.
  if (platform == "xcb") {
    const std::string display = Environment("DISPLAY");
    if (display.empty()) return std::string("no display: DISPLAY is not set") + kRemedy;
    if (!LocalDisplayAnswers(display))
      return "the display " + display + " does not answer" + kRemedy;
  }
  if (platform == "wayland" && Environment("WAYLAND_DISPLAY").empty()) {
    return std::string("no display: WAYLAND_DISPLAY is not set") + kRemedy;
  }
  return {};
}

}  // namespace orvane::view
