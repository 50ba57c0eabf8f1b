// The board for screen readers: a table of 15 x 15 cells, each named by its notation and what it
// holds ("h8, black stone", "j10, empty"), with the cell under the keyboard's cursor as the
// focused one; pressing a cell places a stone there. Qt's accessibility asks the factory for it.
#pragma once

#include <QAccessibleWidget>
#include <map>

namespace orvane::view {

class BoardWidget;

// Makes Qt's accessibility describe every BoardWidget with a BoardAccessible.
void InstallBoardAccessibility();

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardWidget* board);
  ~BoardAccessible() override;

  // The cell's interface; its index among the children is row * 15 + column.
  QAccessibleInterface* Cell(int row, int column) const;
  BoardWidget* Board() const;

  // As an accessible object
  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // As a table, whose cells are never selected
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return Cell(row, column); }
  int columnCount() const override;
  int rowCount() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::map<int, QAccessible::Id> m_cells;  // made as they are first asked for
};

}  // namespace orvane::view
