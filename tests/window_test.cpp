// The window face's widgets under Qt's offscreen platform, with the real controller and engine
// behind the view core.
#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

#include "core_harness.h"
#include "game_block.h"
#include "window/board_widget.h"
#include "window/main_window.h"
#include "window/widget_geometry.h"

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pixelsMapToCellsAtEverySize_data();
  void pixelsMapToCellsAtEverySize();
  void clickPlacesTheStoneAndTheAnswer();
  void clickAfterResizeHitsTheCellUnderTheMouse();
  void clicksOffTheGridDoNothing();
  void keys_data();
  void keys();
  void menuActions_data();
  void menuActions();
  void strengthMenuSetsAndChecksTheClass();
  void winIsOutlinedAndLaterClicksAreRefused();
  void hintLevelsAndReplay();

 private:
  QPoint CellPoint(int32_t row, int32_t column, double dx = 0, double dy = 0) const;
  QColor PixelNear(int32_t row, int32_t column, double dx, double dy) const;
  QAction* FindAction(const QString& text) const;

  ViewCore* m_core = nullptr;
  MainWindow* m_window = nullptr;
};

void WindowTest::init() {
  m_core = new ViewCore;
  AttachToFreshGame(*m_core);
  m_window = new MainWindow(*m_core);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window));
  m_window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void WindowTest::cleanup() {
  QCOMPARE(CommandsSentFromViewCalls(), 0);
  delete m_window;
  delete m_core;
}

QPoint WindowTest::CellPoint(int32_t row, int32_t column, double dx, double dy) const {
  const WidgetGeometry geometry(m_window->Board()->size());
  return (geometry.Centre(row, column) + QPointF(dx, dy) * geometry.Cell()).toPoint();
}

QColor WindowTest::PixelNear(int32_t row, int32_t column, double dx, double dy) const {
  const QImage picture = m_window->Board()->grab().toImage();
  return picture.pixelColor(CellPoint(row, column, dx, dy));
}

QAction* WindowTest::FindAction(const QString& text) const {
  for (QAction* action : m_window->findChildren<QAction*>()) {
    if (action->text().remove('&') == text) return action;
  }
  return nullptr;
}

void WindowTest::pixelsMapToCellsAtEverySize_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("small square") << QSize(240, 240);
  QTest::newRow("wide") << QSize(900, 500);
  QTest::newRow("tall") << QSize(400, 1000);
  QTest::newRow("odd") << QSize(613, 577);
}

void WindowTest::pixelsMapToCellsAtEverySize() {
  QFETCH(QSize, size);
  const WidgetGeometry geometry(size);
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      for (const QPointF nudge : {QPointF(0, 0), QPointF(0.45, -0.45), QPointF(-0.45, 0.45)}) {
        const auto cell = geometry.CellAt(geometry.Centre(row, column) + nudge * geometry.Cell());
        QVERIFY(cell.has_value());
        QCOMPARE(cell->row, row);
        QCOMPARE(cell->column, column);
      }
    }
  }
  QVERIFY(!geometry.CellAt(geometry.Centre(0, 0) - QPointF(0.6, 0) * geometry.Cell()));
  QVERIFY(!geometry.CellAt(geometry.Centre(14, 14) + QPointF(0, 0.6) * geometry.Cell()));
  QVERIFY(!geometry.CellAt(QPointF(-1e12, 1e12)));
}

void WindowTest::clickPlacesTheStoneAndTheAnswer() {
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(g_board[7 * kSide + 7], 1);
  QCOMPARE(m_core->MoveCount(), 2);
  const Move answer = *m_core->LastMove();
  QCOMPARE(g_board[answer.row * kSide + answer.column], 2);
  QVERIFY(PixelNear(7, 7, 0.25, 0.25).lightness() < 60);
  QVERIFY(PixelNear(answer.row, answer.column, 0.25, 0.25).lightness() > 150);
}

void WindowTest::clickAfterResizeHitsTheCellUnderTheMouse() {
  for (const QSize size : {QSize(500, 400), QSize(1200, 900)}) {
    m_window->resize(size);
    QTest::qWait(20);
    QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(3, 12, 0.3, -0.3));
    QCOMPARE(g_board[3 * kSide + 12], 1);
    QVERIFY(m_core->TakeBackLastExchange() == Status::kDone);
  }
}

void WindowTest::clicksOffTheGridDoNothing() {
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(0, 0, -0.7, -0.7));
  QTest::mouseClick(m_window->Board(), Qt::RightButton, {}, CellPoint(7, 7));
  QCOMPARE(m_core->MoveCount(), 0);
}

void WindowTest::keys_data() {
  QTest::addColumn<QString>("keys");  // Qt's key names, separated by spaces
  QTest::addColumn<int>("cursorRow");
  QTest::addColumn<int>("cursorColumn");
  QTest::addColumn<int>("moves");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("depth");
  QTest::newRow("arrows") << "Right Right Up" << 6 << 9 << 0 << 3 << 6;
  QTest::newRow("hjkl") << "H J J K L" << 8 << 7 << 0 << 3 << 6;
  QTest::newRow("wrap at the edge") << "Up Up Up Up Up Up Up Up" << 14 << 7 << 0 << 3 << 6;
  QTest::newRow("Enter places") << "Left Return" << 7 << 6 << 2 << 3 << 6;
  QTest::newRow("Space places") << "Space" << 7 << 7 << 2 << 3 << 6;
  QTest::newRow("c lets the computer open") << "C" << 7 << 7 << 1 << 3 << 6;
  QTest::newRow("u takes back") << "Space U" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("Ctrl+Z takes back") << "Space Ctrl+Z" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("n starts anew") << "Right Space N" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("Ctrl+N starts anew") << "Space Ctrl+N" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("width") << "[ [ [ ]" << 7 << 7 << 0 << 2 << 6;
  QTest::newRow("depth") << "- - + + +" << 7 << 7 << 0 << 3 << 7;
}

