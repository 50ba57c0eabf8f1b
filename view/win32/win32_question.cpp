/*
 * Asks through a message box whose buttons a hook on this thread relabels while the box is up.
 */
#include "win32/win32_question.h"

#include "core/messages.h"
#include "win32/win32_text.h"

namespace orvane::view {

namespace {

HHOOK g_hook = nullptr;

// Renames the buttons of the box this thread is about to show, once its window exists.
LRESULT CALLBACK RenameButtons(int code, WPARAM window, LPARAM details) {
  if (code == HCBT_ACTIVATE) {
    const auto dialog = reinterpret_cast<HWND>(window);
    SetDlgItemTextW(dialog, IDYES, Wide(AnswerYes()).c_str());
    SetDlgItemTextW(dialog, IDNO, Wide(AnswerNo()).c_str());
    SetDlgItemTextW(dialog, IDCANCEL, Wide(AnswerCancel()).c_str());
  }
  return CallNextHookEx(g_hook, code, window, details);
}

}  // namespace

int AskInGameLanguage(HWND owner, const std::string& question, bool cancel) {
  // Set before the box opens, because MessageBoxW returns only once it is answered.
  g_hook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  // The second button is made the default only in the box without Cancel; with Cancel, Yes stays
  // the default.
  const UINT buttons = cancel ? MB_YESNOCANCEL : MB_YESNO | MB_DEFBUTTON2;
  const int answer =
      MessageBoxW(owner, Wide(question).c_str(), L"Orvane", buttons | MB_ICONQUESTION);
  UnhookWindowsHookEx(g_hook);
  g_hook = nullptr;
  return answer;
}

}  // namespace orvane::view
