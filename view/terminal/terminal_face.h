// The terminal face: draws the board, the side panel and messages with curses, and turns keys
// and mouse clicks into requests to the view core.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/command_face.h"
#include "core/commands.h"
#include "core/drop_questions.h"
#include "core/kept_for_person.h"
#include "core/messages.h"
#include "core/painted_game.h"
#include "core/play_on.h"
#include "core/view_core.h"
#include "terminal/terminal_layout.h"
#include "terminal/terminal_screen.h"

namespace orvane::view {

class TerminalFace : public ViewListener, public CommandFace {
 public:
  TerminalFace(ViewCore& core, TerminalScreen& screen);

  // Plays until the user quits.
  void Run();

  void OnStoneShown() override;
  void OnGameOver() override;

  // The terminal's own keys, as its key table names them (terminal_face.cpp)
  void Click();
  void PromptForCell();
  void MovesBack() { ScrollMoves(1); }
  void MovesForward() { ScrollMoves(-1); }
  void Redraw();

 private:
  void HandleKey(int key);
  // A key, or ERR once reads have failed so often that the terminal must be gone.
  int ReadKey(WINDOW* window = stdscr);
  // A whole character typed, or a key of curses' own, as TerminalScreen::ReadCharacter answers.
  int ReadCharacter(wint_t* typed);
  template <typename Read>
  int CountingFailures(Read read);
  void Place(int32_t row, int32_t column);
  // The commands of the shared table, as the terminal runs them
  bool MayDrop(Dropping action) override;
  void RunInCore(CoreAction act, bool searches) override;
  // The review runs on a thread of its own while the screen shows a copy of the game with the
  // review's progress; its key, Escape or q cancel it at once (q then quits).
  void RunReview(CoreAction review) override;
  // Shows the review's progress until it ends, answering only the keys that cancel it; true when
  // the person asked to quit.
  bool FollowReview();
  void NewGame() override;
  void Quit() override;
  void ShowKeys() override;
  void ShowHowToPlay() override;
  void MoveCursor(int32_t rows, int32_t columns) override;
  void PlaceAtCursor() override { Place(m_cursorRow, m_cursorColumn); }
  // Shows the lines in a box over the game until a key is pressed.
  // Shows the lines in a box over the game, the closing line under them, until a key comes;
  // answers that key.
  int ShowBox(std::vector<std::string> lines, const std::string& closing = BackToTheGame());
  void PickLanguage() override;
  // What was typed at the ':' prompt: a cell, or save FILE / open FILE.
  void RunTyped(const std::string& typed);
  void SaveRecord(const std::string& typed);
  // ":open FILE" or ":open FILE N", the Nth game of a file of several.
  void OpenRecord(std::string_view typed);

  // Asks a yes-or-no question on the message line; true for y.
  bool Confirm(const std::string& question);
  // A record between two other people: the person chooses a side before playing on.
  // Which side the person takes in a game between others: 1 or 2, or 0 for neither.
  int32_t AskForSide();
  // Before play goes on from a replayed move (terminal_play_on.cpp): the colour and the level,
  // changed by keys on the message line; Enter takes them, Esc cancels.
  std::optional<PlayOnChoice> ChoosePlayOn();
  void ShowComment();

  // Drawing (terminal_draw.cpp): the game, or while a review runs the copy made before it.
  const ViewCore& Shown() const { return m_painted ? m_painted->core : m_core; }
  void Draw();
  void DrawTooSmall();
  void DrawBoard();
  void DrawCell(int32_t row, int32_t column, bool winning);
  void DrawMoveNumbers();
  void DrawReview();
  void DrawPanel();
  void DrawMoves();
  // The warning that the game is not kept, wrapped for the panel's foot; none while it is kept.
  std::vector<std::string> WarningLines() const;
  int32_t MoveRowsShown() const;
  void DrawWarning();
  void FollowShownMove(int32_t fits);
  void ScrollMoves(int32_t columns);
  void DrawFooter();
  const char* StoneSymbol(int32_t colour) const;
  // The text with the stones' glyphs as this terminal can show them.
  std::string Displayable(std::string text) const;
  int ColourAttribute(short pair) const;
  // The panel's line of whose turn it is: "Turn      ● you".
  // Whose turn it is in the position shown; in replay and in a game between others, where the
  // stone to move is nobody's of the person's game yet, the colour alone.
  std::string TurnLine() const;

  ViewCore& m_core;
  std::unique_ptr<PaintedGame> m_painted;  // while a review runs
  KeptForPerson m_kept;
  TerminalScreen& m_screen;
  std::optional<TerminalLayout> m_layout;  // none while the terminal is too small
  int32_t m_movesScrolledBack = 0;         // moves hidden after the list's end
  int32_t m_movesFollowed = 0;             // the move shown when the list last followed it
  int32_t m_commentFollowed = -1;          // the move shown when its comment was last told
  int32_t m_cursorRow = kBoardCentre;
  int32_t m_cursorColumn = kBoardCentre;
  std::string m_message;
  std::string m_prompt;  // shown on the message line while a cell is typed
  bool m_prompting = false;
  bool m_quitting = false;
  int m_failedReads = 0;
};

}  // namespace orvane::view
