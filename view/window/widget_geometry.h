// The board's geometry (core/board_geometry.h) in Qt's terms.
#pragma once

#include <QPointF>
#include <QSizeF>

#include "core/board_geometry.h"

namespace orvane::view {

// The size is taken at construction and no method changes it, so a widget that has been resized
// needs a new object.
class WidgetGeometry {
 public:
  explicit WidgetGeometry(QSizeF size) : m_geometry(size.width(), size.height()) {}

  double Cell() const { return m_geometry.Cell(); }
  QPointF Centre(int32_t row, int32_t column) const {
    const PixelPoint centre = m_geometry.Centre(row, column);
    return {centre.x, centre.y};
  }
  // Passes on the core's answer unchanged, empty included, so test it before use.
  std::optional<CellName> CellAt(QPointF point) const {
    return m_geometry.CellAt({point.x(), point.y()});
  }

 private:
  BoardGeometry m_geometry;
};

}  // namespace orvane::view
