#include "terminal/terminal_keys.h"

#include <curses.h>

#include "terminal/terminal_face.h"

std::span<const TerminalKey> TerminalKeys() {
  static const TerminalKey kKeys[] = {
      {{KEY_UP, 'k'},
       "arrows, h j k l",
       "arrows/hjkl move",
       "move the cursor",
       &TerminalFace::CursorUp},
      {{KEY_DOWN, 'j'}, nullptr, nullptr, nullptr, &TerminalFace::CursorDown},
      {{KEY_LEFT, 'h'}, nullptr, nullptr, nullptr, &TerminalFace::CursorLeft},
      {{KEY_RIGHT, 'l'}, nullptr, nullptr, nullptr, &TerminalFace::CursorRight},
      {{'\n', '\r', KEY_ENTER, ' '},
       "Enter, Space",
       "Enter/Space place",
       "place your stone (a mouse click works too)",
       &TerminalFace::PlaceAtCursor},
      {{KEY_MOUSE}, nullptr, nullptr, nullptr, &TerminalFace::Click},
      {{':'},
       ":",
       ": type a cell",
       "type a cell such as h8, or save FILE / open FILE",
       &TerminalFace::PromptForCell},
      {{'c'},
       "c",
       "c computer moves",
       "the computer moves now (mid-game it takes your colour)",
       &TerminalFace::Ask<Request::kComputerMove>},
      {{'u'},
       "u",
       "u take back",
       "take back your last stone and the answer",
       &TerminalFace::Ask<Request::kTakeBack>},
      {{'n'}, "n", "n new game", "new game", &TerminalFace::NewGame},
      {{'t'},
       "t",
       "t hint",
       "hint: the cell the computer would choose for you",
       &TerminalFace::Ask<Request::kHint>},
      {{'['},
       "[  ]",
       "[ ] width",
       "search width down / up (1 to 4)",
       &TerminalFace::Ask<Request::kWidthDown>},
      {{']'}, nullptr, nullptr, nullptr, &TerminalFace::Ask<Request::kWidthUp>},
      {{'-'},
       "-  +",
       "- + depth",
       "search depth down / up (1 to 10)",
       &TerminalFace::Ask<Request::kDepthDown>},
      {{'+', '='}, nullptr, nullptr, nullptr, &TerminalFace::Ask<Request::kDepthUp>},
      {{'{'},
       "{  }",
       "{ } level",
       "level down / up (Child to Grandmaster)",
       &TerminalFace::Ask<Request::kLevelDown>},
      {{'}'}, nullptr, nullptr, nullptr, &TerminalFace::Ask<Request::kLevelUp>},
      {{'<'},
       "<  >",
       "< > replay",
       "step back / forward through the moves",
       &TerminalFace::Ask<Request::kReplayBack>},
      {{'>'}, nullptr, nullptr, nullptr, &TerminalFace::Ask<Request::kReplayForward>},
      {{KEY_HOME},
       "Home  End",
       nullptr,
       "the first move / the game as it stands",
       &TerminalFace::Ask<Request::kReplayFirst>},
      {{KEY_END}, nullptr, nullptr, nullptr, &TerminalFace::Ask<Request::kReplayLive>},
      {{KEY_PPAGE},
       "PgUp  PgDn",
       nullptr,
       "scroll the move list back / forward",
       &TerminalFace::MovesBack},
      {{KEY_NPAGE}, nullptr, nullptr, nullptr, &TerminalFace::MovesForward},
      {{'?'}, "?", "? help", "the list of keys", &TerminalFace::ShowHelp},
      {{'q', 'Q'}, "q", "q quit", "quit", &TerminalFace::Quit},
      {{KEY_RESIZE, 12}, nullptr, nullptr, nullptr, &TerminalFace::Redraw},
  };
  return kKeys;
}

const TerminalKey* FindTerminalKey(int code) {
  for (const TerminalKey& key : TerminalKeys()) {
    for (int candidate : key.codes) {
      if (candidate != 0 && candidate == code) return &key;
    }
  }
  return nullptr;
}
