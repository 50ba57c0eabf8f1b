#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/game_record.h"
#include "core/levels.h"
#include "window/board_widget.h"
#include "window/window_actions.h"

namespace {

constexpr int32_t kWidest = 4;
constexpr int32_t kDeepest = 10;

QString Glyph(int32_t colour) {
  return QString::fromUtf8(StoneGlyph(colour));
}

QString KeysText(const WindowAction& action) {
  return QKeySequence::fromString(action.keys).toString(QKeySequence::NativeText);
}

// A dialog that never blocks the game.
void ShowModeless(QWidget* parent, const QString& title, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Close, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace

MainWindow::MainWindow(ViewCore& core) : m_core(core), m_board(new BoardWidget(core)) {
  setWindowTitle("Orvane");
  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->addWidget(m_board, 1);
  layout->addWidget(BuildPanel());
  setCentralWidget(central);
  m_message = new QLabel;
  statusBar()->addWidget(m_message, 1);
  BuildMenus();
  connect(m_board, &BoardWidget::CellClicked, this, &MainWindow::Place);
  m_board->setFocus();
  m_core.SetListener(this);
  m_core.GetStrength();
  Refresh();
  m_message->setText(
      "Your move: click a cell, or choose Game \u25B8 Computer moves to let it open.");
  resize(900, 660);
}

MainWindow::~MainWindow() {
  m_core.SetListener(nullptr);
}

QWidget* MainWindow::BuildPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  m_sides = new QLabel;
  m_turn = new QLabel;
  m_strength = new QLabel;
  m_moves = new QListWidget;
  m_moves->setFocusPolicy(Qt::NoFocus);
  for (QWidget* widget : {static_cast<QWidget*>(m_sides), static_cast<QWidget*>(m_turn),
                          static_cast<QWidget*>(m_strength)})
    layout->addWidget(widget);
  layout->addWidget(new QLabel("Moves (click one to replay)"));
  layout->addWidget(m_moves, 1);
  connect(m_moves, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Replay(m_moves->row(item) + 1); });
  // Replay buttons: the first move, one back, one forward, the game as it stands.
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, void (MainWindow::*)()> replay[] = {
      {"\u00AB", &MainWindow::Ask<Request::kReplayFirst>},
      {"\u2039", &MainWindow::Ask<Request::kReplayBack>},
      {"\u203A", &MainWindow::Ask<Request::kReplayForward>},
      {"\u00BB", &MainWindow::Ask<Request::kReplayLive>}};
  for (const auto& [glyph, run] : replay) {
    auto* button = new QToolButton;
    button->setText(glyph);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, run);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  panel->setFixedWidth(230);
  return panel;
}

void MainWindow::BuildMenus() {
  QMenu* menus[] = {menuBar()->addMenu("&File"), menuBar()->addMenu("&Game"),
                    menuBar()->addMenu("&Strength"), menuBar()->addMenu("&Replay"),
                    menuBar()->addMenu("&Help")};
  QMenu* strength = menus[static_cast<int>(Menu::kStrength)];
  BuildLevelItems(strength);
  strength->addSeparator();
  strength->addMenu(BuildClassMenu("&Width", kWidest, true));
  strength->addMenu(BuildClassMenu("&Depth", kDeepest, false));
  strength->addSeparator();
  for (const WindowAction& entry : WindowActions()) {
    auto* action = new QAction(entry.text, this);
    action->setShortcuts(QKeySequence::listFromString(entry.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, entry.run);
    if (entry.menu == Menu::kNone) {
      addAction(action);
    } else {
      if (entry.run == &MainWindow::Quit) menus[static_cast<int>(Menu::kGame)]->addSeparator();
      menus[static_cast<int>(entry.menu)]->addAction(action);
    }
  }
}

QMenu* MainWindow::BuildClassMenu(const QString& title, int32_t most, bool width) {
  auto* menu = new QMenu(title, this);
  auto* group = new QActionGroup(this);
  for (int32_t value = 1; value <= most; ++value) {
    QAction* action = menu->addAction(QString::number(value));
    action->setCheckable(true);
    action->setData(value);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, value, width] {
      const Strength now = m_core.KnownStrength();
      SetStrength(width ? value : now.width, width ? now.depth : value);
    });
  }
  (width ? m_widths : m_depths) = group;
  return menu;
}

void MainWindow::BuildLevelItems(QMenu* strength) {
  m_levels = new QActionGroup(this);
  for (const Level& level : Levels()) {
    if (!IsClassLevel(level) && !m_core.OffersOwnPlay()) continue;
    QAction* action = strength->addAction(
        QString("%1 (%2)").arg(level.name, QString::fromStdString(LevelDetail(level))));
    action->setCheckable(true);
    action->setData(QString(level.name));
    m_levels->addAction(action);
    connect(action, &QAction::triggered, this, [this, &level] {
      m_core.SetLevel(level);
      Refresh();
    });
  }
}

