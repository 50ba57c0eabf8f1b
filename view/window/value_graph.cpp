/*
 * Show stores the values and asks for a repaint, and paintEvent places both the line and the dot
 * through PointOf, so they agree at whatever width the widget has.
 */
#include "window/value_graph.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane::view {

ValueGraph::ValueGraph(QWidget* parent) : QWidget(parent) {
  setObjectName("valueGraph");
  setFixedHeight(60);
  setVisible(false);
}

void ValueGraph::Show(std::vector<std::optional<double>> values, int32_t shown) {
  if (values == m_values && shown == m_shown) return;
  m_values = std::move(values);
  m_shown = shown;
  setVisible(!m_values.empty());
  update();
}

QPointF ValueGraph::PointOf(size_t move, double value) const {
  // A single value gets step 0, which avoids dividing by zero; five values at width 204 lie 50
  // apart.
  const double step = m_values.size() > 1 ? (width() - 4.0) / (m_values.size() - 1) : 0;
  // y grows downwards: at height 60, value 1 lands at y 3 and -1 at y 57.
  return {2.0 + step * move, height() / 2.0 - value * (height() / 2.0 - 3)};
}

void ValueGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().base());
  painter.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
  painter.drawLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
  // A move without a value breaks the line.
  QPainterPath line;
  bool drawing = false;
  for (size_t move = 0; move < m_values.size(); ++move) {
    if (!m_values[move]) {
      drawing = false;
      continue;
    }
    const QPointF point = PointOf(move, *m_values[move]);
    drawing ? line.lineTo(point) : line.moveTo(point);
    drawing = true;
  }
  painter.setPen(QPen(palette().text().color(), 1.5));
  painter.drawPath(line);
  // With no values, size() - 1 wraps to the largest size_t, which the test below rejects.
  const size_t shown = m_shown >= 0 ? static_cast<size_t>(m_shown) : m_values.size() - 1;
  if (shown < m_values.size() && m_values[shown]) {
    // The brush is set only after drawPath, which would otherwise fill the line's shape.
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(PointOf(shown, *m_values[shown]), 3.5, 3.5);
  }
}

}  // namespace orvane::view
