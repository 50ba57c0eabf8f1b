// The text protocol face: speaks the Gomocup engine protocol on standard input and output, so
// gomoku managers and other programs can play Orvane. It parses and checks each line (or each
// whole BOARD block) before it changes anything, then drives the game through the view core.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/notation.h"
#include "core/view_core.h"
#include "protocol/game_rule.h"
#include "protocol/line_reader.h"
#include "strong/time_manager.h"

namespace orvane::view {

class ProtocolFace {
 public:
  ProtocolFace(ViewCore& core, int inputFd, FILE* output);

  // Answers commands until END or the end of input.
  void Run();

 private:
  using Handler = void (ProtocolFace::*)(std::string_view arguments);
  struct Command {
    const char* word;
    Handler handler;
    bool needsGame;  // refused until a START has succeeded
  };
  static const Command kCommands[];

  void HandleLine(const std::string& line);
  void Start(std::string_view arguments);
  void RectStart(std::string_view arguments);
  void Restart(std::string_view arguments);
  void Begin(std::string_view arguments);
  void Turn(std::string_view arguments);
  void Board(std::string_view arguments);
  void TakeBack(std::string_view arguments);
  void Info(std::string_view arguments);
  void About(std::string_view arguments);
  void Swap2Board(std::string_view arguments);
  void End(std::string_view arguments);

  void NewGame();
  // Reads "x,y" of a cell on the board, or replies with what is wrong and answers nothing.
  std::optional<CellName> ReadCell(std::string_view arguments, const char* command);
  bool RefuseMoveCommand();
  void ReplyWithMove();
  void PlayAnyFreeCell();
  void Reply(const std::string& text);
  // Reads lines up to DONE; false when the input ended first.
  template <typename Visit>
  bool ReadBlock(Visit&& visit);

  ViewCore& m_core;
  LineReader m_input;
  FILE* m_output;
  bool m_running = true;
  bool m_started = false;
  int32_t m_rule = kFreestyleRule;  // as the last INFO rule gave it
  timing::ManagerLimits m_limits;
};

}  // namespace orvane::view
