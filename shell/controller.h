// GameCommandProc: turns each command of the view into engine calls, records accepted stones in
// the game block, passes the turn, and reports stones and the end of a game to the view.
#pragma once

#include <cstdint>

extern "C" int32_t GameCommandProc(int32_t command, intptr_t x, intptr_t y);
