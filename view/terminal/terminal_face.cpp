#include "terminal/terminal_face.h"

#include <curses.h>
#include <unistd.h>

#include <cstdio>

#include "core/notation.h"
#include "face.h"

namespace {

constexpr int kEscape = 27;
constexpr int kCtrlL = 12;

const char* const kHelp[] = {
    "Orvane: five in a row wins (six or more counts too).",
    "",
    "  arrows, h j k l   move the cursor",
    "  Enter, Space      place your stone (a mouse click works too)",
    "  :                 type a cell such as h8, then Enter (Esc cancels)",
    "  c                 the computer moves now (how it opens a game)",
    "  u                 take back your last stone and the answer",
    "  n                 new game",
    "  [  ]              search width down / up (1 to 4)",
    "  -  +              search depth down / up (1 to 10)",
    "  ?                 this help",
    "  q                 quit",
    "",
    "Press any key to go back to the game.",
};

class Terminal final : public Face {
 public:
  int Run(ViewCore& core) override {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
      std::fputs("Orvane: the terminal view needs a terminal on standard input and output\n",
                 stderr);
      return kFaceCannotStart;
    }
    TerminalFace(core).Run();
    return 0;
  }
};

}  // namespace

std::unique_ptr<Face> MakeTerminalFace() {
  return std::make_unique<Terminal>();
}

TerminalFace::TerminalFace(ViewCore& core) : m_core(core) {}

void TerminalFace::Run() {
  m_core.SetListener(this);
  m_core.GetStrength();
  m_message = "Your move: place a stone, or press c to let the computer open.";
  // A blocking read fails only when the terminal is gone; give up rather than spin.
  constexpr int kFailedReadsToGiveUp = 100;
  int failedReads = 0;
  while (failedReads < kFailedReadsToGiveUp) {
    Draw();
    const int key = getch();
    failedReads = key == ERR ? failedReads + 1 : 0;
    if (key != ERR && !HandleKey(key)) break;
  }
  m_core.SetListener(nullptr);
}

void TerminalFace::OnStoneShown() {
  m_message = m_core.Message();
  Draw();
}

void TerminalFace::OnGameOver() {
  m_message = OutcomeMessage(m_core.GameOutcome());
}

bool TerminalFace::HandleKey(int key) {
  if (TooSmall()) return key != 'q' && key != 'Q';
  switch (key) {
    case KEY_UP:
    case 'k':
      MoveCursor(-1, 0);
      break;
    case KEY_DOWN:
    case 'j':
      MoveCursor(1, 0);
      break;
    case KEY_LEFT:
    case 'h':
      MoveCursor(0, -1);
      break;
    case KEY_RIGHT:
    case 'l':
      MoveCursor(0, 1);
      break;
    case '\n':
    case '\r':
    case KEY_ENTER:
    case ' ':
      Place(m_cursorRow, m_cursorColumn);
      break;
    case KEY_MOUSE:
      Click();
      break;
    case ':':
      PromptForCell();
      break;
    case 'c':
      ComputerMove();
      break;
    case 'u':
      TakeBack();
      break;
    case 'n':
      NewGame();
      break;
    case '[':
      ChangeStrength(-1, 0);
      break;
    case ']':
      ChangeStrength(1, 0);
      break;
    case '-':
      ChangeStrength(0, -1);
      break;
    case '+':
    case '=':
      ChangeStrength(0, 1);
      break;
    case '?':
      ShowHelp();
      break;
    case 'q':
    case 'Q':
      return false;
    case KEY_RESIZE:
    case kCtrlL:
      clearok(stdscr, TRUE);
      break;
    default:
      m_message = "That key does nothing: press ? for the keys.";
      break;
  }
  return true;
}

void TerminalFace::MoveCursor(int rowStep, int columnStep) {
  m_cursorRow = (m_cursorRow + rowStep + kSide) % kSide;
  m_cursorColumn = (m_cursorColumn + columnStep + kSide) % kSide;
}

void TerminalFace::Place(int32_t row, int32_t column) {
  m_cursorRow = row;
  m_cursorColumn = column;
  m_core.PlacePersonStone(row, column);
  m_message = m_core.Message();
}

void TerminalFace::ComputerMove() {
  if (!m_core.IsOver()) {
    m_message = "Thinking...";
    Draw();
  }
  m_core.ComputerMove();
  m_message = m_core.Message();
}

void TerminalFace::TakeBack() {
  m_core.TakeBackLastExchange();
  m_message = m_core.Message();
}

void TerminalFace::NewGame() {
  m_core.NewGame();
  m_message = m_core.Message();
}

void TerminalFace::ChangeStrength(int32_t widthStep, int32_t depthStep) {
  m_core.ChangeStrength(widthStep, depthStep);
  m_message = m_core.Message();
}

void TerminalFace::Click() {
  MEVENT event;
  if (getmouse(&event) != OK) return;
  // Each cell is two columns wide, starting after the row labels.
  const int row = event.y - 1;
  const int column = (event.x - 3) / 2;
  if (event.x < 3 || row < 0 || row >= kSide || column >= kSide) return;
  Place(row, column);
}

void TerminalFace::PromptForCell() {
  m_prompting = true;
  m_prompt.clear();
  curs_set(1);
  for (;;) {
    Draw();
    const int key = getch();
    if (key == kEscape) {
      m_message = "Cancelled.";
      break;
    }
    if (key == '\n' || key == '\r' || key == KEY_ENTER) {
      const auto cell = ParseCellName(m_prompt);
      if (cell) {
        m_prompting = false;
        curs_set(0);
        return Place(cell->row, cell->column);
      }
      m_message = "'" + m_prompt + "' is not a cell: type a letter a-o and a number 1-15, as h8.";
      break;
    }
    if ((key == KEY_BACKSPACE || key == 127 || key == 8) && !m_prompt.empty()) {
      m_prompt.pop_back();
    } else if (key >= 32 && key < 127 && m_prompt.size() < 8) {
      m_prompt.push_back(static_cast<char>(key));
    }
  }
  m_prompting = false;
  curs_set(0);
}

void TerminalFace::ShowHelp() {
  const int height = static_cast<int>(sizeof kHelp / sizeof kHelp[0]) + 2;
  const int width = 66;
  WINDOW* help = newwin(height, width, (LINES - height) / 2, (COLS - width) / 2);
  box(help, 0, 0);
  for (int line = 0; line < height - 2; ++line)
    mvwaddstr(help, line + 1, 2, kHelp[line]);
  wrefresh(help);
  wgetch(help);
  delwin(help);
  touchwin(stdscr);
}
