/* The C interface of libPlayer.so: the move engine's seven exports. */
#ifndef ORVANE_PLAYER_API_H
#define ORVANE_PLAYER_API_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void Initialize(const int32_t* board); /* NULL: empty board */
bool Go(int32_t row, int32_t column, int32_t colour);
bool Back(int32_t row, int32_t column);
bool GetBestPos(int32_t* out, int32_t colour); /* out[0] row, out[1] column */
bool IsWin(int32_t colour);
void SetClass(int32_t width, int32_t depth);
void GetClass(int32_t* width, int32_t* depth);

#ifdef __cplusplus
}
#endif

#endif
