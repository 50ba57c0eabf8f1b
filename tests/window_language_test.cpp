// The Qt window in the pseudo-language en@pseudo, on a virtual display: every text a player reads
// (labels, buttons, menus and their items, tooltips, accessible names and descriptions, the board's
// cells for a screen reader, the questions and dialogs) on every screen the menus and keys reach is
// wrapped in 【 】 with its letters accented, so that a word left in English stands out; and at
// 640 x 480 the menus, the panel and the banner after a five show their texts whole.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/commands.h"
#include "core/language_choice.h"
#include "core/translation.h"
#include "core_harness.h"
#include "window/board_widget.h"
#include "window/game_over_banner.h"
#include "window/main_window.h"
#include "window/widget_geometry.h"

using namespace orvane::view;

namespace {

// Words a translation keeps as they are: the keys' names as the keyboard has them, the game's
// name, and the records' file pattern.
const QStringList kKeptWords = {"Ctrl",  "Shift", "Home",   "End", "Enter", "Return",
                                "Space", "PgUp",  "PgDn",   "Esc", "Left",  "Right",
                                "Up",    "Down",  "Orvane", "sgf"};

// The words of two letters or more in plain ASCII letters only, outside the kept ones.
QStringList EnglishWords(const QString& text) {
  QStringList words;
  static const QRegularExpression notLetters("[^\\p{L}]+");
  for (const QString& word : text.split(notLetters, Qt::SkipEmptyParts)) {
    static const QRegularExpression ascii("^[A-Za-z]{2,}$");
    if (ascii.match(word).hasMatch() && !kKeptWords.contains(word)) words << word;
  }
  return words;
}

QString PlainText(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Qt's own buttons (Yes, No, Close, OK, Cancel), which Qt's translations give in the shipped
// languages, where the pseudo-language has none.
bool IsQtsOwnButton(const QAbstractButton* button) {
  if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget()))
    return box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
  return false;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void everyCommandOfTheTableShowsNoEnglish();
  void theQuestionsAndTheFileDialogsShowNoEnglish();
  void theBannerAfterAFiveAndReplayShowNoEnglish();
  void theMenusThePanelAndTheBannerFitAtTheSmallestWindow_data();
  void theMenusThePanelAndTheBannerFitAtTheSmallestWindow();

 private:
  // Every text a player reads on the widget and its children, with what it is, into m_english
  // for any English word.
  void CheckWidget(const QWidget* widget, const QString& where);
  void CheckText(const QString& text, const QString& where);
  void CheckAccessible(QAccessibleInterface* accessible, const QString& where, int depth);
  void CheckActions(const QList<QAction*>& actions, const QString& where);
  // Every window open now, the menus with their items, and the board as a screen reader reads it.
  void CheckScreen(const QString& where);
  // Checks the dialog that comes up, then answers it: a question with the next answer (No when
  // none is left), a file dialog with m_fileToOpen when set, any other dialog by closing it.
  void AnswerDialogs();
  // A new window on a fresh game, in the language in force.
  void OpenWindow();
  QPoint CellPoint(int32_t row, int32_t column) const;
  QAction* ActionOf(Command command) const;
  void CloseOtherWindows();
  // The English words found, one a line, each place once.
  QString Found() const;

  ViewCore* m_core = nullptr;
  MainWindow* m_window = nullptr;
  std::unique_ptr<QTemporaryDir> m_home;
  QTimer m_dialogs;
  QList<QMessageBox::StandardButton> m_answers;
  QString m_fileToOpen;
  QStringList m_english;  // where an English word was seen, and the text
  QStringList m_dialogsSeen;
};

void WindowLanguageTest::initTestCase() {
  QVERIFY(UseLanguage("en@pseudo", ORVANE_BUILT_LOCALE_DIR));
}

void WindowLanguageTest::init() {
  m_home = std::make_unique<QTemporaryDir>();
  qputenv("XDG_STATE_HOME", (m_home->path() + "/state").toUtf8());
  qputenv("XDG_CONFIG_HOME", (m_home->path() + "/config").toUtf8());
  m_answers.clear();
  m_english.clear();
  m_dialogsSeen.clear();
  m_fileToOpen.clear();
  connect(&m_dialogs, &QTimer::timeout, this, &WindowLanguageTest::AnswerDialogs,
          Qt::UniqueConnection);
  m_dialogs.start(20);
  OpenWindow();
}

