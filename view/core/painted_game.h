// The game as it stood at one moment, with its own copy of the game block: what a window paints
// while a request runs on the computer's thread, when the core itself may not be read.
#pragma once

#include <array>
#include <cstdint>

#include "core/view_core.h"

namespace orvane::view {

struct PaintedGame {
  explicit PaintedGame(const ViewCore& live) : core(live.CopyShowing(block.data())) {}
  PaintedGame(const PaintedGame&) = delete;
  PaintedGame& operator=(const PaintedGame&) = delete;

  std::array<int32_t, UI_BLOCK_SIZE> block{};
  ViewCore core;
};

}  // namespace orvane::view
