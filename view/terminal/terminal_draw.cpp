// Drawing of the terminal face, placed by the layout: the board with coordinates on the left, the
// side panel on the right, and the message and key lines below. Stones and marks read without
// colour too: the glyphs tell the sides apart, the last stone has a '<' after it, and the winning
// five is bold and underlined; colour, where the terminal has it, only adds to that.
#include <curses.h>

#include <algorithm>
#include <string>

#include "core/levels.h"
#include "core/notation.h"
#include "core/others_game.h"
#include "core/review_messages.h"
#include "core/window_model.h"
#include "core/wrapped_text.h"
#include "terminal/terminal_face.h"
#include "terminal/terminal_keys.h"

namespace orvane::view {

namespace {

// The smallest layout's size, for the message of a terminal too small.
constexpr const char* kSmallestSize = "80 x 24";
// The columns of the key lines below the board, as wide as the smallest layout.
constexpr int32_t kFooterWidth = 80;
// The lines the layout has for the footer's keys.
constexpr size_t kFooterLines = 3;
// The most lines the warning that the game is not kept takes at the panel's foot.
constexpr int32_t kWarningLines = 3;

// A line of the panel, shortened to its width: a longer one would run into the next line.
std::string PanelLine(const std::string& text) {
  return ShortenMiddle(text, TerminalLayout::kPanelWidth);
}

// The footer's entries on lines of the footer's width, the entries apart by the separator.
std::vector<std::string> PackedFooter(const char* separator) {
  std::vector<std::string> lines(1);
  for (const std::string& footer : TerminalFooter()) {
    if (!lines.back().empty() &&
        Columns(lines.back()) + Columns(separator) + Columns(footer) >= kFooterWidth)
      lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : separator) + footer;
  }
  return lines;
}

// The footer on at most its lines: closer together when longer words need it, and what fits
// then where even that is too long (the key listing has every key).
std::vector<std::string> FooterLines() {
  std::vector<std::string> lines = PackedFooter("  ");
  if (lines.size() > kFooterLines) lines = PackedFooter(" ");
  lines.resize(std::min(lines.size(), kFooterLines));
  return lines;
}

// One glyph for the value of the position after a move, low where white stands better and high
// where black does; a space where the move has no value.
std::string ValueGlyph(const std::optional<double>& value, bool utf8) {
  if (!value) return " ";
  static constexpr const char* kBars[] = {"\u2581", "\u2582", "\u2583", "\u2584",
                                          "\u2585", "\u2586", "\u2587", "\u2588"};
  static constexpr const char* kSigns[] = {"W", "-", "-", "=", "=", "+", "+", "B"};
  const int32_t step = std::clamp(static_cast<int32_t>((*value + 1.0) / 2.0 * 8), 0, 7);
  return utf8 ? kBars[step] : kSigns[step];
}

}  // namespace

const char* TerminalFace::StoneSymbol(int32_t colour) const {
  if (colour == 1) return m_screen.Utf8() ? StoneGlyph(1) : "X";
  if (colour == 2) return m_screen.Utf8() ? StoneGlyph(2) : "O";
  return m_screen.Utf8() ? "\u00B7" : ".";
}

std::string TerminalFace::Displayable(std::string text) const {
  if (m_screen.Utf8()) return text;
  for (int32_t colour : {1, 2}) {
    const std::string glyph = StoneGlyph(colour);
    for (size_t at = text.find(glyph); at != std::string::npos; at = text.find(glyph, at))
      text.replace(at, glyph.size(), StoneSymbol(colour));
  }
  return text;
}

int TerminalFace::ColourAttribute(short pair) const {
  return m_screen.Colours() ? static_cast<int>(COLOR_PAIR(pair)) : 0;
}

std::string TerminalFace::TurnLine() const {
  if (Shown().Replaying()) return PanelTurnOfColour(StoneSymbol(Shown().ShownColourToMove()));
  const int32_t colour = Shown().Turn();
  if (Shown().ShowsOthersGame()) return PanelTurnOfColour(StoneSymbol(colour));
  return PanelTurn(StoneSymbol(colour), colour == Shown().PersonColour());
}

