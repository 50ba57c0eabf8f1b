#include "core/user_folders.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace orvane::view {

namespace {

// On Windows the environment is read in UTF-16: its narrow copy is in the local code page.
std::filesystem::path FromEnvironment(const char* name) {
#ifdef _WIN32
  const std::wstring wideName(name, name + std::strlen(name));  // the names are ASCII
  const wchar_t* value = _wgetenv(wideName.c_str());
#else
  const char* value = std::getenv(name);
#endif
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

#ifndef _WIN32
// An XDG variable holds an absolute path, or it is to be ignored. Without it or an absolute HOME
// there is no folder of the person's: none is made up relative to wherever the program runs.
std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
  const std::filesystem::path base = FromEnvironment(variable);
  if (base.is_absolute()) return base / "orvane";
  const std::filesystem::path home = FromEnvironment("HOME");
  if (home.is_absolute()) return home / underHome / "orvane";
  return {};
}
#endif

}  // namespace

#ifdef _WIN32
std::filesystem::path StateFolder() {
  const std::filesystem::path base = FromEnvironment("LOCALAPPDATA");
  return base.is_absolute() ? base / "Orvane" : std::filesystem::path();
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

}  // namespace orvane::view