void WindowTest::keys() {
  QFETCH(QString, keys);
  for (const QString& key : keys.split(' ')) {
    const QKeySequence sequence(key);
    QTest::keySequence(m_window, sequence);
  }
  QFETCH(int, cursorRow);
  QFETCH(int, cursorColumn);
  QFETCH(int, moves);
  QFETCH(int, width);
  QFETCH(int, depth);
  QCOMPARE(m_window->Board()->Cursor().row, cursorRow);
  QCOMPARE(m_window->Board()->Cursor().column, cursorColumn);
  QCOMPARE(m_core->MoveCount(), moves);
  QCOMPARE(m_core->KnownStrength().width, width);
  QCOMPARE(m_core->KnownStrength().depth, depth);
}

void WindowTest::menuActions_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<int>("moves");    // after a first exchange at h8
  QTest::addColumn<bool>("open");    // the window still shown
  QTest::addColumn<bool>("dialog");  // a help window appeared
  QTest::newRow("new game") << "New game" << 0 << true << false;
  QTest::newRow("computer moves") << "Computer moves" << 3 << true << false;
  QTest::newRow("take back") << "Take back" << 0 << true << false;
  QTest::newRow("quit") << "Quit" << 2 << false << false;
  QTest::newRow("width down") << "Width down" << 2 << true << false;
  QTest::newRow("keys") << "Keys" << 2 << true << true;
  QTest::newRow("about") << "About Orvane" << 2 << true << true;
}

void WindowTest::menuActions() {
  QFETCH(QString, action);
  QFETCH(int, moves);
  QFETCH(bool, open);
  QFETCH(bool, dialog);
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  QAction* found = FindAction(action);
  QVERIFY2(found != nullptr, qPrintable(action));
  found->trigger();
  QCOMPARE(m_core->MoveCount(), moves);
  QCOMPARE(m_window->isVisible(), open);
  QCOMPARE(!m_window->findChildren<QMessageBox*>().isEmpty(), dialog);
  QCOMPARE(m_core->GameOutcome(), Outcome::kInPlay);
}

void WindowTest::strengthMenuSetsAndChecksTheClass() {
  const auto classItem = [this](const QString& menu, const QString& value) -> QAction* {
    for (QAction* action : m_window->findChildren<QAction*>()) {
      if (action->menu() != nullptr && action->text().remove('&') == menu) {
        for (QAction* item : action->menu()->actions()) {
          if (item->text() == value) return item;
        }
      }
    }
    return nullptr;
  };
  QAction* width2 = classItem("Width", "2");
  QAction* depth10 = classItem("Depth", "10");
  QVERIFY(width2 != nullptr && depth10 != nullptr);
  QVERIFY(classItem("Width", "3")->isChecked());
  width2->trigger();
  depth10->trigger();
  QCOMPARE(m_core->GetStrength().width, 2);
  QCOMPARE(m_core->GetStrength().depth, 10);
  QVERIFY(width2->isChecked());
  QVERIFY(depth10->isChecked());
  QVERIFY(!classItem("Width", "3")->isChecked());
}

void WindowTest::winIsOutlinedAndLaterClicksAreRefused() {
  PutFourInARow(*m_core, 1, 7);
  const QColor before = PixelNear(7, 3, 0.5, 0);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(m_core->GameOutcome(), Outcome::kPersonWon);
  for (int32_t column = 3; column <= 7; ++column) {
    const QColor outline = PixelNear(7, column, -0.3536, 0.3536);  // on the ring
    QVERIFY2(outline.red() > 180 && outline.green() < 90, qPrintable(outline.name()));
  }
  QVERIFY(PixelNear(7, 3, 0.5, 0) != before);
  const int32_t moves = m_core->MoveCount();
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(0, 0));
  QCOMPARE(m_core->MoveCount(), moves);
  QCOMPARE(g_board[0], 0);
}

void WindowTest::hintLevelsAndReplay() {
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  FindAction("Hint")->trigger();
  QVERIFY(m_core->HintCell().has_value());
  QCOMPARE(m_core->MoveCount(), 2);
  const auto hint = *m_core->HintCell();
  const QColor ring = PixelNear(hint.row, hint.column, -0.3536, 0.3536);
  QVERIFY2(ring.green() > ring.red(), qPrintable(ring.name()));

  FindAction("Level up")->trigger();
  QCOMPARE(m_core->KnownStrength().depth, 10);
  QCOMPARE(QString(m_core->LevelNameNow()), QString("Expert"));
  QVERIFY(!m_core->HintCell().has_value());

  FindAction("Back one move")->trigger();
  QVERIFY(m_core->Replaying());
  QCOMPARE(m_core->ShownMoveCount(), 1);
  const Move answer = m_core->History()[1];
  QVERIFY(PixelNear(answer.row, answer.column, 0.25, 0.25).lightness() < 200);
  FindAction("The game as it stands")->trigger();
  QVERIFY(!m_core->Replaying());
  QVERIFY(PixelNear(answer.row, answer.column, 0.25, 0.25).lightness() > 150);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
