#include "window/main_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cctype>
#include <cstdint>

#include "core/atomic_file.h"
#include "core/game_record.h"
#include "core/how_to_play.h"
#include "core/language_choice.h"
#include "core/levels.h"
#include "core/messages.h"
#include "core/others_game.h"
#include "core/translation.h"
#include "core/wrapped_text.h"
#include "orvane_version.h"
#include "window/announcements.h"
#include "window/board_widget.h"
#include "window/game_over_banner.h"
#include "window/value_graph.h"

namespace orvane::view {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The longest word of a message the status line shows whole, at 640 pixels wide.
constexpr int32_t kLongestWord = 60;

QList<QKeySequence> Shortcuts(const CommandInfo& info) {
  QList<QKeySequence> shortcuts;
  for (const std::string& name : KeyNames(info, kWindowFace))
    shortcuts.append(QKeySequence::fromString(QString::fromStdString(name)));
  return shortcuts;
}

// The shortcuts an action answers: its keys, and each letter with Shift too, as the capital the
// menus show may well be typed.
QList<QKeySequence> ActionShortcuts(const CommandInfo& info) {
  QList<QKeySequence> shortcuts = Shortcuts(info);
  for (const std::string& name : KeyNames(info, kWindowFace)) {
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
      shortcuts.append(QKeySequence::fromString(QString("Shift+") + name.c_str()));
  }
  return shortcuts;
}

// The keys as the menus name them, in the language of Qt's own texts ("Strg+O", "Pos1").
QString NativeKeys(const std::string& keys) {
  QStringList names;
  for (const QString& name : Q(keys).split(", ")) {
    const QString native = QKeySequence::fromString(name, QKeySequence::PortableText)
                               .toString(QKeySequence::NativeText);
    names << (native.isEmpty() ? name : native);
  }
  return names.join(", ");
}

// The file dialogs' filter: the kinds' labels, which name their patterns.
QString FileFilter(bool allFiles) {
  QStringList labels;
  for (const FileKind& kind : RecordFileKinds(allFiles))
    labels << Q(kind.label);
  return labels.join(";;");
}

// The desktop entry's name, which docks and task switchers match the window to.
constexpr char kDesktopFileName[] = ORVANE_APP_ID;

}  // namespace

