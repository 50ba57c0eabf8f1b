// The window face's widgets under Qt's offscreen platform, with the real controller and engine
// behind the view core.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/commands.h"
#include "core/game_record.h"
#include "core/language_choice.h"
#include "core/levels.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "core/window_model.h"
#include "core_harness.h"
#include "game_block.h"
#include "window/board_widget.h"
#include "window/game_over_banner.h"
#include "window/main_window.h"
#include "window/value_graph.h"
#include "window/widget_geometry.h"

using namespace orvane::shell;
using namespace orvane::view;

// Drives a real MainWindow on a ViewCore with synthetic clicks, keys and menu actions, then checks
// the core's state, the harness's global board, and the labels or pixels the window shows. Around
// each test init() makes new state and config folders, a core and a window, and cleanup() deletes
// them. A modal dialog blocks the code that opened it, so a repeating timer answers it from inside
// the dialog's own event loop: a test queues its answers before the action that asks and reads the
// recorded questions afterwards. Tests of what is remembered delete the window, and sometimes the
// core, and build another pair on the same folders.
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
  void droppingAGameAsksOnlyWhileItIsInProgress();
  void aClickInReplayOffersTheColourAndTheLevel();
  void theGameAndTheClassAreKeptForTheNextWindow();
  void theWarningThatTheGameIsNotKeptStaysInThePanel();
  void theFirstFileDialogsStartInTheDocumentsFolder();
  void keysDialogListsEveryKeyOfEveryCommandOnce();
  void panelTextFitsFromTheSmallestSizeUp_data();
  void panelTextFitsFromTheSmallestSizeUp();
  void coordinatesFitAtTheSmallestBoard();
  void aSmallWindowGivesTheBoardItsRoomAndShowsTheLastMove();
  void itemsThatCannotActAreGreyedOut();
  void theEndShowsOnTheBoardAndInTheTitle();
  void theBannerStaysClearOfTheFive();
  void theWindowCarriesTheIconAndTheDesktopName();
  void aRecordsPlayersAndEventShowInThePanel();
  void aRecordsCommentsAndAGameOfOthersShow();
  void theWindowAnswersWhileTheComputerThinks();
  void aWindowGoneWhileTheComputerThinksKeepsTheWholeGame();
  void theBoardStaysPutWhateverThePanelAndStatusShow_data();
  void theBoardStaysPutWhateverThePanelAndStatusShow();
  void theWindowShowsWhatItsModelSays();
  void aReviewMarksTheMovesAndDrawsTheValues();
  void aReviewCancelsAtOnceAndQuitDoesNotWait();
  void moveNumbersTurnOnAndAreRemembered();
  void theLanguageMenuSwitchesEveryTextAtOnceAndIsRemembered();

 private:
  // Answers the dialogs that come up, in order: a question with the next answer (No when none is
  // left), any other dialog by closing it. The questions are kept in m_questions, the folders the
  // file dialogs showed in m_fileFolders.
  void AnswerDialogs();
  // The choice before playing on from replay: the colour and level at m_playOnAnswer's places in
  // their lists, or cancelled when none is set. What it asked is kept in m_questions.
  void AnswerPlayOn(QDialog* dialog);
  // First is the index in the colour list, second the index in the level list: {1, 0} takes the
  // second colour and the first level.
  std::optional<std::pair<int, int>> m_playOnAnswer;
  // The pixel of a cell's centre in the board's own coordinates, moved by dx and dy counted in
  // cells: with 40 px cells, dx = 0.25 lands 10 px to the right.
  QPoint CellPoint(int32_t row, int32_t column, double dx = 0, double dy = 0) const;
  // The colour painted at the point CellPoint() gives for the same arguments.
  QColor PixelNear(int32_t row, int32_t column, double dx, double dy) const;
  // The first action of the window whose text without its mnemonic mark equals `text`, or null.
  // The text must be the one in the language in force.
  QAction* FindAction(const QString& text) const;
  // At the strongest level, clicks the centre: the computer's search starts on its own thread.
  void StartALongSearch();
  // Opens a short game the person lost (move 9 lets the win in) with the engine's review
  // attached, each position searched for `budgetMs`, and starts its review.
  void StartReviewOfALostGame(int32_t budgetMs);

  // The window is built on a reference to this core, so a test that deletes both deletes the
  // window first.
  ViewCore* m_core = nullptr;
  // A test that deletes the window itself must set this to null or to a new window, as cleanup()
  // deletes whatever it points to.
  MainWindow* m_window = nullptr;
  // The person's folders, new for each test, so no test resumes another's game.
  std::unique_ptr<QTemporaryDir> m_home;
  // Keeps ticking for the whole test, so a dialog opened deep inside a click or a trigger() is
  // still answered.
  QTimer m_dialogs;
  // Used up from the front; init() clears what a test left over.
  QList<QMessageBox::StandardButton> m_answers;
  QStringList m_questions;
  QStringList m_fileFolders;
};

// Qt Test runs this before each test function and again before each row of a data-driven one, on
// the same WindowTest object, so whatever one test leaves in the members has to be reset here.
void WindowTest::init() {
  m_home = std::make_unique<QTemporaryDir>();
  // Both folders are named before the core and the window exist, since the window resumes a kept
  // game while it is being constructed.
  qputenv("XDG_STATE_HOME", (m_home->path() + "/state").toUtf8());
  qputenv("XDG_CONFIG_HOME", (m_home->path() + "/config").toUtf8());
  m_answers.clear();
  m_questions.clear();
  m_fileFolders.clear();
  // The object and its timer outlive the single test. Without the unique connection each init()
  // would add one more call per tick, and one tick could use up several queued answers.
  connect(&m_dialogs, &QTimer::timeout, this, &WindowTest::AnswerDialogs, Qt::UniqueConnection);
  m_dialogs.start(20);
  m_core = new ViewCore;
  AttachToFreshGame(*m_core);
  m_window = new MainWindow(*m_core);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window));
  m_window->activateWindow();
  // Shortcuts and keyboard focus work only in the active window, so the key tests depend on this
  // wait.
  QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// The window goes before the core it refers to. Deleting null is harmless, which is what lets a
// test delete the window and leave a null pointer.
void WindowTest::cleanup() {
  QCOMPARE(CommandsSentFromViewCalls(), 0);
  delete m_window;
  delete m_core;
  m_dialogs.stop();
}

// Runs on each tick and deals with at most one dialog, the modal one in front. A dialog opened by
// the answer to another is met on a later tick.
void WindowTest::AnswerDialogs() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr) return;
  // The folder has to be read while the dialog is still open. A file dialog is no message box, so
  // it is then rejected further down and no file is chosen.
  if (auto* files = qobject_cast<QFileDialog*>(dialog))
    m_fileFolders << files->directory().absolutePath();
  // Told apart by object name before the general cases, which would otherwise just reject it.
  if (dialog->objectName() == "playOnChoice") return AnswerPlayOn(dialog);
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (box == nullptr) {
    dialog->reject();
    return;
  }
  m_questions << box->text();
  // With a single Yes queued, the first question gets Yes and the second No. The fallback keeps an
  // unexpected question from blocking the test for good.
  const auto answer = m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
  // button() returns null for a button the box does not have, so a test may queue only answers
  // that its question offers.
  box->button(answer)->click();
}