void TerminalFace::Draw() {
  m_layout = TerminalLayout::For(COLS, LINES);
  erase();
  if (m_layout) {
    DrawBoard();
    DrawPanel();
    DrawFooter();
  } else {
    DrawTooSmall();
  }
  refresh();
}

void TerminalFace::DrawTooSmall() {
  const std::string text = TerminalTooSmall(kSmallestSize, COLS, LINES);
  int line = 0;
  for (const std::string& part : WrapWords(text, COLS, LINES))
    mvaddstr(line++, 0, part.c_str());
}

void TerminalFace::DrawBoard() {
  const TerminalLayout& layout = *m_layout;
  for (int32_t column = 0; column < kSide; ++column) {
    const char letter[2] = {static_cast<char>('a' + column), '\0'};
    mvaddstr(layout.top, layout.CellX(column), letter);
    mvaddstr(layout.BoardBottom(), layout.CellX(column), letter);
  }
  for (int32_t row = 0; row < kSide; ++row) {
    mvprintw(layout.CellY(row), layout.left, "%2d", kSide - row);
    mvprintw(layout.CellY(row), layout.CellX(kSide - 1) + 2, "%d", kSide - row);
  }
  bool winning[kCells];
  Shown().FindShownFives(winning);
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column)
      DrawCell(row, column, winning[row * kSide + column]);
  }
  if (Shown().ShowsMoveNumbers()) DrawMoveNumbers();
  DrawReview();
}

// Each stone of the position shown as its number (its last two digits), black ones in reverse
// video so that the colours still tell apart without colour.
void TerminalFace::DrawMoveNumbers() {
  const ViewCore& shown = Shown();
  for (int32_t index = shown.SetUpStones(); index < shown.ShownMoveCount(); ++index) {
    const Move& move = shown.History()[index];
    const int attribute = move.colour == 1 ? A_REVERSE | A_BOLD : A_BOLD;
    attron(attribute);
    mvprintw(m_layout->CellY(move.row), m_layout->CellX(move.column), "%d",
             (index + 1 - shown.SetUpStones()) % 100);
    attroff(attribute);
  }
}

// The better move as a dim underlined stone, and the winning line numbered in order on its
// cells (underlined where the better move is one of them): a number of two digits takes the
// place after the cell too.
void TerminalFace::DrawReview() {
  const ReviewOnBoard marks = ReviewMarksOnBoard(Shown());
  const auto isBetter = [&marks](CellName cell) {
    return marks.better && cell.row == marks.better->cell.row &&
           cell.column == marks.better->cell.column;
  };
  if (marks.better) {
    attron(A_DIM | A_UNDERLINE);
    mvaddstr(m_layout->CellY(marks.better->cell.row), m_layout->CellX(marks.better->cell.column),
             StoneSymbol(marks.better->colour));
    attroff(A_DIM | A_UNDERLINE);
  }
  int32_t number = 1;
  for (const ReviewOnBoard::Stone& stone : marks.line) {
    const int attribute =
        A_BOLD | ColourAttribute(kPairWinning) | (isBetter(stone.cell) ? A_UNDERLINE : 0);
    attron(attribute);
    mvprintw(m_layout->CellY(stone.cell.row), m_layout->CellX(stone.cell.column), "%d", number++);
    attroff(attribute);
  }
}

