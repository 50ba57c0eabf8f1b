// Play with a person's kind of mistakes, for the levels below the weakest class: one
// stone ahead by the cells' worth, a five always completed, and now and then a weaker candidate
// taken instead of the best, which may leave an open three unblocked. With `missesFours` a four
// is left unblocked at half the mistake rate too; otherwise it is always blocked.
#pragma once

#include <cstdint>

#include "strong/strong_board.h"

namespace orvane::engine::strong {

struct Fallibility {
  int mistakePercent = 0;
  bool missesFours = false;
  uint64_t seed = 0;
};

struct FallibleMove {
  int cell = kNoCell;
  bool mistaken = false;  // a weaker candidate than the best was chosen
};

FallibleMove ChooseFallibleMove(const Board& board, int colour, const Fallibility& fallibility);

}  // namespace orvane::engine::strong
