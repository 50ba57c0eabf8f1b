#include "win32/win32_window.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/atomic_file.h"
#include "core/game_record.h"
#include "core/how_to_play.h"
#include "core/language_choice.h"
#include "core/levels.h"
#include "core/others_game.h"
#include "core/settings.h"
#include "core/translation.h"
#include "win32/win32_board_paint.h"
#include "win32/win32_commands.h"
#include "win32/win32_placement.h"
#include "win32/win32_question.h"
#include "win32/win32_review_strip.h"
#include "win32/win32_text.h"

namespace orvane::view {

namespace {

constexpr int kPanelWidth = 260;
// Two lines of the message font under the board at all times, so that no message moves the
// board; a longer one shows its first two lines.
constexpr int kStatusLines = 2;
constexpr int kStatusHeight = 40;
constexpr int kMargin = 12;
constexpr int kButtonHeight = 28;
// The review's progress bar, or the graph of the values, under the move list.
constexpr int kStripHeight = 60;
// The panel shows at most this many lines of a record's comment.
constexpr int kCommentLines = 4;
// Between the panel's lines.
constexpr int kLineGap = 8;
const wchar_t* const kClassName = L"OrvaneBoard";
// The icon the programs carry as their first resource.
constexpr WORD kProgramIcon = 1;

// What the computer's thread tells the window's thread: a stone was shown, the request returned.
constexpr UINT kStoneReported = WM_APP + 1;
constexpr UINT kRequestReturned = WM_APP + 2;
// Repaints the review's progress while it runs.
constexpr UINT_PTR kReviewTimer = 1;
constexpr UINT kReviewRedrawMs = 100;
// The move list's id; the buttons carry their command's menu id.
constexpr int kMovesId = 3000;
constexpr int kCancelReviewId = 3001;
constexpr int kCancelButtonWidth = 80;

// The replay buttons: the empty board, one back, one forward, the game as it stands.
constexpr std::pair<const wchar_t*, Command> kReplayButtons[] = {
    {L"\u00AB", Command::kReplayFirst},
    {L"\u2039", Command::kReplayBack},
    {L"\u203A", Command::kReplayForward},
    {L"\u00BB", Command::kReplayLive}};
constexpr Command kBannerButtons[] = {Command::kNewGame, Command::kTakeBack};

int CommandId(Command command) {
  return kFirstCommandId + static_cast<int>(command);
}

// The font Windows uses for messages, which has the stones' glyphs; the stock font has not.
HFONT MessageFont(bool bold) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  if (bold) metrics.lfMessageFont.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

HWND Control(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int id,
             HFONT font) {
  HWND control = CreateWindowW(kind, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// Each replay button names its command and keys when the pointer rests on it; answers the
// tooltips' window.
HWND AddTips(HWND window, const std::array<HWND, 4>& buttons) {
  HWND tips = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  for (size_t k = 0; k < buttons.size(); ++k) {
    std::wstring text = Wide(CommandTip(kReplayButtons[k].second));
    TTTOOLINFOW tip{};
    tip.cbSize = TTTOOLINFOW_V1_SIZE;
    tip.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tip.hwnd = window;
    tip.uId = reinterpret_cast<UINT_PTR>(buttons[k]);
    tip.lpszText = text.data();  // copied by the tooltip
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tip));
  }
  return tips;
}

// Draws the text wrapped within the rectangle's width from its top, or only measures it; answers
// the height it takes, at most `most` lines of it.
int WrappedText(HDC dc, const std::string& text, RECT area, bool draw, UINT align = DT_LEFT,
                int most = INT32_MAX) {
  if (text.empty()) return 0;
  const std::wstring wide = Wide(text);
  RECT measured = area;
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &measured,
            DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT | align);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = static_cast<int>(metrics.tmHeight);
  const int height =
      std::min<int64_t>(measured.bottom - measured.top, static_cast<int64_t>(most) * lineHeight);
  if (draw) {
    RECT place{area.left, area.top, area.right, area.top + height};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &place,
              DT_WORDBREAK | DT_NOPREFIX | align);
  }
  return height;
}

}  // namespace