void TerminalFace::DrawCell(int32_t row, int32_t column, bool winning) {
  const int32_t stone = Shown().ShownStoneAt(row, column);
  const auto& hint = Shown().HintCell();
  const bool hinted = hint && hint->row == row && hint->column == column;
  int attribute = stone == 0 && !hinted ? A_NORMAL : A_BOLD;
  if (winning) attribute = A_BOLD | A_UNDERLINE | ColourAttribute(kPairWinning);
  if (hinted) attribute |= A_UNDERLINE | ColourAttribute(kPairWinning);
  if (row == m_cursorRow && column == m_cursorColumn) attribute |= A_REVERSE;
  const int x = m_layout->CellX(column), y = m_layout->CellY(row);
  attron(attribute);
  mvaddstr(y, x, hinted ? "*" : StoneSymbol(stone));
  attroff(attribute);
  const Move* last = Shown().ShownLastMove();
  if (last != nullptr && last->row == row && last->column == column) {
    attron(ColourAttribute(kPairLastMove) | A_BOLD);
    mvaddstr(y, x + 1, "<");
    attroff(ColourAttribute(kPairLastMove) | A_BOLD);
  }
}

void TerminalFace::DrawPanel() {
  const int left = m_layout->PanelLeft(), top = m_layout->top;
  attron(A_BOLD);
  mvaddstr(top, left, PanelLine(PanelTitle()).c_str());
  attroff(A_BOLD);

  // A game opened from a record names its event and its players.
  const RecordInfo& record = Shown().Info();
  mvaddstr(top + 1, left, PanelLine(GameTitle(record)).c_str());
  const int32_t person = Shown().PersonColour();
  const bool othersGame = Shown().ShowsOthersGame();
  for (const int32_t colour : {person, 3 - person}) {
    const std::string side = othersGame ? "" : PanelSide(colour == person, StoneSymbol(colour));
    const std::string name = othersGame ? PlayerLabel(record, colour) : PlayerName(record, colour);
    mvaddstr(top + (colour == person ? 2 : 3), left,
             (side + ShortenMiddle(name, TerminalLayout::kPanelWidth - Columns(side))).c_str());
  }
  const std::string result = othersGame ? ResultInNames(m_core) : std::string();
  if (!result.empty()) {
    mvaddstr(top + 4, left, PanelLine(result).c_str());
  } else if (Shown().IsOver()) {
    mvaddstr(top + 4, left, PanelLine(OutcomeSummary(Shown().GameOutcome())).c_str());
  } else {
    mvaddstr(top + 4, left, PanelLine(TurnLine()).c_str());
  }
  mvaddstr(top + 5, left, PanelLine(PanelStrength(Shown().StrengthText())).c_str());
  if (Shown().Replaying()) {
    attron(A_BOLD);
    mvaddstr(top + 6, left,
             PanelLine(PanelReplay(Shown().ShownMoveCount() - Shown().SetUpStones(),
                                   Shown().PlayedMoveCount()))
                 .c_str());
    attroff(A_BOLD);
  }
  DrawMoves();
  DrawWarning();
}

std::vector<std::string> TerminalFace::WarningLines() const {
  const std::string warning = m_kept.Warning();
  if (warning.empty()) return {};
  return WrapWords(warning, TerminalLayout::kPanelWidth, kWarningLines);
}

int32_t TerminalFace::MoveRowsShown() const {
  return m_layout->MoveRows() - static_cast<int32_t>(WarningLines().size());
}

// Stays in view until the game is kept again, whatever the message line says meanwhile.
void TerminalFace::DrawWarning() {
  const std::vector<std::string> lines = WarningLines();
  int y = m_layout->BoardBottom() - static_cast<int>(lines.size());
  attron(A_BOLD);
  for (const std::string& line : lines)
    mvaddstr(y++, m_layout->PanelLeft(), line.c_str());
  attroff(A_BOLD);
}

