/*
 * Paints the game in layers and turns mouse positions into cells. A paint starts from a cached
 * pixmap of wood, grid and coordinates and draws stones, numbers, review, marks and cursor over
 * it. Painting and mouse handling both build a WidgetGeometry from the current size, so what is
 * drawn and what is clicked agree. The game is read through m_shown, a borrowed pointer that Show
 * swaps. A left click moves the cursor and emits CellClicked; no stone is placed here.
 */
#include "window/board_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "core/board_look.h"
#include "core/view_core.h"
#include "core/window_model.h"
#include "window/announcements.h"
#include "window/board_accessible.h"
#include "window/widget_geometry.h"

namespace orvane::view {

namespace {

QColor Colour(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue, rgb.opacity);
}

}  // namespace

BoardWidget::BoardWidget(const ViewCore& core, QWidget* parent) : QWidget(parent), m_shown(&core) {
  // Without tracking, moves arrive only while a button is held, and the faint stone would not
  // follow the pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(240, 240);
  InstallBoardAccessibility();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Only the address is kept, so a caller changing games calls this before it frees the old one. The
// cached background stays, as it depends on no game.
void BoardWidget::Show(const ViewCore& shown) {
  m_shown = &shown;
  update();
}

// The cell is taken unchecked: row and column must lie in 0 to kSide - 1, since the announced
// child index is computed from them.
void BoardWidget::SetCursor(CellName cell) {
  m_cursor = cell;
  update();
  AnnounceCursor();
}

void BoardWidget::AnnounceCursor() {
  if (!hasFocus()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  // The same row by row index that BoardAccessible gives its children: row 7, column 7 is 7 * 15 +
  // 7 = 112.
  event.setChild(m_cursor.row * kSide + m_cursor.column);
  Announce(event);
}

// Cursor moves made without the focus were not announced, so the current cell is told on arrival.
void BoardWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  AnnounceCursor();
}

// The cursor wraps around the edges. Adding kSide keeps the remainder from going negative: one
// step up from row 0 gives (0 - 1 + 15) % 15 = 14. This holds for steps down to -kSide.
void BoardWidget::MoveCursor(int32_t rowStep, int32_t columnStep) {
  SetCursor(
      {(m_cursor.row + rowStep + kSide) % kSide, (m_cursor.column + columnStep + kSide) % kSide});
}

// The order of the calls is the layering: numbers must follow the stones they stand on, and the
// cursor comes last so that nothing hides it.
void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Background());
  painter.setRenderHint(QPainter::Antialiasing);
  PaintStones(painter);
  if (m_shown->ShowsMoveNumbers()) PaintMoveNumbers(painter);
  PaintReview(painter);
  PaintMarks(painter);
  PaintCursor(painter);
}

// The cache is keyed by size in device pixels, so a resize or a screen with another pixel ratio
// rebuilds it. A 600 x 600 widget at ratio 2 needs 1200 x 1200.
const QPixmap& BoardWidget::Background() {
  const QSize pixels = size() * devicePixelRatioF();
  if (m_background.size() == pixels) return m_background;
  m_background = QPixmap(pixels);
  // Set before painting, so that the painter works in widget units like size(); otherwise, at
  // ratio 2, the grid would fill only the top left quarter.
  m_background.setDevicePixelRatio(devicePixelRatioF());
  m_background.fill(Colour(kWoodColour));
  QPainter painter(&m_background);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGrid(painter);
  PaintCoordinates(painter);
  return m_background;
}

void BoardWidget::PaintGrid(QPainter& painter) const {
  const WidgetGeometry geometry(size());
  // Lines thicken with the cell but never fall below one pixel: a cell of 45 gives 1.5, one of 15
  // gives 1.
  painter.setPen(QPen(Colour(kLineColour), std::max(1.0, geometry.Cell() / 30)));
  for (int32_t k = 0; k < kSide; ++k) {
    painter.drawLine(geometry.Centre(k, 0), geometry.Centre(k, kSide - 1));
    painter.drawLine(geometry.Centre(0, k), geometry.Centre(kSide - 1, k));
  }
  painter.setBrush(Colour(kLineColour));
  const double radius = geometry.Cell() / 9;
  for (const CellName& star : kStarPoints)
    painter.drawEllipse(geometry.Centre(star.row, star.column), radius, radius);
}

QFont BoardWidget::CoordinateFont() const {
  QFont coordinates = font();
  // A cell of 40 gives 14 pixels, the fraction cut off; a cell of 25 would give 9 and is raised to
  // 10.
  coordinates.setPixelSize(std::max(10, static_cast<int>(WidgetGeometry(size()).Cell() * 0.36)));
  return coordinates;
}

