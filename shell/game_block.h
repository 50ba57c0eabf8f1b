// The game block the program shares with the view: 225 board cells in row-major order, the
// colour to move, and two int32 for the view's own use, as one contiguous array.
#pragma once

#include <cstdint>

inline constexpr int32_t kBoardCells = 225;
inline constexpr int32_t kTurnIndex = 225;
inline constexpr int32_t kReservedIndex = 226;
inline constexpr int32_t kGameBlockSize = 228;

extern int32_t g_gameBlock[kGameBlockSize];
inline int32_t* const g_board = g_gameBlock;
inline int32_t& g_turn = g_gameBlock[kTurnIndex];
inline int32_t* const g_reserved = g_gameBlock + kReservedIndex;

// Start-up values: an empty board, colour 1 to move, both reserved fields -1.
void ResetGameBlock();
