/*
 * Paints the game board and a rounded banner box into a device context, using GDI for text and the
 * wood, and GDI+ for the shapes. PaintBoard works from the back forwards: wood, coordinates, grid,
 * stones, the review's faint stones, numbers, then rings and the cursor, so later layers cover
 * earlier ones. Positions come from the BoardGeometry and most sizes are fractions of its cell, so
 * the picture scales with the board. GDI+ has to be running, through a GdiPlusSession, before
 * either paint function is called.
 */
#include "win32/win32_board_paint.h"

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/board_look.h"
#include "core/window_model.h"
#include "win32/win32_text.h"

namespace orvane::view {

namespace {

using Gdiplus::Graphics;
using Gdiplus::PointF;
using Gdiplus::REAL;

Gdiplus::Color Colour(Rgb rgb) {
  return Gdiplus::Color(rgb.opacity, rgb.red, rgb.green, rgb.blue);
}

REAL Real(double value) {
  return static_cast<REAL>(value);
}

// A line one pixel wide covers whole pixels when it runs through their middles.
REAL Sharp(double value) {
  // Both 40.2 and 40.9 become 40.5, so a grid line can sit up to half a pixel away from the centre
  // that the stones use.
  return Real(std::floor(value) + 0.5);
}

// The box GDI+ wants around a circle: centre (50, 50) with half 10 gives left and top 40 and sides
// of 20.
Gdiplus::RectF Square(PixelPoint centre, double half) {
  return {Real(centre.x - half), Real(centre.y - half), Real(2 * half), Real(2 * half)};
}

void PaintGrid(Graphics& graphics, const BoardGeometry& geometry) {
  Gdiplus::Pen line(Colour(kLineColour), 1);
  for (int32_t k = 0; k < kSide; ++k) {
    const PixelPoint left = geometry.Centre(k, 0), right = geometry.Centre(k, kSide - 1);
    graphics.DrawLine(&line, Sharp(left.x), Sharp(left.y), Sharp(right.x), Sharp(right.y));
    const PixelPoint top = geometry.Centre(0, k), bottom = geometry.Centre(kSide - 1, k);
    graphics.DrawLine(&line, Sharp(top.x), Sharp(top.y), Sharp(bottom.x), Sharp(bottom.y));
  }
  Gdiplus::SolidBrush star(Colour(kLineColour));
  for (const CellName& point : kStarPoints)
    graphics.FillEllipse(&star,
                         Square(geometry.Centre(point.row, point.column), geometry.Cell() / 9));
}

void Text(HDC dc, PixelPoint at, const std::string& text) {
  const std::wstring wide = Wide(text);
  TextOutW(dc, static_cast<int>(at.x), static_cast<int>(at.y), wide.c_str(),
           static_cast<int>(wide.size()));
}

// The letters above and below the grid, the numbers left and right of it.
void PaintCoordinates(HDC dc, const BoardGeometry& geometry) {
  SetTextColor(dc, RGB(kLineColour.red, kLineColour.green, kLineColour.blue));
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  // Text is placed by its baseline, so the lift moves it down to look centred. With a cell of 40
  // the gap is 32 and the lift 6: the upper letters' baseline is 26 above the first row, the lower
  // letters' 38 below the last.
  const double gap = geometry.Cell() * 0.8, lift = geometry.Cell() * 0.15;
  for (int32_t k = 0; k < kSide; ++k) {
    // Rows are stored from the top but numbered from the bottom: with 15 rows, k = 0 gives 15 and
    // k = 14 gives 1.
    const std::string letter(1, static_cast<char>('a' + k)), number = std::to_string(kSide - k);
    const PixelPoint top = geometry.Centre(0, k), bottom = geometry.Centre(kSide - 1, k);
    const PixelPoint left = geometry.Centre(k, 0), right = geometry.Centre(k, kSide - 1);
    Text(dc, {top.x, top.y - gap + lift}, letter);
    Text(dc, {bottom.x, bottom.y + gap + lift}, letter);
    Text(dc, {left.x - gap, left.y + lift}, number);
    Text(dc, {right.x + gap, right.y + lift}, number);
  }
  // DrawTextW, which Number calls later on the same context, needs this alignment.
  SetTextAlign(dc, TA_LEFT | TA_TOP);
}

// Lit from the upper left: the body, and a highlight there fading into it; a thin outline sets
// the stone off the wood.
// A faint stone (opacity below 1) lets the wood show through.
void PaintStone(Graphics& graphics, PixelPoint centre, double radius, int32_t colour,
                double opacity = 1.0) {
  const StoneLook& look = StoneLookOf(colour);
  const Gdiplus::RectF outline = Square(centre, radius);
  // A faint stone is one flat disc without shine or outline. An opacity of 0.3 becomes an alpha of
  // 76 out of 255, the fraction being cut off.
  if (opacity < 1.0) {
    Rgb faint = look.body;
    faint.opacity = static_cast<uint8_t>(0xFF * opacity);
    Gdiplus::SolidBrush body(Colour(faint));
    graphics.FillEllipse(&body, outline);
    return;
  }
  Gdiplus::SolidBrush body(Colour(look.body));
  graphics.FillEllipse(&body, outline);
  Gdiplus::GraphicsPath shine;
  // The shine stays inside the stone: its centre lies about 0.42 of the radius from the stone's
  // and its own radius is 0.55, together 0.97.
  shine.AddEllipse(Square({centre.x - radius * 0.3, centre.y - radius * 0.3}, radius * 0.55));
  Gdiplus::PathGradientBrush light(&shine);
  light.SetCenterColor(Colour(look.highlight));
  // The rim has the body's own colour at opacity 0, so the shine melts into the body without a
  // visible edge. One colour serves the whole rim, hence the count of 1.
  Gdiplus::Color fading[] = {Colour({look.body.red, look.body.green, look.body.blue, 0})};
  INT count = 1;
  light.SetSurroundColors(fading, &count);
  graphics.FillPath(&light, &shine);
  Gdiplus::Pen edge(Colour(kStoneOutlineColour), 1);
  graphics.DrawEllipse(&edge, outline);
}

void PaintStones(Graphics& graphics, const BoardGeometry& geometry, const ViewCore& shown) {
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      // The radius of 0.46 cell used below leaves a narrow gap between neighbours: 3.2 pixels with
      // a cell of 40.
      const int32_t stone = shown.ShownStoneAt(row, column);
      if (stone != 0)
        PaintStone(graphics, geometry.Centre(row, column), geometry.Cell() * 0.46, stone);
    }
  }
}

