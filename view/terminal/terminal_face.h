// The terminal face: draws the board, the side panel and messages with curses, and turns keys
// and mouse clicks into requests to the view core.
#pragma once

#include <string>

#include "core/view_core.h"
#include "terminal/terminal_screen.h"

class TerminalFace : public ViewListener {
 public:
  explicit TerminalFace(ViewCore& core);

  // Plays until the user quits.
  void Run();

  void OnStoneShown() override;
  void OnGameOver() override;

 private:
  // Keys and actions (terminal_face.cpp)
  bool HandleKey(int key);  // false: quit
  void MoveCursor(int rowStep, int columnStep);
  void Place(int32_t row, int32_t column);
  void ComputerMove();
  void TakeBack();
  void NewGame();
  void ChangeStrength(int32_t widthStep, int32_t depthStep);
  void Click();
  void PromptForCell();
  void ShowHelp();

  // Drawing (terminal_draw.cpp)
  static bool TooSmall();
  void Draw();
  bool DrawTooSmall();
  void DrawBoard();
  void DrawCell(int32_t row, int32_t column, const bool winning[]);
  void DrawPanel();
  void DrawMoves(int top);
  void DrawFooter();
  const char* StoneSymbol(int32_t colour) const;
  // The text with the stones' glyphs as this terminal can show them.
  std::string Displayable(std::string text) const;
  int ColourAttribute(short pair) const;
  std::string Describe(int32_t colour) const;

  ViewCore& m_core;
  TerminalScreen m_screen;
  int32_t m_cursorRow = 7;
  int32_t m_cursorColumn = 7;
  std::string m_message;
  std::string m_prompt;  // shown on the message line while a cell is typed
  bool m_prompting = false;
};
