#include "win32/win32_commands.h"

#include <string>

#include "win32/win32_text.h"
#include "win32/win32_window.h"

std::span<const Win32Command> Win32Commands() {
  static const Win32Command kCommands[] = {
      {"&File", "&Open game...\tCtrl+O", "Ctrl+O", 'O', "", &Win32Window::OpenGame},
      {"&File", "&Save game...\tCtrl+S", "Ctrl+S", 'S', "", &Win32Window::SaveGame},
      {"&Game", "&New game\tCtrl+N", "Ctrl+N, N", 'N', "n", &Win32Window::NewGame},
      {"&Game", "&Computer moves\tC", "C", 0, "c", &Win32Window::Ask<Request::kComputerMove>},
      {"&Game", "&Take back\tCtrl+Z", "Ctrl+Z, U", 'Z', "u", &Win32Window::Ask<Request::kTakeBack>},
      {"&Game", "&Hint\tCtrl+H", "Ctrl+H, T", 'H', "t", &Win32Window::Ask<Request::kHint>},
      {"&Game", "&Quit\tCtrl+Q", "Ctrl+Q", 'Q', "", &Win32Window::Quit},
      {"&Strength", "Level down\t{", "{", 0, "{", &Win32Window::Ask<Request::kLevelDown>},
      {"&Strength", "Level up\t}", "}", 0, "}", &Win32Window::Ask<Request::kLevelUp>},
      {"&Strength", "Width down\t[", "[", 0, "[", &Win32Window::Ask<Request::kWidthDown>},
      {"&Strength", "Width up\t]", "]", 0, "]", &Win32Window::Ask<Request::kWidthUp>},
      {"&Strength", "Depth down\t-", "-", 0, "-", &Win32Window::Ask<Request::kDepthDown>},
      {"&Strength", "Depth up\t+", "+, =", 0, "+=", &Win32Window::Ask<Request::kDepthUp>},
      {"&Replay", "&First move\tHome", "Home", 0, "", &Win32Window::Ask<Request::kReplayFirst>},
      {"&Replay", "&Back one move\t<", "<", 0, "<", &Win32Window::Ask<Request::kReplayBack>},
      {"&Replay", "&Forward one move\t>", ">", 0, ">", &Win32Window::Ask<Request::kReplayForward>},
      {"&Replay", "The game as it &stands\tEnd", "End", 0, "",
       &Win32Window::Ask<Request::kReplayLive>},
      {"&Help", "&Keys\tF1", "F1, ?", 0, "?", &Win32Window::ShowKeys},
      {"&Help", "&About Orvane", "", 0, "", &Win32Window::ShowAbout},
      {nullptr, "Move the cursor left", "Left, H", 0, "h", &Win32Window::CursorLeft},
      {nullptr, "Move the cursor right", "Right, L", 0, "l", &Win32Window::CursorRight},
      {nullptr, "Move the cursor up", "Up, K", 0, "k", &Win32Window::CursorUp},
      {nullptr, "Move the cursor down", "Down, J", 0, "j", &Win32Window::CursorDown},
      {nullptr, "Place a stone at the cursor (or click a cell)", "Enter, Space", 0, " \r",
       &Win32Window::PlaceAtCursor},
  };
  return kCommands;
}

HMENU BuildMenuBar() {
  HMENU bar = CreateMenu();
  HMENU current = nullptr;
  const char* currentName = nullptr;
  const auto commands = Win32Commands();
  for (size_t k = 0; k < commands.size(); ++k) {
    const Win32Command& command = commands[k];
    if (command.menu == nullptr) continue;
    if (currentName == nullptr || std::string(currentName) != command.menu) {
      current = CreatePopupMenu();
      AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(current), Wide(command.menu).c_str());
      currentName = command.menu;
    }
    AppendMenuW(current, MF_STRING, kFirstCommandId + k, Wide(command.text).c_str());
  }
  return bar;
}