// The geometry is worked out afresh from the board's present size, so points stay right after a
// resize once the layout has settled.
QPoint WindowTest::CellPoint(int32_t row, int32_t column, double dx, double dy) const {
  const WidgetGeometry geometry(m_window->Board()->size());
  return (geometry.Centre(row, column) + QPointF(dx, dy) * geometry.Cell()).toPoint();
}

// grab() paints the board anew, so the colour reflects the present state even if the screen has
// not been repainted. The picture is read in device pixels and CellPoint() counts widget pixels;
// the two agree at a device pixel ratio of 1.
QColor WindowTest::PixelNear(int32_t row, int32_t column, double dx, double dy) const {
  const QImage picture = m_window->Board()->grab().toImage();
  return picture.pixelColor(CellPoint(row, column, dx, dy));
}

// text() returns a copy, so removing the mnemonic mark leaves the action itself unchanged.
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

// Works on the geometry alone, with no window involved: for each size, each cell is tried at its
// centre and near two opposite corners.
void WindowTest::pixelsMapToCellsAtEverySize() {
  QFETCH(QSize, size);
  const WidgetGeometry geometry(size);
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      // A cell reaches half a cell from its centre, so 0.45 is just inside. Moving both
      // coordinates in opposite directions catches a mix-up of rows and columns or of signs.
      for (const QPointF nudge : {QPointF(0, 0), QPointF(0.45, -0.45), QPointF(-0.45, 0.45)}) {
        const auto cell = geometry.CellAt(geometry.Centre(row, column) + nudge * geometry.Cell());
        QVERIFY(cell.has_value());
        QCOMPARE(cell->row, row);
        QCOMPARE(cell->column, column);
      }
    }
  }
  // 0.6 of a cell beyond the outermost line belongs to no cell, here to the left of the first
  // column and below the last row.
  QVERIFY(!geometry.CellAt(geometry.Centre(0, 0) - QPointF(0.6, 0) * geometry.Cell()));
  QVERIFY(!geometry.CellAt(geometry.Centre(14, 14) + QPointF(0, 0.6) * geometry.Cell()));
  // Even divided by the cell size, 1e12 is far beyond int32_t, so the range has to be tested
  // before any conversion to an integer.
  QVERIFY(!geometry.CellAt(QPointF(-1e12, 1e12)));
}

void WindowTest::clickPlacesTheStoneAndTheAnswer() {
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  // The harness's board is one flat array, row after row: row 7, column 7 is 7 * 15 + 7 = 112. It
  // holds 0 for an empty cell, 1 for the person's stone here and 2 for the computer's.
  QCOMPARE(g_board[7 * kSide + 7], 1);
  // At the starting strength the answer is already in the game when mouseClick() returns, so
  // nothing has to be waited for. StartALongSearch() sets up the opposite case.
  QCOMPARE(m_core->MoveCount(), 2);
  const Move answer = *m_core->LastMove();
  QCOMPARE(g_board[answer.row * kSide + answer.column], 2);
  // A quarter of a cell right and down is about 0.35 of a cell from the centre: still on the
  // stone, but clear of its middle. The person's stone must be dark there, the computer's light.
  QVERIFY(PixelNear(7, 7, 0.25, 0.25).lightness() < 60);
  QVERIFY(PixelNear(answer.row, answer.column, 0.25, 0.25).lightness() > 150);
}

void WindowTest::clickAfterResizeHitsTheCellUnderTheMouse() {
  for (const QSize size : {QSize(500, 400), QSize(1200, 900)}) {
    m_window->resize(size);
    // Lets the layout give the board its new size; CellPoint() reads that size, so without the
    // turn of the event loop the click would be aimed by the old one.
    QTest::qWait(20);
    QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(3, 12, 0.3, -0.3));
    QCOMPARE(g_board[3 * kSide + 12], 1);
    // Takes back the stone and its answer, so the same cell is empty again for the next size.
    QVERIFY(m_core->TakeBackLastExchange() == Status::kDone);
  }
}

void WindowTest::clicksOffTheGridDoNothing() {
  // 0.7 of a cell beyond the corner in both directions is outside the half cell that still belongs
  // to it. The right button is then tried on a cell that a left click would take.
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(0, 0, -0.7, -0.7));
  QTest::mouseClick(m_window->Board(), Qt::RightButton, {}, CellPoint(7, 7));
  QCOMPARE(m_core->MoveCount(), 0);
}

// The rows count from the start of a test: cursor on row 7, column 7, width 3, depth 6 and an
// empty board.
void WindowTest::keys_data() {
  QTest::addColumn<QString>("keys");  // Qt's key names, separated by spaces
  QTest::addColumn<int>("cursorRow");
  QTest::addColumn<int>("cursorColumn");
  QTest::addColumn<int>("moves");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("depth");
  QTest::newRow("arrows") << "Right Right Up" << 6 << 9 << 0 << 3 << 6;
  QTest::newRow("hjkl") << "H J J K L" << 8 << 7 << 0 << 3 << 6;
  // Seven steps up take the cursor from row 7 to row 0, and the eighth wraps it to row 14.
  QTest::newRow("wrap at the edge") << "Up Up Up Up Up Up Up Up" << 14 << 7 << 0 << 3 << 6;
  // Two moves, because a placed stone is followed by the computer's answer; letting the computer
  // open, further down, adds just one.
  QTest::newRow("Enter places") << "Left Return" << 7 << 6 << 2 << 3 << 6;
  QTest::newRow("Space places") << "Space" << 7 << 7 << 2 << 3 << 6;
  QTest::newRow("c lets the computer open") << "C" << 7 << 7 << 1 << 3 << 6;
  QTest::newRow("Shift+C as the menu shows it") << "Shift+C" << 7 << 7 << 1 << 3 << 6;
  QTest::newRow("shifted hjkl") << "Shift+H Shift+J Shift+J" << 9 << 6 << 0 << 3 << 6;
  QTest::newRow("u takes back") << "Space U" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("Shift+U takes back") << "Space Shift+U" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("Ctrl+Z takes back") << "Space Ctrl+Z" << 7 << 7 << 0 << 3 << 6;
  // The cursor had moved to column 8 before the stone was placed, so this row also shows that a
  // new game brings it back to the middle.
  QTest::newRow("n starts anew") << "Right Space N" << 7 << 7 << 0 << 3 << 6;
  QTest::newRow("Ctrl+N starts anew") << "Space Ctrl+N" << 7 << 7 << 0 << 3 << 6;
  // From 3 the width goes to 2 and 1, the third press leaves it at 1, and the last one raises it
  // to 2. Without the lower limit the row would end at 1.
  QTest::newRow("width") << "[ [ [ ]" << 7 << 7 << 0 << 2 << 6;
  // 6, 5, 4, then 5, 6, 7: one step for each press.
  QTest::newRow("depth") << "- - + + +" << 7 << 7 << 0 << 3 << 7;
}

