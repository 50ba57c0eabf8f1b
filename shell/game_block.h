// The game block the program shares with the view: 225 board cells in row-major order, the
// colour to move, and two int32 for the view's own use, as one contiguous array.
#pragma once

#include <cstdint>

#include "game_facts.h"
#include "ui_api.h"

namespace orvane::shell {

static_assert(UI_BOARD_CELLS == kBoardCells, "the block holds the board the game is played on");
inline constexpr int32_t kTurnIndex = UI_TURN_INDEX;
inline constexpr int32_t kReservedIndex = UI_RESERVED_INDEX;
inline constexpr int32_t kGameBlockSize = UI_BLOCK_SIZE;

extern int32_t g_gameBlock[kGameBlockSize];
inline int32_t* const g_board = g_gameBlock;
inline int32_t& g_turn = g_gameBlock[kTurnIndex];
inline int32_t* const g_reserved = g_gameBlock + kReservedIndex;

// Start-up values: an empty board, colour 1 to move, both reserved fields -1.
void ResetGameBlock();

}  // namespace orvane::shell
