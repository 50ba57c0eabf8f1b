#include "window/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/view_core.h"

namespace {

// The grid spans kSide - 1 cells between its outer lines; a cell of margin on each side holds the
// coordinates and the outer stones.
constexpr double kCellsAcross = kSide + 1;

}  // namespace

BoardGeometry::BoardGeometry(QSizeF size)
    : m_cell(std::min(size.width(), size.height()) / kCellsAcross) {
  const double grid = m_cell * (kSide - 1);
  m_firstCentre = QPointF((size.width() - grid) / 2, (size.height() - grid) / 2);
}

QPointF BoardGeometry::Centre(int32_t row, int32_t column) const {
  return m_firstCentre + QPointF(column * m_cell, row * m_cell);
}

std::optional<CellName> BoardGeometry::CellAt(QPointF point) const {
  if (m_cell <= 0) return {};
  const QPointF offset = (point - m_firstCentre) / m_cell;
  const double column = std::round(offset.x()), row = std::round(offset.y());
  if (std::abs(offset.x() - column) > 0.5 || std::abs(offset.y() - row) > 0.5) return {};
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return {};
  return CellName{static_cast<int32_t>(row), static_cast<int32_t>(column)};
}
