// The Win32 window's board, painted with GDI+ so that stones, rings and the banner's box are
// smooth: the wood, the grid and its coordinates, the stones of the game shown, the marks (the
// winning five, the hint, the last stone, the keyboard cursor). Painting only; the window decides
// what is shown.
#pragma once

#include <windows.h>

#include "core/board_geometry.h"
#include "core/view_core.h"

namespace orvane::view {

// GDI+ is started once for the window's life.
class GdiPlusSession {
 public:
  GdiPlusSession();
  ~GdiPlusSession();
  GdiPlusSession(const GdiPlusSession&) = delete;
  GdiPlusSession& operator=(const GdiPlusSession&) = delete;

 private:
  ULONG_PTR m_token = 0;
};

void PaintBoard(HDC dc, RECT board, const BoardGeometry& geometry, const ViewCore& shown,
                CellName cursor);
// The end-of-game banner's box: dark, a little translucent, with round corners.
void PaintBannerBox(HDC dc, RECT box);

}  // namespace orvane::view