MainWindow::MainWindow(ViewCore& core) : m_core(core), m_board(new BoardWidget(core)) {
  LoadQtTexts();
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  // Drawing the icon from its SVG loads an icon engine and renders every size; the window
  // appears first and takes its icon from the event loop's first turn.
  QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(":/orvane.svg")); });
  m_banner = new GameOverBanner(
      m_board, [this] { Run(Command::kNewGame); }, [this] { Run(Command::kTakeBack); });
  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->addWidget(m_board, 1);
  layout->addWidget(BuildPanel());
  setCentralWidget(central);
  m_message = new QLabel;
  m_message->setWordWrap(true);
  // Two lines at all times, so that no message moves the board: the cells stay under the
  // pointer. A rare longer message shows its first two lines, and whole in its tooltip.
  m_message->setFixedHeight(2 * m_message->fontMetrics().lineSpacing());
  m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  statusBar()->addWidget(m_message, 1);
  BuildMenus();
  connect(m_board, &BoardWidget::CellClicked, this, &MainWindow::Place);
  connect(&m_computerTurn, &ComputerTurn::Finished, this, &MainWindow::EndThinking);
  m_reviewTimer = new QTimer(this);
  m_reviewTimer->setInterval(100);
  connect(m_reviewTimer, &QTimer::timeout, this, [this] { Render(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &MainWindow::CancelReview);
  m_board->setFocus();
  m_core.SetListener(this);
  const auto restored = m_kept.Restore(m_core);
  Refresh();
  ShowMessage(FirstMessage(restored, m_core.MoveCount()));
  resize(900, 660);
  restoreGeometry(
      QByteArray::fromBase64(QByteArray::fromStdString(m_kept.Choices().Get(kWindowGeometryKey))));
}

MainWindow::~MainWindow() {
  // A search left running when the window closed ends first; its game is then kept whole. A
  // review stops at once.
  if (Reviewing()) m_core.CancelReview();
  if (Thinking()) {
    m_computerTurn.Wait();
    m_kept.Keep(m_core);
  }
  m_core.SetListener(nullptr);
}

QWidget* MainWindow::BuildPanel() {
  m_panel = new QWidget;
  auto* layout = new QVBoxLayout(m_panel);
  m_gameTitle = new QLabel;
  m_gameTitle->setVisible(false);
  m_gameTitle->setWordWrap(true);
  m_sides = new QLabel;
  m_sides->setTextFormat(Qt::PlainText);  // a record's names are shown as they are written
  m_turn = new QLabel;
  m_strength = new QLabel;
  m_keptWarning = new QLabel;
  m_keptWarning->setVisible(false);
  m_keptWarning->setWordWrap(true);
  m_keptWarning->setTextFormat(Qt::PlainText);
  m_keptWarning->setStyleSheet("font-weight: bold");
  m_moves = new QListWidget;
  m_moves->setFocusPolicy(Qt::NoFocus);
  // Just wide enough for the longest entry, "225. ● o15  computer", without a horizontal scroll
  // bar: the width a list asks for by default would take the board's room in a small window.
  m_moves->setFixedWidth(
      m_moves->fontMetrics().horizontalAdvance(Q(MoveEntry(m_core, kCells - 1))) +
      m_moves->verticalScrollBar()->sizeHint().width() + 2 * m_moves->frameWidth() + 8);
  for (QWidget* widget : {static_cast<QWidget*>(m_gameTitle), static_cast<QWidget*>(m_sides),
                          static_cast<QWidget*>(m_turn), static_cast<QWidget*>(m_strength),
                          static_cast<QWidget*>(m_keptWarning)})
    layout->addWidget(widget);
  m_movesTitle = new QLabel;
  layout->addWidget(m_movesTitle);
  layout->addWidget(m_moves, 1);
  // A record's comment on the move shown, hidden where there is none.
  m_comment = new QPlainTextEdit;
  m_comment->setObjectName("comment");
  m_comment->setReadOnly(true);
  m_comment->setFocusPolicy(Qt::NoFocus);
  m_comment->setMaximumHeight(m_comment->fontMetrics().lineSpacing() * 6);
  m_comment->setVisible(false);
  m_graph = new ValueGraph;
  layout->addWidget(m_graph);
  layout->addWidget(m_comment);
  auto* review = new QHBoxLayout;
  m_reviewProgress = new QProgressBar;
  m_reviewProgress->setObjectName("reviewProgress");
  m_reviewProgress->setVisible(false);
  m_cancelReview = new QPushButton;
  m_cancelReview->setObjectName("cancelReview");
  m_cancelReview->setFocusPolicy(Qt::NoFocus);
  m_cancelReview->setVisible(false);
  connect(m_cancelReview, &QPushButton::clicked, this, &MainWindow::CancelReview);
  review->addWidget(m_reviewProgress, 1);
  review->addWidget(m_cancelReview);
  layout->addLayout(review);
  connect(m_moves, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Replay(m_moves->row(item) + 1); });
  // The latest move, or the one replayed, stays in sight when the list's height changes.
  connect(m_moves->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
    if (m_board->Core().Replaying()) {
      m_moves->scrollToItem(m_moves->currentItem());
    } else {
      m_moves->verticalScrollBar()->setValue(most);
    }
  });
  // Replay buttons: the empty board, one back, one forward, the game as it stands.
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, Command> replay[] = {{"\u00AB", Command::kReplayFirst},
                                                    {"\u2039", Command::kReplayBack},
                                                    {"\u203A", Command::kReplayForward},
                                                    {"\u00BB", Command::kReplayLive}};
  for (const auto& [glyph, command] : replay) {
    auto* button = new QToolButton;
    button->setText(glyph);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, command] { Run(command); });
    buttons->addWidget(button);
    m_replayButtons.emplace_back(command, button);
  }
  layout->addLayout(buttons);
  // As wide as the move list, whatever its lines say, so the board never moves when they change;
  // longer lines wrap. The board takes the rest.
  for (QLabel* label : {m_sides, m_turn, m_strength, m_keptWarning})
    label->setWordWrap(true);
  SetPanelTexts();
  return m_panel;
}

