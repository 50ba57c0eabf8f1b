#include "core/user_folders.h"

#include <cstdlib>

namespace {

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

#ifndef _WIN32
// An XDG variable holds an absolute path, or it is to be ignored.
std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
  std::filesystem::path base = FromEnvironment(variable);
  if (!base.is_absolute()) base = FromEnvironment("HOME") / underHome;
  return base / "orvane";
}
#endif

}  // namespace

#ifdef _WIN32
std::filesystem::path StateFolder() {
  return FromEnvironment("LOCALAPPDATA") / "Orvane";
}
std::filesystem::path ConfigFolder() {
  return StateFolder();
}
#else
std::filesystem::path StateFolder() {
  return XdgFolder("XDG_STATE_HOME", ".local/state");
}
std::filesystem::path ConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}
#endif

std::string ExpandHome(const std::string& typed) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || typed.empty() || typed[0] != '~') return typed;
  if (typed.size() == 1 || typed[1] == '/') return home + typed.substr(1);
  return typed;
}
