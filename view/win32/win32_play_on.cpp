// The choice before play goes on from a replayed move: a yes/no box asks whether to go on with the
// present colour and level (Yes, the default, so that Enter alone goes on); No opens a menu of
// both colours, each with the levels offered, the present one checked.
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/play_on.h"
#include "win32/win32_text.h"
#include "win32/win32_window.h"

namespace orvane::view {

namespace {

// A menu item's number: the colour's hundreds and the level's place in the list, from 1.
constexpr int32_t kColourStep = 100;

}  // namespace

std::optional<PlayOnChoice> Win32Window::ChoosePlayOn(const PlayOnChoice& present) {
  const std::string question =
      PlayOnQuestionOf(m_core, present) + "\n\n" + PlayOnBoxKeys("Yes", "No", "Cancel");
  const int answer = MessageBoxW(m_window, Wide(question).c_str(), L"Orvane",
                                 MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1);
  if (answer == IDYES) return present;
  if (answer != IDNO) return {};
  const std::vector<const Level*> levels = PlayOnLevels(m_core);
  HMENU menu = CreatePopupMenu();
  for (const int32_t colour : {1, 2}) {
    HMENU sub = CreatePopupMenu();
    for (size_t k = 0; k < levels.size(); ++k) {
      const bool now = colour == present.personColour && levels[k] == present.level;
      AppendMenuW(sub, MF_STRING | (now ? MF_CHECKED : 0u),
                  static_cast<UINT_PTR>(colour * kColourStep + static_cast<int32_t>(k) + 1),
                  Wide(PlayOnLevelText(m_core, levels[k])).c_str());
    }
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                Wide(PlayOnSideText(m_core, colour)).c_str());
  }
  POINT corner{40, 40};
  ClientToScreen(m_window, &corner);
  const int32_t chosen =
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, 0, m_window, nullptr);
  // Destroying the menu destroys its submenus.
  DestroyMenu(menu);
  if (chosen == 0) return {};
  return PlayOnChoice{chosen / kColourStep, levels[static_cast<size_t>(chosen % kColourStep - 1)]};
}

}  // namespace orvane::view
