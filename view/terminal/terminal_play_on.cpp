// The choice before play goes on from a replayed move, on the message line: b and w choose the
// colour, the level keys step through the levels offered, Enter takes the choice shown (at first
// the present one, so that Enter alone goes on) and Esc cancels it.
#include <curses.h>

#include <algorithm>
#include <cctype>

#include "core/fill_in.h"
#include "core/messages.h"
#include "terminal/terminal_face.h"

namespace orvane::view {

namespace {

constexpr int kEscape = 27;

bool IsEnter(int key) {
  return key == '\n' || key == '\r' || key == KEY_ENTER;
}

}  // namespace

std::optional<PlayOnChoice> TerminalFace::ChoosePlayOn() {
  PlayOnChoice choice = PresentPlayOnChoice(m_core);
  const std::vector<const Level*> levels = PlayOnLevels(m_core);
  const auto present = std::find(levels.begin(), levels.end(), choice.level);
  auto level = static_cast<size_t>(std::max<std::ptrdiff_t>(0, present - levels.begin()));
  const std::string keys = PlayOnPromptKeys("Enter", "b/w", "{ }", "Esc");
  for (;;) {
    choice.level = levels[level];
    m_message = JoinSentences(PlayOnQuestionOf(m_core, choice), keys);
    Draw();
    const int key = ReadKey();
    if (IsEnter(key) && m_layout) break;
    if (key == ERR || key == kEscape || key == 'q' || key == 'Q') {
      m_message = Cancelled();
      return {};
    }
    const int letter = std::tolower(key);
    if (letter == 'b' || letter == 'w') choice.personColour = letter == 'b' ? 1 : 2;
    if (key == '{' && level > 0) --level;
    if (key == '}' && level + 1 < levels.size()) ++level;
  }
  return choice;
}

}  // namespace orvane::view