void WindowLanguageTest::OpenWindow() {
  delete m_window;
  delete m_core;
  m_core = new ViewCore;
  AttachToFreshGame(*m_core);
  m_window = new MainWindow(*m_core);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void WindowLanguageTest::cleanup() {
  m_dialogs.stop();
  CloseOtherWindows();
  delete m_window;
  delete m_core;
  m_window = nullptr;
  m_core = nullptr;
  UseLanguage("en@pseudo", ORVANE_BUILT_LOCALE_DIR);
}

void WindowLanguageTest::CheckText(const QString& text, const QString& where) {
  const QStringList words = EnglishWords(PlainText(text));
  if (!words.isEmpty()) m_english << where + ": " + words.join(' ') + " in \"" + text + "\"";
}

void WindowLanguageTest::CheckAccessible(QAccessibleInterface* accessible, const QString& where,
                                         int depth) {
  if (accessible == nullptr || depth > 2) return;
  CheckText(accessible->text(QAccessible::Name), where + ", its accessible name");
  CheckText(accessible->text(QAccessible::Description), where + ", its accessible description");
  // The board's cells, a row of them: the empty ones and those with stones.
  if (accessible->role() == QAccessible::Table) {
    for (int k = 7 * kSide; k < 8 * kSide; ++k)
      CheckAccessible(accessible->child(k), where + " cell " + QString::number(k), depth + 1);
  }
}

void WindowLanguageTest::CheckWidget(const QWidget* widget, const QString& where) {
  if (!widget->isVisible()) return;
  const QString what = where + " > " + widget->metaObject()->className();
  if (widget->isWindow()) CheckText(widget->windowTitle(), what + ", its title");
  CheckText(widget->toolTip(), what + ", its tooltip");
  CheckText(widget->accessibleName(), what + ", its accessible name");
  CheckText(widget->accessibleDescription(), what + ", its accessible description");
  if (auto* label = qobject_cast<const QLabel*>(widget)) CheckText(label->text(), what);
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    if (!IsQtsOwnButton(button)) CheckText(button->text(), what);
  }
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
    CheckText(edit->toPlainText(), what);
  if (auto* list = qobject_cast<const QListWidget*>(widget)) {
    for (int k = 0; k < list->count(); ++k)
      CheckText(list->item(k)->text(), what + " item " + QString::number(k));
  }
  if (widget == m_window->Board())
    CheckAccessible(QAccessible::queryAccessibleInterface(m_window->Board()), what, 0);
  for (const QObject* child : widget->children()) {
    if (auto* inner = qobject_cast<const QWidget*>(child)) {
      if (!inner->isWindow()) CheckWidget(inner, where);
    }
  }
}

void WindowLanguageTest::CheckActions(const QList<QAction*>& actions, const QString& where) {
  for (const QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QString what = where + " > " + action->text();
    CheckText(action->text(), what);
    if (action->toolTip() != QString(action->text()).remove('&'))
      CheckText(action->toolTip(), what + ", its tooltip");
    // The languages are named in themselves, English as "English"; only the menu's own title
    // and its first item, the system's languages, are the game's texts.
    if (action->menu() != nullptr && action->menu()->objectName() == "languages") {
      CheckText(action->menu()->actions().value(0)->text(), what);
    } else if (action->menu() != nullptr) {
      CheckActions(action->menu()->actions(), what);
    }
  }
}

void WindowLanguageTest::CheckScreen(const QString& where) {
  QTest::qWait(50);
  CheckActions(m_window->menuBar()->actions(), where + ", the menus");
  CheckActions(m_window->actions(), where + ", the window's keys");
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!qobject_cast<const QMenu*>(window)) CheckWidget(window, where);
  }
}

void WindowLanguageTest::AnswerDialogs() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr) return;
  const QString where = QString("the dialog \"%1\"").arg(dialog->windowTitle());
  m_dialogsSeen << where;
  if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    // The file dialog's own widgets are Qt's; its title and the kinds of files are the game's.
    CheckText(files->windowTitle(), where);
    for (const QString& filter : files->nameFilters())
      CheckText(filter, where + ", its kinds of files");
    if (m_fileToOpen.isEmpty()) return dialog->reject();
    files->selectFile(m_fileToOpen);
    m_fileToOpen.clear();
    return static_cast<QDialog*>(files)->accept();
  }
  CheckWidget(dialog, where);
  // Which game of a file: the first.
  if (qobject_cast<QInputDialog*>(dialog) != nullptr) return dialog->accept();
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (box == nullptr) return dialog->reject();
  const auto answer = m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
  if (box->button(answer) != nullptr) return box->button(answer)->click();
  // The side question: the first of the game's own buttons, Black.
  for (QAbstractButton* button : box->buttons()) {
    if (box->buttonRole(button) == QMessageBox::AcceptRole) return button->click();
  }
  dialog->reject();
}

QPoint WindowLanguageTest::CellPoint(int32_t row, int32_t column) const {
  return WidgetGeometry(m_window->Board()->size()).Centre(row, column).toPoint();
}

QAction* WindowLanguageTest::ActionOf(Command command) const {
  const QString label = Translate(CommandOf(command).label);
  for (QAction* action : m_window->findChildren<QAction*>()) {
    if (action->text() == label) return action;
  }
  return nullptr;
}

void WindowLanguageTest::CloseOtherWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != m_window && window->isVisible() && !qobject_cast<QMenu*>(window)) window->close();
  }
  QTest::qWait(20);
}

