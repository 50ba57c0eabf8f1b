#include "win32/win32_window.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>

#include "core/game_record.h"
#include "core/levels.h"
#include "win32/win32_commands.h"

namespace {

constexpr int kPanelWidth = 260;
constexpr int kStatusHeight = 24;
constexpr int kFirstCommandId = 1000;
const char* const kClassName = "OrvaneBoard";

const COLORREF kWood = RGB(0xDC, 0xB3, 0x5C);
const COLORREF kLine = RGB(0x3A, 0x2A, 0x10);
const COLORREF kRed = RGB(0xD0, 0x20, 0x20);
const COLORREF kGreen = RGB(0x10, 0x90, 0x30);
const COLORREF kBlue = RGB(0x10, 0x50, 0xD0);

constexpr CellName kStarPoints[] = {{3, 3}, {3, 11}, {7, 7}, {11, 3}, {11, 11}};

// GDI objects live as long as they are selected; this one is deleted with its scope.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_old(SelectObject(dc, object)) {}
  ~Selected() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_object);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_object;
  HGDIOBJ m_old;
};

void Circle(HDC dc, PixelPoint centre, double radius) {
  Ellipse(dc, static_cast<int>(centre.x - radius), static_cast<int>(centre.y - radius),
          static_cast<int>(centre.x + radius) + 1, static_cast<int>(centre.y + radius) + 1);
}

void Text(HDC dc, int x, int y, const std::string& text) {
  TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

const char* StoneName(int32_t colour) {
  return colour == 1 ? "black" : "white";
}

}  // namespace

bool Win32Window::Run() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);
  m_window = CreateWindowA(kClassName, "Orvane", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           900, 700, nullptr, BuildMenu(), windowClass.hInstance, this);
  if (m_window == nullptr) return false;
  m_core.SetListener(this);
  m_core.GetStrength();
  ShowWindow(m_window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  m_core.SetListener(nullptr);
  return true;
}

HMENU Win32Window::BuildMenu() {
  HMENU bar = CreateMenu();
  HMENU current = nullptr;
  const char* currentName = nullptr;
  const auto commands = Win32Commands();
  for (size_t k = 0; k < commands.size(); ++k) {
    const Win32Command& command = commands[k];
    if (command.menu == nullptr) continue;
    if (currentName == nullptr || std::string(currentName) != command.menu) {
      current = CreatePopupMenu();
      AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(current), command.menu);
      currentName = command.menu;
    }
    AppendMenuA(current, MF_STRING, kFirstCommandId + k, command.text);
  }
  return bar;
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->m_window = window;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return self != nullptr ? self->Handle(message, w, l) : DefWindowProcA(window, message, w, l);
}

