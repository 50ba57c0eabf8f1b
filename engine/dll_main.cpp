// The library's entry point on Windows. When the process ends, Windows ends the other threads
// before the library's objects, so the strong search, whose helper threads would otherwise be
// joined, is left for the process's end to take away.
#include <windows.h>

#include "exports.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_DETACH && reserved != nullptr) orvane::engine::LeaveTheSearchAlone();
  return TRUE;
}
