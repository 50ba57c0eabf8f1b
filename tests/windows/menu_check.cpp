// Reads the Win32 window's menu bar back from Windows, item by item in UTF-16, and compares it
// with the core's command table in the language in force: the menus' titles, and in each menu
// the table's entries, in the table's order, each with its label, its first window key and its
// id; and the named levels in the Strength menu. Prints the items and what differs; exits with
// status 1 when anything does.
//
//   win32_menu_check                  the menu bar this program builds, in English
//   win32_menu_check LANG FOLDER      the menus of FOLDER\Orvane.exe started with --language LANG,
//                                     against the catalog in FOLDER\locale, no title the English
//                                     one; and the buttons of a question it asks
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/language_choice.h"
#include "core/levels.h"
#include "core/translation.h"
#include "menu_bar.h"
#include "win32/win32_commands.h"
#include "win32/win32_text.h"

using namespace orvane::view;

namespace {

int g_differences = 0;

void Expect(const std::string& shown, const std::string& expected, const std::string& what) {
  if (shown == expected) return;
  std::printf("%s: Windows shows \"%s\", the game says \"%s\"\n", what.c_str(), shown.c_str(),
              expected.c_str());
  ++g_differences;
}

// The items with an id in [first, last), in the menu's order.
std::vector<std::pair<int, std::string>> Items(const ShownMenu& menu, int first, int last) {
  std::vector<std::pair<int, std::string>> items;
  for (const auto& item : menu.items) {
    if (item.first >= first && item.first < last) items.push_back(item);
  }
  return items;
}

void CheckCommands(const ShownMenu& menu, Menu which) {
  const auto items = Items(menu, kFirstCommandId, kFirstLevelId);
  size_t next = 0;
  for (const CommandInfo& info : Commands()) {
    // The languages are a submenu, checked on their own.
    if (info.menu != which || info.command == Command::kLanguage) continue;
    const std::string label = Translate(info.label);
    const std::string what = menu.title + " > " + PlainLabel(info);
    if (next >= items.size()) {
      Expect("(nothing)", label, what);
      continue;
    }
    const auto& [id, text] = items[next++];
    const std::vector<std::string> keys = KeyNames(info, kWindowFace);
    const size_t tab = text.find('\t');
    Expect(text.substr(0, tab), tab == std::string::npos ? label : label + kGapBeforeKey,
           what + ", its label");
    Expect(tab == std::string::npos ? "" : text.substr(tab + 1), keys.empty() ? "" : keys.front(),
           what + ", its key");
    Expect(std::to_string(id), std::to_string(kFirstCommandId + static_cast<int>(info.command)),
           what + ", its id");
    std::printf("%s\t%s\n", what.c_str(), tab == std::string::npos ? "" : text.c_str() + tab + 1);
  }
  for (; next < items.size(); ++next)
    Expect(items[next].second, "(nothing)", menu.title + ", an item not in the table");
}

void CheckLevels(const ShownMenu& strength) {
  const auto items = Items(strength, kFirstLevelId, kFirstWidthId);
  const auto levels = Levels();
  Expect(std::to_string(items.size()), std::to_string(levels.size()), "the number of levels");
  for (size_t k = 0; k < std::min(items.size(), levels.size()); ++k) {
    const std::string name = Translate(levels[k].name);
    Expect(items[k].second.substr(0, name.size()), name, "level " + std::to_string(k + 1));
  }
}

std::string MenuString(HMENU menu, int position) {
  wchar_t text[256];
  const int length = GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return Utf8(std::wstring_view(text, static_cast<size_t>(std::max(length, 0))));
}

// The Help menu's Language submenu of a bar built with Deutsch chosen: the system's languages,
// then each language named in itself, Deutsch checked.
void CheckLanguages(HMENU bar) {
  HMENU help = GetSubMenu(bar, static_cast<int>(Menu::kHelp));
  HMENU languages = nullptr;
  for (int k = 0; help != nullptr && k < GetMenuItemCount(help); ++k) {
    if (GetSubMenu(help, k) == nullptr) continue;
    languages = GetSubMenu(help, k);
    Expect(MenuString(help, k), CommandOf(Command::kLanguage).label, "the Language menu");
  }
  if (languages == nullptr) return Expect("(nothing)", "a Language menu", "Help");
  std::vector<std::string> names;
  for (int k = 0; k < GetMenuItemCount(languages); ++k) {
    const int id = static_cast<int>(GetMenuItemID(languages, k));
    if (id >= kFirstLanguageId) names.push_back(MenuString(languages, k));
  }
  const std::vector<LanguageName> named = ChoosableLanguages();
  Expect(std::to_string(names.size()), std::to_string(named.size() + 1), "the number of languages");
  for (size_t k = 1; k < std::min(names.size(), named.size() + 1); ++k)
    Expect(names[k], named[k - 1].name, "language " + std::to_string(k));
  const auto german = static_cast<UINT>(kFirstLanguageId + 1 +
                                        (std::find_if(named.begin(), named.end(),
                                                      [](const LanguageName& language) {
                                                        return language.code == std::string("de");
                                                      }) -
                                         named.begin()));
  Expect(GetMenuState(languages, german, MF_BYCOMMAND) & MF_CHECKED ? "checked" : "not checked",
         "checked", "the chosen language, Deutsch");
}

void CheckMenuBar(const std::vector<ShownMenu>& menus, bool english) {
  Expect(std::to_string(menus.size()), std::to_string(std::size(kMenuTitles)),
         "the number of menus");
  for (size_t m = 0; m < std::size(kMenuTitles) && m < menus.size(); ++m) {
    const std::string what = "menu " + std::to_string(m + 1);
    Expect(menus[m].title, Translate(kMenuTitles[m]), what);
    if (!english && menus[m].title == kMenuTitles[m]) Expect(menus[m].title, "not English", what);
    std::printf("%s\t%s\n", what.c_str(), menus[m].title.c_str());
    CheckCommands(menus[m], static_cast<Menu>(m));
    if (static_cast<Menu>(m) == Menu::kStrength) CheckLevels(menus[m]);
  }
}

std::wstring FolderOfThisProgram() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring program(path, length);
  return program.substr(0, program.find_last_of(L'\\') + 1);
}

