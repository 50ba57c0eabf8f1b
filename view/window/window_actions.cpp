#include "window/window_actions.h"

#include "window/main_window.h"

std::span<const WindowAction> WindowActions() {
  static const WindowAction kActions[] = {
      {Menu::kGame, "&New game", "Ctrl+N; N", &MainWindow::NewGame},
      {Menu::kGame, "&Computer moves", "C", &MainWindow::ComputerMove},
      {Menu::kGame, "&Take back", "Ctrl+Z; U", &MainWindow::TakeBack},
      {Menu::kGame, "&Quit", "Ctrl+Q", &MainWindow::Quit},
      {Menu::kStrength, "Width down", "[", &MainWindow::WidthDown},
      {Menu::kStrength, "Width up", "]", &MainWindow::WidthUp},
      {Menu::kStrength, "Depth down", "-", &MainWindow::DepthDown},
      {Menu::kStrength, "Depth up", "+; =", &MainWindow::DepthUp},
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
