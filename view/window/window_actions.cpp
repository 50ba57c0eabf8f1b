#include "window/window_actions.h"

#include "window/main_window.h"

std::span<const WindowAction> WindowActions() {
  static const WindowAction kActions[] = {
      {Menu::kFile, "&Open game...", "Ctrl+O", &MainWindow::OpenGame},
      {Menu::kFile, "&Save game...", "Ctrl+S", &MainWindow::SaveGame},
      {Menu::kGame, "&New game", "Ctrl+N; N", &MainWindow::NewGame},
      {Menu::kGame, "&Computer moves", "C", &MainWindow::ComputerMove},
      {Menu::kGame, "&Take back", "Ctrl+Z; U", &MainWindow::TakeBack},
      {Menu::kGame, "&Hint", "Ctrl+H; T", &MainWindow::Hint},
      {Menu::kGame, "&Quit", "Ctrl+Q", &MainWindow::Quit},
      {Menu::kStrength, "Width down", "[", &MainWindow::WidthDown},
      {Menu::kStrength, "Width up", "]", &MainWindow::WidthUp},
      {Menu::kStrength, "Depth down", "-", &MainWindow::DepthDown},
      {Menu::kStrength, "Depth up", "+; =", &MainWindow::DepthUp},
      {Menu::kStrength, "Level down", "{", &MainWindow::LevelDown},
      {Menu::kStrength, "Level up", "}", &MainWindow::LevelUp},
      {Menu::kReplay, "&First move", "Home", &MainWindow::ReplayFirst},
      {Menu::kReplay, "&Back one move", "<", &MainWindow::ReplayBack},
      {Menu::kReplay, "&Forward one move", ">", &MainWindow::ReplayForward},
      {Menu::kReplay, "The game as it &stands", "End", &MainWindow::ReplayLive},
      {Menu::kHelp, "&Keys", "F1; ?", &MainWindow::ShowKeys},
      {Menu::kHelp, "&About Orvane", "", &MainWindow::ShowAbout},
      {Menu::kNone, "Move the cursor left", "Left; H", &MainWindow::CursorLeft},
      {Menu::kNone, "Move the cursor right", "Right; L", &MainWindow::CursorRight},
      {Menu::kNone, "Move the cursor up", "Up; K", &MainWindow::CursorUp},
      {Menu::kNone, "Move the cursor down", "Down; J", &MainWindow::CursorDown},
      {Menu::kNone, "Place a stone at the cursor (or click a cell)", "Return; Enter; Space",
       &MainWindow::PlaceAtCursor},
  };
  return kActions;
}
