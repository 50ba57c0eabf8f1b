// The board as a screen reader meets it, through Qt's accessibility: a table of named cells, the
// focus on the cursor's cell, and the status messages announced. The events are observed on
// their way to Qt, which drops them when no screen reader listens, as under this test.
#include <QAccessible>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core_harness.h"
#include "game_block.h"
#include "window/announcements.h"
#include "window/board_widget.h"
#include "window/main_window.h"
#include "window/widget_geometry.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

// One observed event, copied out while it is being delivered: its type, the child index it carries
// and the name of the element it concerns. Only values are kept, so a test can read them after Qt
// is done with the event.
struct Heard {
  QAccessible::Event type;
  int child;
  QString name;
};
// Global because Listen is a plain function with no object to write to. Events are appended as
// they come, so back() is the latest.
std::vector<Heard> g_heard;

// Reads the name at once, since it may change with the next move. An event without an interface is
// still recorded, with an empty name.
void Listen(QAccessibleEvent* event) {
  QAccessibleInterface* heard = event->accessibleInterface();
  g_heard.push_back({event->type(), event->child(),
                     heard != nullptr ? heard->text(QAccessible::Name) : QString()});
}

}  // namespace

class WindowAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void boardIsATableOfNamedCells();
  void namesFollowTheGame();
  void focusFollowsTheCursor();
  void messagesAreAnnounced();
  void pressingACellPlacesAStone();

 private:
  QAccessibleInterface* Board() const {
    return QAccessible::queryAccessibleInterface(m_window->Board());
  }
  // Rows count from the top and columns from the left, both from 0.
  QString CellName(int row, int column) const {
    return Board()->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
  }
  // Builds the geometry from the board's present size, so the click lands on the cell's centre
  // whatever the layout.
  void Click(int32_t row, int32_t column) {
    const WidgetGeometry geometry(m_window->Board()->size());
    QTest::mouseClick(m_window->Board(), Qt::LeftButton, {},
                      geometry.Centre(row, column).toPoint());
  }
  // Searches the whole list, since other events may surround the alert, and compares only the
  // beginning, so a test need not know the rest of the message.
  bool HeardAlert(const QString& start) const {
    for (const Heard& heard : g_heard) {
      if (heard.type == QAccessible::Alert && heard.name.startsWith(start)) return true;
    }
    return false;
  }

  // The person's folders for one test, so that no game is resumed from another.
  std::unique_ptr<QTemporaryDir> m_home;
  ViewCore* m_core = nullptr;
  MainWindow* m_window = nullptr;
};

// The folders are set before the window is built, because a new window resumes a kept game. Listen
// is installed last, so showing and activating the window leave nothing in the list.
void WindowAccessibilityTest::init() {
  m_home = std::make_unique<QTemporaryDir>();
  qputenv("XDG_STATE_HOME", (m_home->path() + "/state").toUtf8());
  qputenv("XDG_CONFIG_HOME", (m_home->path() + "/config").toUtf8());
  m_core = new ViewCore;
  AttachToFreshGame(*m_core);
  m_window = new MainWindow(*m_core);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowActive(m_window));
  g_heard.clear();
  ObserveAnnouncements(Listen);
}

// Stops listening before the window goes, so its destruction adds no events. The window is deleted
// before the core it was built on.
void WindowAccessibilityTest::cleanup() {
  ObserveAnnouncements(nullptr);
  delete m_window;
  delete m_core;
}

void WindowAccessibilityTest::boardIsATableOfNamedCells() {
  QAccessibleInterface* board = Board();
  QVERIFY(board != nullptr);
  QCOMPARE(board->role(), QAccessible::Table);
  QCOMPARE(board->childCount(), kSide * kSide);
  QAccessibleTableInterface* table = board->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), kSide);
  QCOMPARE(table->columnCount(), kSide);
  // Row 0 is the top row and carries the highest number: a cell's number is 15 minus its row, so
  // {5, 9} below is j10.
  QCOMPARE(table->rowDescription(0), "15");
  QCOMPARE(table->columnDescription(14), "o");
  const struct {
    int row, column;
    const char* name;
  } kCells[] = {
      {7, 7, "h8, empty"}, {5, 9, "j10, empty"}, {0, 0, "a15, empty"}, {14, 14, "o1, empty"}};
  for (const auto& expected : kCells) {
    QAccessibleInterface* cell = table->cellAt(expected.row, expected.column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), expected.name);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), expected.row);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), expected.column);
    QCOMPARE(cell->parent(), board);
    // Children are numbered row by row: {5, 9} is child 5 * 15 + 9 = 84.
    QCOMPARE(board->indexOfChild(cell), expected.row * kSide + expected.column);
    QCOMPARE(board->child(expected.row * kSide + expected.column), cell);
    // Both rect() and childAt() use screen coordinates, so a cell's own centre must lead back to
    // it.
    QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
  QVERIFY(table->cellAt(15, 0) == nullptr);
  QVERIFY(board->child(kSide * kSide) == nullptr);
}

void WindowAccessibilityTest::namesFollowTheGame() {
  Click(7, 7);
  QCOMPARE(CellName(7, 7), "h8, black stone");
  // The answer is already in the game when the click returns, so the last move is the computer's.
  const Move answer = *m_core->LastMove();
  QCOMPARE(CellName(answer.row, answer.column),
           QString::fromStdString(FormatCellName(answer.row, answer.column)) + ", white stone");
  // A replay names the shown position.
  m_core->ShowMoves(0);
  QCOMPARE(CellName(7, 7), "h8, empty");
}

void WindowAccessibilityTest::focusFollowsTheCursor() {
  QVERIFY(m_window->Board()->hasFocus());
  QTest::keyClick(m_window, Qt::Key_Right);
  QTest::keyClick(m_window, Qt::Key_Up);
  QVERIFY(!g_heard.empty());
  const Heard last = g_heard.back();
  QCOMPARE(last.type, QAccessible::Focus);
  // The cursor starts at row 7, column 7; Right and Up bring it to row 6, column 8, which is child
  // 98 and is named i9.
  QCOMPARE(last.child, 6 * kSide + 8);
  QAccessibleInterface* focused = Board()->focusChild();
  QVERIFY(focused != nullptr);
  QCOMPARE(focused->text(QAccessible::Name), "i9, empty");
  QVERIFY(focused->state().focused);
  QVERIFY(!Board()->tableInterface()->cellAt(7, 7)->state().focused);
}

void WindowAccessibilityTest::messagesAreAnnounced() {
  Click(7, 7);
  QVERIFY(HeardAlert("Computer played"));
  QCOMPARE(m_window->MessageLabel()->text(), g_heard.back().name);
  g_heard.clear();
  m_core->NewGame();
  // Puts four stones of colour 1 in row 7, columns 3 to 6, so the click at column 7 completes the
  // five.
  PutFourInARow(*m_core, 1, 7);
  Click(7, 7);
  QVERIFY(HeardAlert("Five in a row: you win"));
}

void WindowAccessibilityTest::pressingACellPlacesAStone() {
  QAccessibleInterface* cell = Board()->tableInterface()->cellAt(3, 4);
  QAccessibleActionInterface* action = cell->actionInterface();
  QVERIFY(action != nullptr);
  QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  action->doAction(QAccessibleActionInterface::pressAction());
  // Two moves: the pressed cell's stone and the computer's answer, just as after a click.
  QCOMPARE(m_core->MoveCount(), 2);
  QCOMPARE(cell->text(QAccessible::Name), "e12, black stone");
}

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