// The panel's texts that no game changes, and its width, which the list's title may widen.
void MainWindow::SetPanelTexts() {
  m_strength->setToolTip(Q(WidthMeaning() + "\n" + DepthMeaning()));
  m_movesTitle->setText(Translate(kMoveListTitle));
  m_comment->setAccessibleName(Translate(kCommentTitle));
  m_graph->setToolTip(Q(Translate(kValueGraphTip)));
  m_cancelReview->setText(Q(Translate(kCancelReviewLabel)));
  for (const auto& [command, button] : m_replayButtons)
    button->setToolTip(Q(CommandTip(command)));
  const QMargins margins = m_panel->layout()->contentsMargins();
  m_panel->setFixedWidth(std::max(m_moves->width(), m_movesTitle->sizeHint().width()) +
                         margins.left() + margins.right());
}

// The menus and every action and group in them belong to the menu bar, so that a new language
// replaces them all with the bar.
void MainWindow::BuildMenus() {
  auto* bar = new QMenuBar;
  std::vector<QMenu*> menus;
  for (const char* title : kMenuTitles)
    menus.push_back(bar->addMenu(Translate(title)));
  QMenu* strength = menus[static_cast<int>(Menu::kStrength)];
  BuildLevelItems(strength);
  strength->addSeparator();
  strength->setToolTipsVisible(true);
  strength->addMenu(BuildClassMenu(strength, Translate("&Width"), kMaxWidth, true))
      ->setToolTip(Q(WidthMeaning()));
  strength->addMenu(BuildClassMenu(strength, Translate("&Depth"), kMaxDepth, false))
      ->setToolTip(Q(DepthMeaning()));
  strength->addSeparator();
  m_actions.clear();
  for (const CommandInfo& entry : Commands()) {
    if (entry.command == Command::kLanguage) {
      QMenu* languages = BuildLanguageMenu(menus[static_cast<int>(Menu::kHelp)]);
      m_actions.push_back(languages->menuAction());
      menus[static_cast<int>(Menu::kHelp)]->addMenu(languages);
      continue;
    }
    auto* action = new QAction(Translate(entry.label), bar);
    action->setCheckable(entry.command == Command::kMoveNumbers);
    action->setShortcuts(ActionShortcuts(entry));
    action->setShortcutContext(Qt::WindowShortcut);
    const Command command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    m_actions.push_back(action);
    if (entry.menu == Menu::kNone) {
      addAction(action);
    } else {
      if (command == Command::kQuit) menus[static_cast<int>(Menu::kGame)]->addSeparator();
      menus[static_cast<int>(entry.menu)]->addAction(action);
    }
  }
  setMenuBar(bar);
}

// The languages named in themselves, the one chosen checked.
QMenu* MainWindow::BuildLanguageMenu(QMenu* help) {
  auto* menu = new QMenu(Translate(CommandOf(Command::kLanguage).label), help);
  menu->setObjectName("languages");
  auto* group = new QActionGroup(menu);
  const std::string chosen = ChosenLanguage(m_kept.Choices());
  for (const LanguageEntry& entry : LanguageMenuEntries()) {
    QAction* action = menu->addAction(Q(entry.label));
    action->setCheckable(true);
    action->setChecked(entry.code == chosen);
    group->addAction(action);
    // After the item's own signal is done: the switch replaces the menus, and the item with them.
    connect(action, &QAction::triggered, this, [this, code = entry.code] {
      QTimer::singleShot(0, this, [this, code] { SwitchTo(code); });
    });
    // The system's languages stand apart from the languages themselves.
    if (entry.code.empty()) menu->addSeparator();
  }
  return menu;
}

void MainWindow::LoadQtTexts() {
  QApplication::removeTranslator(&m_qtTexts);
  if (m_qtTexts.load(QLocale(Q(LanguageInForce())), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&m_qtTexts);
}

// Every text the window shows comes again in the new language: the menus are built anew, the
// panel's fixed texts set again and the rest rendered; Qt's own texts follow.
void MainWindow::SwitchTo(const std::string& code) {
  const auto problem = SwitchLanguage(code, m_kept.Choices());
  LoadQtTexts();
  for (const QPointer<QMessageBox>& box : m_dialogs)
    if (box) box->close();
  BuildMenus();
  SetPanelTexts();
  m_banner->SetTexts();
  Refresh();
  ShowMessage(problem ? *problem : LanguageSwitchedMessage(LanguageNameInForce()));
}

QMenu* MainWindow::BuildClassMenu(QMenu* strength, const QString& title, int32_t most, bool width) {
  auto* menu = new QMenu(title, strength);
  auto* group = new QActionGroup(menu);
  for (int32_t value = 1; value <= most; ++value) {
    QAction* action = menu->addAction(QString::number(value));
    action->setCheckable(true);
    action->setData(value);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, value, width] {
      const Strength now = m_core.KnownStrength();
      m_flows.SetStrength(width ? value : now.width, width ? now.depth : value);
    });
  }
  (width ? m_widths : m_depths) = group;
  return menu;
}

