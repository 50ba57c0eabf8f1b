#include "terminal/terminal_face.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/atomic_file.h"
#include "core/fill_in.h"
#include "core/game_record.h"
#include "core/how_to_play.h"
#include "core/language_choice.h"
#include "core/messages.h"
#include "core/notation.h"
#include "core/others_game.h"
#include "core/review_messages.h"
#include "core/text.h"
#include "core/user_folders.h"
#include "core/wrapped_text.h"
#include "face.h"
#include "terminal/terminal_keys.h"

namespace orvane::view {

namespace {

constexpr int kEscape = 27;
// A cell, or a command with a file's path.
constexpr int32_t kLongestTyped = 200;
// A read that finds no key although the terminal said one was there means the terminal is gone;
// give up rather than spin.
constexpr int kFailedReadsToGiveUp = 100;
// The text of a box in the narrowest terminal the game plays in, less the box's frame.
constexpr int32_t kBoxTextWidth = 76;
// How to play's paragraphs, a little narrower to read well.
constexpr int32_t kHowToPlayWidth = 70;

class Terminal final : public Face {
 public:
  int Run(ViewCore& core) override {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
      std::fprintf(stderr, "%s\n", NeedsATerminal());
      return kFaceCannotStart;
    }
    std::string why;
    const auto screen = TerminalScreen::Open(&why);
    if (!screen) {
      std::fprintf(stderr, "%s\n", TerminalCannotStart(why).c_str());
      return kFaceCannotStart;
    }
    TerminalFace(core, *screen).Run();
    return 0;
  }
};

}  // namespace

std::unique_ptr<Face> MakeTerminalFace() {
  return std::make_unique<Terminal>();
}

TerminalFace::TerminalFace(ViewCore& core, TerminalScreen& screen)
    : m_core(core), m_screen(screen) {}

void TerminalFace::Run() {
  m_core.SetListener(this);
  m_message = TerminalWelcome();
  if (const auto restored = m_kept.Restore(m_core))
    m_message = *restored + (m_core.MoveCount() > 0 ? TerminalNewGameKeyNote() : "");
  while (!m_quitting) {
    Draw();
    const int key = ReadKey();
    if (key == ERR) break;
    HandleKey(key);
    ShowComment();
    if (const auto problem = m_kept.Keep(m_core)) m_message = *problem;
  }
  m_core.SetListener(nullptr);
}

// A record's comment on the move shown, and the review's claims on it, join the message when
// another move comes into view.
void TerminalFace::ShowComment() {
  const int32_t shown = m_core.ShownMoveCount();
  if (shown == m_commentFollowed) return;
  m_commentFollowed = shown;
  const std::string comment = ShownCommentLine(m_core);
  // The review's claims take the whole message line: the panel says which move is shown.
  const MoveReview* reviewed = m_core.ReviewOfMove(shown - 1);
  if (reviewed != nullptr && reviewed->Marked()) {
    m_message = comment;
  } else if (!comment.empty()) {
    m_message = JoinSentences(m_message, comment);
  }
}

// Called while a core command is still running, so it draws now instead of leaving the stone to
// the loop's next Draw.
void TerminalFace::OnStoneShown() {
  m_message = m_core.Message();
  Draw();
}

// Does not draw. When Place or RunRequest caused the end, they replace this text with the core's
// message once the command returns.
void TerminalFace::OnGameOver() {
  m_message = OutcomeMessage(m_core.GameOutcome());
}

template <typename Read>
int TerminalFace::CountingFailures(Read read) {
  while (m_failedReads < kFailedReadsToGiveUp) {
    const int answer = read();
    if (answer != ERR) {
      m_failedReads = 0;
      return answer;
    }
    ++m_failedReads;
  }
  return ERR;
}

int TerminalFace::ReadKey(WINDOW* window) {
  return CountingFailures([this, window] { return m_screen.ReadKey(window); });
}

int TerminalFace::ReadCharacter(wint_t* typed) {
  return CountingFailures([this, typed] { return m_screen.ReadCharacter(stdscr, typed); });
}

