// Where the cells of the board lie in a widget of a given size: the board is the largest square
// that fits, centred, with a margin of one cell around the grid for the coordinates. The one
// mapping between pixels and cells, for painting and for clicks alike.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>

#include "core/notation.h"

class BoardGeometry {
 public:
  explicit BoardGeometry(QSizeF size);

  // The distance between two neighbouring lines of the grid.
  double Cell() const { return m_cell; }
  QPointF Centre(int32_t row, int32_t column) const;
  // The cell whose centre is nearest, when the point lies within half a cell of it.
  std::optional<CellName> CellAt(QPointF point) const;

 private:
  double m_cell;
  QPointF m_firstCentre;  // the centre of a15, the top left cell
};
