/*
 * Takes the place of the view library: the controller's UIShowStone and UIGameOver calls go to the
 * one core in g_core, with a flag raised while the core handles them. Commands travel the other
 * way through CheckedCommandProc, which counts those sent under the flag before passing them on.
 * AttachToFreshGame must run first, since it sets g_core.
 */
#include "core_harness.h"

#include <vector>

#include "controller.h"
#include "game_block.h"
#include "player_api.h"
#include "ui_api.h"

using namespace orvane::shell;
using namespace orvane::view;

namespace {

ViewCore* g_core = nullptr;
// Set while the program is inside a view operation.
bool g_insideViewCall = false;
int32_t g_commandsFromViewCalls = 0;

int32_t CheckedCommandProc(int32_t command, intptr_t x, intptr_t y) {
  g_commandsFromViewCalls += g_insideViewCall;
  return GameCommandProc(command, x, y);
}

}  // namespace

extern "C" void UIShowStone(int32_t row, int32_t column, int32_t) {
  g_insideViewCall = true;
  g_core->OnStoneShown(row, column);
  g_insideViewCall = false;
}

extern "C" void UIGameOver(int32_t colour) {
  g_insideViewCall = true;
  g_core->OnGameOver(colour);
  g_insideViewCall = false;
}

void AttachToFreshGame(ViewCore& core) {
  ResetGameBlock();
  Initialize(nullptr);
  SetClass(3, 6);
  g_core = &core;
  g_commandsFromViewCalls = 0;
  core.Attach(g_gameBlock, CheckedCommandProc);
}

int32_t CommandsSentFromViewCalls() {
  return g_commandsFromViewCalls;
}

void PutFourInARow(ViewCore& core, int32_t colour, int32_t row) {
  std::vector<Move> moves(core.History(), core.History() + core.MoveCount());
  // Copying the history first adds the four stones to the game in progress instead of replacing
  // it.
  for (int32_t column = 3; column < 7; ++column)
    moves.push_back({row, column, colour, false});
  core.SetUpGame(moves.data(), static_cast<int32_t>(moves.size()), core.ComputerColour(), 1);
}

void AttachOwnPlay(ViewCore& core) {
  core.AttachPlay(SetPlay);
}