void WindowTest::keys() {
  QFETCH(QString, keys);
  m_answers << QMessageBox::Yes;  // a new game in the middle of one asks first
  // Each name is sent as a sequence of its own, so "Space U" is two separate presses while
  // "Ctrl+Z" stays one press with a modifier.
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
  // The two moves of the first exchange and one more by the computer, after which it is the
  // person's turn and no answer follows.
  QTest::newRow("computer moves") << "Computer moves" << 3 << true << false;
  QTest::newRow("take back") << "Take back" << 0 << true << false;
  QTest::newRow("quit") << "Quit" << 2 << false << false;
  QTest::newRow("width down") << "Width down" << 2 << true << false;
  QTest::newRow("keys") << "Keys" << 2 << true << true;
  QTest::newRow("about") << "About Orvane" << 2 << true << true;
}

// The first exchange goes straight to the core, and the row's action is then run through the
// window, so what is tested is the link from the menu item to its command.
void WindowTest::menuActions() {
  QFETCH(QString, action);
  QFETCH(int, moves);
  QFETCH(bool, open);
  QFETCH(bool, dialog);
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  // Needed where the action would drop the game in progress; for the other rows it stays unused.
  m_answers << QMessageBox::Yes;
  QAction* found = FindAction(action);
  QVERIFY2(found != nullptr, qPrintable(action));
  found->trigger();
  QCOMPARE(m_core->MoveCount(), moves);
  QCOMPARE(m_window->isVisible(), open);
  // The box of an answered question must be gone by now, so a message box still among the children
  // is a help window.
  QCOMPARE(!m_window->findChildren<QMessageBox*>().isEmpty(), dialog);
  QCOMPARE(m_core->GameOutcome(), Outcome::kInPlay);
}

void WindowTest::strengthMenuSetsAndChecksTheClass() {
  // FindAction() takes the first match in the whole window, which is not enough for a bare number.
  // This looks for the action that owns the named submenu and then for the value inside it.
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
  // Choosing another width must also clear the mark on the old one.
  QVERIFY(!classItem("Width", "3")->isChecked());
}

void WindowTest::winIsOutlinedAndLaterClicksAreRefused() {
  // Gives the person four stones in row 7, in columns 3 to 6, so that the click on column 7
  // completes the five.
  PutFourInARow(*m_core, 1, 7);
  // Halfway between the first two stones of the row, taken before the win so that the change there
  // can be seen afterwards.
  const QColor before = PixelNear(7, 3, 0.5, 0);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(m_core->GameOutcome(), Outcome::kPersonWon);
  for (int32_t column = 3; column <= 7; ++column) {
    // 0.3536 is 0.5 divided by the square root of 2, so the point lies half a cell from the centre
    // on the diagonal down to the left, away from the grid lines through the centre.
    const QColor outline = PixelNear(7, column, -0.3536, 0.3536);  // on the ring
    QVERIFY2(outline.red() > 180 && outline.green() < 90, qPrintable(outline.name()));
  }
  QVERIFY(PixelNear(7, 3, 0.5, 0) != before);
  // The cell clicked next is empty, so a refusal can come only from the game being over.
  const int32_t moves = m_core->MoveCount();
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(0, 0));
  QCOMPARE(m_core->MoveCount(), moves);
  QCOMPARE(g_board[0], 0);
}

void WindowTest::hintLevelsAndReplay() {
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  // A hint is a suggestion and not a move: the count stays at the two moves of the exchange.
  FindAction("Hint")->trigger();
  QVERIFY(m_core->HintCell().has_value());
  QCOMPARE(m_core->MoveCount(), 2);
  const auto hint = *m_core->HintCell();
  // The same point half a cell from the centre as for the win's outline, but here the ring must be
  // more green than red.
  const QColor ring = PixelNear(hint.row, hint.column, -0.3536, 0.3536);
  QVERIFY2(ring.green() > ring.red(), qPrintable(ring.name()));
  // The cursor is on the hinted cell: Enter plays it.
  QCOMPARE(m_window->Board()->Cursor().row, hint.row);
  QCOMPARE(m_window->Board()->Cursor().column, hint.column);

  FindAction("Level up")->trigger();
  QCOMPARE(m_core->KnownStrength().depth, 10);
  QCOMPARE(QString(m_core->LevelNameNow()), QString("Expert"));
  // The hint came from the search at the former strength, so a change of level drops it.
  QVERIFY(!m_core->HintCell().has_value());

  FindAction("Back one move")->trigger();
  QVERIFY(m_core->Replaying());
  QCOMPARE(m_core->ShownMoveCount(), 1);
  // Replay changes how many moves are shown and not the history, so the hidden second move can
  // still be read here.
  const Move answer = m_core->History()[1];
  QVERIFY(PixelNear(answer.row, answer.column, 0.25, 0.25).lightness() < 200);
  FindAction("The game as it stands")->trigger();
  QVERIFY(!m_core->Replaying());
  QVERIFY(PixelNear(answer.row, answer.column, 0.25, 0.25).lightness() > 150);
}

// Dropping the game means a new game, opening another, quitting from the menu or closing the
// window; each is tried first with two moves played.
void WindowTest::droppingAGameAsksOnlyWhileItIsInProgress() {
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  // No answer is queued, so AnswerDialogs() says No each time and the same game of two moves
  // serves all three actions.
  for (const char* action : {"New game", "Open game...", "Quit"}) {
    m_questions.clear();
    FindAction(action)->trigger();  // answered No
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions[0].contains("2 moves"), qPrintable(m_questions[0]));
    QCOMPARE(m_core->MoveCount(), 2);
    QVERIFY(m_window->isVisible());
  }
  m_questions.clear();
  m_window->close();
  QCOMPARE(m_questions.size(), 1);
  QVERIFY(m_window->isVisible());

  // A finished game is dropped without a question.
  m_answers << QMessageBox::Yes;
  // This one still drops a game in progress and uses the queued Yes. The questions are cleared
  // after the win, so the check at the end covers only what follows it.
  FindAction("New game")->trigger();
  PutFourInARow(*m_core, 1, 7);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(m_core->IsOver());
  m_questions.clear();
  FindAction("New game")->trigger();
  QCOMPARE(m_core->MoveCount(), 0);
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  // Taking the exchange back leaves an empty game with nothing to lose, so closing must not ask.
  FindAction("Take back")->trigger();
  m_window->close();
  QVERIFY(!m_window->isVisible());
  QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join("; ")));
}

void WindowTest::AnswerPlayOn(QDialog* dialog) {
  auto* colour = dialog->findChild<QComboBox*>("playOnColour");
  auto* level = dialog->findChild<QComboBox*>("playOnLevel");
  QVERIFY(colour != nullptr && level != nullptr);
  // With no choice set, the dialog is cancelled and its question is not recorded.
  if (!m_playOnAnswer) return dialog->reject();
  // The colour has the focus, so that the arrows change it and Enter still goes on.
  QCOMPARE(dialog->focusWidget(), colour);
  // One key press moves the list by one entry, which is enough between neighbouring colours; the
  // comparison after it would fail for an entry farther away.
  if (colour->currentIndex() != m_playOnAnswer->first) {
    QTest::keyClick(dialog->focusWidget(),
                    colour->currentIndex() < m_playOnAnswer->first ? Qt::Key_Down : Qt::Key_Up);
  }
  QCOMPARE(colour->currentIndex(), m_playOnAnswer->first);
  level->setCurrentIndex(m_playOnAnswer->second);
  // Read after both choices are made, because the question names the chosen level and changes with
  // it.
  m_questions << dialog->findChild<QLabel*>()->text();
  // Enter takes the choice, as it takes the present one.
  QTest::keyClick(dialog, Qt::Key_Return);
}

