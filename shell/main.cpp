// Start-up: answers --help and --version, then gives the game block its start-up values, resets
// the engine, hands the block and GameCommandProc to the view, and lets the view run the game.
#include <cstdio>
#include <cstring>

#include "controller.h"
#include "game_block.h"
#include "player_api.h"
#include "ui_api.h"

namespace {

constexpr const char* kVersion = "Orvane 1.0.0.1";

constexpr const char* kUsage =
    "Usage: Orvane [--help | --version]\n"
    "\n"
    "Five in a row on a 15 x 15 board against the computer.\n"
    "\n"
    "In a terminal Orvane shows the board: move the cursor with the arrow keys or h/j/k/l and\n"
    "place a stone with Enter or Space (or click a cell). Press ? in the game for every key.\n"
    "When standard input or output is not a terminal, Orvane speaks the Gomocup engine\n"
    "protocol on them instead, so gomoku managers and other programs can drive it.\n"
    "\n"
    "Environment:\n"
    "  ORVANE_VIEW=terminal|protocol   choose the view instead of detecting it\n"
    "\n"
    "Options:\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n";

void RunGame() {
  ResetGameBlock();
  Initialize(nullptr);
  UIAttach(g_gameBlock, GameCommandProc);
  UIRun();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", kVersion);
    return 0;
  }
  if (argc > 1) {
    std::fprintf(stderr, "Orvane: unknown argument '%s'\n\n%s", argv[1], kUsage);
    return 2;
  }
  RunGame();
  return 0;
}