Win32Window::~Win32Window() {
  for (HFONT font : {m_font, m_boldFont}) {
    if (font != nullptr) DeleteObject(font);
  }
}

bool Win32Window::Run() {
  const GdiPlusSession gdiPlus;
  m_windowThread = GetCurrentThreadId();
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  // A class that failed to register makes CreateWindowW fail, which is answered below.
  RegisterClassW(&windowClass);
  m_font = MessageFont(false);
  m_boldFont = MessageFont(true);
  m_window =
      CreateWindowW(kClassName, L"Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                    CW_USEDEFAULT, 900, 700, nullptr,
                    BuildMenuBar(ChosenLanguage(m_kept.Choices())), windowClass.hInstance, this);
  if (m_window == nullptr) return false;
  CreateControls();
  m_core.SetListener(this);
  m_core.GetStrength();
  const auto restored = m_kept.Restore(m_core);
  Refresh();
  ShowMessage(FirstMessage(restored, m_core.MoveCount()));
  const auto placement = PlacementOf(m_kept.Choices().Get(kWindowGeometryKey));
  if (placement) SetWindowPlacement(m_window, &*placement);
  ShowWindow(m_window, placement ? placement->showCmd : SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The window has gone at once; the search ends on its own, and the game is kept whole. A
  // review stops at once.
  m_core.CancelReview();
  if (Thinking()) {
    m_computer.join();
    m_kept.Keep(m_core);
  }
  m_core.SetListener(nullptr);
  return true;
}

void Win32Window::CreateControls() {
  m_moves = Control(m_window, L"LISTBOX", L"",
                    WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                    kMovesId, m_font);
  for (size_t k = 0; k < m_replayButtons.size(); ++k) {
    const auto& [glyph, command] = kReplayButtons[k];
    m_replayButtons[k] =
        Control(m_window, L"BUTTON", glyph, WS_VISIBLE | BS_PUSHBUTTON, CommandId(command), m_font);
  }
  m_cancelReview = Control(m_window, L"BUTTON", L"", BS_PUSHBUTTON, kCancelReviewId, m_font);
  for (size_t k = 0; k < m_bannerButtons.size(); ++k) {
    m_bannerButtons[k] =
        Control(m_window, L"BUTTON", L"", BS_PUSHBUTTON, CommandId(kBannerButtons[k]), m_font);
  }
  SetControlTexts();
}

// The controls' labels and the replay buttons' tips, in the language in force.
void Win32Window::SetControlTexts() {
  if (m_tips != nullptr) DestroyWindow(m_tips);
  m_tips = AddTips(m_window, m_replayButtons);
  SetWindowTextW(m_cancelReview, Wide(Translate(kCancelReviewLabel)).c_str());
  for (size_t k = 0; k < m_bannerButtons.size(); ++k)
    SetWindowTextW(m_bannerButtons[k], Wide(PlainLabel(CommandOf(kBannerButtons[k]))).c_str());
}

// Every text comes again in the new language: the menu bar is built anew, the controls'
// labels set again and the rest painted.
void Win32Window::SwitchTo(const std::string& code) {
  const auto problem = SwitchLanguage(code, m_kept.Choices());
  HMENU old = GetMenu(m_window);
  SetMenu(m_window, BuildMenuBar(ChosenLanguage(m_kept.Choices())));
  DestroyMenu(old);
  SetControlTexts();
  Refresh();
  ShowMessage(problem ? *problem : LanguageSwitchedMessage(LanguageNameInForce()));
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  // Handle works with m_window, and messages arrive before CreateWindowW has returned, so the
  // handle is stored here already.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->m_window = window;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // A message that comes before WM_NCCREATE finds no object yet and gets the default treatment.
  return self != nullptr ? self->Handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

LRESULT Win32Window::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      LayOut();
      InvalidateRect(m_window, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN: {
      const PixelPoint point{static_cast<double>(static_cast<short>(LOWORD(l))),
                             static_cast<double>(static_cast<short>(HIWORD(l)))};
      if (const auto cell = Geometry().CellAt(point)) Place(cell->row, cell->column);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(w) == kCancelReviewId) {
        m_core.CancelReview();
      } else if (LOWORD(w) == kMovesId) {
        const auto chosen = static_cast<int32_t>(SendMessageW(m_moves, LB_GETCURSEL, 0, 0));
        if (HIWORD(w) == LBN_SELCHANGE && chosen >= 0) Replay(chosen + 1);
      } else {
        RunMenuItem(LOWORD(w));
      }
      // The keys go on reaching the window after a click on a button or the list.
      if (l != 0) SetFocus(m_window);
      return 0;
    case WM_KEYDOWN:
      OnKey(w);
      return 0;
    case WM_CHAR:
      OnChar(w);
      return 0;
    case kStoneReported: {
      std::shared_ptr<const PaintedGame> reported;
      {
        const std::lock_guard lock(m_reportLock);
        reported = m_reported;
      }
      if (Thinking() && reported) m_painted = std::move(reported);
      Render();
      return 0;
    }
    case kRequestReturned:
      EndThinking();
      return 0;
    case WM_TIMER:
      if (w == kReviewTimer) Render();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(m_window, message, w, l);
  }
}

// While the computer thinks the window closes without asking: the core may not be read, and the
// game is kept once the search ends.
void Win32Window::Close() {
  if (!Thinking() && !MayDrop(Dropping::kQuit)) return;
  m_kept.Choices().Set(kWindowGeometryKey, PlacementText(m_window));
  DestroyWindow(m_window);
}

void Win32Window::RunInCore(CoreAction act, bool searches) {
  Ask([this, act] { act(m_core); }, searches);
}

// A search that may take long runs on the computer's thread while the board paints a copy of the
// game, made before the thread starts.
void Win32Window::Ask(std::function<void()> request, bool searches) {
  if (!searches || m_core.IsOver() || !m_core.SearchMayTakeLong()) {
    request();
    return Refresh();
  }
  m_painted = std::make_shared<const PaintedGame>(m_core);
  m_computer = std::thread([this, request = std::move(request)] {
    request();
    PostMessageW(m_window, kRequestReturned, 0, 0);
  });
  Render();
}

// The review runs on the computer's thread whatever the level: the window paints a copy, which
// shares the review's progress, and the timer shows it.
void Win32Window::RunReview(CoreAction review) {
  if (!m_core.StartReview()) return RunInCore(review, false);
  m_painted = std::make_shared<const PaintedGame>(m_core);
  m_computer = std::thread([this, review] {
    review(m_core);
    PostMessageW(m_window, kRequestReturned, 0, 0);
  });
  SetTimer(m_window, kReviewTimer, kReviewRedrawMs, nullptr);
  Render();
}

void Win32Window::EndThinking() {
  if (!Thinking()) return;
  KillTimer(m_window, kReviewTimer);
  m_computer.join();
  m_painted.reset();
  // The computer's thread has ended: nothing else reaches the report.
  m_reported.reset();
  Refresh();
}

// Closing asks first when a game would be dropped, as the close button does.
void Win32Window::Quit() {
  // Posted and not sent, so the running command returns before the window is destroyed.
  PostMessageW(m_window, WM_CLOSE, 0, 0);
}

void Win32Window::RunTableCommand(Command command) {
  // The review's own command, given again, cancels it.
  if (command == Command::kReviewGame && Thinking() && m_core.ReviewRunning())
    return m_core.CancelReview();
  if (Thinking() && !AnswersWhileThinking(command)) return;
  RunCommand(command, *this);
}

void Win32Window::RunMenuItem(int id) {
  const auto levels = Levels();
  if (id >= kFirstCommandId && id - kFirstCommandId < static_cast<int>(Commands().size()))
    return RunTableCommand(Commands()[static_cast<size_t>(id - kFirstCommandId)].command);
  if (Thinking()) return;
  const Strength now = m_core.KnownStrength();
  if (id >= kFirstLevelId && id - kFirstLevelId < static_cast<int>(levels.size())) {
    m_core.SetLevel(levels[static_cast<size_t>(id - kFirstLevelId)]);
    Refresh();
  } else if (id > kFirstWidthId && id <= kFirstWidthId + kMaxWidth) {
    m_flows.SetStrength(id - kFirstWidthId, now.depth);
  } else if (id > kFirstDepthId && id <= kFirstDepthId + kMaxDepth) {
    m_flows.SetStrength(now.width, id - kFirstDepthId);
  } else if (const std::vector<LanguageEntry> languages = LanguageMenuEntries();
             id >= kFirstLanguageId && id - kFirstLanguageId < static_cast<int>(languages.size())) {
    SwitchTo(languages[static_cast<size_t>(id - kFirstLanguageId)].code);
  }
}

void Win32Window::OnKey(WPARAM key) {
  if (key == VK_ESCAPE) return m_core.CancelReview();
  if (const auto command = CommandOfKey(key, GetKeyState(VK_CONTROL) < 0))
    RunTableCommand(*command);
}

void Win32Window::OnChar(WPARAM character) {
  if (GetKeyState(VK_CONTROL) < 0) return;
  if (const auto command = CommandOfCharacter(static_cast<wchar_t>(character)))
    RunTableCommand(*command);
}

void Win32Window::Replay(int32_t moves) {
  if (Thinking()) return;
  m_core.ShowMoves(moves);
  Refresh();
}

void Win32Window::OnStoneShown() {
  if (GetCurrentThreadId() != m_windowThread) {
    // The core is still while it reports, so the copy is whole; the window paints it on its own
    // thread.
    auto painted = std::make_shared<const PaintedGame>(m_core);
    {
      const std::lock_guard lock(m_reportLock);
      m_reported = std::move(painted);
    }
    PostMessageW(m_window, kStoneReported, 0, 0);
    return;
  }
  // The person's stone shows while the computer thinks; the answer is painted afterwards.
  m_status = m_core.Message();
  Render();
  RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Window::OnGameOver() {
  // On the computer's thread the message comes with the request's end.
  if (GetCurrentThreadId() != m_windowThread) return;
  m_status = OutcomeMessage(m_core.GameOutcome());
}

void Win32Window::ShowMessage(const std::string& message) {
  m_status = message;
  InvalidateRect(m_window, nullptr, FALSE);
}

void Win32Window::Refresh() {
  // The cursor goes to a hinted cell, so that Enter plays it.
  if (const auto& hint = m_core.HintCell()) m_cursor = *hint;
  m_status = m_core.Message();
  if (const auto problem = m_kept.Keep(m_core)) m_status = *problem;
  Render();
}

WindowModel Win32Window::Model() const {
  return ModelOfWindow(Shown(), {Thinking(), m_status, m_kept.Warning()});
}

void Win32Window::Render() {
  const WindowModel model = Model();
  SetWindowTextW(m_window, Wide(model.title).c_str());
  RenderMenus(model);
  RenderMoves(model);
  RenderBanner(model);
  LayOut();
  InvalidateRect(m_window, nullptr, FALSE);
}

// Greys out what cannot act, and marks the level, the width and the depth in play.
void Win32Window::RenderMenus(const WindowModel& model) {
  HMENU menu = GetMenu(m_window);
  for (const CommandInfo& info : Commands()) {
    const UINT state = model.Available(info.command) ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(menu, static_cast<UINT>(CommandId(info.command)), MF_BYCOMMAND | state);
  }
  const auto levels = Levels();
  const UINT choices = model.takesRequests ? MF_ENABLED : MF_GRAYED;
  for (size_t k = 0; k < levels.size(); ++k) {
    const auto id = static_cast<UINT>(kFirstLevelId + static_cast<int>(k));
    CheckMenuItem(menu, id, levels[k].name == model.levelName ? MF_CHECKED : MF_UNCHECKED);
    EnableMenuItem(menu, id, MF_BYCOMMAND | choices);
  }
  for (const auto& [first, most, now] :
       {std::tuple{kFirstWidthId, kMaxWidth, model.strengthInForce.width},
        std::tuple{kFirstDepthId, kMaxDepth, model.strengthInForce.depth}}) {
    CheckMenuRadioItem(menu, first + 1, first + most, first + now, MF_BYCOMMAND);
    for (int32_t value = 1; value <= most; ++value)
      EnableMenuItem(menu, static_cast<UINT>(first + value), MF_BYCOMMAND | choices);
  }
  CheckMenuItem(menu, static_cast<UINT>(CommandId(Command::kMoveNumbers)),
                MF_BYCOMMAND | (model.moveNumbers ? MF_CHECKED : MF_UNCHECKED));
  for (size_t k = 0; k < m_replayButtons.size(); ++k)
    EnableWindow(m_replayButtons[k], model.Available(kReplayButtons[k].second));
}

void Win32Window::RenderMoves(const WindowModel& model) {
  SendMessageW(m_moves, WM_SETREDRAW, FALSE, 0);
  SendMessageW(m_moves, LB_RESETCONTENT, 0, 0);
  for (const std::string& move : model.moves)
    SendMessageW(m_moves, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(move).c_str()));
  const auto count = static_cast<WPARAM>(model.moves.size());
  // The latest move, or the one replayed, stays in sight.
  if (model.shownMove >= 0) {
    SendMessageW(m_moves, LB_SETCURSEL, static_cast<WPARAM>(model.shownMove), 0);
  } else if (count > 0) {
    SendMessageW(m_moves, LB_SETTOPINDEX, count - 1, 0);
  }
  SendMessageW(m_moves, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(m_moves, nullptr, TRUE);
  EnableWindow(m_moves, model.takesRequests);
}

// The banner's box sits in the middle of the board's top or bottom edge, with its text and the
// buttons New game and Take back.
void Win32Window::RenderBanner(const WindowModel& model) {
  const bool shown = !model.banner.text.empty();
  for (HWND button : m_bannerButtons)
    ShowWindow(button, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (!shown) {
    m_bannerBox = m_bannerText = {};
    return;
  }
  const RECT board = BoardArea();
  const int width = std::min<int>(420, board.right - board.left - 2 * kMargin);
  HDC dc = GetDC(m_window);
  const HGDIOBJ old = SelectObject(dc, m_boldFont);
  RECT text{0, 0, width - 2 * kMargin, 0};
  const int height = WrappedText(dc, model.banner.text, text, false, DT_CENTER);
  SelectObject(dc, old);
  ReleaseDC(m_window, dc);
  const int boxHeight = kMargin + height + kMargin / 2 + kButtonHeight + kMargin;
  const int left = (board.left + board.right - width) / 2;
  const int top = model.banner.atBottom ? board.bottom - kMargin - boxHeight : kMargin;
  m_bannerBox = {left, top, left + width, top + boxHeight};
  m_bannerText = {left + kMargin, top + kMargin, left + width - kMargin, top + kMargin + height};
}

void Win32Window::LayOut() {
  RECT area;
  GetClientRect(m_window, &area);
  const int left = area.right - kPanelWidth + kMargin, width = kPanelWidth - 2 * kMargin;
  HDC dc = GetDC(m_window);
  const HGDIOBJ old = SelectObject(dc, m_font);
  const WindowModel model = Model();
  const int top = kMargin + PanelText(dc, model, false);
  SelectObject(dc, old);
  ReleaseDC(m_window, dc);
  const int buttonsTop = area.bottom - kStatusHeight - kMargin - kButtonHeight;
  // The review's strip, when it shows, sits between the list and the buttons.
  const int stripTop = buttonsTop - kMargin / 2 - (ShowsReviewStrip(model) ? kStripHeight : 0);
  // While a review runs its Cancel button stands at the bar's right.
  const bool reviewing = model.reviewProgress.has_value();
  const int barRight = left + width - (reviewing ? kCancelButtonWidth + kMargin / 2 : 0);
  m_reviewStrip = {left, stripTop, barRight, buttonsTop - kMargin / 2};
  ShowWindow(m_cancelReview, reviewing ? SW_SHOWNOACTIVATE : SW_HIDE);
  MoveWindow(m_cancelReview, left + width - kCancelButtonWidth,
             stripTop + (kStripHeight - kButtonHeight) / 2, kCancelButtonWidth, kButtonHeight,
             TRUE);
  MoveWindow(m_moves, left, top, width, std::max(0, stripTop - kMargin / 2 - top), TRUE);
  const int buttonWidth = width / static_cast<int>(m_replayButtons.size());
  for (size_t k = 0; k < m_replayButtons.size(); ++k) {
    MoveWindow(m_replayButtons[k], left + static_cast<int>(k) * buttonWidth, buttonsTop,
               buttonWidth - 4, kButtonHeight, TRUE);
  }
  const int buttonsLeft = (m_bannerBox.left + m_bannerBox.right) / 2 - 110;
  for (size_t k = 0; k < m_bannerButtons.size(); ++k) {
    MoveWindow(m_bannerButtons[k], buttonsLeft + static_cast<int>(k) * 116,
               m_bannerBox.bottom - kMargin - kButtonHeight, 104, kButtonHeight, TRUE);
  }
}

bool Win32Window::MayDrop(Dropping action) {
  return m_flows.MayDrop(action);
}

// No is the default button.
bool Win32Window::Confirmed(const std::string& question) {
  return question.empty() || AskInGameLanguage(m_window, question, false) == IDYES;
}

void Win32Window::Place(int32_t row, int32_t column) {
  if (!Thinking()) m_flows.Place(row, column);
}

void Win32Window::SetCursor(CellName cell) {
  m_cursor = cell;
  InvalidateRect(m_window, nullptr, FALSE);
}

int32_t Win32Window::AskForSide() {
  const std::string question =
      SideQuestionWithKeys(m_core.Info(), AnswerYes(), AnswerNo(), AnswerCancel());
  const int answer = AskInGameLanguage(m_window, question, true);
  if (answer == IDYES || answer == IDNO) return answer == IDYES ? 1 : 2;
  return 0;
}

void Win32Window::NewGame() {
  m_flows.NewGame();
}

void Win32Window::MoveCursor(int32_t rows, int32_t columns) {
  m_cursor = {(m_cursor.row + rows + kSide) % kSide, (m_cursor.column + columns + kSide) % kSide};
  InvalidateRect(m_window, nullptr, FALSE);
}

namespace {

// The dialogs' filter: each kind's label and pattern, ended by an empty pair.
std::wstring FileFilter(bool allFiles) {
  std::wstring filter;
  for (const FileKind& kind : RecordFileKinds(allFiles))
    filter += Wide(kind.label) + L'\0' + Wide(kind.pattern) + L'\0';
  return filter + L'\0';
}

}  // namespace

// `start` is the name the dialog offers, with the folder it opens in, or only the folder.
std::string Win32Window::PickFile(bool save, const std::string& start) {
  const std::filesystem::path offered = PathOfUtf8(start);
  const bool named = save && offered.has_filename();
  std::filesystem::path folder = named ? offered.parent_path() : offered;
  const std::wstring folderName = folder.make_preferred().wstring();
  wchar_t path[MAX_PATH] = L"";
  if (named) lstrcpynW(path, offered.filename().wstring().c_str(), MAX_PATH);
  const std::wstring filter = FileFilter(!save);
  const std::wstring title = Wide(save ? Translate("Save game") : Translate("Open game"));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_window;
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrInitialDir = folderName.empty() ? nullptr : folderName.c_str();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = L"sgf";
  // The dialog asks before a file is overwritten.
  dialog.Flags = save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
  const BOOL picked = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  return picked ? Utf8(path) : "";
}

std::string Win32Window::FileToSave(const std::string& offered) {
  return PickFile(true, offered);
}

std::string Win32Window::FileToOpen(const std::string& folder) {
  return PickFile(false, folder);
}

void Win32Window::SaveGame() {
  m_flows.SaveGame();
}

void Win32Window::OpenGame() {
  m_flows.OpenGame();
}

// A file of several games: the person picks one from a menu of them over the board, under the
// question.
int32_t Win32Window::GameToOpen(int32_t games) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 0, Wide(WhichGameQuestion(games)).c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  for (int32_t game = 1; game <= games; ++game)
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(game), std::to_wstring(game).c_str());
  POINT corner{40, 40};
  ClientToScreen(m_window, &corner);
  const int32_t chosen =
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, 0, m_window, nullptr);
  DestroyMenu(menu);
  return chosen;
}