bool SameCell(CellName a, CellName b) {
  return a.row == b.row && a.column == b.column;
}

// The review of the move shown: the better move and the winning line's empty cells as faint
// stones.
void PaintReviewStones(Graphics& graphics, const BoardGeometry& geometry, const ViewCore& shown,
                       const ReviewOnBoard& marks) {
  const double radius = geometry.Cell() * 0.46;
  if (marks.better) {
    PaintStone(graphics, geometry.Centre(marks.better->cell.row, marks.better->cell.column), radius,
               marks.better->colour, 0.45);
  }
  for (const ReviewOnBoard::Stone& stone : marks.line) {
    // The better move can be part of the line too; painting it twice would stack two translucent
    // layers and make it denser. Occupied cells are skipped here, but PaintNumbers still numbers
    // them.
    const bool better = marks.better && SameCell(marks.better->cell, stone.cell);
    if (!better && shown.ShownStoneAt(stone.cell.row, stone.cell.column) == 0)
      PaintStone(graphics, geometry.Centre(stone.cell.row, stone.cell.column), radius, stone.colour,
                 0.3);
  }
}

void Number(HDC dc, const BoardGeometry& geometry, CellName cell, int32_t number, Rgb colour) {
  const PixelPoint centre = geometry.Centre(cell.row, cell.column);
  // Whole pixels on both sides keep the box symmetric about the centre: a cell of 41 gives a half
  // of 20.
  const int half = static_cast<int>(geometry.Cell() / 2);
  RECT box{static_cast<int>(centre.x) - half, static_cast<int>(centre.y) - half,
           static_cast<int>(centre.x) + half, static_cast<int>(centre.y) + half};
  SetTextColor(dc, RGB(colour.red, colour.green, colour.blue));
  const std::wstring text = std::to_wstring(number);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The stones' move numbers when they are shown, and
// the review's winning line numbered in order.
void PaintNumbers(HDC dc, const BoardGeometry& geometry, const ViewCore& shown,
                  const ReviewOnBoard& marks) {
  const int32_t count = shown.ShownMoveCount();
  // Set-up stones get no number: with 4 of them, the stone at index 4 is number 1. The loop does
  // not run while move numbers are off, yet the review's line below is numbered either way.
  for (int32_t index = shown.SetUpStones(); shown.ShowsMoveNumbers() && index < count; ++index) {
    const Move& move = shown.History()[index];
    Number(dc, geometry, {move.row, move.column}, index + 1 - shown.SetUpStones(),
           MoveNumberColour(move.colour, index + 1 == count));
  }
  int32_t number = 1;
  for (const ReviewOnBoard::Stone& stone : marks.line)
    Number(dc, geometry, stone.cell, number++, kReviewLineColour);
}

void PaintMarks(Graphics& graphics, const BoardGeometry& geometry, const ViewCore& shown,
                CellName cursor) {
  const double ring = geometry.Cell() * 0.5;
  // The rings thicken with the board but stay at least 2 pixels wide: a cell of 36 gives 3, a cell
  // of 20 gives 2.
  const REAL width = Real(std::max(2.0, geometry.Cell() / 12));
  bool fives[kCells];
  shown.FindShownFives(fives);
  Gdiplus::Pen five(Colour(kWinningOutlineColour), width);
  // Cells are counted row by row, so with 15 columns cell 17 is row 1, column 2.
  for (int32_t cell = 0; cell < kCells; ++cell) {
    if (fives[cell])
      graphics.DrawEllipse(&five, Square(geometry.Centre(cell / kSide, cell % kSide), ring));
  }
  if (const auto& hint = shown.HintCell()) {
    Gdiplus::Pen green(Colour(kHintOutlineColour), width);
    graphics.DrawEllipse(&green, Square(geometry.Centre(hint->row, hint->column), ring));
  }
  // With move numbers shown the last stone's number marks it.
  const Move* last = shown.ShowsMoveNumbers() ? nullptr : shown.ShownLastMove();
  if (last != nullptr) {
    Gdiplus::SolidBrush red(Colour(kLastStoneMarkColour));
    graphics.FillEllipse(&red,
                         Square(geometry.Centre(last->row, last->column), geometry.Cell() * 0.12));
  }
  // The cursor comes last so that no stone or ring hides it; its square is one cell wide.
  Gdiplus::Pen dashed(Colour(kCursorColour), 1);
  dashed.SetDashStyle(Gdiplus::DashStyleDash);
  graphics.DrawRectangle(&dashed, Square(geometry.Centre(cursor.row, cursor.column), ring));
}

}  // namespace

