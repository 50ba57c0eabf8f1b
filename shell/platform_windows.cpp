#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdlib>

#include "platform.h"

void PrepareThePlatform() {
  InitCommonControls();
}

void SetEnvironment(const char* name, const char* value) {
  _putenv_s(name, value);
}