// Six moves are played, two are shown, and the cell in the far corner is clicked twice: first with
// the dialog cancelled, which must change nothing, then with a choice made.
void WindowTest::aClickInReplayOffersTheColourAndTheLevel() {
  for (const int32_t column : {0, 2, 4})
    QVERIFY(m_core->PlacePersonStone(0, column) == Status::kDone);
  // A copy, since playing on replaces the core's own history.
  const std::vector<Move> before(m_core->History(), m_core->History() + 6);
  const std::string level = m_core->LevelNameNow();
  FindAction("Empty board")->trigger();
  FindAction("Forward one move")->trigger();
  FindAction("Forward one move")->trigger();
  QCOMPARE(m_core->ShownMoveCount(), 2);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(14, 14));  // cancelled
  QCOMPARE(m_core->MoveCount(), 6);
  QVERIFY(m_core->Replaying());
  QCOMPARE(m_core->LevelNameNow(), level);
  // White, against the weakest class: the person's stone takes the place of the second move.
  m_playOnAnswer = {1, 0};
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(14, 14));
  // Two dialogs came up but one question is recorded, as the cancelled one leaves none.
  QCOMPARE(m_questions.size(), 1);
  QVERIFY2(m_questions[0].contains("move 1 as") && m_questions[0].contains("Beginner"),
           qPrintable(m_questions[0]));
  QCOMPARE(m_core->PersonColour(), 2);
  QCOMPARE(std::string(m_core->LevelNameNow()), std::string("Beginner"));
  // Move 1 is kept, the person's white stone on row 14 becomes move 2, and the computer answers as
  // Black: three moves in place of six.
  QCOMPARE(m_core->MoveCount(), 3);
  QCOMPARE(m_core->History()[0].row, before[0].row);
  QCOMPARE(m_core->History()[1].row, 14);
  // In SGF ")(" is where one variation ends and the next begins, so finding it shows that the game
  // branches.
  QVERIFY2(RecordTextOf(*m_core).find(")(") != std::string::npos,
           "the moves after it stay in the record as a variation");
}

void WindowTest::theGameAndTheClassAreKeptForTheNextWindow() {
  // Moves the strength away from its starting value; otherwise the comparison at the end could not
  // tell a remembered class from the default.
  FindAction("Level down")->trigger();
  const Strength level = m_core->KnownStrength();
  QVERIFY(m_core->PlacePersonStone(7, 7) == Status::kDone);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(3, 3));
  QCOMPARE(m_core->MoveCount(), 4);
  // The harness's board is global and is started over below, so the position is copied first.
  const std::vector<int32_t> board(g_board, g_board + kCells);
  m_answers << QMessageBox::Yes;
  m_window->close();
  delete m_window;
  m_window = nullptr;

  // The core starts a fresh game here, so the four moves found afterwards are the ones the new
  // window restored from the person's folder.
  AttachToFreshGame(*m_core);
  m_window = new MainWindow(*m_core);
  // Compared right after construction, with the window not yet shown: the game is resumed by the
  // constructor itself.
  QCOMPARE(m_core->MoveCount(), 4);
  QCOMPARE(std::vector<int32_t>(g_board, g_board + kCells), board);
  QCOMPARE(m_core->PersonColour(), 1);
  QCOMPARE(m_core->Turn(), 1);
  QCOMPARE(m_core->KnownStrength().width, level.width);
  QCOMPARE(m_core->KnownStrength().depth, level.depth);
  QStringList shown;
  // The bar can hold several labels, so their texts are joined and the sentence is looked for in
  // the whole.
  for (const QLabel* label : m_window->statusBar()->findChildren<QLabel*>())
    shown << label->text();
  QVERIFY2(shown.join(" ").contains("Resumed your game of 4 moves"), qPrintable(shown.join(" ")));
}

// While the game cannot be written the panel says so, move after move, and quitting asks, saying
// the game would be lost; once a write succeeds both go.
void WindowTest::theWarningThatTheGameIsNotKeptStaysInThePanel() {
  // An ordinary file is put where the state folder belongs. Creating anything beneath it then
  // fails with "Not a directory", whatever rights the user running the tests has.
  const QString folder = m_home->path() + "/state/orvane";
  QVERIFY(QDir(folder).removeRecursively());
  QFile blocking(folder);
  QVERIFY(blocking.open(QIODevice::WriteOnly));
  blocking.close();
  // Gives the text of the visible warning, or an empty string when there is none, so that one
  // comparison checks both its presence and its wording.
  const auto warning = [this] {
    for (const QLabel* label : m_window->findChildren<QLabel*>()) {
      if (label->isVisible() && label->text().startsWith("Your game is not kept"))
        return label->text();
    }
    return QString();
  };
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(warning(), QString("Your game is not kept: Not a directory."));
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(3, 3));
  QCOMPARE(m_core->MoveCount(), 4);
  // The status line must have moved on to the latest move by now; the lasting warning belongs to
  // the panel.
  QVERIFY2(!m_window->MessageLabel()->text().contains("keep"),
           qPrintable(m_window->MessageLabel()->text()));
  QCOMPARE(warning(), QString("Your game is not kept: Not a directory."));
  m_window->close();  // answered No
  QCOMPARE(m_questions,
           QStringList{"Quit and lose your game of 4 moves? It could not be kept for next time."});
  QVERIFY(m_window->isVisible());

  // With the blocking file gone the folder can be made again, so the write after the next move
  // succeeds and takes the warning away.
  QVERIFY(QFile::remove(folder));
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(11, 11));
  QCOMPARE(warning(), QString());
  m_questions.clear();
  m_window->close();
  QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join("; ")));
  QVERIFY(!m_window->isVisible());
}

// Before any record was saved or opened, Save and Open start in the person's Documents folder.
void WindowTest::theFirstFileDialogsStartInTheDocumentsFolder() {
  // The name contains a space and is not the usual English one, so neither a fixed name nor a path
  // cut at the space would pass.
  const QString documents = m_home->path() + "/Mes documents";
  QVERIFY(QDir().mkpath(documents));
  qputenv("XDG_DOCUMENTS_DIR", documents.toUtf8());
  // Each trigger returns once AnswerDialogs() has noted the dialog's folder and rejected it, so
  // the list ends up with two entries, Save's and then Open's.
  FindAction("Save game...")->trigger();
  FindAction("Open game...")->trigger();
  // Unset before the comparison, because a failing QCOMPARE leaves the function at once and the
  // variable would stay set for later tests.
  qunsetenv("XDG_DOCUMENTS_DIR");
  QCOMPARE(m_fileFolders, QStringList({documents, documents}));
}

