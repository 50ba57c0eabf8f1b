#include "controller.h"

#include "game_block.h"
#include "player_api.h"
#include "ui_api.h"

namespace orvane::shell {

int32_t g_gameBlock[kGameBlockSize];

void ResetGameBlock() {
  for (int32_t cell = 0; cell < kBoardCells; ++cell)
    g_board[cell] = 0;
  g_turn = 1;
  g_reserved[0] = -1;
  g_reserved[1] = -1;
}

namespace {

constexpr int32_t kRefused = -1;

// The controller's own rule for passing the turn: 2 after 1, and 1 after anything else.
int32_t NextColour(int32_t turn) {
  return turn == 1 ? 2 : 1;
}

int32_t& BoardCell(intptr_t row, intptr_t column) {
  return g_board[row * kBoardSide + column];
}

// Places an accepted stone in the block and shows it; answers whether it completed five, in
// which case the view has been told and the game is over.
bool RecordStone(int32_t row, int32_t column, int32_t colour) {
  BoardCell(row, column) = colour;
  UIShowStone(row, column, 1);
  if (!IsWin(colour)) return false;
  UIGameOver(colour);
  g_turn = 0;
  return true;
}

int32_t ComputerMove() {
  const int32_t colour = g_turn;
  int32_t position[2];
  if (!GetBestPos(position, colour)) {
    UIGameOver(0);
    return 0;
  }
  if (!Go(position[0], position[1], colour)) {
    g_turn = 0;
    return 0;
  }
  if (RecordStone(position[0], position[1], colour)) return 0;
  g_turn = NextColour(g_turn);
  return 0;
}

int32_t PlaceStone(intptr_t row, intptr_t column) {
  // An off-board cell is refused before the board is read, as for a take-back.
  if (!IsOnBoard(row, column)) return kRefused;
  if (BoardCell(row, column) != 0) return 0;
  const int32_t colour = g_turn;
  g_turn = NextColour(colour);
  if (!Go(static_cast<int32_t>(row), static_cast<int32_t>(column), colour)) {
    g_turn = 0;
    return 0;
  }
  if (RecordStone(static_cast<int32_t>(row), static_cast<int32_t>(column), colour)) return 0;
  return ComputerMove();
}

int32_t TakeBack(intptr_t row, intptr_t column) {
  if (!IsOnBoard(row, column)) return kRefused;
  if (BoardCell(row, column) == 0) return kRefused;
  // The view clears the cell and fixes the turn itself once this answers 0. Back answers false
  // only when the engine holds no stone there; the view clears the cell all the same, so the
  // engine and the block agree again either way, and its answer changes nothing here.
  Back(static_cast<int32_t>(row), static_cast<int32_t>(column));
  return 0;
}

}  // namespace
}  // namespace orvane::shell

extern "C" int32_t GameCommandProc(int32_t command, intptr_t x, intptr_t y) {
  using namespace orvane::shell;
  switch (command) {
    case CMD_PLACE:
      return PlaceStone(x, y);
    case CMD_BACK:
      return TakeBack(x, y);
    case CMD_NEWGAME:
      Initialize(nullptr);
      return 0;
    case CMD_COMPUTER:
      return ComputerMove();
    case CMD_SETCLASS:
      SetClass(static_cast<int32_t>(x), static_cast<int32_t>(y));
      return 0;
    case CMD_GETCLASS:
      GetClass(reinterpret_cast<int32_t*>(x), reinterpret_cast<int32_t*>(y));
      return 0;
    default:
      return 0;
  }
}
