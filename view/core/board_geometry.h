// Where the cells of the board lie in a window of a given size: the board is the largest square
// that fits, centred, with a margin of one cell around the grid for the coordinates. The one
// mapping between pixels and cells, for painting and for clicks alike, in every window face.
#pragma once

#include <optional>

#include "core/notation.h"

namespace orvane::view {

struct PixelPoint {
  double x, y;
};

class BoardGeometry {
 public:
  BoardGeometry(double width, double height);

  // The distance between two neighbouring lines of the grid.
  double Cell() const { return m_cell; }
  PixelPoint Centre(int32_t row, int32_t column) const;
  // The cell whose centre is nearest, when the point lies within half a cell of it.
  std::optional<CellName> CellAt(PixelPoint point) const;

 private:
  double m_cell;
  PixelPoint m_firstCentre;  // the centre of a15, the top left cell
};

}  // namespace orvane::view
