// Where the terminal face draws: the game's area centred in the terminal, holding the board
// with its coordinates, the side panel on the right, and the message and key lines below. A
// terminal of 108 x 37 or more gets a board with cells twice as wide and tall.
#pragma once

#include <optional>

#include "core/notation.h"
#include "game_facts.h"

namespace orvane::view {

struct TerminalLayout {
  int cellWidth;   // columns from one cell to the next
  int cellHeight;  // lines from one cell to the next
  int left, top;   // the game's area
  int width, height;

  // Null when the terminal is smaller than 80 x 24.
  static std::optional<TerminalLayout> For(int columns, int lines);

  int BoardLeft() const { return left + 3; }  // after the row labels
  int BoardTop() const { return top + 1; }    // after the column letters
  int CellX(int32_t column) const { return BoardLeft() + cellWidth * column; }
  int CellY(int32_t row) const { return BoardTop() + cellHeight * row; }
  // Below the board's last row, where the lower column letters go.
  int BoardBottom() const { return CellY(kBoardSide - 1) + 1; }
  int PanelLeft() const { return CellX(kBoardSide - 1) + 7; }
  static constexpr int kPanelWidth = 42;  // to the game area's right edge
  int MessageLine() const { return BoardBottom() + 2; }
  // A long message takes the blank line below its own too.
  static constexpr int kMessageLines = 2;
  // The move list: its title's line, and how many lines and columns of moves follow it.
  int MovesTop() const { return top + 7; }
  int MoveRows() const { return BoardBottom() - MovesTop(); }
  static constexpr int kMoveColumns = 3;
  static constexpr int kMoveColumnWidth = 13;
  // The cell drawn at a screen position (a stone and the column after it), if any.
  std::optional<CellName> CellAt(int x, int y) const;
};

}  // namespace orvane::view