void TerminalFace::DrawMoves() {
  const TerminalLayout& layout = *m_layout;
  const int32_t count = Shown().MoveCount();
  const int32_t rows = MoveRowsShown();
  const int32_t fits = rows * TerminalLayout::kMoveColumns;
  FollowShownMove(fits);
  // The list ends with the latest move unless the person has scrolled back, a column at a time.
  m_movesScrolledBack = std::clamp(m_movesScrolledBack, 0, std::max(0, count - fits));
  const int32_t last = count - m_movesScrolledBack;
  const int32_t first = std::max(0, last - fits);
  if (count > fits) {
    mvaddstr(layout.MovesTop(), layout.PanelLeft(),
             PanelLine(PanelMovesScrolled(first + 1, last, count)).c_str());
  } else {
    // The stones of a starting position are listed but are no moves.
    mvaddstr(layout.MovesTop(), layout.PanelLeft(),
             PanelLine(PanelMoves(Shown().PlayedMoveCount())).c_str());
  }
  for (int32_t k = first; k < last; ++k) {
    const Move& move = Shown().History()[k];
    const int y = layout.MovesTop() + 1 + (k - first) % rows;
    const int x = layout.PanelLeft() + (k - first) / rows * TerminalLayout::kMoveColumnWidth;
    // In replay the move shown stands out and the later ones are dim.
    const int32_t shown = Shown().ShownMoveCount();
    const int entry = !Shown().Replaying() ? A_NORMAL
                      : k + 1 == shown     ? A_REVERSE
                      : k + 1 > shown      ? A_DIM
                                           : A_NORMAL;
    attron(entry);
    // The stones of the starting position come first, without a number, and the moves are
    // numbered after them.
    if (k < Shown().SetUpStones()) {
      mvaddstr(y, x, "    ");
    } else {
      mvprintw(y, x, "%3d ", k + 1 - Shown().SetUpStones());
    }
    attron(A_BOLD);
    addstr(StoneSymbol(move.colour));
    attroff(A_BOLD);
    std::string cell = FormatCellName(move.row, move.column);
    cell.resize(3, ' ');
    printw(" %s", cell.c_str());
    if (const MoveReview* reviewed = Shown().ReviewOfMove(k)) {
      const std::string value =
          ValueGlyph(reviewed->value ? std::optional(ValueOnGraph(*reviewed->value)) : std::nullopt,
                     m_screen.Utf8());
      printw(" %s%s", value.c_str(), MoveMark(*reviewed));
    }
    attroff(entry);
  }
}

// When another move is shown (a step of replay, or a new move) the list scrolls to it if it is
// out of sight; in between, the person may scroll the list freely.
void TerminalFace::FollowShownMove(int32_t fits) {
  const int32_t shown = Shown().ShownMoveCount();
  if (shown == m_movesFollowed) return;
  m_movesFollowed = shown;
  const int32_t count = Shown().MoveCount();
  const int32_t last = count - m_movesScrolledBack;
  if (shown > last) m_movesScrolledBack = count - shown;
  if (shown <= last - fits) m_movesScrolledBack = count - (std::max(shown, 1) - 1 + fits);
}

void TerminalFace::ScrollMoves(int32_t columns) {
  m_movesScrolledBack += columns * (m_layout ? MoveRowsShown() : 0);
}

void TerminalFace::DrawFooter() {
  const int left = m_layout->left, messageLine = m_layout->MessageLine();
  // What is typed shows its end when it is longer than the line.
  const std::string typed =
      ShortenStart(m_prompt, m_layout->width - Columns(CellPromptLabel()) - 1);
  if (m_prompting) {
    mvprintw(messageLine, left, "%s%s", CellPromptLabel(), typed.c_str());
  } else {
    attron(A_BOLD);
    int line = messageLine;
    for (const std::string& part :
         WrapWords(Displayable(m_message), m_layout->width, TerminalLayout::kMessageLines))
      mvaddstr(line++, left, part.c_str());
    attroff(A_BOLD);
  }
  // The keys' short forms, on the lines the layout has for them.
  int line = messageLine + 2;
  for (const std::string& text : FooterLines())
    mvaddstr(line++, left, text.c_str());
  mvaddstr(line, left, CursorLine({m_cursorRow, m_cursorColumn}).c_str());
  if (m_prompting) move(messageLine, left + Columns(CellPromptLabel()) + Columns(typed));
}

}  // namespace orvane::view
