/*
 * Does the start-up work that needs the Win32 API: common controls, console output, the view's
 * environment variable, the program's name and optional exports.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform.h"

namespace orvane::shell {

namespace {

bool HandleMissing(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

}  // namespace

void PrepareThePlatform() {
  InitCommonControls();
}

void ReachTheConsole() {
  const bool noOutput = HandleMissing(STD_OUTPUT_HANDLE);
  const bool noError = HandleMissing(STD_ERROR_HANDLE);
  // Both handles are tested before this call, since attaching can fill them in. A stream that
  // already has one, such as a redirected stream, is not reopened.
  if (!(noOutput || noError) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (noOutput) std::freopen("CONOUT$", "w", stdout);
  if (noError) std::freopen("CONOUT$", "w", stderr);
}

void SetEnvironment(const char* name, const char* value) {
  _putenv_s(name, value);
}

std::string ProgramName(const char* path) {
  std::string name(path);
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so nothing is erased.
  name.erase(0, name.find_last_of("/\\") + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The name is already in lower case here, so ".EXE" is removed too.
  const std::string extension = ".exe";
  if (name.ends_with(extension)) name.erase(name.size() - extension.size());
  return name;
}

void* FindOptionalExport(const char* library, const char*, int ordinal) {
  const HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str());
  // GetModuleHandleA finds only a library already loaded in the process; it loads nothing.
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
}

}  // namespace orvane::shell
