// The view core without a screen, driving the real controller and engine: the view operations
// the controller calls are forwarded to the attached core, as libUI.so does.
#pragma once

#include <cstdint>

#include "core/view_core.h"

// Starts the program's side afresh (block, engine, class 3/6) and attaches the core to it.
void AttachToFreshGame(orvane::view::ViewCore& core);
// Hands the core the engine's SetPlay, as the program does when both libraries offer it.
void AttachOwnPlay(orvane::view::ViewCore& core);
// How many commands reached the program from inside a view operation, which must never happen.
int32_t CommandsSentFromViewCalls();
// Puts four stones of the colour in a row, columns 3 to 6, without answers; then colour 1
// moves.
void PutFourInARow(orvane::view::ViewCore& core, int32_t colour, int32_t row);
