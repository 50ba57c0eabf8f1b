// Drawing of the terminal face: the board with coordinates on the left, the side panel on the
// right, and the message and key lines at the bottom; all of it fits 80 x 24.
#include <curses.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/notation.h"
#include "terminal/terminal_face.h"
#include "terminal/terminal_keys.h"

namespace {

constexpr int kBoardLeft = 3;  // after the row labels
constexpr int kBoardTop = 1;   // after the column letters
constexpr int kPanelLeft = 38;
constexpr int kMessageLine = 18;
constexpr int kMoveRows = 9;
constexpr int kMoveColumns = 3;
constexpr int kMoveColumnWidth = 13;

int CellX(int32_t column) {
  return kBoardLeft + 2 * column;
}
int CellY(int32_t row) {
  return kBoardTop + row;
}

}  // namespace

const char* TerminalFace::StoneSymbol(int32_t colour) const {
  if (colour == 1) return m_screen.Utf8() ? "\u25CF" : "X";
  if (colour == 2) return m_screen.Utf8() ? "\u25CB" : "O";
  return m_screen.Utf8() ? "\u00B7" : ".";
}

std::string TerminalFace::Displayable(std::string text) const {
  if (m_screen.Utf8()) return text;
  for (int32_t colour : {1, 2}) {
    const std::string glyph = colour == 1 ? "\u25CF" : "\u25CB";
    for (size_t at = text.find(glyph); at != std::string::npos; at = text.find(glyph, at))
      text.replace(at, glyph.size(), StoneSymbol(colour));
  }
  return text;
}

int TerminalFace::ColourAttribute(short pair) const {
  return m_screen.Colours() ? static_cast<int>(COLOR_PAIR(pair)) : 0;
}

std::string TerminalFace::Describe(int32_t colour) const {
  return std::string(StoneSymbol(colour)) +
         (colour == m_core.PersonColour() ? " you" : " computer");
}

void TerminalFace::Draw() {
  erase();
  if (!DrawTooSmall()) {
    DrawBoard();
    DrawPanel();
    DrawFooter();
  }
  refresh();
}

bool TerminalFace::TooSmall() {
  return LINES < kGameLines || COLS < kGameColumns;
}

bool TerminalFace::DrawTooSmall() {
  if (!TooSmall()) return false;
  mvaddstr(0, 0, "The terminal is too small for Orvane:");
  mvaddstr(1, 0,
           ("it needs 80 x 24, this one is " + std::to_string(COLS) + " x " +
            std::to_string(LINES) + ".")
               .c_str());
  mvaddstr(2, 0, "Enlarge it, or press q to quit.");
  return true;
}

void TerminalFace::DrawBoard() {
  bool winning[kCells];
  m_core.FindWinningCells(winning);
  attron(ColourAttribute(kPairGrid));
  for (int32_t column = 0; column < kSide; ++column) {
    const char letter[2] = {static_cast<char>('a' + column), '\0'};
    mvaddstr(0, CellX(column), letter);
    mvaddstr(CellY(kSide), CellX(column), letter);
  }
  for (int32_t row = 0; row < kSide; ++row) {
    mvprintw(CellY(row), 0, "%2d", kSide - row);
    mvprintw(CellY(row), CellX(kSide), "%d", kSide - row);
  }
  attroff(ColourAttribute(kPairGrid));
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column)
      DrawCell(row, column, winning);
  }
}

void TerminalFace::DrawCell(int32_t row, int32_t column, const bool winning[]) {
  const int32_t stone = m_core.StoneAt(row, column);
  int attribute = stone == 0   ? ColourAttribute(kPairGrid)
                  : stone == 1 ? ColourAttribute(kPairColour1) | A_BOLD
                               : ColourAttribute(kPairColour2) | A_BOLD;
  if (winning[row * kSide + column]) attribute = ColourAttribute(kPairWinning) | A_BOLD;
  if (row == m_cursorRow && column == m_cursorColumn) attribute |= A_REVERSE;
  attron(attribute);
  mvaddstr(CellY(row), CellX(column), StoneSymbol(stone));
  attroff(attribute);
  const Move* last = m_core.LastMove();
  if (last != nullptr && last->row == row && last->column == column) {
    attron(ColourAttribute(kPairLastMove) | A_BOLD);
    mvaddstr(CellY(row), CellX(column) + 1, "<");
    attroff(ColourAttribute(kPairLastMove) | A_BOLD);
  }
}

void TerminalFace::DrawPanel() {
  attron(ColourAttribute(kPairTitle) | A_BOLD);
  mvaddstr(0, kPanelLeft, "Orvane - five in a row");
  attroff(ColourAttribute(kPairTitle) | A_BOLD);

  const int32_t person = m_core.PersonColour();
  mvprintw(2, kPanelLeft, "You       %s", StoneSymbol(person));
  mvprintw(3, kPanelLeft, "Computer  %s", StoneSymbol(3 - person));
  const std::string turn =
      m_core.IsOver() ? OutcomeSummary(m_core.GameOutcome()) : Describe(m_core.Turn());
  mvprintw(4, kPanelLeft, "Turn      %s", turn.c_str());
  const Strength strength = m_core.KnownStrength();
  mvprintw(5, kPanelLeft, "Strength  width %d, depth %d", strength.width, strength.depth);
  DrawMoves(7);
}

void TerminalFace::DrawMoves(int top) {
  mvprintw(top, kPanelLeft, "Moves (%d)", m_core.MoveCount());
  // The latest moves that fit, filling each column from the top.
  const int32_t shown = std::min<int32_t>(m_core.MoveCount(), kMoveRows * kMoveColumns);
  const int32_t first = m_core.MoveCount() - shown;
  for (int32_t k = 0; k < shown; ++k) {
    const Move& move = m_core.History()[first + k];
    const int y = top + 1 + k % kMoveRows;
    const int x = kPanelLeft + (k / kMoveRows) * kMoveColumnWidth;
    mvprintw(y, x, "%3d ", first + k + 1);
    attron(ColourAttribute(move.colour == 1 ? kPairColour1 : kPairColour2) | A_BOLD);
    addstr(StoneSymbol(move.colour));
    attroff(ColourAttribute(move.colour == 1 ? kPairColour1 : kPairColour2) | A_BOLD);
    printw(" %s", FormatCellName(move.row, move.column).c_str());
  }
}

void TerminalFace::DrawFooter() {
  if (m_prompting) {
    mvprintw(kMessageLine, 0, "Cell (as h8, Esc cancels): %s", m_prompt.c_str());
  } else {
    attron(A_BOLD);
    mvaddstr(kMessageLine, 0, Displayable(m_message).c_str());
    attroff(A_BOLD);
  }
  // The keys' short forms, on as many lines as they need.
  int line = kMessageLine + 2;
  std::string text;
  for (const TerminalKey& key : TerminalKeys()) {
    if (key.footer == nullptr) continue;
    if (!text.empty() && text.size() + 2 + std::strlen(key.footer) >= kGameColumns) {
      mvaddstr(line++, 0, text.c_str());
      text.clear();
    }
    text += (text.empty() ? "" : "  ") + std::string(key.footer);
  }
  mvaddstr(line, 0, text.c_str());
  mvprintw(kMessageLine + 4, 0, "Cursor %s", FormatCellName(m_cursorRow, m_cursorColumn).c_str());
  if (m_prompting) move(kMessageLine, 27 + static_cast<int>(m_prompt.size()));
}
