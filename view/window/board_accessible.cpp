/*
 * Presents the board to screen readers as a table whose children are its cells, although the cells
 * are not widgets of their own. Qt asks the installed factory for an interface to the board
 * widget, and that table makes a cell object the first time a row and column are asked for, then
 * finds it again by its registered id. Cells keep only their position and a pointer to the table;
 * stones, cursor, focus and geometry are read from the board widget at each query, so nothing here
 * needs updating after a move. Pressing a cell goes back to the widget as its click signal.
 */
#include "window/board_accessible.h"

#include "core/messages.h"
#include "core/view_core.h"
#include "window/board_widget.h"
#include "window/widget_geometry.h"

namespace orvane::view {

namespace {

// One cell of the board: a table cell that can be pressed.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
 public:
  CellAccessible(const BoardAccessible* table, int row, int column)
      : m_table(table), m_row(row), m_column(column) {}

  bool isValid() const override { return m_table->isValid(); }
  // A cell has no QObject behind it, so Qt cannot tie its lifetime to one; the table keeps its id
  // and deletes it.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_table->window(); }
  QAccessibleInterface* parent() const override { return const_cast<BoardAccessible*>(m_table); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return {};
    return QString::fromStdString(
        CellInWords(m_row, m_column, Board()->Core().ShownStoneAt(m_row, m_column)));
  }

  // Screen coordinates, as Qt expects. With a cell 40 wide and its centre at (100, 60) in the
  // widget, the square starts at (80, 40), and mapToGlobal then shifts that corner.
  QRect rect() const override {
    const WidgetGeometry geometry(Board()->size());
    const double half = geometry.Cell() / 2;
    const QPointF centre = geometry.Centre(m_row, m_column);
    const QRectF cell(centre - QPointF(half, half), QSizeF(2 * half, 2 * half));
    return QRect(Board()->mapToGlobal(cell.topLeft().toPoint()), cell.size().toSize());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    const CellName cursor = Board()->Cursor();
    // The cursor's cell counts as focused only while the widget has the keyboard, in step with the
    // table's focusChild().
    state.focused = Board()->hasFocus() && cursor.row == m_row && cursor.column == m_column;
    return state;
  }

  // The result is a void pointer, so each cast must name the exact base: with several bases their
  // addresses differ inside the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // As a table's cell
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_column; }
  int rowIndex() const override { return m_row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // Pressing a cell places a stone there, as a click does.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Any other action name is ignored.
    if (name == pressAction()) emit Board()->CellClicked(m_row, m_column);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  BoardWidget* Board() const { return m_table->Board(); }

  const BoardAccessible* m_table;
  int m_row;
  int m_column;
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* MakeBoardAccessible(const QString&, QObject* object) {
  if (auto* board = qobject_cast<BoardWidget*>(object)) return new BoardAccessible(board);
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // The static's initialiser runs once, so repeated calls install one factory. The comma gives a
  // value to a call that returns none.
  static const bool installed = (QAccessible::installFactory(MakeBoardAccessible), true);
  (void)installed;
}

BoardAccessible::BoardAccessible(BoardWidget* board)
    : QAccessibleWidget(board, QAccessible::Table, BoardInWords()) {}

// Deleting by id also takes each cell out of Qt's registry; the cells point back to this table and
// must not outlive it.
BoardAccessible::~BoardAccessible() {
  for (const auto& [index, id] : m_cells)
    QAccessible::deleteAccessibleInterface(id);
}

BoardWidget* BoardAccessible::Board() const {
  return static_cast<BoardWidget*>(widget());
}

QAccessibleInterface* BoardAccessible::Cell(int row, int column) const {
  if (!IsOnBoard(row, column)) return nullptr;
  // Row 2, column 3 gives 2 * kSide + 3; child() undoes this by division and remainder, and
  // indexOfChild() computes the same number, so the three must change together.
  const int index = row * kSide + column;
  const auto known = m_cells.find(index);
  if (known != m_cells.end()) return QAccessible::accessibleInterface(known->second);
  auto* cell = new CellAccessible(this, row, column);
  // Registering hands the cell to Qt's registry, and the stored id makes later calls return the
  // same object.
  m_cells[index] = QAccessible::registerAccessibleInterface(cell);
  return cell;
}

QString BoardAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return BoardInWords();
  if (kind == QAccessible::Description) return QString::fromStdString(BoardDescription());
  return QAccessibleWidget::text(kind);
}

int BoardAccessible::childCount() const {
  return kCells;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  return index >= 0 && index < kCells ? Cell(index / kSide, index % kSide) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  // The parent check turns away a cell of another table, whose row and column would otherwise give
  // a plausible index.
  return cell != nullptr && child->parent() == this ? cell->rowIndex() * kSide + cell->columnIndex()
                                                    : -1;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  if (!Board()->hasFocus()) return nullptr;
  return Cell(Board()->Cursor().row, Board()->Cursor().column);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  // The point arrives in screen coordinates and the geometry works in the widget's; a point on no
  // cell gives null.
  const auto cell = WidgetGeometry(Board()->size()).CellAt(Board()->mapFromGlobal(QPoint(x, y)));
  return cell ? Cell(cell->row, cell->column) : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int BoardAccessible::columnCount() const {
  return kSide;
}

int BoardAccessible::rowCount() const {
  return kSide;
}

QString BoardAccessible::columnDescription(int column) const {
  // The column is the first character of a cell's name and the row is all the rest, so this split
  // holds only while a column takes one character.
  return QString::fromStdString(FormatCellName(0, column)).left(1);
}

QString BoardAccessible::rowDescription(int row) const {
  return QString::fromStdString(FormatCellName(row, 0)).mid(1);
}

}  // namespace orvane::view
