// The board as the window shows it: it paints the view core's game and turns the mouse into
// requests for a cell. It owns geometry and painting only; what a click does is the main
// window's business.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/notation.h"
#include "game_facts.h"

namespace orvane::view {

class ViewCore;

struct CoordinateLabel {
  QRectF box;  // the text's own outline, as painted
  QString text;
};

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  BoardWidget(const ViewCore& core, QWidget* parent = nullptr);

  // The game painted: the view core, or a copy of it while a request runs on another thread.
  const ViewCore& Core() const { return *m_shown; }
  void Show(const ViewCore& shown);
  CellName Cursor() const { return m_cursor; }
  void SetCursor(CellName cell);
  void MoveCursor(int32_t rowStep, int32_t columnStep);

  QSize sizeHint() const override { return {600, 600}; }

  // The letters and numbers around the grid, and their font, for painting and for checking.
  QFont CoordinateFont() const;
  std::vector<CoordinateLabel> CoordinateLabels() const;

 signals:
  void CellClicked(int32_t row, int32_t column);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The wood, the grid, the star points and the coordinates, painted once for each size.
  const QPixmap& Background();
  void PaintGrid(QPainter& painter) const;
  void PaintCoordinates(QPainter& painter) const;
  void PaintStones(QPainter& painter) const;
  void PaintStone(QPainter& painter, CellName cell, int32_t colour, double opacity) const;
  void PaintNumber(QPainter& painter, CellName cell, int32_t number, const QColor& colour) const;
  void PaintMoveNumbers(QPainter& painter) const;
  void PaintReview(QPainter& painter) const;
  void PaintMarks(QPainter& painter) const;
  void PaintCursor(QPainter& painter) const;
  // Tells screen readers that the cell under the cursor has the focus.
  void AnnounceCursor();

  const ViewCore* m_shown;
  QPixmap m_background;
  CellName m_cursor{kBoardCentre, kBoardCentre};
  std::optional<CellName> m_hover;
};

}  // namespace orvane::view