void MainWindow::BuildLevelItems(QMenu* strength) {
  m_levels = new QActionGroup(strength);
  for (const Level& level : Levels()) {
    if (!IsClassLevel(level) && !m_core.OffersOwnPlay()) continue;
    QAction* action =
        strength->addAction(Q(LevelAndDetail(Translate(level.name), LevelDetail(level))));
    action->setCheckable(true);
    action->setData(QString(level.name));
    m_levels->addAction(action);
    connect(action, &QAction::triggered, this, [this, &level] {
      m_core.SetLevel(level);
      Refresh();
    });
  }
}

void MainWindow::Run(Command command) {
  // The review's own command, given again, cancels it.
  if (command == Command::kReviewGame && Reviewing()) return CancelReview();
  if (Thinking() && !AnswersWhileThinking(command)) return;
  RunCommand(command, *this);
}

void MainWindow::RunInCore(CoreAction act, bool searches) {
  Ask([this, act] { act(m_core); }, searches);
}

// The review runs on the computer's thread whatever the level: the board paints a copy, which
// shares the review's progress, and the timer shows it.
void MainWindow::RunReview(CoreAction review) {
  if (!m_core.StartReview()) return RunInCore(review, false);
  ShowPainted(std::make_shared<const PaintedGame>(m_core));
  m_computerTurn.Start([this, review] { review(m_core); });
  m_reviewTimer->start();
  Render();
}

void MainWindow::CancelReview() {
  if (Reviewing()) m_core.CancelReview();
}

void MainWindow::MoveCursor(int32_t rows, int32_t columns) {
  m_board->MoveCursor(rows, columns);
}

void MainWindow::OnStoneShown() {
  if (QThread::currentThread() != thread()) {
    // The core is still while it reports, so the copy is whole; the window shows it on its own
    // thread.
    auto painted = std::make_shared<const PaintedGame>(m_core);
    QMetaObject::invokeMethod(
        this,
        [this, painted] {
          ShowPainted(painted);
          m_status = painted->core.Message();
          Render();
        },
        Qt::QueuedConnection);
    return;
  }
  // The program is inside a command and may go on to search: paint the person's stone now, so
  // it shows while the computer thinks. The answer is painted when the command returns.
  const Move* last = m_core.LastMove();
  if (last == nullptr || last->byComputer) return RenderAvailability(Model());
  m_status = m_core.Message();
  Render();
  m_board->repaint();
  m_message->repaint();
}

void MainWindow::OnGameOver() {
  const std::string message = OutcomeMessage(m_core.GameOutcome());
  QMetaObject::invokeMethod(
      this, [this, message] { ShowMessage(message); }, Qt::AutoConnection);
}

// A search that may take long runs on the computer's thread while the board paints a copy of the
// game, made before the thread starts; only what reaches no core answers meanwhile.
void MainWindow::Ask(std::function<void()> request, bool searches) {
  if (!searches || m_core.IsOver() || !m_core.SearchMayTakeLong()) {
    request();
    return Refresh();
  }
  ShowPainted(std::make_shared<const PaintedGame>(m_core));
  m_computerTurn.Start(std::move(request));
  Render();
}

void MainWindow::EndThinking() {
  m_reviewTimer->stop();
  m_board->Show(m_core);
  m_painted.reset();
  Refresh();
  m_board->setFocus();
}

void MainWindow::ShowPainted(std::shared_ptr<const PaintedGame> painted) {
  m_board->Show(painted->core);
  m_painted = std::move(painted);
}

void MainWindow::Refresh() {
  // The cursor goes to a hinted cell, so that Enter plays it.
  if (const auto& hint = m_core.HintCell()) m_board->SetCursor(*hint);
  m_status = m_core.Message();
  if (const auto problem = m_kept.Keep(m_core)) m_status = *problem;
  Render();
  m_board->update();
}