void WindowTest::keysDialogListsEveryKeyOfEveryCommandOnce() {
  FindAction("Keys")->trigger();
  // The second request must bring up the box that is already there, not add another.
  FindAction("Keys")->trigger();
  const auto boxes = m_window->findChildren<QMessageBox*>();
  QCOMPARE(boxes.size(), 1);
  const QString text = boxes[0]->text();
  for (const CommandInfo& info : Commands()) {
    for (const std::string& name : KeyNames(info, kWindowFace)) {
      // Brought to the form the dialog shows: the platform's spelling of the key, escaped because
      // the box holds HTML. A key such as "<" would otherwise not be found.
      const QString key = QKeySequence::fromString(QString::fromStdString(name))
                              .toString(QKeySequence::NativeText)
                              .toHtmlEscaped();
      // An empty key would be found in the text of practically any list, so it is ruled out before
      // the search.
      QVERIFY2(!key.isEmpty(), name.c_str());
      // The key comes either first, right after the bold tag, or later after a comma. In the later
      // places the character that follows is matched too, so a key is not taken for the start of a
      // longer one.
      QVERIFY2(text.contains("<b>" + key) || text.contains(", " + key + "<") ||
                   text.contains(", " + key + ","),
               qPrintable(key));
    }
  }
}

void WindowTest::panelTextFitsFromTheSmallestSizeUp_data() {
  QTest::addColumn<bool>("smallest");
  QTest::newRow("smallest") << true;
  QTest::newRow("large") << false;
}

// No label of the side panel is cut: each is at least as wide as its text needs, with the longest
// texts it can hold (a custom class, the end of a game, a replay).
void WindowTest::panelTextFitsFromTheSmallestSizeUp() {
  QFETCH(bool, smallest);
  m_core->SetStrength(4, 10);
  PutFourInARow(*m_core, 1, 7);
  m_core->SetStrength(1, 10);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  // At depth 10 the click is asked on the computer's thread.
  QTRY_VERIFY(m_window->Board()->isEnabled());
  QVERIFY(m_core->IsOver());
  for (const char* state : {"over", "replay"}) {
    if (std::string(state) == "replay") FindAction("Back one move")->trigger();
    // A window cannot shrink below its minimum, so asking for 1 x 1 gives the smallest size it
    // allows without naming that size here.
    m_window->resize(smallest ? QSize(1, 1) : QSize(1600, 1000));
    QTest::qWait(20);
    for (const QLabel* label : m_window->findChildren<QLabel*>()) {
      // A label that wraps may be narrower than its hint, as its text continues on the next line.
      if (!label->isVisible() || label->wordWrap()) continue;
      QVERIFY2(label->width() >= label->sizeHint().width(),
               qPrintable(QString("%1: '%2' is %3 px of %4")
                              .arg(state, label->text())
                              .arg(label->width())
                              .arg(label->sizeHint().width())));
    }
  }
}

void WindowTest::coordinatesFitAtTheSmallestBoard() {
  BoardWidget* board = m_window->Board();
  board->resize(board->minimumSize());
  const QFontMetricsF metrics(board->CoordinateFont());
  for (const CoordinateLabel& label : board->CoordinateLabels()) {
    // The tight rectangle is measured from the text's baseline origin, so it is moved onto the
    // middle of the label's box before it is compared with the board's edges.
    QRectF text = metrics.tightBoundingRect(label.text);
    text.moveCenter(label.box.center());
    QVERIFY2(QRectF(board->rect()).contains(text), qPrintable(QString("%1 at %2,%3 %4x%5")
                                                                  .arg(label.text)
                                                                  .arg(text.x())
                                                                  .arg(text.y())
                                                                  .arg(text.width())
                                                                  .arg(text.height())));
  }
}

// At 640 x 480 the panel takes only the width its text needs: the board's cells and coordinates
// stay large enough to read, and the list of a long game shows its last move whole.
void WindowTest::aSmallWindowGivesTheBoardItsRoomAndShowsTheLastMove() {
  std::vector<Move> moves;
  for (int32_t k = 0; k < 40; ++k) {
    // Forty moves fill the first two rows of 15 and ten cells of the third. Along a row the sides
    // alternate, since a step of one column adds 2 modulo 4, and three rows are too few for a five
    // in any other direction.
    const int32_t row = k / kSide, column = k % kSide;
    moves.push_back({row, column, (row + 2 * column) % 4 < 2 ? 1 : 2, false});
  }
  RecordInfo info;
  info.blackName = "Alice";
  m_core->OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), info);
  m_window->resize(640, 480);
  // The record was opened on the core directly; a step back and a return take the window through
  // its own actions to the last move.
  FindAction("Back one move")->trigger();
  FindAction("The game as it stands")->trigger();
  QTest::qWait(50);
  BoardWidget* board = m_window->Board();
  QVERIFY2(WidgetGeometry(board->size()).Cell() >= 24,
           qPrintable(QString("cells of %1 px").arg(WidgetGeometry(board->size()).Cell())));
  QVERIFY(board->CoordinateFont().pixelSize() >= 10);
  auto* list = m_window->findChild<QListWidget*>();
  QVERIFY(list != nullptr);
  // The rectangle is in the viewport's coordinates, so lying inside the viewport's own rectangle
  // means the row is scrolled fully into view.
  const QRect last = list->visualItemRect(list->item(list->count() - 1));
  QVERIFY2(list->viewport()->rect().contains(last),
           qPrintable(QString("the last move at %1..%2 of %3")
                          .arg(last.top())
                          .arg(last.bottom())
                          .arg(list->viewport()->height())));
}

void WindowTest::itemsThatCannotActAreGreyedOut() {
  const auto enabled = [this](const char* label) {
    QAction* action = FindAction(label);
    return action != nullptr && action->isEnabled();
  };
  // One character for each tool button that has a tooltip, 1 when enabled. "0011" reads: empty
  // board and back are off, forward and the game as it stands are on.
  const auto buttonsEnabled = [this] {
    QString states;
    for (const QToolButton* button : m_window->findChildren<QToolButton*>()) {
      if (!button->toolTip().isEmpty()) states += button->isEnabled() ? '1' : '0';
    }
    return states;
  };
  // At the start nothing can be taken back or replayed.
  for (const char* label :
       {"Take back", "Empty board", "Back one move", "Forward one move", "The game as it stands"})
    QVERIFY2(!enabled(label), label);
  QVERIFY(enabled("Hint") && enabled("Computer moves"));
  QCOMPARE(buttonsEnabled(), "0000");
  // In a replay: back to the empty board, forward and the game as it stands can act.
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(enabled("Take back") && enabled("Back one move"));
  QVERIFY(!enabled("Forward one move"));
  FindAction("Empty board")->trigger();
  QVERIFY(!enabled("Back one move") && !enabled("Empty board"));
  QVERIFY(enabled("Forward one move") && enabled("The game as it stands"));
  QCOMPARE(buttonsEnabled(), "0011");
  // After the end: no hint and no computer move; take-back still can.
  FindAction("New game")->trigger();
  PutFourInARow(*m_core, 1, 7);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(m_core->IsOver());
  QVERIFY(!enabled("Hint") && !enabled("Computer moves"));
  QVERIFY(enabled("Take back") && enabled("New game"));
  // A greyed item's key says why it cannot act and changes nothing.
  FindAction("New game")->trigger();
  // This level has the greatest width, so widening further is impossible and its item turns grey.
  FindAction("Expert (width 4, depth 10)")->trigger();
  QVERIFY(!enabled("Width up"));
  m_window->Board()->setFocus();
  // A disabled action cannot run from its shortcut, so the key is sent to the board, and the
  // explanation must come from the handling of the key itself.
  QTest::keyClick(m_window->Board(), ']');
  QVERIFY2(m_window->MessageLabel()->text().startsWith("Already the widest search"),
           qPrintable(m_window->MessageLabel()->text()));
  QCOMPARE(m_core->KnownStrength().width, 4);
}

