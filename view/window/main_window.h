// The window face's main window: the board, a side panel with the sides, the turn, the strength
// and the move list, a status bar with the view core's messages, and the menus. Every request
// goes to the view core; the window renders the window's model (core/window_model.h).
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/command_face.h"
#include "core/commands.h"
#include "core/drop_questions.h"
#include "core/kept_for_person.h"
#include "core/painted_game.h"
#include "core/view_core.h"
#include "core/window_flows.h"
#include "core/window_model.h"
#include "window/computer_turn.h"

class QAction;
class QActionGroup;
class QMessageBox;
class QToolButton;
class QPushButton;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QMenu;

namespace orvane::view {

class BoardWidget;
class GameOverBanner;
class ValueGraph;

class MainWindow : public QMainWindow,
                   public ViewListener,
                   public CommandFace,
                   private WindowDialogs {
  Q_OBJECT

 public:
  explicit MainWindow(ViewCore& core);
  ~MainWindow() override;

  BoardWidget* Board() const { return m_board; }
  QLabel* MessageLabel() const { return m_message; }
  const GameOverBanner* Banner() const { return m_banner; }

  // Reports from the core, while the program is inside a command: on the computer's thread when
  // the request runs there.
  void OnStoneShown() override;
  void OnGameOver() override;

  // Runs a command of the table, unless the computer is thinking and the command needs the core.
  void Run(Command command);

  // The commands of the table, as the window runs them
  bool MayDrop(Dropping action) override;
  void RunInCore(CoreAction act, bool searches) override;
  void NewGame() override;
  void Quit() override;
  void OpenGame() override;
  void SaveGame() override;
  void ShowHowToPlay() override;
  void ShowKeys() override;
  void ShowAbout() override;
  void RunReview(CoreAction review) override;
  void MoveCursor(int32_t rows, int32_t columns) override;
  void PlaceAtCursor() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A key whose item is greyed reaches the window: the command is given all the same, and the
  // core says why it cannot act, changing nothing, as the other faces do.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The window's dialogs and requests, as the flows both windows share ask for them
  bool Confirmed(const std::string& question) override;
  int32_t AskForSide() override;
  std::optional<PlayOnChoice> ChoosePlayOn(const PlayOnChoice& present) override;  // play_on_dialog
  std::string FileToSave(const std::string& offered) override;
  std::string FileToOpen(const std::string& folder) override;
  int32_t GameToOpen(int32_t games) override;
  // A search that may take long runs on the computer's thread while the window paints a copy of
  // the game and takes no other request.
  void Ask(std::function<void()> request, bool searches) override;
  void SetCursor(CellName cell) override;
  void Refresh() override;
  void ShowMessage(const std::string& message) override;

  void Place(int32_t row, int32_t column);
  bool Thinking() const { return m_computerTurn.Running(); }
  // A review runs on the computer's thread; only its progress, shared, is read meanwhile.
  bool Reviewing() const { return Thinking() && m_core.ReviewRunning(); }
  void CancelReview();
  void EndThinking();
  // Paints the copy; the panel shows it at the next Render.
  void ShowPainted(std::shared_ptr<const PaintedGame> painted);
  void BuildMenus();
  QMenu* BuildClassMenu(QMenu* strength, const QString& title, int32_t most, bool width);
  void BuildLevelItems(QMenu* strength);
  QMenu* BuildLanguageMenu(QMenu* help);
  // Puts the language in force (empty: the system's) and shows every text in it.
  void SwitchTo(const std::string& code);
  // Qt's own texts (the buttons of questions, the file dialogs) in the language in force.
  void LoadQtTexts();
  void SetPanelTexts();
  void Replay(int32_t moves);
  QWidget* BuildPanel();
  // The model of the game the board paints, with the window's own state.
  WindowModel Model() const;
  void Render();
  void RenderPanel(const WindowModel& model);
  void RenderAvailability(const WindowModel& model);
  void RenderEnd(const WindowModel& model);
  void RenderStatus(const std::string& status);
  void RenderReview(const WindowModel& model);
  void ShowOnce(const QString& title, const QString& text);

  ViewCore& m_core;
  KeptForPerson m_kept;
  WindowFlows m_flows{m_core, m_kept, *this};
  BoardWidget* m_board;
  QLabel* m_gameTitle;  // a record's event and game name, hidden when it gives neither
  QLabel* m_sides;
  QLabel* m_turn;
  QLabel* m_strength;
  QLabel* m_keptWarning;  // shown while the game cannot be kept
  QWidget* m_panel;
  QLabel* m_movesTitle;
  QListWidget* m_moves;
  QPlainTextEdit* m_comment;
  ValueGraph* m_graph;
  QProgressBar* m_reviewProgress;  // shown while a review runs, with its Cancel button
  QPushButton* m_cancelReview;
  QTimer* m_reviewTimer;  // repaints the progress while a review runs
  QLabel* m_message;
  QActionGroup* m_widths = nullptr;
  QActionGroup* m_depths = nullptr;
  QActionGroup* m_levels = nullptr;
  GameOverBanner* m_banner;
  std::vector<QAction*> m_actions;  // the table's commands, in its order
  std::vector<std::pair<Command, QToolButton*>> m_replayButtons;
  QMap<QString, QPointer<QMessageBox>> m_dialogs;  // by title
  std::string m_status;                            // the last message for the status line
  ComputerTurn m_computerTurn;
  QTranslator m_qtTexts;
  std::shared_ptr<const PaintedGame> m_painted;  // while the computer thinks
};

}  // namespace orvane::view
