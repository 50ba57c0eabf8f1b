// The window face on Windows, in plain Win32: the board painted with GDI+, the mouse and the
// keys, menus made from the core's command table, as the Linux window's are, a side panel with
// the move list and its replay buttons, the end-of-game banner and a status line. Every request
// goes to the view core; the window renders the window's model (core/window_model.h). A search
// that may take long runs on the computer's thread while the window paints a copy of the game.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/board_geometry.h"
#include "core/command_face.h"
#include "core/commands.h"
#include "core/drop_questions.h"
#include "core/kept_for_person.h"
#include "core/painted_game.h"
#include "core/view_core.h"
#include "core/window_flows.h"
#include "core/window_model.h"

namespace orvane::view {

class Win32Window : public ViewListener, public CommandFace, private WindowDialogs {
 public:
  explicit Win32Window(ViewCore& core) : m_core(core) {}
  ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Opens the window and runs its message loop until it is closed; false when it cannot open.
  // A search still running then ends first, and its game is kept whole.
  bool Run();

  // Reports from the core, while the program is inside a command: on the computer's thread when
  // the request runs there.
  void OnStoneShown() override;
  void OnGameOver() override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void Paint();
  void Close();
  void RunMenuItem(int id);
  void RunTableCommand(Command command);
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
  void RunReview(CoreAction review) override;
  void PlaceAtCursor() override { Place(m_cursor.row, m_cursor.column); }
  void Place(int32_t row, int32_t column);
  void Replay(int32_t moves);

  // The window's dialogs and requests, as the flows both windows share ask for them
  bool Confirmed(const std::string& question) override;
  int32_t AskForSide() override;
  std::optional<PlayOnChoice> ChoosePlayOn(const PlayOnChoice& present) override;  // play_on
  std::string FileToSave(const std::string& offered) override;
  std::string FileToOpen(const std::string& folder) override;
  int32_t GameToOpen(int32_t games) override;
  // A search that may take long runs on the computer's thread while the window paints a copy of
  // the game and takes no other request.
  void Ask(std::function<void()> request, bool searches) override;
  void SetCursor(CellName cell) override;
  void Refresh() override;
  void ShowMessage(const std::string& message) override;
  bool Thinking() const { return m_computer.joinable(); }
  void EndThinking();
  // The game the window paints: the core, or the copy while the computer thinks.
  const ViewCore& Shown() const { return m_painted ? m_painted->core : m_core; }

  WindowModel Model() const;
  // Shows the model: the title, the menus' states, the list, the banner and the buttons.
  void Render();
  void RenderMenus(const WindowModel& model);
  void RenderMoves(const WindowModel& model);
  void RenderBanner(const WindowModel& model);
  void CreateControls();
  void SetControlTexts();
  // Puts the language in force (empty: the system's) and shows every text in it.
  void SwitchTo(const std::string& code);
  // Places the move list and the buttons beside and over the board.
  void LayOut();
  std::string PickFile(bool save, const std::string& start);

  RECT BoardArea() const;
  BoardGeometry Geometry() const;
  // The panel's text from its top; answers the height it takes. Measures only when `draw` is
  // false.
  int PanelText(HDC dc, const WindowModel& model, bool draw) const;

  ViewCore& m_core;
  KeptForPerson m_kept;
  WindowFlows m_flows{m_core, m_kept, *this};
  HWND m_window = nullptr;
  HFONT m_font = nullptr;
  HFONT m_boldFont = nullptr;
  HWND m_moves = nullptr;  // the move list; a click replays that move
  std::array<HWND, 4> m_replayButtons{};
  std::array<HWND, 2> m_bannerButtons{};
  HWND m_cancelReview = nullptr;  // shown while a review runs
  HWND m_tips = nullptr;          // the replay buttons' tooltips
  RECT m_bannerBox{};             // empty while no banner shows
  RECT m_bannerText{};
  RECT m_reviewStrip{};  // under the move list; empty when it shows nothing
  CellName m_cursor{kBoardCentre, kBoardCentre};
  std::string m_status;  // the last message for the status line

  DWORD m_windowThread = 0;  // the thread of the message loop
  std::thread m_computer;    // runs a request while the computer thinks
  std::shared_ptr<const PaintedGame> m_painted;
  // The copy the computer's thread made at its last report, for the window's thread to paint.
  std::mutex m_reportLock;
  std::shared_ptr<const PaintedGame> m_reported;
};

}  // namespace orvane::view