void WindowTest::theEndShowsOnTheBoardAndInTheTitle() {
  QVERIFY(m_window->Banner()->Text().isEmpty());
  PutFourInARow(*m_core, 1, 7);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  // Columns are lettered from a, so columns 3 to 7 are d to h; row 7 is the middle of 15 and has
  // the number 8 from either side.
  QCOMPARE(m_window->Banner()->Text(), "You win: five in a row from d8 to h8.");
  QVERIFY(m_window->Banner()->isVisible());
  QCOMPARE(m_window->windowTitle(), "Orvane \u2014 Game over: you win");
  // The banner's own Take back reopens the game.
  for (QPushButton* button : m_window->Banner()->findChildren<QPushButton*>()) {
    // Clicks the button inside the banner, not the menu item of the same name, so the banner's own
    // connection is what is tested.
    if (button->text() == "Take back") button->click();
  }
  QVERIFY(!m_core->IsOver());
  QVERIFY(m_window->Banner()->Text().isEmpty());
  QCOMPARE(m_window->windowTitle(), "Orvane");
}

// The banner never hides the five it names: it stands at the edge of the board away from it.
void WindowTest::theBannerStaysClearOfTheFive() {
  const QWidget* board = m_window->Board();
  for (const int32_t row : {0, 2, 12, 14}) {
    // Called on the core and not through the menu, so no question comes up between the rows.
    m_core->NewGame();
    PutFourInARow(*m_core, 1, row);
    QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(row, 7));
    QVERIFY(m_core->IsOver());
    QTest::qWait(20);
    const QRect banner = m_window->Banner()->geometry();
    // The rectangle runs through the centres of the stones and is one pixel high; widened by 4 on
    // each side it is 9 pixels high. It is in the board's coordinates, which is what the banner's
    // geometry is compared with.
    const QRect five(CellPoint(row, 3), CellPoint(row, 7));
    QVERIFY2(!banner.intersects(five.adjusted(-4, -4, 4, 4)),
             qPrintable(QString("row %1: banner %2,%3 %4x%5 on a board %6 high")
                            .arg(row)
                            .arg(banner.x())
                            .arg(banner.y())
                            .arg(banner.width())
                            .arg(banner.height())
                            .arg(board->height())));
  }
}

// The person plays the side that is not Orvane's; a new game forgets the record's names.
void WindowTest::aRecordsPlayersAndEventShowInThePanel() {
  // Black's stone is the person's and White's is marked as the computer's, which decides beside
  // whom the names are shown.
  const Move moves[] = {{7, 7, 1, false}, {6, 6, 2, true}};
  RecordInfo info;
  info.blackName = "Alice";
  info.whiteName = kOrvanePlayerName;
  info.event = "Club night";
  info.gameName = "Round 2";
  m_core->OpenRecord(moves, 2, info);
  const auto panel = [this] {
    QStringList texts;
    for (const QLabel* label : m_window->findChildren<QLabel*>()) {
      if (label->isVisible()) texts << label->text();
    }
    return texts.join('|');
  };
  FindAction("Back one move")->trigger();
  // Orvane's own name is not repeated beside the computer's stones.
  QVERIFY2(panel().contains("You \u25CF Alice\nComputer \u25CB|"), qPrintable(panel()));
  QVERIFY2(panel().contains("Club night, Round 2"), qPrintable(panel()));
  m_answers << QMessageBox::Yes;
  FindAction("New game")->trigger();
  // Both the player's name and the event came with the record, so neither may survive into the new
  // game.
  QVERIFY2(!panel().contains("Alice") && !panel().contains("Club night"), qPrintable(panel()));
}

void WindowTest::theWindowCarriesTheIconAndTheDesktopName() {
  QCOMPARE(QGuiApplication::desktopFileName(), ORVANE_APP_ID);
  // Set once the event loop turns, after the window has appeared.
  QTRY_VERIFY(!m_window->windowIcon().isNull());
  const QIcon icon = m_window->windowIcon();
  // Drawn from the SVG: the board's wood at the middle of the top edge.
  const QImage picture = icon.pixmap(64, 64).toImage();
  QVERIFY2(picture.pixelColor(32, 4).red() > 180, qPrintable(picture.pixelColor(32, 4).name()));
}

// Returns with the search still running, as the checks at its end prove: the message says so and
// the board is disabled. The caller either waits for the board to be enabled or deletes the
// window.
void WindowTest::StartALongSearch() {
  AttachOwnPlay(*m_core);
  QVERIFY(m_core->SetLevel(*FindLevel("Grandmaster")));
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(m_window->MessageLabel()->text(), QString("Thinking\u2026"));
  QVERIFY(!m_window->Board()->isEnabled());
}

void WindowTest::theWindowAnswersWhileTheComputerThinks() {
  StartALongSearch();
  // The person's stone is painted while the search runs; nothing else reaches the game.
  QTRY_VERIFY(PixelNear(7, 7, 0.25, 0.25).lightness() < 60);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(3, 3));
  for (const char* name : {"Take back", "New game", "Hint", "Level up"}) {
    QVERIFY2(!FindAction(name)->isEnabled(), name);
    // Triggered in spite of being disabled; the two moves counted at the end show that nothing got
    // through.
    FindAction(name)->trigger();
  }
  QVERIFY(FindAction("Quit")->isEnabled());
  QVERIFY(!m_window->Board()->isEnabled());

  QElapsedTimer clock;
  clock.start();
  FindAction("Quit")->trigger();
  QVERIFY(!m_window->isVisible());
  // Quitting hides the window and does not wait for the search, so it has to take far less time
  // than a search at the strongest level.
  QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
  QVERIFY(m_questions.isEmpty());

  // The search ends on its own and the game holds the stone and the answer, nothing more.
  QTRY_VERIFY_WITH_TIMEOUT(m_window->Board()->isEnabled(), 10000);
  QCOMPARE(m_core->MoveCount(), 2);
  QCOMPARE(g_board[7 * kSide + 7], 1);
  QCOMPARE(g_board[3 * kSide + 3], 0);
  QVERIFY(m_core->LastMove()->byComputer);
  QVERIFY(m_window->MessageLabel()->text() != QString("Thinking\u2026"));
}

void WindowTest::aWindowGoneWhileTheComputerThinksKeepsTheWholeGame() {
  StartALongSearch();
  delete m_window;
  m_window = nullptr;
  // No event loop has turned since the delete, so the destructor itself must have brought the
  // computer's answer into the game.
  QCOMPARE(m_core->MoveCount(), 2);
  // The next window finds the game with the computer's answer.
  delete m_core;
  // Starting with a new core rules out anything carried over in memory: the game and the level
  // below can come only from the person's folder.
  m_core = new ViewCore;
  AttachToFreshGame(*m_core);
  AttachOwnPlay(*m_core);
  m_window = new MainWindow(*m_core);
  QCOMPARE(m_core->MoveCount(), 2);
  QVERIFY(m_core->LastMove()->byComputer);
  QCOMPARE(QString(m_core->LevelNameNow()), QString("Grandmaster"));
}

