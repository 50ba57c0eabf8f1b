/* A view library for the loader test: it has UIAttach, UIShowStone and UIRun but not ordinal 4,
   UIGameOver. If the program ever ran, UIRun would leave a mark in the file ORVANE_MARK names. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

void UIAttach(int32_t* block, void* proc) {
  (void)block;
  (void)proc;
}

void UIShowStone(int32_t row, int32_t column, int32_t flag) {
  (void)row;
  (void)column;
  (void)flag;
}

void UIRun(void) {
  FILE* mark = fopen(getenv("ORVANE_MARK"), "w");
  if (mark != NULL) fclose(mark);
}
