/* The C interface of libPlayer.so: the move engine's seven exports, and an eighth and a ninth of
   Orvane's own that a caller may look up and use or leave alone. */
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

/* Orvane's own ways of playing, beside the classes (the eighth export, Windows ordinal 8).
   Until SetPlay is called, and again after every SetClass, GetBestPos searches the class exactly
   as the seven exports alone do. With another style GetBestPos answers with that style instead,
   still refusing a won position and answering the centre on an empty board; GetClass reports
   the class as before. A NULL play, or an unknown style, returns to the class. */
enum {
  ORVANE_PLAY_CLASS = 0,    /* the class's search (width and depth) */
  ORVANE_PLAY_FALLIBLE = 1, /* one stone ahead with a person's mistakes: mistake_percent of the
                               moves take a weaker candidate; a five is always completed; a four
                               is always blocked unless misses_fours, then missed at half the
                               rate */
  ORVANE_PLAY_STRONG = 2    /* the threat-space and alpha-beta search, budget_ms per move */
};
typedef struct OrvanePlay {
  int32_t style;
  int32_t mistake_percent; /* FALLIBLE: 0 to 100 */
  int32_t misses_fours;    /* FALLIBLE: 0 or 1 */
  int32_t budget_ms;       /* STRONG: milliseconds per move, clamped to 1 to 60000 */
  uint64_t seed;           /* the draw among moves valued alike; same seed, same choice */
  int32_t fours_only;      /* STRONG: 1: looks for forced wins by fours before the search only;
                              0: also at the search's horizon, and for wins by fours and threes
                              to order the moves it searches */
  int32_t threads;         /* STRONG: threads searching at once, 1 to the machine's cores (0 is
                              1); with more than one the move may vary with their timing even
                              under one seed */
} OrvanePlay;
typedef void (*SetPlayFn)(const OrvanePlay* play);
void SetPlay(const OrvanePlay* play);

/* The memory Orvane's own search may take (the ninth export, Windows ordinal 9), as a gomoku
   manager's INFO max_memory gives it: from its next move the search's table takes at most half
   of max_memory bytes (64 KiB at the least) and never more than its usual 16 MiB; 0 is no limit.
   Until it is called the table takes 16 MiB. The classes' search is not touched. */
typedef void (*SetMaxMemoryFn)(int64_t max_memory);
void SetMaxMemory(int64_t max_memory);

#ifdef __cplusplus
}
#endif

#endif