void TerminalFace::HandleKey(int code) {
  if (!m_layout) {
    m_quitting = code == 'q' || code == 'Q';
    return;
  }
  const std::optional<TerminalAction> action = FindTerminalKey(code);
  if (!action) {
    m_message = KeyDoesNothing();
  } else if (action->command) {
    RunCommand(*action->command, *this);
  } else {
    (this->*action->run)();
  }
}

void TerminalFace::Redraw() {
  // The next refresh then repaints the whole screen, not just the cells curses believes have
  // changed.
  clearok(stdscr, TRUE);
}

// Wraps round the edges. Adding kSide keeps the sum from going negative for steps back of up to a
// whole side: on a side of 15, column 0 moved by -1 gives 14 % 15 = 14.
void TerminalFace::MoveCursor(int32_t rows, int32_t columns) {
  m_cursorRow = (m_cursorRow + rows + kSide) % kSide;
  m_cursorColumn = (m_cursorColumn + columns + kSide) % kSide;
}

void TerminalFace::Place(int32_t row, int32_t column) {
  m_cursorRow = row;
  m_cursorColumn = column;
  const std::string question = QuestionBeforePlacing(m_core, row, column, m_kept.Safety(m_core));
  if (!question.empty() && !Confirm(question)) return;
  std::string sideChosen;
  if (ChoosesBeforePlacing(m_core, row, column)) {
    const std::optional<PlayOnChoice> choice = ChoosePlayOn();
    if (!choice) return;
    TakePlayOnChoice(m_core, *choice);
    if (ComputerOpensAfterChoice(m_core))
      return RunInCore([](ViewCore& core) { core.ComputerMove(); }, true);
  } else if (m_core.ShowsOthersGame()) {
    const int32_t person = AskForSide();
    if (person == 0) return;
    const bool computerMoves = m_core.ComputerMovesOnChoosing(person);
    m_core.ChooseSide(person);
    m_message = m_core.Message();
    if (computerMoves) return;
    sideChosen = m_message;
  }
  m_core.PlacePersonStone(row, column);
  m_message = JoinSentences(sideChosen, m_core.Message());
}

void TerminalFace::RunInCore(CoreAction act, bool searches) {
  // A search may take a moment: say so on the screen first.
  if (searches && !m_core.IsOver()) {
    m_message = Translate(kThinkingMessage);
    Draw();
  }
  act(m_core);
  m_message = m_core.Message();
  // The cursor goes to the hinted cell, so that Enter plays it.
  if (const auto& hint = m_core.HintCell()) {
    m_cursorRow = hint->row;
    m_cursorColumn = hint->column;
  }
}

void TerminalFace::RunReview(CoreAction review) {
  if (!m_core.StartReview()) return RunInCore(review, false);
  m_painted = std::make_unique<PaintedGame>(m_core);
  std::thread reviewing([this, review] { review(m_core); });
  const bool quits = FollowReview();
  reviewing.join();
  m_painted.reset();
  m_message = m_core.Message();
  if (quits) Quit();
}

bool TerminalFace::FollowReview() {
  constexpr int kRedrawMs = 100;
  const std::string key =
      ListedKeyName(KeyNames(CommandOf(Command::kReviewGame), kTerminalFace)[0], kTerminalFace);
  bool quits = false;
  // The progress is read from the copy, which shares it.
  while (m_painted->core.ReviewRunning()) {
    m_message = ReviewRunningMessage(m_painted->core.ReviewProgressNow(), EitherKey(key, "Esc"));
    Draw();
    const int typed = m_screen.ReadKeyWithin(stdscr, kRedrawMs);
    quits = quits || typed == 'q' || typed == 'Q';
    if (quits || typed == kEscape || std::tolower(typed) == key[0]) m_core.CancelReview();
  }
  return quits;
}

bool TerminalFace::Confirm(const std::string& question) {
  m_message = question + " " + YesNoKeys();
  int answer = ERR;
  // A new size redraws the question and asks it again; so does any key but q while the terminal
  // is too small to show it.
  do {
    Draw();
    answer = ReadKey();
  } while (answer == KEY_RESIZE || (!m_layout && answer != ERR && answer != 'q' && answer != 'Q'));
  m_message = GoOnPlaying();
  return IsYesKey(answer);
}

