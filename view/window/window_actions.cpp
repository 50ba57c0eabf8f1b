/*
 * Holds one fixed table that ties a menu, a label and keys to the MainWindow method that carries
 * the command out. WindowActions hands out a read-only view of it, and a caller needs a window on
 * which to call a row's run pointer. The rows keep nothing about a particular window.
 */
#include "window/window_actions.h"

#include "window/main_window.h"

std::span<const WindowAction> WindowActions() {
  // Static, so the rows outlive the call and the returned span stays valid. No key stands in two
  // rows: H already moves the cursor left, so the hint has Ctrl+H and T. A new row must keep to
  // this, since Qt runs neither of two actions whose shortcuts clash.
  static const WindowAction kActions[] = {
      {Menu::kFile, "&Open game...", "Ctrl+O", &MainWindow::OpenGame},
      {Menu::kFile, "&Save game...", "Ctrl+S", &MainWindow::SaveGame},
      {Menu::kGame, "&New game", "Ctrl+N; N", &MainWindow::NewGame},
      {Menu::kGame, "&Computer moves", "C", &MainWindow::Ask<Request::kComputerMove>},
      {Menu::kGame, "&Take back", "Ctrl+Z; U", &MainWindow::Ask<Request::kTakeBack>},
      {Menu::kGame, "&Hint", "Ctrl+H; T", &MainWindow::Ask<Request::kHint>},
      {Menu::kGame, "&Quit", "Ctrl+Q", &MainWindow::Quit},
      {Menu::kStrength, "Width down", "[", &MainWindow::Ask<Request::kWidthDown>},
      {Menu::kStrength, "Width up", "]", &MainWindow::Ask<Request::kWidthUp>},
      {Menu::kStrength, "Depth down", "-", &MainWindow::Ask<Request::kDepthDown>},
      {Menu::kStrength, "Depth up", "+; =", &MainWindow::Ask<Request::kDepthUp>},
      {Menu::kStrength, "Level down", "{", &MainWindow::Ask<Request::kLevelDown>},
      {Menu::kStrength, "Level up", "}", &MainWindow::Ask<Request::kLevelUp>},
      {Menu::kReplay, "&First move", "Home", &MainWindow::Ask<Request::kReplayFirst>},
      {Menu::kReplay, "&Back one move", "<", &MainWindow::Ask<Request::kReplayBack>},
      {Menu::kReplay, "&Forward one move", ">", &MainWindow::Ask<Request::kReplayForward>},
      {Menu::kReplay, "The game as it &stands", "End", &MainWindow::Ask<Request::kReplayLive>},
      {Menu::kHelp, "&Keys", "F1; ?", &MainWindow::ShowKeys},
      {Menu::kHelp, "&About Orvane", "", &MainWindow::ShowAbout},
      {Menu::kNone, "Move the cursor left", "Left; H", &MainWindow::CursorLeft},
      {Menu::kNone, "Move the cursor right", "Right; L", &MainWindow::CursorRight},
      {Menu::kNone, "Move the cursor up", "Up; K", &MainWindow::CursorUp},
      {Menu::kNone, "Move the cursor down", "Down; J", &MainWindow::CursorDown},
      {Menu::kNone, "Place a stone at the cursor (or click a cell)", "Return; Enter; Space",
       &MainWindow::PlaceAtCursor},
  };
  // The span takes its length from the array, so a new row needs no count changed.
  return kActions;
}
