/*
 * Turns each request into one call on the core. The status or strength a call answers is dropped,
 * since the core leaves its own message for the face to show. Searches lets a face tell the
 * requests that search from the others before it performs one.
 */
#include "core/requests.h"

namespace orvane::view {

void Perform(ViewCore& core, Request request) {
  switch (request) {
    case Request::kComputerMove:
      core.ComputerMove();
      return;
    case Request::kTakeBack:
      core.TakeBackLastExchange();
      return;
    case Request::kHint:
      core.FindHint();
      return;
    case Request::kWidthDown:
      core.ChangeStrength(-1, 0);
      return;
    case Request::kWidthUp:
      core.ChangeStrength(1, 0);
      return;
    case Request::kDepthDown:
      core.ChangeStrength(0, -1);
      return;
    case Request::kDepthUp:
      core.ChangeStrength(0, 1);
      return;
    case Request::kLevelDown:
      core.StepLevel(-1);
      return;
    case Request::kLevelUp:
      core.StepLevel(1);
      return;
    case Request::kReplayFirst:
      core.ShowMoves(0);
      return;
    case Request::kReplayBack:
      // With no move shown this asks for -1, so ShowMoves has to take counts outside the game.
      core.ShowMoves(core.ShownMoveCount() - 1);
      return;
    case Request::kReplayForward:
      core.ShowMoves(core.ShownMoveCount() + 1);
      return;
    case Request::kReplayLive:
      core.ShowMoves(core.MoveCount());
      return;
  }
}

bool Searches(Request request) {
  return request == Request::kComputerMove || request == Request::kHint;
}

}  // namespace orvane::view