void MainWindow::OnStoneShown() {
  // The program is inside a command and may go on to search: paint the person's stone now, so
  // it shows while the computer thinks. The answer is painted when the command returns.
  const Move* last = m_core.LastMove();
  if (last == nullptr || last->byComputer) return;
  m_message->setText(QString::fromStdString(m_core.Message()));
  m_board->repaint();
  m_message->repaint();
}

void MainWindow::OnGameOver() {
  m_message->setText(OutcomeMessage(m_core.GameOutcome()));
}

void MainWindow::Refresh() {
  m_message->setText(QString::fromStdString(m_core.Message()));
  RefreshPanel();
  m_board->update();
}

void MainWindow::RefreshPanel() {
  const int32_t person = m_core.PersonColour();
  m_sides->setText("You " + Glyph(person) + "    Computer " + Glyph(3 - person));
  const int32_t turn = m_core.Turn();
  m_turn->setText(m_core.IsOver()
                      ? QString("Game ") + OutcomeSummary(m_core.GameOutcome())
                      : "Turn " + Glyph(turn) + (turn == person ? " you" : " computer"));
  const Strength strength = m_core.KnownStrength();
  m_strength->setText("Strength: " + QString::fromStdString(m_core.StrengthText()));
  for (QAction* action : m_levels->actions())
    action->setChecked(action->data().toString() == m_core.LevelNameNow());
  for (QAction* action : m_widths->actions())
    action->setChecked(action->data().toInt() == strength.width);
  for (QAction* action : m_depths->actions())
    action->setChecked(action->data().toInt() == strength.depth);
  m_moves->clear();
  for (int32_t k = 0; k < m_core.MoveCount(); ++k) {
    const Move& move = m_core.History()[k];
    m_moves->addItem(QString("%1. %2 %3  %4")
                         .arg(k + 1, 3)
                         .arg(Glyph(move.colour))
                         .arg(QString::fromStdString(FormatCellName(move.row, move.column)), -3)
                         .arg(move.byComputer ? "computer" : "you"));
  }
  if (m_core.Replaying()) {
    m_moves->setCurrentRow(m_core.ShownMoveCount() - 1);
    m_turn->setText(
        QString("Replay: move %1 of %2").arg(m_core.ShownMoveCount()).arg(m_core.MoveCount()));
  } else {
    m_moves->scrollToBottom();
  }
}

void MainWindow::Place(int32_t row, int32_t column) {
  m_board->SetCursor({row, column});
  m_core.PlacePersonStone(row, column);
  Refresh();
}

void MainWindow::PlaceAtCursor() {
  Place(m_board->Cursor().row, m_board->Cursor().column);
}

void MainWindow::NewGame() {
  m_core.NewGame();
  m_board->SetCursor({kSide / 2, kSide / 2});
  Refresh();
}

void MainWindow::Quit() {
  close();
}

void MainWindow::SetStrength(int32_t width, int32_t depth) {
  const Strength now = m_core.KnownStrength();
  m_core.ChangeStrength(width - now.width, depth - now.depth);
  Refresh();
}

void MainWindow::CursorLeft() {
  m_board->MoveCursor(0, -1);
}
void MainWindow::CursorRight() {
  m_board->MoveCursor(0, 1);
}
void MainWindow::CursorUp() {
  m_board->MoveCursor(-1, 0);
}
void MainWindow::CursorDown() {
  m_board->MoveCursor(1, 0);
}

void MainWindow::Replay(int32_t moves) {
  m_core.ShowMoves(moves);
  Refresh();
}

// The file dialogs ask before a file is overwritten.
void MainWindow::SaveGame() {
  const QString path =
      QFileDialog::getSaveFileName(this, "Save game", "game.sgf", "Game records (*.sgf)");
  if (path.isEmpty()) return;
  std::string message;
  SaveRecordFile(path.toStdString(), m_core, &message);
  m_message->setText(QString::fromStdString(message));
}

void MainWindow::OpenGame() {
  const QString path = QFileDialog::getOpenFileName(this, "Open game", QString(),
                                                    "Game records (*.sgf);;All files (*)");
  if (path.isEmpty()) return;
  std::string message;
  OpenRecordFile(path.toStdString(), m_core, &message);
  Refresh();
  m_message->setText(QString::fromStdString(message));
}

void MainWindow::ShowKeys() {
  QString text = "<table>";
  for (const WindowAction& action : WindowActions()) {
    if (*action.keys == '\0') continue;
    text += "<tr><td><b>" + KeysText(action).toHtmlEscaped() + "</b>&nbsp;&nbsp;</td><td>" +
            QString(action.text).remove('&').toHtmlEscaped() + "</td></tr>";
  }
  ShowModeless(this, "Orvane keys", text + "</table>");
}

void MainWindow::ShowAbout() {
  ShowModeless(this, "About Orvane",
               "<b>Orvane " ORVANE_VERSION
               "</b><p>Five in a row on a 15 \u00D7 15 board against "
               "the computer.</p>");
}