int32_t TerminalFace::AskForSide() {
  m_message = SideQuestionWithKeys(m_core.Info(), "b", "w", "Esc");
  int answer = ERR;
  do {
    Draw();
    answer = ReadKey();
  } while (answer == KEY_RESIZE);
  const int letter = std::tolower(answer);
  if (letter != 'b' && letter != 'w') {
    m_message = GoOnPlaying();
    return 0;
  }
  return letter == 'b' ? 1 : 2;
}

bool TerminalFace::MayDrop(Dropping action) {
  const std::string question = QuestionBefore(m_core, action, m_kept.Safety(m_core));
  return question.empty() || Confirm(question);
}

// Only sets the flag: Run still keeps the game once more before its loop ends.
void TerminalFace::Quit() {
  m_quitting = MayDrop(Dropping::kQuit);
}

void TerminalFace::NewGame() {
  if (!MayDrop(Dropping::kNewGame)) return;
  m_core.NewGame();
  m_cursorRow = m_cursorColumn = kBoardCentre;
  m_message = m_core.Message();
}

void TerminalFace::Click() {
  MEVENT event;
  // getmouse comes first so that the event leaves the curses queue. Clicks between cells are
  // ignored: with cells 4 columns wide, offsets 0 and 1 from a cell hit it, 2 and 3 do not.
  if (getmouse(&event) != OK || !m_layout) return;
  if (const auto cell = m_layout->CellAt(event.x, event.y)) Place(cell->row, cell->column);
}

void TerminalFace::PromptForCell() {
  m_prompting = true;
  m_prompt.clear();
  curs_set(1);
  std::optional<std::string> typed;
  // Read as whole characters, so that a name with letters outside ASCII is kept as typed.
  for (;;) {
    Draw();
    wint_t key = 0;
    const int kind = ReadCharacter(&key);
    if (kind == ERR) break;
    const bool character = kind == OK;
    if (character && key == kEscape) {
      m_message = Cancelled();
      break;
    }
    if ((character && (key == '\n' || key == '\r')) || (!character && key == KEY_ENTER)) {
      typed = m_prompt;
      break;
    }
    if ((!character && key == KEY_BACKSPACE) || (character && (key == 127 || key == 8))) {
      RemoveLastCharacter(m_prompt);
    } else if (character && std::iswprint(key) && Columns(m_prompt) < kLongestTyped) {
      AppendCharacter(m_prompt, static_cast<char32_t>(key));
    }
  }
  m_prompting = false;
  curs_set(0);
  if (typed) RunTyped(*typed);
}

void TerminalFace::RunTyped(const std::string& typed) {
  const auto [word, rest] = SplitCommand(typed);
  const std::string path(rest);
  if (word.empty()) return;
  if ((word == "SAVE" || word == "OPEN") && path.empty()) {
    m_message = NameTheFile(word == "SAVE" ? "save" : "open");
  } else if (word == "SAVE") {
    SaveRecord(path);
  } else if (word == "OPEN") {
    OpenRecord(rest);
  } else if (const auto cell = ParseCellName(typed)) {
    Place(cell->row, cell->column);
  } else {
    m_message = NotACell(typed, CellNamingRule());
  }
}

// A file is never overwritten without asking.
void TerminalFace::SaveRecord(const std::string& typed) {
  const std::string path = RecordPath(ExpandHome(typed));
  std::error_code error;
  // A link, even one that names nothing, is replaced by the record: that too is asked first.
  const bool replaces = std::filesystem::is_regular_file(PathOfUtf8(path), error) ||
                        std::filesystem::is_symlink(PathOfUtf8(path), error);
  if (replaces && !Confirm(OverwriteQuestion(path))) {
    m_message = NotSaved();
    return;
  }
  if (SaveRecordFile(path, m_core, &m_message)) m_kept.NoteInRecord(m_core, PathOfUtf8(path));
}

void TerminalFace::OpenRecord(std::string_view typed) {
  const size_t space = typed.find_last_of(" \t");
  const auto game =
      space == std::string_view::npos ? std::nullopt : ParseNumber(typed.substr(space + 1));
  if (game) typed = Trim(typed.substr(0, space));
  const std::string path = OpenPath(ExpandHome(std::string(typed)));
  // A file that cannot be opened is said at once, before any question about the game.
  if (const RecordReading reading = ReadRecordFile(path, game.value_or(1));
      !reading.error.empty()) {
    m_message = reading.error;
    return;
  }
  if (!MayDrop(Dropping::kOpenRecord)) return;
  if (OpenRecordFile(path, m_core, &m_message, game.value_or(1)))
    m_kept.NoteInRecord(m_core, PathOfUtf8(path));
}

