// The window face on Windows, in plain Win32: the board painted with GDI, the mouse and the keys,
// menus made from the core's command table, as the Linux window's are, a side panel and a status
// line. Every request goes to the view core; the window only shows what the core holds.
#pragma once

#include <windows.h>

#include <string>

#include "core/board_geometry.h"
#include "core/commands.h"
#include "core/drop_questions.h"
#include "core/kept_for_person.h"
#include "core/view_core.h"

class Win32Window : public ViewListener {
 public:
  explicit Win32Window(ViewCore& core) : m_core(core) {}

  // Opens the window and runs its message loop until it is closed; false when it cannot open.
  bool Run();

  void OnStoneShown() override;
  void OnGameOver() override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  // Runs a command of the table: its request in the core, or what the window does itself.
  void Run(Command command);
  void RunMenuItem(int id);
  void OnKey(WPARAM key);
  void OnChar(WPARAM character);
  void OpenGame();
  void SaveGame();
  void NewGame();
  void MoveCursor(int32_t rows, int32_t columns);
  void SetStrength(int32_t width, int32_t depth);
  void CheckStrength(HMENU menu) const;
  void ShowKeys();
  void ShowHowToPlay();
  void ShowAbout();
  void Place(int32_t row, int32_t column);
  void Refresh();
  void Changed(const std::string& message);
  // Asks the core's question in a dialog before an action that drops moves; true when it may go
  // ahead.
  bool MayDrop(Dropping action);
  // Which game of a file of several to open: 1 for a file of one; 0 when the person picks none.
  int32_t ChooseGame(const std::string& path);
  void RememberRecordFolder(const std::string& path);
  BoardGeometry Geometry() const;
  void Paint(HDC dc, RECT area);
  void PaintBoard(HDC dc);
  void PaintStone(HDC dc, CellName cell, int32_t colour);
  void PaintMarks(HDC dc);
  void PaintPanel(HDC dc, RECT area);
  std::string PickFile(bool save);

  ViewCore& m_core;
  KeptForPerson m_kept;
  HWND m_window = nullptr;
  CellName m_cursor{kBoardCentre, kBoardCentre};
  std::string m_message = "Your move: click a cell, or press c to let the computer open.";
};
