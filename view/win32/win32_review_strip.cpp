/*
 * Paints the strip as a progress bar while the model holds a review's progress, and otherwise as a
 * graph of its values. The window asks ShowsReviewStrip both when it reserves the strip's height
 * and when it paints.
 */
#include "win32/win32_review_strip.h"

#include <algorithm>
#include <vector>

namespace orvane::view {

namespace {

void PaintProgress(HDC dc, RECT box, const ReviewProgress& progress) {
  FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
  RECT done = box;
  InflateRect(&done, -2, -2);
  const int width = done.right - done.left;
  // Multiplying first keeps the fraction: 15 of 60 positions in a width of 200 fill 50. The max
  // keeps a count of zero from dividing by zero.
  done.right = done.left + width * progress.positionsDone / std::max(1, progress.positions);
  FillRect(dc, &done, GetSysColorBrush(COLOR_HIGHLIGHT));
}

// The first move lands at the left edge and the last at the right; a single move stays left, which
// avoids dividing by zero. In a box 60 high, the value 1 is 3 below the top and -1 is 57 below it.
POINT PointOf(RECT box, size_t move, size_t moves, double value) {
  const int width = box.right - box.left - 4, half = (box.bottom - box.top) / 2 - 3;
  const int step = moves > 1 ? static_cast<int>(move * width / (moves - 1)) : 0;
  return {box.left + 2 + step,
          box.top + (box.bottom - box.top) / 2 - static_cast<int>(value * half)};
}

void PaintValues(HDC dc, RECT box, const WindowModel& model) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  HPEN even = CreatePen(PS_DOT, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(dc, even);
  const int middle = (box.top + box.bottom) / 2;
  MoveToEx(dc, box.left, middle, nullptr);
  LineTo(dc, box.right, middle);
  HPEN line = CreatePen(PS_SOLID, 2, GetSysColor(COLOR_WINDOWTEXT));
  SelectObject(dc, line);
  const size_t moves = model.values.size();
  // A move without a value breaks the line.
  bool drawing = false;
  for (size_t move = 0; move < moves; ++move) {
    if (!model.values[move]) {
      drawing = false;
      continue;
    }
    const POINT point = PointOf(box, move, moves, *model.values[move]);
    // The first value after a gap only moves the pen, so a value alone between two gaps draws no
    // line.
    drawing ? LineTo(dc, point.x, point.y) : MoveToEx(dc, point.x, point.y, nullptr);
    drawing = true;
  }
  // A negative shownValue means the last value is marked.
  const size_t shown = model.shownValue >= 0 ? static_cast<size_t>(model.shownValue) : moves - 1;
  if (shown < moves && model.values[shown]) {
    const POINT point = PointOf(box, shown, moves, *model.values[shown]);
    HBRUSH red = CreateSolidBrush(RGB(0xD0, 0x20, 0x20));
    SelectObject(dc, GetStockObject(NULL_PEN));
    const HGDIOBJ oldBrush = SelectObject(dc, red);
    Ellipse(dc, point.x - 4, point.y - 4, point.x + 4, point.y + 4);
    SelectObject(dc, oldBrush);
    DeleteObject(red);
  }
  // The pens must be out of the device context before they are deleted.
  SelectObject(dc, old);
  DeleteObject(line);
  DeleteObject(even);
}

}  // namespace

bool ShowsReviewStrip(const WindowModel& model) {
  return model.reviewProgress.has_value() || !model.values.empty();
}

void PaintReviewStrip(HDC dc, RECT box, const WindowModel& model) {
  if (model.reviewProgress) return PaintProgress(dc, box, *model.reviewProgress);
  if (!model.values.empty()) PaintValues(dc, box, model);
}

}  // namespace orvane::view