void TerminalFace::ShowKeys() {
  std::vector<std::string> lines = {KeysBoxTitle(), ""};
  for (const KeyListingRow& row : TerminalKeyListing()) {
    // What a key does wraps under itself when it is longer than the box.
    const std::string keys = "  " + row.keys;
    const int32_t indent = std::max(Columns(keys) + 2, 20);
    std::string first = PadToColumns(keys, indent);
    for (const std::string& part : WrapWords(row.does, kBoxTextWidth - indent, INT32_MAX)) {
      lines.push_back(first + part);
      first = std::string(static_cast<size_t>(indent), ' ');
    }
  }
  ShowBox(std::move(lines));
}

void TerminalFace::ShowHowToPlay() {
  // Each paragraph wrapped to the narrowest terminal the game plays in, less the box.
  std::vector<std::string> lines;
  for (const HelpParagraph& paragraph : HowToPlay()) {
    lines.push_back(paragraph.title);
    for (std::string& line : WrapWords(paragraph.text, kHowToPlayWidth, INT32_MAX))
      lines.push_back(std::move(line));
    lines.emplace_back();
  }
  lines.pop_back();
  ShowBox(std::move(lines));
}

// Each language by a letter, the system's languages first; the one in force when chosen marked.
void TerminalFace::PickLanguage() {
  const std::string chosen = ChosenLanguage(m_kept.Choices());
  const std::vector<LanguageEntry> entries = LanguageMenuEntries();
  std::vector<std::string> lines = {PlainLabel(CommandOf(Command::kLanguage)), ""};
  for (size_t k = 0; k < entries.size(); ++k) {
    const char key = static_cast<char>('a' + k);
    lines.push_back(std::string("  ") + key + "  " + (entries[k].code == chosen ? "(*) " : "( ) ") +
                    entries[k].label);
  }
  const int key = ShowBox(std::move(lines), LanguageKeysNote());
  if (key < 'a' || key >= 'a' + static_cast<int>(entries.size())) return;
  const auto problem =
      SwitchLanguage(entries[static_cast<size_t>(key - 'a')].code, m_kept.Choices());
  m_message = problem ? *problem : LanguageSwitchedMessage(LanguageNameInForce());
}

int TerminalFace::ShowBox(std::vector<std::string> lines, const std::string& closing) {
  lines.insert(lines.end(), {"", closing});
  // A box taller than the screen gives up its blank lines first, from the last one up.
  for (size_t k = lines.size(); k-- > 0 && static_cast<int>(lines.size()) + 2 > LINES;) {
    if (lines[k].empty()) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
  }
  int32_t longest = 0;
  for (std::string& line : lines) {
    line = ShortenMiddle(line, kBoxTextWidth);
    longest = std::max(longest, Columns(line));
  }
  const int height = static_cast<int>(lines.size()) + 2;
  const int width = longest + 4;
  // Centred on the game's area; a new size draws the game and the box again until a key comes.
  int key = KEY_RESIZE;
  while (key == KEY_RESIZE) {
    Draw();
    const TerminalLayout area = m_layout.value_or(TerminalLayout{2, 1, 0, 0, COLS, LINES});
    WINDOW* help = newwin(height, width, std::max(0, area.top + (area.height - height) / 2),
                          std::max(0, area.left + (area.width - width) / 2));
    // No box fits a terminal too small; what is drawn says so.
    if (help == nullptr) {
      key = ReadKey();
      continue;
    }
    // The box reads keys itself: like the screen, it reads a key's sequence as one key.
    keypad(help, TRUE);
    box(help, 0, 0);
    for (size_t line = 0; line < lines.size(); ++line)
      mvwaddstr(help, static_cast<int>(line) + 1, 2, lines[line].c_str());
    wrefresh(help);
    key = ReadKey(help);
    delwin(help);
  }
  touchwin(stdscr);
  return key;
}

}  // namespace orvane::view