// Each label sits in the margin, midway between the widget's edge and the outer stones; at the
// smallest sizes, where the text is wider than that, it is moved in to stay whole.
std::vector<CoordinateLabel> BoardWidget::CoordinateLabels() const {
  const WidgetGeometry geometry(size());
  const QFontMetricsF metrics(CoordinateFont());
  // Midway between the stone's radius of 0.46 cells in PaintStone and one cell: (0.46 + 1) / 2. A
  // new radius there calls for a new gap here.
  const double gap = geometry.Cell() * 0.73;
  const QRectF inside = rect();
  const auto place = [&](QPointF centre, const QString& text) {
    QRectF box = metrics.tightBoundingRect(text);
    box.moveCenter(centre);
    // A box inside the widget moves by zero; one starting at -3 moves 3 right, and one ending 2
    // past the right edge moves 2 left.
    box.translate(
        std::max(0.0, inside.left() - box.left()) + std::min(0.0, inside.right() - box.right()),
        std::max(0.0, inside.top() - box.top()) + std::min(0.0, inside.bottom() - box.bottom()));
    return CoordinateLabel{box, text};
  };
  std::vector<CoordinateLabel> labels;
  for (int32_t k = 0; k < kSide; ++k) {
    // Letters run from the left, but numbers count down from the top: row 0 is 15 and row 14 is 1.
    const QString letter(QChar('a' + k)), number = QString::number(kSide - k);
    labels.push_back(place(geometry.Centre(0, k) - QPointF(0, gap), letter));
    labels.push_back(place(geometry.Centre(kSide - 1, k) + QPointF(0, gap), letter));
    labels.push_back(place(geometry.Centre(k, 0) - QPointF(gap, 0), number));
    labels.push_back(place(geometry.Centre(k, kSide - 1) + QPointF(gap, 0), number));
  }
  return labels;
}

void BoardWidget::PaintCoordinates(QPainter& painter) const {
  painter.setFont(CoordinateFont());
  painter.setPen(Colour(kLineColour));
  // Centred on the text's own box, a box as high as a line of the font keeps every glyph whole.
  const double lineHeight = QFontMetricsF(CoordinateFont()).height();
  for (const CoordinateLabel& label : CoordinateLabels()) {
    QRectF box(0, 0, label.box.width() + lineHeight, lineHeight);
    box.moveCenter(label.box.center());
    painter.drawText(box, Qt::AlignCenter, label.text);
  }
}

void BoardWidget::PaintStone(QPainter& painter, CellName cell, int32_t colour,
                             double opacity) const {
  const WidgetGeometry geometry(size());
  const QPointF centre = geometry.Centre(cell.row, cell.column);
  const double radius = geometry.Cell() * 0.46;
  // Light from the upper left: a highlight off centre, darker towards the edge.
  QRadialGradient shading(centre - QPointF(radius, radius) * 0.35, radius * 1.3);
  const StoneLook& look = StoneLookOf(colour);
  shading.setColorAt(0, Colour(look.highlight));
  shading.setColorAt(1, Colour(look.shade));
  // Saved so that a faint stone's opacity, pen and brush do not carry over to what is painted
  // next.
  painter.save();
  painter.setOpacity(opacity);
  painter.setPen(QPen(Colour(kStoneOutlineColour), std::max(1.0, geometry.Cell() / 40)));
  painter.setBrush(shading);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

void BoardWidget::PaintStones(QPainter& painter) const {
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      // The position shown, which during a replay may be an earlier one than the game's own.
      const int32_t stone = m_shown->ShownStoneAt(row, column);
      if (stone != 0) PaintStone(painter, {row, column}, stone, 1.0);
    }
  }
  // Where the person would play: only on an empty cell, and only while a stone can be placed.
  if (m_hover && isEnabled() && !m_shown->IsOver() && !m_shown->Replaying() &&
      m_shown->StoneAt(m_hover->row, m_hover->column) == 0) {
    PaintStone(painter, *m_hover, m_shown->Turn(), 0.35);
  }
}

// A number in the middle of a cell, in the colour that reads on what lies under it.
void BoardWidget::PaintNumber(QPainter& painter, CellName cell, int32_t number,
                              const QColor& colour) const {
  const WidgetGeometry geometry(size());
  const double half = geometry.Cell() * 0.5;
  // Starts from the painter's font to keep its family. Font and pen stay changed afterwards, so
  // later painting must set its own.
  QFont font = painter.font();
  // Three digits get a smaller font to fit the cell: with a cell of 40, 99 is 16 pixels high and
  // 100 is 13.
  font.setPixelSize(std::max(8, static_cast<int>(geometry.Cell() * (number < 100 ? 0.42 : 0.34))));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour);
  const QPointF centre = geometry.Centre(cell.row, cell.column);
  painter.drawText(QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)),
                   Qt::AlignCenter, QString::number(number));
}

