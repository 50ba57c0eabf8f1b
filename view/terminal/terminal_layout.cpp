#include "terminal/terminal_layout.h"

#include "core/view_core.h"

namespace orvane::view {

namespace {

// The game's area for a cell size: the board with its row labels, a gap, and the panel; the board
// with letters above and below, a blank line, the message line, a blank line, up to three lines of
// keys and the cursor's line.
TerminalLayout Sized(int cellWidth, int cellHeight) {
  const int boardColumns = 3 + cellWidth * (kSide - 1) + 7;
  const int boardLines = 1 + cellHeight * (kSide - 1) + 2;
  return {cellWidth, cellHeight, 0, 0, boardColumns + TerminalLayout::kPanelWidth, boardLines + 7};
}

}  // namespace

std::optional<TerminalLayout> TerminalLayout::For(int columns, int lines) {
  for (const TerminalLayout& candidate : {Sized(4, 2), Sized(2, 1)}) {
    if (candidate.width > columns || candidate.height > lines) continue;
    TerminalLayout layout = candidate;
    layout.left = (columns - layout.width) / 2;
    layout.top = (lines - layout.height) / 2;
    return layout;
  }
  return {};
}

std::optional<CellName> TerminalLayout::CellAt(int x, int y) const {
  if (x < BoardLeft() || y < BoardTop()) return {};
  const int column = (x - BoardLeft()) / cellWidth, row = (y - BoardTop()) / cellHeight;
  if ((y - BoardTop()) % cellHeight != 0 || (x - BoardLeft()) % cellWidth > 1) return {};
  if (!IsOnBoard(row, column)) return {};
  return CellName{row, column};
}

}  // namespace orvane::view