QString WindowLanguageTest::Found() const {
  QStringList found = m_english;
  found.removeDuplicates();
  return found.join('\n');
}

// Each command of the table in turn, in the middle of a game: the menus, the keys' box, how to
// play, the About box, the questions before dropping the game, replay, a hint, the review.
void WindowLanguageTest::everyCommandOfTheTableShowsNoEnglish() {
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QCOMPARE(m_core->MoveCount(), 2);
  CheckScreen("a game of two moves");
  for (const CommandInfo& info : Commands()) {
    if (info.command == Command::kQuit) continue;
    QAction* action = ActionOf(info.command);
    QVERIFY2(action != nullptr, info.label);
    action->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->Board()->isEnabled(), 60000);
    CheckScreen(QString("after %1").arg(PlainLabel(info).c_str()));
    CloseOtherWindows();
  }
  QVERIFY2(m_dialogsSeen.size() >= 3, qPrintable(m_dialogsSeen.join('\n')));
  QVERIFY2(m_english.isEmpty(), qPrintable(Found()));
}

// The question of which side the person takes in another's game, a file of two games, and the
// save and open dialogs.
void WindowLanguageTest::theQuestionsAndTheFileDialogsShowNoEnglish() {
  const QString file = m_home->path() + "/two.sgf";
  QFile two(file);
  QVERIFY(two.open(QIODevice::WriteOnly));
  two.write(
      "(;GM[4]FF[4]SZ[15]PB[\xC3\x85sa]PW[\xC5\xBDofie];B[hh];W[ii]C[\xC5\x94\xC3\xA1\xC3\xB1])"
      "(;GM[4]FF[4]SZ[15];B[hh])");
  two.close();
  m_fileToOpen = file;
  ActionOf(Command::kOpenGame)->trigger();
  QTRY_COMPARE(m_core->MoveCount(), 2);
  CheckScreen("another's game opened");
  m_answers << QMessageBox::Yes;
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(3, 3));
  QTRY_VERIFY_WITH_TIMEOUT(m_window->Board()->isEnabled(), 60000);
  CheckScreen("a side chosen");
  ActionOf(Command::kSaveGame)->trigger();
  QVERIFY2(m_dialogsSeen.size() >= 4, qPrintable(m_dialogsSeen.join('\n')));
  QVERIFY2(m_english.isEmpty(), qPrintable(Found()));
}

// The end of a game, with its banner, and replay of it.
void WindowLanguageTest::theBannerAfterAFiveAndReplayShowNoEnglish() {
  PutFourInARow(*m_core, 1, 7);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(m_core->IsOver());
  QVERIFY(!m_window->Banner()->Text().isEmpty());
  CheckScreen("the banner after a five");
  ActionOf(Command::kReplayFirst)->trigger();
  CheckScreen("replay at the start");
  ActionOf(Command::kReplayForward)->trigger();
  CheckScreen("replay of one move");
  QVERIFY2(m_english.isEmpty(), qPrintable(Found()));
}

void WindowLanguageTest::theMenusThePanelAndTheBannerFitAtTheSmallestWindow_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en@pseudo") << "en@pseudo";
  for (const QString& language : QString(ShippedLanguages()).split(", "))
    QTest::newRow(qPrintable(language)) << language;
}

// At 640 x 480, with the texts of the game's end, in the pseudo-language and in every shipped
// one: every menu's title in the menu bar, every label and button of the panel and of the banner
// whole, and the banner on the board.
void WindowLanguageTest::theMenusThePanelAndTheBannerFitAtTheSmallestWindow() {
  QFETCH(QString, language);
  QVERIFY(UseLanguage(language.toStdString(), ORVANE_BUILT_LOCALE_DIR));
  OpenWindow();
  PutFourInARow(*m_core, 1, 7);
  QTest::mouseClick(m_window->Board(), Qt::LeftButton, {}, CellPoint(7, 7));
  QVERIFY(m_core->IsOver());
  m_window->resize(640, 480);
  QTest::qWait(50);
  QCOMPARE(m_window->size(), QSize(640, 480));
  QStringList cut;
  const QRect bar = m_window->menuBar()->rect();
  for (QAction* menu : m_window->menuBar()->actions()) {
    if (!bar.contains(m_window->menuBar()->actionGeometry(menu))) cut << "the menu " + menu->text();
  }
  for (const QLabel* label : m_window->centralWidget()->findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : label->sizeHint().width() <= label->width();
    if (!fits) {
      cut << QString("\"%1\" in %2 x %3")
                 .arg(label->text())
                 .arg(label->width())
                 .arg(label->height());
    }
  }
  for (const QAbstractButton* button :
       m_window->centralWidget()->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->sizeHint().width() > button->width())
      cut << QString("the button \"%1\" %2 px of %3")
                 .arg(button->text())
                 .arg(button->width())
                 .arg(button->sizeHint().width());
  }
  const QWidget* banner = m_window->Banner();
  if (!m_window->Board()->rect().contains(banner->geometry())) cut << "the banner off the board";
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