// Loads the library into the process, on a thread of its own there.
bool LoadInto(HANDLE process, const std::wstring& library) {
  const size_t bytes = (library.size() + 1) * sizeof(wchar_t);
  void* name = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
  if (name == nullptr || !WriteProcessMemory(process, name, library.c_str(), bytes, nullptr))
    return false;
  auto* load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
  HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, name, 0, nullptr);
  if (thread == nullptr) return false;
  DWORD loaded = 0;
  const bool done = WaitForSingleObject(thread, 60000) == WAIT_OBJECT_0 &&
                    GetExitCodeThread(thread, &loaded) && loaded != 0;
  CloseHandle(thread);
  return done;
}

// The file's text once it is there, within a minute (a bound meant to catch a hang).
std::optional<std::string> TextOnceThere(const std::wstring& file) {
  for (int k = 0; k < 600; ++k) {
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      in.close();
      DeleteFileW(file.c_str());
      return text.str();
    }
    Sleep(100);
  }
  return std::nullopt;
}

void RunCommand(HWND window, Command command) {
  PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(kFirstCommandId + static_cast<int>(command)),
               0);
}

BOOL CALLBACK FindQuestion(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

std::string ButtonText(HWND question, int button) {
  wchar_t text[64] = {};
  SendMessageW(GetDlgItem(question, button), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return Utf8(text);
}

// The question before a game in progress is dropped, asked by a new game after the computer's
// first move: its buttons in the language in force. No keeps the game.
void CheckQuestion(const PROCESS_INFORMATION& program) {
  HWND window = WindowOfProcess(program.dwProcessId);
  RunCommand(window, Command::kComputerMove);
  Sleep(2000);
  RunCommand(window, Command::kNewGame);
  HWND question = nullptr;
  for (int k = 0; k < 300 && question == nullptr; ++k) {
    EnumThreadWindows(program.dwThreadId, FindQuestion, reinterpret_cast<LPARAM>(&question));
    if (question == nullptr) Sleep(100);
  }
  if (question == nullptr) return Expect("(none)", "a question", "a new game in progress");
  Expect(ButtonText(question, IDYES), Translate("Yes"), "the question's Yes");
  Expect(ButtonText(question, IDNO), Translate("No"), "the question's No");
  std::printf("the question's buttons\t%s %s\n", ButtonText(question, IDYES).c_str(),
              ButtonText(question, IDNO).c_str());
  PostMessageW(question, WM_COMMAND, IDNO, 0);
}

// Closes the program's window as the person would; with no game to drop it ends with status 0.
void Close(const PROCESS_INFORMATION& program) {
  PostMessageW(WindowOfProcess(program.dwProcessId), WM_CLOSE, 0, 0);
  DWORD status = 1;
  const bool ended = WaitForSingleObject(program.hProcess, 30000) == WAIT_OBJECT_0 &&
                     GetExitCodeProcess(program.hProcess, &status);
  if (!ended) TerminateProcess(program.hProcess, 1);
  Expect(ended ? std::to_string(status) : "running", "0", "the program's end once closed");
}

// The menu bar of FOLDER\Orvane.exe started in the language, read from inside it.
std::vector<ShownMenu> MenusOfProgram(const std::wstring& folder, const std::string& language) {
  std::wstring line = L"\"" + folder + L"\\Orvane.exe\" --language " + Wide(language);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION program{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &program)) {
    Expect("(not started)", Utf8(line), "the program");
    return {};
  }
  WaitForInputIdle(program.hProcess, 60000);
  std::optional<std::string> lines;
  if (LoadInto(program.hProcess, FolderOfThisProgram() + L"win32_menu_reader.dll")) {
    lines = TextOnceThere(MenuBarFile(program.dwProcessId));
  }
  if (!lines) Expect("(not read)", "its menu bar", "the program's window");
  if (lines) CheckQuestion(program);
  Close(program);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
  return lines ? MenuBarOfLines(*lines) : std::vector<ShownMenu>{};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 1) {
    HMENU bar = BuildMenuBar("de");
    CheckMenuBar(ReadMenuBar(bar), true);
    CheckLanguages(bar);
  } else if (argc == 3) {
    const std::string language = Utf8(argv[1]);
    const std::wstring folder = argv[2];
    if (!UseLanguage(language, std::filesystem::path(folder) / L"locale")) {
      Expect("(none)", language, "the catalog in " + Utf8(folder) + "\\locale");
    } else {
      CheckMenuBar(MenusOfProgram(folder, language), false);
    }
  } else {
    std::fputs("usage: win32_menu_check [LANG FOLDER]\n", stderr);
    return 2;
  }
  return g_differences == 0 ? 0 : 1;
}