// Cells must not move under the pointer: the board's place and size follow from the window's
// size alone, not from the status line's length, replay or the panel's lines.
void WindowTest::theBoardStaysPutWhateverThePanelAndStatusShow_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("default") << QSize(900, 660);
  QTest::newRow("smallest") << QSize(640, 480);
}

void WindowTest::theBoardStaysPutWhateverThePanelAndStatusShow() {
  QFETCH(QSize, size);
  m_window->resize(size);
  // The pending layout work is done before measuring. The place is taken relative to the window,
  // so a panel or status line that pushed the board aside would show even if its size stayed the
  // same.
  const auto boardPlace = [this] {
    QApplication::processEvents();
    const BoardWidget* board = m_window->Board();
    return QRect(board->mapTo(m_window, QPoint(0, 0)), board->size());
  };
  const QRect atStart = boardPlace();
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(boardPlace(), atStart);
  // A message long enough to wrap onto a second line, then further.
  for (int words : {30, 60}) {
    // 150 and then 300 characters, set on the label directly so that the length does not depend on
    // a real message.
    m_window->MessageLabel()->setText(QString("word ").repeated(words));
    QCOMPARE(boardPlace(), atStart);
  }
  FindAction("Back one move")->trigger();
  QVERIFY(m_core->Replaying());
  QCOMPARE(boardPlace(), atStart);
  FindAction("Empty board")->trigger();
  QCOMPARE(boardPlace(), atStart);
  FindAction("The game as it stands")->trigger();
  QCOMPARE(boardPlace(), atStart);
}

// In each state of a game the window shows the model's lines, list, items, banner and title.
void WindowTest::theWindowShowsWhatItsModelSays() {
  // Asks for the model anew from the core's present state and compares the widgets with it. A
  // failed check leaves just this lambda, so the later states are still tried.
  const auto check = [this](const char* state) {
    const WindowModel model = ModelOfWindow(*m_core, {false, "", ""});
    QStringList labels;
    for (const QLabel* label : m_window->findChildren<QLabel*>()) {
      if (label->isVisible()) labels << label->text();
    }
    for (const std::string& line :
         {model.turn, model.sides.front(), model.strength + "\n" + model.strengthDetail})
      QVERIFY2(labels.contains(QString::fromStdString(line)), state);
    const auto* moves = m_window->findChild<QListWidget*>();
    // Checked before the loop, as the count is what keeps the index into the model's list in
    // range.
    QCOMPARE(moves->count(), static_cast<int>(model.moves.size()));
    for (int k = 0; k < moves->count(); ++k)
      QCOMPARE(moves->item(k)->text(), QString::fromStdString(model.moves[static_cast<size_t>(k)]));
    for (const CommandInfo& info : Commands()) {
      QAction* action = FindAction(QString::fromStdString(PlainLabel(info)));
      // Holds in both directions: an item greyed without reason fails just as one that is wrongly
      // enabled.
      QVERIFY2(action != nullptr && action->isEnabled() == model.Available(info.command),
               qPrintable(QString(state) + ": " + PlainLabel(info).c_str()));
    }
    QCOMPARE(m_window->Banner()->Text(), QString::fromStdString(model.banner.text));
    QCOMPARE(m_window->windowTitle(), QString::fromStdString(model.title));
  };
  check("new game");
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  check("mid-game");
  FindAction("Back one move")->trigger();
  check("replay");
  m_answers << QMessageBox::Yes;
  FindAction("New game")->trigger();
  PutFourInARow(*m_core, 1, 7);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(m_core->IsOver());
  check("over");
}

void WindowTest::StartReviewOfALostGame(int32_t budgetMs) {
  // Black's stones stand on the last row with gaps between them. White builds column e from row k
  // upwards: after move 8 it has k, j and i, open at both ends. Black's move 9 at io ignores it,
  // White makes four with eh and five with eg.
  const RecordReading reading = ReadSgf(
      "(;GM[4]FF[4]SZ[15]RE[W+];B[ao];W[ek];B[co];W[ej];B[eo]C[my note];W[do];B[go];W[ei];B[io];"
      "W[eh];B[ko];W[eg])");
  // The engine's review and its budget are set before the action is triggered, which starts the
  // review at once.
  m_core->AttachReview(ReviewPosition);
  m_core->SetReviewBudget(budgetMs);
  const std::vector<Move>& moves = reading.record.moves;
  m_core->OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
  FindAction("Review game")->trigger();
}

void WindowTest::aReviewMarksTheMovesAndDrawsTheValues() {
  StartReviewOfALostGame(100);
  // The bar and its Cancel show at once, and the window answers: what reaches no game acts.
  auto* progress = m_window->findChild<QProgressBar*>("reviewProgress");
  QVERIFY(progress->isVisible());
  QVERIFY(m_window->findChild<QPushButton*>("cancelReview")->isVisible());
  QVERIFY(FindAction("Keys")->isEnabled());
  QVERIFY(!FindAction("Take back")->isEnabled());
  QVERIFY(m_window->MessageLabel()->text().startsWith("Reviewing position"));
  // Twelve moves at 100 ms a position need a little over a second of searching, so the limit
  // leaves ample room on a slow machine.
  QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 30000);
  QVERIFY(m_window->MessageLabel()->text().startsWith("Reviewed 12 moves"));

  auto* list = m_window->findChild<QListWidget*>();
  QCOMPARE(list->count(), 12);
  // Item 8 is the ninth move, the list counting from 0: the one that lets the win in. The opening
  // move must carry no such mark.
  QVERIFY2(list->item(8)->text().endsWith("??"), qPrintable(list->item(8)->text()));
  QVERIFY2(!list->item(0)->text().endsWith("?"), qPrintable(list->item(0)->text()));
  auto* graph = m_window->findChild<ValueGraph*>("valueGraph");
  QVERIFY(graph->isVisible());
  QCOMPARE(graph->Values().size(), size_t{12});
  // The last position is lost for the person, so its value must be present and close to the low
  // end.
  QVERIFY(graph->Values().back().has_value() && *graph->Values().back() < -0.9);

  // The marked move replayed: its claims in the comment pane, the better move faint on the board.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(8)).center());
  // Clicking item 8 shows the position just after that move, which is nine moves.
  QCOMPARE(m_core->ShownMoveCount(), 9);
  auto* comment = m_window->findChild<QPlainTextEdit*>("comment");
  QVERIFY(comment->isVisible());
  QVERIFY2(comment->toPlainText().startsWith("Allows a win by fours"),
           qPrintable(comment->toPlainText()));
  const ReviewOnBoard marks = ReviewMarksOnBoard(*m_core);
  QVERIFY(marks.better.has_value());
  QVERIFY(!marks.line.empty());
  // The player's own comment stays beside the review's when the game is saved.
  const QString saved = m_home->path() + "/reviewed.sgf";
  std::string message;
  QVERIFY(SaveRecordFile(saved.toStdString(), *m_core, &message));
  const RecordReading back = ReadRecordFile(saved.toStdString());
  QVERIFY(back.error.empty());
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  QVERIFY2(text.contains("C[my note]") && text.contains("BM[2]") && text.contains("V["),
           qPrintable(text));
}

