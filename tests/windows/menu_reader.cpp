// A library the menu check loads into a running Orvane.exe: wine keeps a menu's items in the
// process that made them, so only code inside the program can read its menu bar. Once loaded, it
// waits for the program's window, reads the menu bar and leaves its lines in the file MenuBarFile
// names for this process, written whole under a second name and then renamed.
#include <windows.h>

#include <cstdio>
#include <string>

#include "menu_bar.h"

namespace {

DWORD WINAPI LeaveMenuBar(void*) {
  HWND window = nullptr;
  for (int k = 0; k < 600 && window == nullptr; ++k) {
    window = WindowOfProcess(GetCurrentProcessId());
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) return 1;
  const std::string lines = MenuBarLines(ReadMenuBar(GetMenu(window)));
  const std::wstring file = MenuBarFile(GetCurrentProcessId());
  const std::wstring part = file + L".part";
  FILE* out = _wfopen(part.c_str(), L"wb");
  if (out == nullptr) return 1;
  std::fwrite(lines.data(), 1, lines.size(), out);
  std::fclose(out);
  return MoveFileExW(part.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  // The thread starts once the loader is done with this library.
  if (reason == DLL_PROCESS_ATTACH)
    CloseHandle(CreateThread(nullptr, 0, LeaveMenuBar, nullptr, 0, nullptr));
  return TRUE;
}