WindowModel MainWindow::Model() const {
  return ModelOfWindow(m_board->Core(), {Thinking(), m_status, m_kept.Warning()});
}

void MainWindow::Render() {
  const WindowModel model = Model();
  RenderPanel(model);
  RenderAvailability(model);
  RenderEnd(model);
  RenderReview(model);
  RenderStatus(model.status);
}

void MainWindow::RenderReview(const WindowModel& model) {
  const bool running = model.reviewProgress.has_value();
  m_reviewProgress->setVisible(running);
  m_cancelReview->setVisible(running);
  if (running) {
    m_reviewProgress->setRange(0, std::max(1, model.reviewProgress->positions));
    m_reviewProgress->setValue(model.reviewProgress->positionsDone);
  }
  m_graph->Show(model.values, model.shownValue);
  m_board->update();
}

void MainWindow::ShowMessage(const std::string& message) {
  m_status = message;
  RenderStatus(Model().status);
}

// A screen reader announces each new message: the computer's move, the end of the game.
void MainWindow::RenderStatus(const std::string& status) {
  // The message wraps between words, and a word too long for the narrowest window, such as a
  // path, loses its middle: the end of the message always shows.
  QStringList parts;
  for (const std::string& part : WrapWords(status, kLongestWord, INT32_MAX))
    parts << Q(part);
  const QString text = parts.join(' ');
  if (text == m_message->text()) return;
  m_message->setText(text);
  m_message->setToolTip(text);
  QAccessibleEvent announcement(m_message, QAccessible::Alert);
  Announce(announcement);
}

// Greys out what cannot act; while the computer thinks the board, the list and the Strength
// menu's choices take no request.
void MainWindow::RenderAvailability(const WindowModel& model) {
  for (const CommandInfo& info : Commands())
    m_actions[static_cast<size_t>(info.command)]->setEnabled(model.Available(info.command));
  for (const auto& [command, button] : m_replayButtons)
    button->setEnabled(model.Available(command));
  for (QActionGroup* group : {m_levels, m_widths, m_depths})
    group->setEnabled(model.takesRequests);
  m_moves->setEnabled(model.takesRequests);
  m_board->setEnabled(model.takesRequests);
  m_actions[static_cast<size_t>(Command::kMoveNumbers)]->setChecked(model.moveNumbers);
}

void MainWindow::RenderEnd(const WindowModel& model) {
  m_banner->ShowText(Q(model.banner.text), model.banner.atBottom);
  setWindowTitle(Q(model.title));
}

void MainWindow::RenderPanel(const WindowModel& model) {
  m_gameTitle->setText("<b>" + Q(model.gameTitle).toHtmlEscaped() + "</b>");
  m_gameTitle->setVisible(!model.gameTitle.empty());
  QStringList sides;
  for (const std::string& line : model.sides)
    sides << Q(line);
  m_sides->setText(sides.join('\n'));
  m_turn->setText(Q(model.turn));
  // Stays in view until the game is kept again, whatever the status line says meanwhile.
  m_keptWarning->setText(Q(model.keptWarning));
  m_keptWarning->setVisible(!model.keptWarning.empty());
  const QString comment = Q(
      model.review + (model.review.empty() || model.comment.empty() ? "" : "\n\n") + model.comment);
  if (m_comment->toPlainText() != comment) m_comment->setPlainText(comment);
  m_comment->setVisible(!comment.isEmpty());
  m_strength->setText(Q(model.strength + "\n" + model.strengthDetail));
  for (QAction* action : m_levels->actions())
    action->setChecked(action->data().toString() == Q(model.levelName));
  for (QAction* action : m_widths->actions())
    action->setChecked(action->data().toInt() == model.strengthInForce.width);
  for (QAction* action : m_depths->actions())
    action->setChecked(action->data().toInt() == model.strengthInForce.depth);
  m_moves->clear();
  for (const std::string& move : model.moves)
    m_moves->addItem(Q(move));
  if (model.shownMove >= 0) {
    m_moves->setCurrentRow(model.shownMove);
  } else {
    m_moves->scrollToBottom();
  }
}

void MainWindow::Place(int32_t row, int32_t column) {
  if (!Thinking()) m_flows.Place(row, column);
}

void MainWindow::PlaceAtCursor() {
  Place(m_board->Cursor().row, m_board->Cursor().column);
}

void MainWindow::NewGame() {
  m_flows.NewGame();
}