// One key or group of keys a line, after what it does: a list of proportional text has no columns
// that a tab could keep.
void Win32Window::ShowKeys() {
  std::string text;
  for (const KeysRow& row : WindowKeys())
    text += row.does + ":  " + row.keys + "\n";
  MessageBoxW(m_window, Wide(text).c_str(), Wide(Translate(kKeysTitle)).c_str(), MB_OK);
}

void Win32Window::ShowHowToPlay() {
  std::string text;
  for (const HelpParagraph& paragraph : HowToPlay())
    text += std::string(paragraph.title) + "\n" + paragraph.text + "\n\n";
  MessageBoxW(m_window, Wide(text).c_str(), Wide(Translate(kHowToPlayTitle)).c_str(), MB_OK);
}

void Win32Window::ShowAbout() {
  MessageBoxW(m_window, Wide(AboutHeading() + "\n\n" + AboutText()).c_str(),
              Wide(Translate(kAboutTitle)).c_str(), MB_OK);
}

RECT Win32Window::BoardArea() const {
  RECT area;
  GetClientRect(m_window, &area);
  return {0, 0, std::max<LONG>(0, area.right - kPanelWidth),
          std::max<LONG>(0, area.bottom - kStatusHeight)};
}

BoardGeometry Win32Window::Geometry() const {
  const RECT board = BoardArea();
  return BoardGeometry(board.right, board.bottom);
}