// Each stone of the position shown with its number, counted from the first move played; the
// last one's number takes the place of the last stone's mark.
void BoardWidget::PaintMoveNumbers(QPainter& painter) const {
  const int32_t shown = m_shown->ShownMoveCount();
  // Set-up stones come first in the history and get no number: with three of them, index 3 is
  // numbered 1.
  for (int32_t index = m_shown->SetUpStones(); index < shown; ++index) {
    const Move& move = m_shown->History()[index];
    PaintNumber(painter, {move.row, move.column}, index + 1 - m_shown->SetUpStones(),
                Colour(MoveNumberColour(move.colour, index + 1 == shown)));
  }
}

// The better move as a faint stone, and the winning line numbered in order on faint stones.
void BoardWidget::PaintReview(QPainter& painter) const {
  const ReviewOnBoard marks = ReviewMarksOnBoard(*m_shown);
  if (marks.better) PaintStone(painter, marks.better->cell, marks.better->colour, 0.45);
  int32_t number = 1;
  for (const ReviewOnBoard::Stone& stone : marks.line) {
    const bool empty = m_shown->ShownStoneAt(stone.cell.row, stone.cell.column) == 0;
    // The better move is often part of the line; its stone is already painted, and a second faint
    // one over it would make it denser.
    const bool better = marks.better && marks.better->cell.row == stone.cell.row &&
                        marks.better->cell.column == stone.cell.column;
    if (empty && !better) PaintStone(painter, stone.cell, stone.colour, 0.3);
    // Numbered even where no stone was added, so that the count keeps the order of the line.
    PaintNumber(painter, stone.cell, number++, QColor(Colour(kReviewLineColour)));
  }
}

void BoardWidget::PaintMarks(QPainter& painter) const {
  const WidgetGeometry geometry(size());
  if (const auto& hint = m_shown->HintCell()) {
    PaintStone(painter, *hint, m_shown->Turn(), 0.5);
    painter.setPen(
        QPen(Colour(kHintOutlineColour), std::max(2.0, geometry.Cell() / 12), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const double radius = geometry.Cell() * 0.5;
    painter.drawEllipse(geometry.Centre(hint->row, hint->column), radius, radius);
  }
  // With move numbers on there is no dot, as it would cover the last stone's number.
  const Move* last = m_shown->ShowsMoveNumbers() ? nullptr : m_shown->ShownLastMove();
  if (last != nullptr) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(kLastStoneMarkColour));
    const double radius = geometry.Cell() * 0.12;
    painter.drawEllipse(geometry.Centre(last->row, last->column), radius, radius);
  }
  // Starts uninitialised, and the loop below reads each entry, so FindShownFives has to fill all
  // kCells, also when there is no five.
  bool winning[kCells];
  m_shown->FindShownFives(winning);
  painter.setPen(QPen(Colour(kWinningOutlineColour), std::max(2.0, geometry.Cell() / 12)));
  painter.setBrush(Qt::NoBrush);
  const double radius = geometry.Cell() * 0.5;
  // Cells are indexed row by row: with 15 columns, cell 17 is row 1, column 2.
  for (int32_t cell = 0; cell < kCells; ++cell) {
    if (winning[cell])
      painter.drawEllipse(geometry.Centre(cell / kSide, cell % kSide), radius, radius);
  }
}

void BoardWidget::PaintCursor(QPainter& painter) const {
  const WidgetGeometry geometry(size());
  const double half = geometry.Cell() * 0.5;
  const QPointF centre = geometry.Centre(m_cursor.row, m_cursor.column);
  painter.setPen(QPen(Colour(kCursorColour), std::max(1.5, geometry.Cell() / 20), Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto cell = WidgetGeometry(size()).CellAt(event->position());
  if (!cell) return;
  // Before the signal, because its receiver may move the cursor itself, for example to a hinted
  // cell, and that move must stand.
  SetCursor(*cell);
  emit CellClicked(cell->row, cell->column);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  const auto cell = WidgetGeometry(size()).CellAt(event->position());
  // The cells are compared only when both exist, so neither empty optional is read. Repainting
  // waits for a change of cell, as moves arrive far more often.
  const bool changed = cell.has_value() != m_hover.has_value() ||
                       (cell && (cell->row != m_hover->row || cell->column != m_hover->column));
  m_hover = cell;
  if (changed) update();
}

// No move event follows once the pointer is outside, so the faint stone must be cleared here.
void BoardWidget::leaveEvent(QEvent*) {
  m_hover.reset();
  update();
}

}  // namespace orvane::view
