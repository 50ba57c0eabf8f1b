#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "platform.h"

void PrepareThePlatform() {
  InitCommonControls();
}

void SetEnvironment(const char* name, const char* value) {
  _putenv_s(name, value);
}

void* FindOptionalExport(const char* library, const char*, int ordinal) {
  const HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str());
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
}
