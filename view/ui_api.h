/* The C interface of libUI.so: the four view operations the program calls. */
#ifndef ORVANE_UI_API_H
#define ORVANE_UI_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The program's command procedure: a command code (100 to 105) and two arguments. */
typedef int32_t (*GameCommandProcFn)(int32_t command, intptr_t x, intptr_t y);

void UIAttach(int32_t* block, GameCommandProcFn proc); /* 228 int32: board, turn, reserved[2] */
void UIShowStone(int32_t row, int32_t column, int32_t flag);
void UIGameOver(int32_t colour);
void UIRun(void);

#ifdef __cplusplus
}
#endif

#endif
