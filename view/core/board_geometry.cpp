#include "core/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/view_core.h"

namespace orvane::view {

namespace {

// The grid spans kSide - 1 cells between its outer lines; a cell of margin on each side holds the
// coordinates and the outer stones.
constexpr double kCellsAcross = kSide + 1;

}  // namespace

BoardGeometry::BoardGeometry(double width, double height)
    : m_cell(std::min(width, height) / kCellsAcross) {
  const double grid = m_cell * (kSide - 1);
  m_firstCentre = {(width - grid) / 2, (height - grid) / 2};
}

PixelPoint BoardGeometry::Centre(int32_t row, int32_t column) const {
  return {m_firstCentre.x + column * m_cell, m_firstCentre.y + row * m_cell};
}

std::optional<CellName> BoardGeometry::CellAt(PixelPoint point) const {
  if (m_cell <= 0) return {};
  const double x = (point.x - m_firstCentre.x) / m_cell, y = (point.y - m_firstCentre.y) / m_cell;
  const double column = std::round(x), row = std::round(y);
  if (std::abs(x - column) > 0.5 || std::abs(y - row) > 0.5) return {};
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return {};
  return CellName{static_cast<int32_t>(row), static_cast<int32_t>(column)};
}

}  // namespace orvane::view
