// Drives the Win32 window from a second thread, with the real controller and engine behind the
// view core, and reads back from Windows what the window shows: the menus' greyed items in the
// middle of a game and after a five, the banner with its buttons and the title at the end, the
// banner gone after New game from it; an exchange reviewed from Game › Review game; then a
// Grandmaster move with WM_CLOSE posted while the computer thinks: the window must go at once and
// the program end once the search does, with the game whole. Prints what it saw; exits with status
// 1 when anything differs.
//
// The bounds below are hang checks, not speed goals: a Grandmaster move searches about a second,
// and a loaded machine may stretch that several times over.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "core/board_geometry.h"
#include "core/levels.h"
#include "core/window_model.h"
#include "core_harness.h"
#include "win32/win32_commands.h"
#include "win32/win32_text.h"
#include "win32/win32_window.h"

using namespace orvane::view;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kWindowGoneBound = std::chrono::seconds(2);
constexpr auto kProgramEndBound = std::chrono::seconds(5);
// The panel's width and the status line's height, which the board leaves free.
constexpr int kPanelWidth = 260;
constexpr int kStatusHeight = 24;

int g_differences = 0;

void Expect(bool holds, const std::string& what) {
  std::printf("%s: %s\n", holds ? "ok" : "DIFFERS", what.c_str());
  if (!holds) ++g_differences;
}

// Waits until the condition holds, at most the bound; answers whether it did.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds bound) {
  const auto end = Clock::now() + bound;
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool Greyed(HWND window, Command command) {
  const UINT state =
      GetMenuState(GetMenu(window), static_cast<UINT>(kFirstCommandId + static_cast<int>(command)),
                   MF_BYCOMMAND);
  return (state & MF_GRAYED) != 0;
}

std::string Title(HWND window) {
  wchar_t text[256];
  const int length = GetWindowTextW(window, text, 256);
  return Utf8(std::wstring_view(text, static_cast<size_t>(length)));
}

HWND BannerButton(HWND window, Command command) {
  return FindWindowExW(window, nullptr, L"Button", Wide(PlainLabel(CommandOf(command))).c_str());
}

void Click(HWND window, int32_t row, int32_t column) {
  RECT client;
  GetClientRect(window, &client);
  const BoardGeometry geometry(client.right - kPanelWidth, client.bottom - kStatusHeight);
  const PixelPoint centre = geometry.Centre(row, column);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM(static_cast<int>(centre.x), static_cast<int>(centre.y)));
}

void CheckMidGame(HWND window) {
  Expect(!Greyed(window, Command::kHint) && !Greyed(window, Command::kComputerMove),
         "mid-game: Hint and Computer moves can act");
  Expect(Greyed(window, Command::kReplayForward) && Greyed(window, Command::kReplayLive),
         "mid-game: Forward one move and The game as it stands are greyed");
  Expect(!IsWindowVisible(BannerButton(window, Command::kTakeBack)), "mid-game: no banner");
}

void CheckEnd(HWND window) {
  // The five is painted while the request may still run; its items follow once it returned.
  const bool over =
      WaitFor([&] { return Title(window) != "Orvane" && !Greyed(window, Command::kNewGame); },
              std::chrono::seconds(5));
  Expect(over && Title(window) == "Orvane \u2014 Game over: you win",
         "after the five the title is \"" + Title(window) + "\"");
  Expect(Greyed(window, Command::kHint) && Greyed(window, Command::kComputerMove),
         "after the five: Hint and Computer moves are greyed");
  Expect(!Greyed(window, Command::kTakeBack) && !Greyed(window, Command::kNewGame),
         "after the five: Take back and New game can act");
  HWND newGame = BannerButton(window, Command::kNewGame);
  Expect(IsWindowVisible(newGame) && IsWindowVisible(BannerButton(window, Command::kTakeBack)),
         "after the five: the banner shows New game and Take back");
  // A finished game is dropped without a question.
  SendMessageW(newGame, BM_CLICK, 0, 0);
  Expect(WaitFor([&] { return !IsWindowVisible(newGame); }, std::chrono::seconds(5)) &&
             Title(window) == "Orvane" && Greyed(window, Command::kTakeBack),
         "New game on the banner: the banner goes, the board is empty, the title is \"" +
             Title(window) + "\"");
}

void RunMenuCommand(HWND window, Command command) {
  PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(kFirstCommandId + static_cast<int>(command)),
               0);
}

