// The window face on Windows, in plain Win32: the board painted with GDI, the mouse and the keys,
// menus made from the core's command table, as the Linux window's are, a side panel and a status
// line. Every request goes to the view core; the window only shows what the core holds.
#pragma once

#include <windows.h>

#include <string>

#include "core/board_geometry.h"
#include "core/command_face.h"
#include "core/commands.h"
#include "core/drop_questions.h"
#include "core/kept_for_person.h"
#include "core/view_core.h"

namespace orvane::view {

class Win32Window : public ViewListener, public CommandFace {
 public:
  explicit Win32Window(ViewCore& core) : m_core(core) {}

  // Opens the window and runs its message loop until it is closed; false when it cannot open.
  bool Run();

  void OnStoneShown() override;
  void OnGameOver() override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void RunMenuItem(int id);
  void OnKey(WPARAM key);
  void OnChar(WPARAM character);
  // The commands of the table, as the window runs them
  bool MayDrop(Dropping action) override;
  void RunInCore(CoreAction act, bool searches) override;
  void OpenGame() override;
  void SaveGame() override;
  void NewGame() override;
  void Quit() override;
  void MoveCursor(int32_t rows, int32_t columns) override;
  void ShowKeys() override;
  void ShowHowToPlay() override;
  void ShowAbout() override;
  void PlaceAtCursor() override { Place(m_cursor.row, m_cursor.column); }
  void SetStrength(int32_t width, int32_t depth);
  void CheckStrength(HMENU menu) const;
  void Place(int32_t row, int32_t column);
  void Refresh();
  void Changed(const std::string& message);
  // A record between two other people: the person chooses a side before playing on.
  // Which side the person takes in a game between others: 1 or 2, or 0 for neither.
  int32_t AskForSide();
  // True when the question is empty or answered yes.
  bool Confirmed(const std::string& question);
  // Which game of a file of several to open: 1 for a file of one; 0 when the person picks none.
  int32_t ChooseGame(const std::string& path);
  // After the game was saved to the record or opened from it.
  void InRecord(const std::string& path);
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

}  // namespace orvane::view