void WindowTest::aReviewCancelsAtOnceAndQuitDoesNotWait() {
  // Three seconds a position keeps the first search running when Escape arrives, so the cancelling
  // meets a review in full course.
  StartReviewOfALostGame(3000);
  auto* progress = m_window->findChild<QProgressBar*>("reviewProgress");
  QVERIFY(progress->isVisible());
  QTest::keyClick(m_window, Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 10000);
  QCOMPARE(m_window->MessageLabel()->text(), QString("Review cancelled; the game is as it was."));
  // A cancelled review leaves the game whole and shows no graph, not even for positions already
  // valued.
  QCOMPARE(m_core->MoveCount(), 12);
  QVERIFY(!m_window->findChild<ValueGraph*>("valueGraph")->isVisible());
  // Started again and the window closed: the review stops rather than running to its end.
  FindAction("Review game")->trigger();
  QVERIFY(progress->isVisible());
  QElapsedTimer clock;
  clock.start();
  delete m_window;
  m_window = nullptr;
  // The limit is the budget of a single position, so a destructor that waited for the current
  // search to use up its time would fail.
  QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
  QVERIFY(!m_core->ReviewRunning());
}

void WindowTest::moveNumbersTurnOnAndAreRemembered() {
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(!m_core->ShowsMoveNumbers());
  // Taken after the exchange, so the stones are the same in both pictures and the numbers make the
  // difference.
  const QImage before = m_window->Board()->grab().toImage();
  QVERIFY(!FindAction("Move numbers")->isChecked());
  FindAction("Move numbers")->trigger();
  QVERIFY(m_core->ShowsMoveNumbers());
  QVERIFY2(FindAction("Move numbers")->isChecked(), "the menu item shows the numbers are on");
  // The stones carry their numbers: the board is painted otherwise.
  QTRY_VERIFY(m_window->Board()->grab().toImage() != before);
  // The window and the core are both replaced while the config folder stays, so the choice can
  // come back only from what was written there.
  delete m_window;
  m_window = nullptr;
  delete m_core;
  m_core = new ViewCore;
  AttachToFreshGame(*m_core);
  m_window = new MainWindow(*m_core);
  QVERIFY(m_core->ShowsMoveNumbers());
}

// The language chosen in Help > Language speaks at once in the menus, the panel, the banner and
// the status line, is checked in its menu, and comes back at the next start.
void WindowTest::theLanguageMenuSwitchesEveryTextAtOnceAndIsRemembered() {
  // Looks the menu up at each call, because a change of language builds the menus anew and an
  // action kept from before could be gone.
  const auto item = [this](const QString& name) -> QAction* {
    auto* languages = m_window->findChild<QMenu*>("languages");
    if (languages == nullptr) return nullptr;
    for (QAction* action : languages->actions()) {
      if (action->text() == name) return action;
    }
    return nullptr;
  };
  QVERIFY(item("Deutsch") != nullptr && !item("Deutsch")->isChecked());
  QVERIFY(item("The system's language")->isChecked());
  item("Deutsch")->trigger();
  // Polled, as the change need not be complete when trigger() returns.
  QTRY_COMPARE(LanguageInForce(), std::string("de"));
  QVERIFY2(m_window->MessageLabel()->text().contains("Orvane spricht jetzt Deutsch."),
           qPrintable(m_window->MessageLabel()->text()));
  // The old English item must be gone altogether, not left beside the German one.
  QVERIFY(FindAction("New game") == nullptr);
  QVERIFY(FindAction(QString(Translate("&New game")).remove('&')) != nullptr);
  QStringList titles;
  for (QAction* menu : m_window->menuBar()->actions())
    titles << menu->text();
  QVERIFY2(!titles.contains("&Game") && titles.contains(Translate("&Game")),
           qPrintable(titles.join('|')));
  QVERIFY(item("Deutsch")->isChecked());
  QCOMPARE(Settings::ForPerson().Get(kLanguageKey), std::string("de"));
  // The menus built anew still act: a stone and its answer, then take-back.
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  FindAction(QString(Translate("&Take back")).remove('&'))->trigger();
  QCOMPARE(m_core->MoveCount(), 0);

  // Asked for by the label in force, since the menu is German at this point; the check after it
  // expects the English wording again.
  item(SystemLanguageLabel())->trigger();
  QTRY_VERIFY(item("The system's language") != nullptr &&
              item("The system's language")->isChecked());
  QCOMPARE(Settings::ForPerson().Get(kLanguageKey), std::string());
  // The language belongs to the whole process and not to the window, so it is put back to English,
  // by whose labels the other tests find their actions.
  UseLanguage("en", LocaleFolder());
}

// Provides main() with a QApplication and runs the private slots in the order they are declared in
// the class, so a test defined below this line runs too. One with a _data twin runs once for each
// row.
QTEST_MAIN(WindowTest)
// The comment of the move shown is in its pane, hidden where the move has none. A game between
// two other people names them beside their stones and in its result, and a click asks which side
// the person takes before anything is played.
void WindowTest::aRecordsCommentsAndAGameOfOthersShow() {
  // Three moves, with comments on the first and the third; the second has none and serves for the
  // hidden pane.
  const RecordReading reading =
      ReadSgf("(;GM[4]PB[Alice]PW[Bob]RE[W+R];B[hh]C[first move];W[hi];B[ii]C[last\nmove])");
  QVERIFY2(reading.error.empty(), reading.error.c_str());
  const std::vector<Move>& moves = reading.record.moves;
  m_core->OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
  auto* comment = m_window->findChild<QPlainTextEdit*>("comment");
  QVERIFY(comment != nullptr);
  // Both conditions are needed: a hidden pane may still hold the text of another move.
  const auto commentShown = [&](const QString& text) {
    return comment->isVisible() && comment->toPlainText() == text;
  };
  // One step back shows two moves, the second of which has no comment; the next step back reaches
  // the first and its comment.
  FindAction("Back one move")->trigger();
  QVERIFY(!comment->isVisible());
  FindAction("Back one move")->trigger();
  QVERIFY2(commentShown("first move"), qPrintable(comment->toPlainText()));
  FindAction("The game as it stands")->trigger();
  QVERIFY2(commentShown("last\nmove"), qPrintable(comment->toPlainText()));

  QStringList texts;
  for (const QLabel* label : m_window->findChildren<QLabel*>()) {
    if (label->isVisible()) texts << label->text();
  }
  const QString panel = texts.join('|');
  // The bar is the separator put between labels, so the two names must form one label and the
  // result must be the next one.
  QVERIFY2(panel.contains("\u25CF Alice\n\u25CB Bob|Bob wins by resignation"), qPrintable(panel));
  QVERIFY2(!panel.contains("You") && !panel.contains("Computer"), qPrintable(panel));
  // This question has a Cancel button. Taking it must leave the record at three moves and the game
  // still that of two others.
  m_answers << QMessageBox::Cancel;
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(0, 0));
  // Polled, because the question may come up after the click has returned.
  QTRY_VERIFY(m_questions.join(' ').contains("Play on from here as which side?"));
  QCOMPARE(m_core->MoveCount(), 3);
  QVERIFY(m_core->ShowsOthersGame());
}

#include "window_test.moc"
