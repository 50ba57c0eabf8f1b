/* The C interface of libUI.so: the four view operations the program calls. */
#ifndef ORVANE_UI_API_H
#define ORVANE_UI_API_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The game block the program shares with the view: the board's cells in row-major order, the
   colour to move (0 once a game is over), and two int32 that belong to the view. */
enum {
  UI_BOARD_SIDE = 15,
  UI_BOARD_CELLS = UI_BOARD_SIDE * UI_BOARD_SIDE,
  UI_TURN_INDEX = UI_BOARD_CELLS,
  UI_RESERVED_INDEX = UI_BOARD_CELLS + 1,
  UI_BLOCK_SIZE = UI_BOARD_CELLS + 3,
  /* A view that could not start leaves the program's exit status here before UIRun returns; the
     program exits with it unless it is still -1, its start-up value. */
  UI_EXIT_STATUS_INDEX = UI_RESERVED_INDEX
};

/* The commands a view sends to the program's command procedure. */
enum {
  CMD_PLACE = 100,    /* x row, y column: the person's stone, then the computer's answer */
  CMD_BACK = 101,     /* x row, y column: the engine takes the stone back; -1 if off or empty */
  CMD_NEWGAME = 102,  /* the engine returns to the empty position */
  CMD_COMPUTER = 103, /* the computer places a stone of the colour to move */
  CMD_SETCLASS = 104, /* x width, y depth */
  CMD_GETCLASS = 105  /* x, y: addresses of int32 that receive the width and the depth */
};

/* The program's command procedure: a command code and two arguments. */
typedef int32_t (*GameCommandProcFn)(int32_t command, intptr_t x, intptr_t y);

void UIAttach(int32_t* block, GameCommandProcFn proc); /* 228 int32: board, turn, reserved[2] */
void UIShowStone(int32_t row, int32_t column, int32_t flag);
void UIGameOver(int32_t colour);
void UIRun(void);

/* Orvane's own addition, optional on both sides (Windows ordinal 8): before UIRun the program
   hands the view the engine's SetPlay (see player_api.h), when the engine has it and the view
   asks for it, so that the view can offer levels beyond the classes. A view without this export,
   or one never handed SetPlay, has the classes only. */
struct OrvanePlay;
void UIAttachPlay(void (*setPlay)(const struct OrvanePlay* play));

/* Orvane's own addition, optional on both sides (Windows ordinal 9): before UIRun the program
   hands the view the engine's SetMaxMemory (see player_api.h), when both have it, so that a
   gomoku manager's INFO max_memory bounds the engine's own search. */
void UIAttachMaxMemory(void (*setMaxMemory)(int64_t max_memory));

/* Orvane's own addition, optional on both sides (Windows ordinal 10): before UIRun the program
   hands the view the engine's ReviewPosition (see player_api.h), when both have it, so that the
   view can review a game. A view never handed it offers no review. */
struct OrvaneReviewRequest;
struct OrvaneReview;
void UIAttachReview(bool (*reviewPosition)(const struct OrvaneReviewRequest* request,
                                           struct OrvaneReview* review));

#ifdef __cplusplus
}
#endif

#endif