// The token ties the shutdown to this startup. GDI+ objects have to be destroyed before the
// session ends.
GdiPlusSession::GdiPlusSession() {
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
}

GdiPlusSession::~GdiPlusSession() {
  Gdiplus::GdiplusShutdown(m_token);
}

// The font and background mode are those already set in the context, since nothing here selects
// them. The text colour is left changed afterwards.
void PaintBoard(HDC dc, RECT board, const BoardGeometry& geometry, const ViewCore& shown,
                CellName cursor) {
  HBRUSH wood = CreateSolidBrush(RGB(kWoodColour.red, kWoodColour.green, kWoodColour.blue));
  FillRect(dc, &board, wood);
  DeleteObject(wood);
  PaintCoordinates(dc, geometry);
  // Worked out once, so that the faint stones and their numbers come from the same marks.
  const ReviewOnBoard marks = ReviewMarksOnBoard(shown);
  {
    Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    PaintGrid(graphics, geometry);
    PaintStones(graphics, geometry, shown);
    PaintReviewStones(graphics, geometry, shown, marks);
  }
  // The numbers are GDI's text, drawn once GDI+ has let go of the context.
  PaintNumbers(dc, geometry, shown, marks);
  Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  PaintMarks(graphics, geometry, shown, cursor);
}

void PaintBannerBox(HDC dc, RECT box) {
  Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const REAL left = Real(box.left), top = Real(box.top), right = Real(box.right),
             bottom = Real(box.bottom), corner = 16;
  // The corner value is the arcs' diameter, so the rounding has a radius of 8. The arcs run
  // clockwise from the upper left; the path joins each to the next with a straight edge and
  // CloseFigure adds the left one. In another order the edges would cross.
  Gdiplus::GraphicsPath path;
  path.AddArc(left, top, corner, corner, 180, 90);
  path.AddArc(right - corner, top, corner, corner, 270, 90);
  path.AddArc(right - corner, bottom - corner, corner, corner, 0, 90);
  path.AddArc(left, bottom - corner, corner, corner, 90, 90);
  path.CloseFigure();
  // An alpha of 220 out of 255 lets a little of what lies beneath show through.
  Gdiplus::SolidBrush dark(Gdiplus::Color(220, 24, 24, 24));
  graphics.FillPath(&dark, &path);
}

}  // namespace orvane::view