void Win32Window::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(m_window, &paint);
  RECT area;
  GetClientRect(m_window, &area);
  // Painted off screen first, so the board never flickers.
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  const HGDIOBJ oldFont = SelectObject(dc, m_font);
  const WindowModel model = Model();
  PaintBoard(dc, BoardArea(), Geometry(), Shown(), m_cursor);
  if (!model.banner.text.empty()) {
    PaintBannerBox(dc, m_bannerBox);
    SelectObject(dc, m_boldFont);
    SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    WrappedText(dc, model.banner.text, m_bannerText, true, DT_CENTER);
    SelectObject(dc, m_font);
  }
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  PanelText(dc, model, true);
  if (ShowsReviewStrip(model)) PaintReviewStrip(dc, m_reviewStrip, model);
  RECT status{8, area.bottom - kStatusHeight + 4, area.right - 8, area.bottom};
  WrappedText(dc, model.status, status, true, DT_LEFT, kStatusLines);
  BitBlt(screen, 0, 0, area.right, area.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(m_window, &paint);
}

int Win32Window::PanelText(HDC dc, const WindowModel& model, bool draw) const {
  RECT client;
  GetClientRect(m_window, &client);
  const int left = client.right - kPanelWidth + kMargin;
  int y = kMargin;
  const auto lines = [&](const std::string& text, HFONT font, int most = INT32_MAX) {
    const HGDIOBJ old = SelectObject(dc, font);
    const int height =
        WrappedText(dc, text, {left, y, left + kPanelWidth - 2 * kMargin, y}, draw, DT_LEFT, most);
    SelectObject(dc, old);
    if (height > 0) y += height + kLineGap;
  };
  lines(model.gameTitle, m_boldFont);
  for (const std::string& side : model.sides)
    lines(side, m_font);
  lines(model.turn, m_font);
  lines(model.strength + "\n" + model.strengthDetail, m_font);
  // Stays in view until the game is kept again, whatever the status line says meanwhile.
  lines(model.keptWarning, m_boldFont);
  // A record's comment on the move shown, in a few lines above the moves.
  lines(CommentPane(model), m_font, kCommentLines);
  lines(Translate(kMoveListTitle), m_font);
  return y - kMargin;
}

}  // namespace orvane::view
