// A question in a Windows message box whose buttons speak the game's language: Windows names a
// message box's buttons in the system's language, which need not be the one the game speaks, and
// a question that names its buttons ("Yes: black, No: white") must name the ones shown.
#pragma once

#include <windows.h>

#include <string>

namespace orvane::view {

// Asks with Yes and No, and Cancel when `cancel` is set, as the game's language names them; No
// is the default when there is no Cancel. Answers IDYES, IDNO or IDCANCEL.
int AskInGameLanguage(HWND owner, const std::string& question, bool cancel);

}  // namespace orvane::view