LRESULT Win32Window::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(m_window, &paint);
      RECT area;
      GetClientRect(m_window, &area);
      // Painted off screen first, so the board never flickers.
      HDC buffer = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
      HGDIOBJ old = SelectObject(buffer, bitmap);
      Paint(buffer, area);
      BitBlt(dc, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(m_window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      InvalidateRect(m_window, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN: {
      const PixelPoint point{static_cast<double>(static_cast<short>(LOWORD(l))),
                             static_cast<double>(static_cast<short>(HIWORD(l)))};
      if (const auto cell = Geometry().CellAt(point)) Place(cell->row, cell->column);
      return 0;
    }
    case WM_COMMAND:
      Run(static_cast<int>(LOWORD(w)) - kFirstCommandId);
      return 0;
    case WM_KEYDOWN:
      OnKey(w);
      return 0;
    case WM_CHAR:
      OnChar(w);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(m_window, message, w, l);
  }
}

void Win32Window::Run(int command) {
  const auto commands = Win32Commands();
  if (command >= 0 && static_cast<size_t>(command) < commands.size())
    (this->*commands[static_cast<size_t>(command)].run)();
}

void Win32Window::OnKey(WPARAM key) {
  if (GetKeyState(VK_CONTROL) < 0) {
    const auto commands = Win32Commands();
    for (size_t k = 0; k < commands.size(); ++k) {
      if (commands[k].ctrlKey != 0 && static_cast<WPARAM>(commands[k].ctrlKey) == key)
        return Run(static_cast<int>(k));
    }
    return;
  }
  switch (key) {
    case VK_LEFT:
      return CursorLeft();
    case VK_RIGHT:
      return CursorRight();
    case VK_UP:
      return CursorUp();
    case VK_DOWN:
      return CursorDown();
    case VK_HOME:
      return Ask<Request::kReplayFirst>();
    case VK_END:
      return Ask<Request::kReplayLive>();
    case VK_F1:
      return ShowKeys();
    default:
      return;
  }
}

void Win32Window::OnChar(WPARAM character) {
  if (GetKeyState(VK_CONTROL) < 0 || character > 0x7F) return;
  const auto commands = Win32Commands();
  for (size_t k = 0; k < commands.size(); ++k) {
    if (std::string(commands[k].plainKeys).find(static_cast<char>(character)) != std::string::npos)
      return Run(static_cast<int>(k));
  }
}

void Win32Window::OnStoneShown() {
  // The person's stone shows while the computer thinks; the answer is painted afterwards.
  m_message = m_core.Message();
  RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Window::OnGameOver() {
  m_message = OutcomeMessage(m_core.GameOutcome());
}

void Win32Window::Changed(const std::string& message) {
  m_message = message;
  InvalidateRect(m_window, nullptr, FALSE);
}

void Win32Window::Place(int32_t row, int32_t column) {
  m_cursor = {row, column};
  m_core.PlacePersonStone(row, column);
  Changed(m_core.Message());
}

void Win32Window::PlaceAtCursor() {
  Place(m_cursor.row, m_cursor.column);
}
void Win32Window::NewGame() {
  m_core.NewGame();
  m_cursor = {kSide / 2, kSide / 2};
  Changed(m_core.Message());
}
void Win32Window::Quit() {
  DestroyWindow(m_window);
}
void Win32Window::CursorLeft() {
  m_cursor.column = (m_cursor.column + kSide - 1) % kSide;
  Changed(m_message);
}
void Win32Window::CursorRight() {
  m_cursor.column = (m_cursor.column + 1) % kSide;
  Changed(m_message);
}
void Win32Window::CursorUp() {
  m_cursor.row = (m_cursor.row + kSide - 1) % kSide;
  Changed(m_message);
}
void Win32Window::CursorDown() {
  m_cursor.row = (m_cursor.row + 1) % kSide;
  Changed(m_message);
}

std::string Win32Window::PickFile(bool save) {
  char path[MAX_PATH] = "game.sgf";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_window;
  dialog.lpstrFilter = "Game records (*.sgf)\0*.sgf\0All files\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = "sgf";
  // The dialog asks before a file is overwritten.
  dialog.Flags = save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
  const BOOL picked = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  return picked ? path : "";
}

void Win32Window::SaveGame() {
  const std::string path = PickFile(true);
  std::string message;
  if (!path.empty()) SaveRecordFile(path, m_core, &message);
  Changed(path.empty() ? m_message : message);
}

void Win32Window::OpenGame() {
  const std::string path = PickFile(false);
  std::string message;
  if (!path.empty()) OpenRecordFile(path, m_core, &message);
  Changed(path.empty() ? m_message : message);
}

void Win32Window::ShowKeys() {
  std::string text;
  for (const Win32Command& command : Win32Commands()) {
    if (*command.keys == '\0') continue;
    std::string name = command.text;
    name = name.substr(0, name.find('\t'));
    name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
    text += std::string(command.keys) + "\t" + name + "\n";
  }
  MessageBoxA(m_window, text.c_str(), "Orvane keys", MB_OK);
}

void Win32Window::ShowAbout() {
  MessageBoxA(m_window,
              "Orvane " ORVANE_VERSION "\n\nFive in a row on a 15 x 15 board against the computer.",
              "About Orvane", MB_OK);
}

BoardGeometry Win32Window::Geometry() const {
  RECT area;
  GetClientRect(m_window, &area);
  return BoardGeometry(std::max<LONG>(0, area.right - kPanelWidth),
                       std::max<LONG>(0, area.bottom - kStatusHeight));
}

void Win32Window::Paint(HDC dc, RECT area) {
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  RECT board{0, 0, area.right - kPanelWidth, area.bottom - kStatusHeight};
  HBRUSH wood = CreateSolidBrush(kWood);
  FillRect(dc, &board, wood);
  DeleteObject(wood);
  SetBkMode(dc, TRANSPARENT);
  PaintBoard(dc);
  PaintMarks(dc);
  PaintPanel(dc, area);
}

void Win32Window::PaintBoard(HDC dc) {
  const BoardGeometry geometry = Geometry();
  {
    Selected pen(dc, CreatePen(PS_SOLID, 1, kLine));
    // LineTo stops short of its end: one pixel more along the line.
    for (int32_t k = 0; k < kSide; ++k) {
      const PixelPoint left = geometry.Centre(k, 0), right = geometry.Centre(k, kSide - 1);
      MoveToEx(dc, static_cast<int>(left.x), static_cast<int>(left.y), nullptr);
      LineTo(dc, static_cast<int>(right.x) + 1, static_cast<int>(left.y));
      const PixelPoint top = geometry.Centre(0, k), bottom = geometry.Centre(kSide - 1, k);
      MoveToEx(dc, static_cast<int>(top.x), static_cast<int>(top.y), nullptr);
      LineTo(dc, static_cast<int>(top.x), static_cast<int>(bottom.y) + 1);
    }
    Selected brush(dc, CreateSolidBrush(kLine));
    for (const CellName& star : kStarPoints)
      Circle(dc, geometry.Centre(star.row, star.column), geometry.Cell() / 9);
  }
  SetTextColor(dc, kLine);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  const double gap = geometry.Cell() * 0.8, lift = geometry.Cell() * 0.15;
  for (int32_t k = 0; k < kSide; ++k) {
    const std::string letter(1, static_cast<char>('a' + k)), number = std::to_string(kSide - k);
    const PixelPoint top = geometry.Centre(0, k), bottom = geometry.Centre(kSide - 1, k);
    const PixelPoint left = geometry.Centre(k, 0), right = geometry.Centre(k, kSide - 1);
    Text(dc, static_cast<int>(top.x), static_cast<int>(top.y - gap + lift), letter);
    Text(dc, static_cast<int>(bottom.x), static_cast<int>(bottom.y + gap + lift), letter);
    Text(dc, static_cast<int>(left.x - gap), static_cast<int>(left.y + lift), number);
    Text(dc, static_cast<int>(right.x + gap), static_cast<int>(right.y + lift), number);
  }
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      const int32_t stone = m_core.ShownStoneAt(row, column);
      if (stone != 0) PaintStone(dc, {row, column}, stone);
    }
  }
}

