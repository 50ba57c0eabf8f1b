// Requests of the user into the view core, from arbitrary bytes, with the real controller and
// engine behind it: after each one the block, the history and the turn must agree.
#include <cstdio>
#include <cstdlib>

#include "core_harness.h"

using namespace orvane::view;

namespace {

void Fail(const char* what, int32_t step) {
  std::fprintf(stderr, "after request %d: %s\n", step, what);
  std::abort();
}

void CheckInvariants(const ViewCore& core, int32_t step) {
  // The loop over the history goes only from moves to cells. Counting the stones catches the other
  // direction, a stone in the block that no move placed.
  int32_t stones = 0;
  for (int32_t cell = 0; cell < kCells; ++cell)
    stones += core.StoneAt(cell / kSide, cell % kSide) != 0;
  if (stones != core.MoveCount()) Fail("the block and the history hold different stones", step);
  for (int32_t k = 0; k < core.MoveCount(); ++k) {
    const Move& move = core.History()[k];
    if (core.StoneAt(move.row, move.column) != move.colour) Fail("a move's cell is wrong", step);
  }
  if (core.Turn() < 0 || core.Turn() > 2) Fail("the turn is not a colour", step);
  int32_t board[kCells];
  for (int32_t cell = 0; cell < kCells; ++cell)
    board[cell] = core.StoneAt(cell / kSide, cell % kSide);
  bool fives[kCells];
  // This holds one way only: a game can also be over without a five, as when the engine finds no
  // cell to play.
  if (MarkFives(board, fives) != 0 && !core.IsOver()) Fail("a five stands in a game in play", step);
  if (!core.IsOver() && core.ComputerColour() != 0 && core.Turn() == core.ComputerColour())
    Fail("the game waits for the computer", step);
  if (CommandsSentFromViewCalls() != 0) Fail("a command was sent from inside a view call", step);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ViewCore core;
  AttachToFreshGame(core);
  core.SetStrength(2, 3);
  // Each request takes two bytes. Testing k + 1 < size drops an odd last byte and copes with empty
  // input, where size - 1 would wrap.
  for (size_t k = 0; k + 1 < size; k += 2) {
    // Byte 112 gives row 7, column 7; bytes 225 to 255 wrap round to cells 0 to 30.
    const int32_t cell = data[k + 1] % kCells;
    switch (data[k] % 8) {
      case 0:
      case 1:
      case 2:
        core.PlacePersonStone(cell / kSide, cell % kSide);
        break;
      case 3:
        core.ComputerMove();
        break;
      case 4:
      case 5:
        core.TakeBackLastExchange();
        break;
      case 6:
        core.NewGame();
        break;
      case 7:
        // The two lowest base-3 digits of the byte become steps of -1, 0 or 1: byte 5 gives 1 and
        // then 0.
        core.ChangeStrength(data[k + 1] % 3 - 1, data[k + 1] / 3 % 3 - 1);
        break;
    }
    CheckInvariants(core, static_cast<int32_t>(k / 2));
  }
  return 0;
}