void MainWindow::Quit() {
  close();
}

void MainWindow::Replay(int32_t moves) {
  m_core.ShowMoves(moves);
  Refresh();
}

void MainWindow::SaveGame() {
  m_flows.SaveGame();
}

void MainWindow::OpenGame() {
  m_flows.OpenGame();
}

bool MainWindow::MayDrop(Dropping action) {
  return m_flows.MayDrop(action);
}

std::string MainWindow::FileToSave(const std::string& offered) {
  return QFileDialog::getSaveFileName(this, Translate("Save game"), Q(offered), FileFilter(false))
      .toStdString();
}

std::string MainWindow::FileToOpen(const std::string& folder) {
  return QFileDialog::getOpenFileName(this, Translate("Open game"), Q(folder), FileFilter(true))
      .toStdString();
}

int32_t MainWindow::GameToOpen(int32_t games) {
  bool chosen = false;
  const int game = QInputDialog::getInt(this, Translate("Open game"), Q(WhichGameQuestion(games)),
                                        1, 1, games, 1, &chosen);
  return chosen ? game : 0;
}

void MainWindow::SetCursor(CellName cell) {
  m_board->SetCursor(cell);
}

int32_t MainWindow::AskForSide() {
  QMessageBox box(QMessageBox::Question, "Orvane", QString::fromStdString(SideQuestion()),
                  QMessageBox::Cancel, this);
  box.setObjectName("sideQuestion");
  const RecordInfo& record = m_core.Info();
  QPushButton* black =
      box.addButton(QString::fromStdString(PlayerLabel(record, 1)), QMessageBox::AcceptRole);
  QPushButton* white =
      box.addButton(QString::fromStdString(PlayerLabel(record, 2)), QMessageBox::AcceptRole);
  box.exec();
  if (box.clickedButton() != black && box.clickedButton() != white) return 0;
  return box.clickedButton() == black ? 1 : 2;
}

bool MainWindow::Confirmed(const std::string& question) {
  // No is the default: Enter alone never drops a game.
  return question.empty() || QMessageBox::question(this, "Orvane", QString::fromStdString(question),
                                                   QMessageBox::Yes | QMessageBox::No,
                                                   QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const QKeySequence pressed(event->keyCombination());
  for (const CommandInfo& info : Commands()) {
    const QAction* action = m_actions[static_cast<size_t>(info.command)];
    if (info.act == nullptr || action->isEnabled() || !ActionShortcuts(info).contains(pressed))
      continue;
    return Run(info.command);
  }
  QMainWindow::keyPressEvent(event);
}

// While the computer thinks the window closes without asking: the core may not be read, and the
// game is kept once the search ends.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!Thinking() && !MayDrop(Dropping::kQuit)) {
    event->ignore();
    return;
  }
  m_kept.Choices().Set(kWindowGeometryKey, saveGeometry().toBase64().toStdString());
  event->accept();
}

void MainWindow::ShowKeys() {
  QString text = "<table>";
  for (const KeysRow& row : WindowKeys()) {
    text += "<tr><td><b>" + NativeKeys(row.keys).toHtmlEscaped() + "</b>&nbsp;&nbsp;</td><td>" +
            Q(row.does).toHtmlEscaped() + "</td></tr>";
  }
  ShowOnce(Translate(kKeysTitle), text + "</table>");
}

void MainWindow::ShowHowToPlay() {
  QString text;
  for (const HelpParagraph& paragraph : HowToPlay())
    text += "<h3>" + QString(paragraph.title).toHtmlEscaped() + "</h3><p>" +
            QString::fromStdString(paragraph.text).toHtmlEscaped() + "</p>";
  ShowOnce(Translate(kHowToPlayTitle), text);
}

void MainWindow::ShowAbout() {
  ShowOnce(Translate(kAboutTitle), "<b>" + Q(AboutHeading()).toHtmlEscaped() + "</b><p>" +
                                       Q(AboutText()).toHtmlEscaped() + "</p>");
}

// A dialog that never blocks the game; asked for again, the one already open comes to the front.
void MainWindow::ShowOnce(const QString& title, const QString& text) {
  QPointer<QMessageBox>& box = m_dialogs[title];
  if (box == nullptr) {
    box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Close, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
  }
  box->show();
  box->raise();
  box->activateWindow();
}

}  // namespace orvane::view
