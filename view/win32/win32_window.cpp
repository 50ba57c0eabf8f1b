#include "win32/win32_window.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "core/board_look.h"
#include "core/drop_questions.h"
#include "core/game_record.h"
#include "core/how_to_play.h"
#include "core/levels.h"
#include "core/others_game.h"
#include "core/wrapped_text.h"
#include "orvane_version.h"
#include "win32/win32_commands.h"
#include "win32/win32_text.h"

namespace orvane::view {

namespace {

constexpr int kPanelWidth = 260;
constexpr int kStatusHeight = 24;
const wchar_t* const kClassName = L"OrvaneBoard";
// The icon the programs carry as their first resource.
constexpr WORD kProgramIcon = 1;

// GDI paints opaque colours only: a colour that lets the wood show through is mixed with it.
COLORREF ColourRef(Rgb rgb) {
  const Rgb seen = Over(rgb, kWoodColour);
  return RGB(seen.red, seen.green, seen.blue);
}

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
  const std::wstring wide = Wide(text);
  TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

// The font Windows uses for messages, which has the stones' glyphs; the stock font has not.
HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

const char* StoneName(int32_t colour) {
  return colour == 1 ? "black" : "white";
}

// The panel's lines hold about this many characters; a record's longer texts lose their middle.
constexpr int32_t kPanelCharacters = 34;
// The panel shows at most this many lines of a record's comment.
constexpr int32_t kCommentLines = 4;

// "black, Alice": a side's stones and, in a game opened from a record, its player's name.
std::string SideText(const RecordInfo& record, int32_t colour) {
  const std::string name = PlayerName(record, colour);
  const int32_t room = kPanelCharacters - Columns("Computer: white, ");
  return StoneName(colour) + (name.empty() ? "" : ", " + ShortenMiddle(name, room));
}

}  // namespace

bool Win32Window::Run() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  // A class that failed to register makes CreateWindowW fail, which is answered below.
  RegisterClassW(&windowClass);
  m_window = CreateWindowW(kClassName, L"Orvane", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           900, 700, nullptr, BuildMenuBar(), windowClass.hInstance, this);
  if (m_window == nullptr) return false;
  m_core.SetListener(this);
  m_core.GetStrength();
  if (const auto restored = m_kept.Restore(m_core)) {
    m_message =
        *restored + (m_core.MoveCount() > 0 ? "; Game \u25B8 New game starts a new one." : "");
  }
  ShowWindow(m_window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  m_core.SetListener(nullptr);
  return true;
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->m_window = window;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self != nullptr ? self->Handle(message, w, l) : DefWindowProcW(window, message, w, l);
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
      RunMenuItem(LOWORD(w));
      return 0;
    case WM_INITMENUPOPUP:
      CheckStrength(GetMenu(m_window));
      return 0;
    case WM_KEYDOWN:
      OnKey(w);
      return 0;
    case WM_CHAR:
      OnChar(w);
      return 0;
    case WM_CLOSE:
      if (MayDrop(Dropping::kQuit)) DestroyWindow(m_window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(m_window, message, w, l);
  }
}

// The search runs on the window's thread.
void Win32Window::RunInCore(CoreAction act, bool) {
  act(m_core);
  Refresh();
}

// Closing asks first when a game would be dropped, as the close button does.
void Win32Window::Quit() {
  PostMessageW(m_window, WM_CLOSE, 0, 0);
}

void Win32Window::RunMenuItem(int id) {
  const auto levels = Levels();
  const Strength now = m_core.KnownStrength();
  if (id >= kFirstCommandId && id - kFirstCommandId < static_cast<int>(Commands().size())) {
    RunCommand(Commands()[static_cast<size_t>(id - kFirstCommandId)].command, *this);
  } else if (id >= kFirstLevelId && id - kFirstLevelId < static_cast<int>(levels.size())) {
    m_core.SetLevel(levels[static_cast<size_t>(id - kFirstLevelId)]);
    Refresh();
  } else if (id > kFirstWidthId && id <= kFirstWidthId + kMaxWidth) {
    SetStrength(id - kFirstWidthId, now.depth);
  } else if (id > kFirstDepthId && id <= kFirstDepthId + kMaxDepth) {
    SetStrength(now.width, id - kFirstDepthId);
  }
}

void Win32Window::OnKey(WPARAM key) {
  if (const auto command = CommandOfKey(key, GetKeyState(VK_CONTROL) < 0))
    RunCommand(*command, *this);
}

void Win32Window::OnChar(WPARAM character) {
  if (GetKeyState(VK_CONTROL) < 0) return;
  if (const auto command = CommandOfCharacter(static_cast<wchar_t>(character)))
    RunCommand(*command, *this);
}

void Win32Window::SetStrength(int32_t width, int32_t depth) {
  const Strength now = m_core.KnownStrength();
  m_core.ChangeStrength(width - now.width, depth - now.depth);
  Refresh();
}

// The Strength menu marks the level, the width and the depth in play.
void Win32Window::CheckStrength(HMENU menu) const {
  const Strength now = m_core.KnownStrength();
  const auto levels = Levels();
  for (size_t k = 0; k < levels.size(); ++k) {
    const bool current = std::string_view(levels[k].name) == m_core.LevelNameNow();
    CheckMenuItem(menu, kFirstLevelId + static_cast<UINT>(k), current ? MF_CHECKED : MF_UNCHECKED);
  }
  CheckMenuRadioItem(menu, kFirstWidthId + 1, kFirstWidthId + kMaxWidth, kFirstWidthId + now.width,
                     MF_BYCOMMAND);
  CheckMenuRadioItem(menu, kFirstDepthId + 1, kFirstDepthId + kMaxDepth, kFirstDepthId + now.depth,
                     MF_BYCOMMAND);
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

// After a request: the core's message, and the game and the class kept for the next start.
void Win32Window::Refresh() {
  // The cursor goes to a hinted cell, so that Enter plays it.
  if (const auto& hint = m_core.HintCell()) m_cursor = *hint;
  const auto problem = m_kept.Keep(m_core);
  Changed(problem ? *problem : m_core.Message());
}

bool Win32Window::MayDrop(Dropping action) {
  return Confirmed(QuestionBefore(m_core, action, m_kept.Safety(m_core)));
}

bool Win32Window::Confirmed(const std::string& question) {
  return question.empty() || MessageBoxW(m_window, Wide(question).c_str(), L"Orvane",
                                         MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Win32Window::Place(int32_t row, int32_t column) {
  m_cursor = {row, column};
  if (m_core.ShowsOthersGame()) {
    const int32_t person = AskForSide();
    if (person == 0) return;
    const bool computerMoves = m_core.ComputerMovesOnChoosing(person);
    m_core.ChooseSide(person);
    if (computerMoves) return Refresh();
  }
  if (!Confirmed(QuestionBeforePlacing(m_core, row, column, m_kept.Safety(m_core))))
    return Changed(m_message);
  m_core.PlacePersonStone(row, column);
  Refresh();
}

int32_t Win32Window::AskForSide() {
  const std::string question = SideQuestionWithKeys(m_core.Info(), "Yes", "No", "Cancel");
  const int answer =
      MessageBoxW(m_window, Wide(question).c_str(), L"Orvane", MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDYES || answer == IDNO) return answer == IDYES ? 1 : 2;
  return 0;
}

void Win32Window::NewGame() {
  if (!MayDrop(Dropping::kNewGame)) return;
  m_core.NewGame();
  m_cursor = {kBoardCentre, kBoardCentre};
  Refresh();
}

void Win32Window::MoveCursor(int32_t rows, int32_t columns) {
  m_cursor = {(m_cursor.row + rows + kSide) % kSide, (m_cursor.column + columns + kSide) % kSide};
  Changed(m_message);
}

std::string Win32Window::PickFile(bool save) {
  wchar_t path[MAX_PATH] = L"game.sgf";
  const std::wstring folder = Wide(m_kept.RecordFolder());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_window;
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrFilter = L"Game records (*.sgf)\0*.sgf\0All files\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = L"sgf";
  // The dialog asks before a file is overwritten.
  dialog.Flags = save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
  const BOOL picked = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  return picked ? Utf8(path) : "";
}

void Win32Window::SaveGame() {
  const std::string path = PickFile(true);
  if (path.empty()) return;
  std::string message;
  if (SaveRecordFile(path, m_core, &message)) InRecord(path);
  Changed(message);
}

void Win32Window::OpenGame() {
  if (!MayDrop(Dropping::kOpenRecord)) return;
  const std::string path = PickFile(false);
  if (path.empty()) return;
  const int32_t game = ChooseGame(path);
  if (game == 0) return;
  std::string message;
  if (OpenRecordFile(path, m_core, &message, game)) InRecord(path);
  Refresh();
  Changed(message);
}

// A file of several games: the person picks one from a menu of them over the board.
int32_t Win32Window::ChooseGame(const std::string& path) {
  const int32_t games = ReadRecordFile(path).games;
  if (games <= 1) return 1;
  HMENU menu = CreatePopupMenu();
  for (int32_t game = 1; game <= games; ++game) {
    const std::string text = "Game " + std::to_string(game) + " of " + std::to_string(games);
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(game), Wide(text).c_str());
  }
  POINT corner{40, 40};
  ClientToScreen(m_window, &corner);
  const int32_t chosen =
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, 0, m_window, nullptr);
  DestroyMenu(menu);
  return chosen;
}

void Win32Window::InRecord(const std::string& path) {
  const std::filesystem::path record = PathOfUtf8(path);
  m_kept.NoteInRecord(m_core, record);
  m_kept.RememberRecordFolder(record);
}

void Win32Window::ShowKeys() {
  std::string text;
  for (const CommandInfo& info : Commands()) {
    const std::string keys = KeysText(info, kWindowFace);
    if (!keys.empty()) text += keys + "\t" + PlainLabel(info) + "\n";
  }
  MessageBoxW(m_window, Wide(text).c_str(), L"Orvane keys", MB_OK);
}

void Win32Window::ShowHowToPlay() {
  std::string text;
  for (const HelpParagraph& paragraph : HowToPlay())
    text += std::string(paragraph.title) + "\n" + paragraph.text + "\n\n";
  MessageBoxW(m_window, Wide(text).c_str(), L"How to play Orvane", MB_OK);
}

void Win32Window::ShowAbout() {
  MessageBoxW(m_window,
              Wide("Orvane " ORVANE_VERSION "\n\nFive in a row on a " ORVANE_BOARD_SIDE_TEXT
                   " \u00D7 " ORVANE_BOARD_SIDE_TEXT " board against the computer.")
                  .c_str(),
              L"About Orvane", MB_OK);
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
  HBRUSH wood = CreateSolidBrush(ColourRef(kWoodColour));
  FillRect(dc, &board, wood);
  DeleteObject(wood);
  SetBkMode(dc, TRANSPARENT);
  Selected font(dc, MessageFont());
  PaintBoard(dc);
  PaintMarks(dc);
  PaintPanel(dc, area);
}

void Win32Window::PaintBoard(HDC dc) {
  const BoardGeometry geometry = Geometry();
  {
    Selected pen(dc, CreatePen(PS_SOLID, 1, ColourRef(kLineColour)));
    // LineTo stops short of its end: one pixel more along the line.
    for (int32_t k = 0; k < kSide; ++k) {
      const PixelPoint left = geometry.Centre(k, 0), right = geometry.Centre(k, kSide - 1);
      MoveToEx(dc, static_cast<int>(left.x), static_cast<int>(left.y), nullptr);
      LineTo(dc, static_cast<int>(right.x) + 1, static_cast<int>(left.y));
      const PixelPoint top = geometry.Centre(0, k), bottom = geometry.Centre(kSide - 1, k);
      MoveToEx(dc, static_cast<int>(top.x), static_cast<int>(top.y), nullptr);
      LineTo(dc, static_cast<int>(top.x), static_cast<int>(bottom.y) + 1);
    }
    Selected brush(dc, CreateSolidBrush(ColourRef(kLineColour)));
    for (const CellName& star : kStarPoints)
      Circle(dc, geometry.Centre(star.row, star.column), geometry.Cell() / 9);
  }
  SetTextColor(dc, ColourRef(kLineColour));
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
  const StoneLook& look = StoneLookOf(colour);
  Selected pen(dc, CreatePen(PS_SOLID, 1, ColourRef(kStoneOutlineColour)));
  {
    Selected brush(dc, CreateSolidBrush(ColourRef(look.body)));
    Circle(dc, centre, radius);
  }
  // A little light from the upper left.
  Selected shine(dc, CreateSolidBrush(ColourRef(look.highlight)));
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
    Selected pen(dc, CreatePen(PS_SOLID, width, ColourRef(kWinningOutlineColour)));
    for (int32_t cell = 0; cell < kCells; ++cell) {
      if (fives[cell]) Circle(dc, geometry.Centre(cell / kSide, cell % kSide), ring);
    }
    if (const auto& hint = m_core.HintCell()) {
      Selected green(dc, CreatePen(PS_SOLID, width, ColourRef(kHintOutlineColour)));
      Circle(dc, geometry.Centre(hint->row, hint->column), ring);
    }
    Selected blue(dc, CreatePen(PS_DOT, 1, ColourRef(kCursorColour)));
    const PixelPoint cursor = geometry.Centre(m_cursor.row, m_cursor.column);
    Rectangle(dc, static_cast<int>(cursor.x - ring), static_cast<int>(cursor.y - ring),
              static_cast<int>(cursor.x + ring), static_cast<int>(cursor.y + ring));
  }
  if (const Move* last = m_core.ShownLastMove()) {
    Selected pen(dc, CreatePen(PS_NULL, 0, 0));
    Selected brush(dc, CreateSolidBrush(ColourRef(kLastStoneMarkColour)));
    Circle(dc, geometry.Centre(last->row, last->column), geometry.Cell() * 0.12);
  }
}

void Win32Window::PaintPanel(HDC dc, RECT area) {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const int left = area.right - kPanelWidth + 12;
  const int32_t person = m_core.PersonColour();
  const RecordInfo& record = m_core.Info();
  // Players' names take a line each; lines left empty are not drawn.
  const bool named = NamesPlayers(record);
  const bool others = m_core.ShowsOthersGame();
  const std::string result = others ? ResultInNames(m_core) : std::string();
  std::vector<std::string> lines = {
      ShortenMiddle(GameTitle(record), kPanelCharacters),
      others ? ShortenMiddle(PlayerLabel(record, 1), kPanelCharacters)
             : "You: " + SideText(record, person) +
                   (named ? "" : ", computer: " + SideText(record, 3 - person)),
      others  ? ShortenMiddle(PlayerLabel(record, 2), kPanelCharacters)
      : named ? "Computer: " + SideText(record, 3 - person)
              : "",
      m_core.Replaying()
          ? "Replay: move " + std::to_string(m_core.ShownMoveCount() - m_core.SetUpStones()) +
                " of " + std::to_string(m_core.PlayedMoveCount())
      : !result.empty() ? result
      : m_core.IsOver() ? std::string(OutcomeSummary(m_core.GameOutcome()))
                        : std::string("Turn: ") + StoneName(m_core.Turn()) +
                              (m_core.Turn() == person ? " (you)" : " (computer)"),
      "Strength: " + m_core.StrengthText()};
  // Stays in view until the game is kept again, whatever the status line says meanwhile.
  for (std::string& line : WrapWords(m_kept.Warning(), kPanelCharacters, 3))
    lines.push_back(std::move(line));
  int y = 12;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    Text(dc, left, y, line);
    y += 20;
  }
  // A record's comment on the move shown, in a few lines above the moves.
  const std::string comment = ShownCommentLine(m_core);
  if (!comment.empty()) {
    for (const std::string& line : WrapWords(comment, kPanelCharacters, kCommentLines)) {
      Text(dc, left, y, line);
      y += 18;
    }
  }
  Text(dc, left, y, "Moves:");
  y += 20;
  // The latest moves that fit, in two columns.
  const int rows = std::max(1, static_cast<int>(area.bottom - kStatusHeight - y - 8) / 18);
  const int32_t count = m_core.MoveCount();
  const int32_t first = std::max(0, count - 2 * rows);
  for (int32_t k = first; k < count; ++k) {
    const Move& move = m_core.History()[k];
    // The stones of the starting position come first, and the moves are numbered after them.
    const std::string number = k < m_core.SetUpStones()
                                   ? std::string(kStartingStoneMark)
                                   : std::to_string(k + 1 - m_core.SetUpStones()) + ".";
    const std::string text =
        number + " " + (move.colour == 1 ? "B " : "W ") + FormatCellName(move.row, move.column);
    Text(dc, left + (k - first) / rows * 120, y + (k - first) % rows * 18, text);
  }
  Text(dc, 8, area.bottom - kStatusHeight + 4, m_message);
}

}  // namespace orvane::view
