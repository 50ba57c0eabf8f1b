/* The C interface of libPlayer.so: the move engine's seven exports, and an eighth, a ninth and a
   tenth of Orvane's own that a caller may look up and use or leave alone. */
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

/* What Orvane's own search proves about a position, for reviewing a game (the tenth export,
   Windows ordinal 10). For the board given (225 cells in row-major order as Initialize takes
   them; NULL: the engine's own position, which is not changed either way) and the side `colour`
   to move, it answers whether that side has a forced win by fours alone (every attacking stone
   a four), or else by fours and open threes, within the search's depth and `budget_ms`, with its
   winning line; and, when asked, the position's value from the strong search. A win is claimed
   only where the threat search found one against every defence it knows; a search cut short by
   its budget proves no absence of a win (its _complete stays 0), and one ended by `stopped`
   claims nothing at all. It answers false, writing nothing, for a NULL request or answer, a
   colour other than 1 or 2, a cell other than 0, 1 or 2, or a board that already holds five. */
enum { ORVANE_WIN_NONE = 0, ORVANE_WIN_BY_FOURS = 1, ORVANE_WIN_BY_FOURS_AND_THREES = 2 };
enum { ORVANE_REVIEW_LINE_CELLS = 64 };
typedef struct OrvaneReviewRequest {
  const int32_t* board; /* 225 cells, or NULL for the engine's position */
  int32_t colour;       /* the side to move, whose win is looked for */
  int32_t threats;      /* ORVANE_WIN_BY_FOURS: fours only; ORVANE_WIN_BY_FOURS_AND_THREES: both */
  int32_t with_value;   /* 1: also the strong search's value, which takes most of the budget */
  int32_t budget_ms;    /* the whole answer's time, clamped to 1 to 60000 */
  int32_t threads;      /* threads of the value's search, 1 to the machine's cores (0 is 1) */
  /* Asked between the searches and while the threat searches run (the value's search ends by
     its share of the budget): non-zero ends the answer soon, with nothing claimed. NULL: never. */
  int32_t (*stopped)(void* context);
  void* stopped_context;
} OrvaneReviewRequest;
typedef struct OrvaneReview {
  int32_t win;         /* ORVANE_WIN_*: the proven win of the side to move, if any */
  int32_t line_length; /* cells in line */
  /* The winning line as cells (row * 15 + column): the winner's first stone, the defender's
     answer, and so on, ending with the winner's five; cut at ORVANE_REVIEW_LINE_CELLS. */
  int32_t line[ORVANE_REVIEW_LINE_CELLS];
  int32_t fours_complete;  /* 1: the search for a win by fours ran to its full depth */
  int32_t threes_complete; /* 1: so did the one by fours and threes (0 when not asked) */
  /* With with_value: the position's value for the side to move, from the search: above 0 it
     stands better; beyond ORVANE_REVIEW_FORCED_VALUE (or below its negative) a forced five. */
  int32_t value;
  int32_t stopped; /* 1: ended by `stopped` before it finished */
} OrvaneReview;
enum { ORVANE_REVIEW_FORCED_VALUE = 999000 };
typedef bool (*ReviewPositionFn)(const OrvaneReviewRequest* request, OrvaneReview* review);
bool ReviewPosition(const OrvaneReviewRequest* request, OrvaneReview* review);

#ifdef __cplusplus
}
#endif

#endif