void Win32Window::PaintStone(HDC dc, CellName cell, int32_t colour) {
  const BoardGeometry geometry = Geometry();
  const PixelPoint centre = geometry.Centre(cell.row, cell.column);
  const double radius = geometry.Cell() * 0.46;
  Selected pen(dc, CreatePen(PS_SOLID, 1, RGB(0x30, 0x30, 0x30)));
  {
    Selected brush(dc,
                   CreateSolidBrush(colour == 1 ? RGB(0x10, 0x10, 0x10) : RGB(0xF4, 0xF4, 0xF0)));
    Circle(dc, centre, radius);
  }
  // A little light from the upper left.
  Selected shine(dc, CreateSolidBrush(colour == 1 ? RGB(0x60, 0x60, 0x60) : RGB(0xFF, 0xFF, 0xFF)));
  Selected none(dc, CreatePen(PS_NULL, 0, 0));
  Circle(dc, {centre.x - radius * 0.35, centre.y - radius * 0.35}, radius * 0.25);
}

void Win32Window::PaintMarks(HDC dc) {
  const BoardGeometry geometry = Geometry();
  Selected hollow(dc, GetStockObject(NULL_BRUSH));
  const double ring = geometry.Cell() * 0.5;
  const int width = std::max(2, static_cast<int>(geometry.Cell() / 12));
  bool fives[kCells];
  m_core.FindShownFives(fives);
  {
    Selected pen(dc, CreatePen(PS_SOLID, width, kRed));
    for (int32_t cell = 0; cell < kCells; ++cell) {
      if (fives[cell]) Circle(dc, geometry.Centre(cell / kSide, cell % kSide), ring);
    }
    if (const auto& hint = m_core.HintCell()) {
      Selected green(dc, CreatePen(PS_SOLID, width, kGreen));
      Circle(dc, geometry.Centre(hint->row, hint->column), ring);
    }
    Selected blue(dc, CreatePen(PS_DOT, 1, kBlue));
    const PixelPoint cursor = geometry.Centre(m_cursor.row, m_cursor.column);
    Rectangle(dc, static_cast<int>(cursor.x - ring), static_cast<int>(cursor.y - ring),
              static_cast<int>(cursor.x + ring), static_cast<int>(cursor.y + ring));
  }
  if (const Move* last = m_core.ShownLastMove()) {
    Selected pen(dc, CreatePen(PS_NULL, 0, 0));
    Selected brush(dc, CreateSolidBrush(kRed));
    Circle(dc, geometry.Centre(last->row, last->column), geometry.Cell() * 0.12);
  }
}

void Win32Window::PaintPanel(HDC dc, RECT area) {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const int left = area.right - kPanelWidth + 12;
  const int32_t person = m_core.PersonColour();
  const Strength strength = m_core.KnownStrength();
  std::string lines[] = {
      std::string("You: ") + StoneName(person) + ", computer: " + StoneName(3 - person),
      m_core.Replaying() ? "Replay: move " + std::to_string(m_core.ShownMoveCount()) + " of " +
                               std::to_string(m_core.MoveCount())
      : m_core.IsOver() ? std::string(OutcomeSummary(m_core.GameOutcome()))
                        : std::string("Turn: ") + StoneName(m_core.Turn()) +
                              (m_core.Turn() == person ? " (you)" : " (computer)"),
      std::string("Strength: ") + LevelName(strength) + " (" + std::to_string(strength.width) +
          "/" + std::to_string(strength.depth) + ")",
      "Moves:"};
  int y = 12;
  for (const std::string& line : lines) {
    Text(dc, left, y, line);
    y += 20;
  }
  // The latest moves that fit, in two columns.
  const int rows = std::max(1, static_cast<int>(area.bottom - kStatusHeight - y - 8) / 18);
  const int32_t count = m_core.MoveCount();
  const int32_t first = std::max(0, count - 2 * rows);
  for (int32_t k = first; k < count; ++k) {
    const Move& move = m_core.History()[k];
    const std::string text = std::to_string(k + 1) + ". " + (move.colour == 1 ? "B " : "W ") +
                             FormatCellName(move.row, move.column);
    Text(dc, left + (k - first) / rows * 120, y + (k - first) % rows * 18, text);
  }
  Text(dc, 8, area.bottom - kStatusHeight + 4, m_message);
}
