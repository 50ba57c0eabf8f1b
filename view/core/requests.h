// The requests a person makes of the game in the same way in every face: each face binds its
// keys and menus to them, performs them here, and then shows the core's message. Requests that
// need a face's own care (placing a stone, a new game, quitting) stay with the faces.
#pragma once

#include "core/view_core.h"

namespace orvane::view {

enum class Request {
  kComputerMove,
  kTakeBack,
  kHint,
  kWidthDown,
  kWidthUp,
  kDepthDown,
  kDepthUp,
  kLevelDown,
  kLevelUp,
  kReplayFirst,
  kReplayBack,
  kReplayForward,
  kReplayLive,
};

void Perform(ViewCore& core, Request request);
// Whether the request has the computer search for a move.
bool Searches(Request request);

}  // namespace orvane::view
