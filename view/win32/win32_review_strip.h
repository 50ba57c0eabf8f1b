// The strip under the Win32 window's move list: while a review runs, its progress as a bar;
// after it, the value of each position as a line from move to move, up where black stands
// better, the move shown marked. Painting only; the values come from the window's model.
#pragma once

#include <windows.h>

#include "core/window_model.h"

namespace orvane::view {

// Whether the model gives the strip anything to show.
bool ShowsReviewStrip(const WindowModel& model);
void PaintReviewStrip(HDC dc, RECT box, const WindowModel& model);

}  // namespace orvane::view
