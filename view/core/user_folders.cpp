#include "core/user_folders.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
// windows.h first: the shell's header needs its types.
#include <shlobj.h>
#endif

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

// The Documents folder as ~/.config/user-dirs.dirs names it, in the form xdg-user-dirs writes:
// XDG_DOCUMENTS_DIR="$HOME/Documents", or an absolute path.
std::filesystem::path DocumentsOfUserDirs(const std::filesystem::path& home) {
  const std::filesystem::path config = FromEnvironment("XDG_CONFIG_HOME");
  std::ifstream file((config.is_absolute() ? config : home / ".config") / "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  std::string line;
  for (int lines = 0; lines < 100 && std::getline(file, line); ++lines) {
    if (line.rfind(kKey, 0) != 0 || line.back() != '"') continue;
    const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
    if (!value.empty() && value[0] == '/') return value;
  }
  return {};
}
#endif

}  // namespace

#ifdef _WIN32
std::filesystem::path DocumentsFolder() {
  wchar_t* folder = nullptr;
  std::filesystem::path documents;
  if (SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder) == S_OK) documents = folder;
  CoTaskMemFree(folder);
  return documents.is_absolute() ? documents : FromEnvironment("USERPROFILE");
}
#else
std::filesystem::path DocumentsFolder() {
  const std::filesystem::path home = FromEnvironment("HOME");
  if (!home.is_absolute()) return {};
  std::filesystem::path documents = FromEnvironment("XDG_DOCUMENTS_DIR");
  if (!documents.is_absolute()) documents = DocumentsOfUserDirs(home);
  // With no folder named, the usual one, where it is there.
  if (!documents.is_absolute()) documents = home / "Documents";
  std::error_code error;
  return std::filesystem::is_directory(documents, error) ? documents : home;
}
#endif

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ShownPath(const std::filesystem::path& path) {
  const std::string text = Utf8OfPath(path);
#ifndef _WIN32
  const std::string home = Utf8OfPath(FromEnvironment("HOME"));
  if (home.size() > 1 && text.rfind(home + "/", 0) == 0)
    return std::string("~").append(text, home.size());
#endif
  return text;
}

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