// One exchange reviewed from Game › Review game: while it runs only it, Quit and the help act and
// its Cancel button shows; once it ends its moves have their review. Taking the exchange back
// leaves the board empty.
void CheckReview(HWND window, const ViewCore& core) {
  Expect(GetMenuState(GetMenu(window),
                      static_cast<UINT>(kFirstCommandId + static_cast<int>(Command::kReviewGame)),
                      MF_BYCOMMAND) != static_cast<UINT>(-1),
         "the Game menu holds Review game");
  Click(window, 7, 7);
  WaitFor([&] { return !Greyed(window, Command::kReviewGame); }, std::chrono::seconds(10));
  RunMenuCommand(window, Command::kReviewGame);
  HWND cancel = FindWindowExW(window, nullptr, L"Button", Wide(kCancelReviewLabel).c_str());
  const bool started =
      WaitFor([&] { return Greyed(window, Command::kNewGame) && IsWindowVisible(cancel); },
              std::chrono::seconds(5));
  const bool ended =
      WaitFor([&] { return !Greyed(window, Command::kNewGame); }, std::chrono::seconds(60));
  Expect(started && ended && core.ReviewOfMove(0) != nullptr && core.ReviewOfMove(1) != nullptr &&
             !IsWindowVisible(cancel),
         "Review game: the window waits for the review, with its Cancel button, and the review "
         "covers both moves");
  RunMenuCommand(window, Command::kTakeBack);
  Expect(WaitFor([&] { return Greyed(window, Command::kTakeBack); }, std::chrono::seconds(5)),
         "after the review the exchange is taken back");
}

// Answers when WM_CLOSE was posted.
Clock::time_point CloseWhileThinking(HWND window) {
  const auto levels = Levels();
  for (size_t k = 0; k < levels.size(); ++k) {
    if (std::string(levels[k].name) == "Grandmaster")
      SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(kFirstLevelId + static_cast<int>(k)), 0);
  }
  // On the new board no forced reply ends the search at once.
  Click(window, 7, 7);
  // While the computer thinks only what reaches no game can act.
  const bool thinking =
      WaitFor([&] { return Greyed(window, Command::kNewGame) && !Greyed(window, Command::kQuit); },
              std::chrono::seconds(5));
  Expect(thinking, "a Grandmaster move: only Quit and the help can act while the computer thinks");
  const auto closed = Clock::now();
  PostMessageW(window, WM_CLOSE, 0, 0);
  const bool gone = WaitFor([&] { return !IsWindowVisible(window); }, kWindowGoneBound);
  Expect(gone, "WM_CLOSE while the computer thinks: the window is gone within " +
                   std::to_string(kWindowGoneBound.count()) + " s, without a question");
  return closed;
}

void Drive(Clock::time_point* closed, const ViewCore* core) {
  HWND window = nullptr;
  WaitFor([&] { return (window = FindWindowW(L"OrvaneBoard", nullptr)) != nullptr; },
          std::chrono::seconds(60));
  if (window == nullptr) {
    Expect(false, "the window opened");
    return;
  }
  WaitFor([&] { return IsWindowVisible(window) != FALSE; }, std::chrono::seconds(10));
  CheckMidGame(window);
  Click(window, 7, 7);
  CheckEnd(window);
  CheckReview(window, *core);
  *closed = CloseWhileThinking(window);
}

}  // namespace

int main() {
  ViewCore core;
  AttachToFreshGame(core);
  AttachOwnPlay(core);
  core.AttachReview(ReviewPosition);
  core.SetReviewBudget(200);
  PutFourInARow(core, 1, 7);  // d8 to g8: h8 makes five
  Clock::time_point closed{};
  std::thread driver(Drive, &closed, &core);
  Win32Window window(core);
  const bool opened = window.Run();
  const auto ended = Clock::now();
  driver.join();
  Expect(opened, "the window opened");
  const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(ended - closed);
  Expect(closed != Clock::time_point{} && ended - closed < kProgramEndBound,
         "the program ended " + std::to_string(tookMs.count()) + " ms after WM_CLOSE (bound " +
             std::to_string(kProgramEndBound.count()) + " s)");
  const Move* last = core.LastMove();
  Expect(core.MoveCount() == 2 && last != nullptr && last->byComputer && core.StoneAt(7, 7) == 1,
         "the game is whole: h8 and the computer's answer");
  return g_differences == 0 ? 0 : 1;
}
