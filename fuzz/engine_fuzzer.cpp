// Engine operations in any order, from arbitrary bytes: after each one the engine's counts,
// scores and winner must agree with a recount of its board, and a refused operation must change
// nothing.
#include <cstdio>
#include <cstdlib>

#include "engine_support.h"

using namespace orvane::engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CPlayer player;
  player.Initialize(nullptr);
  for (size_t k = 0; k + 1 < size; k += 2) {
    const int32_t cell = data[k + 1] % (kBoardSize * kBoardSize);
    const int32_t row = cell / kBoardSize, column = cell % kBoardSize;
    const CPlayer before = player;
    bool accepted = false;
    switch (data[k] % 4) {
      case 0:
      case 1:
        accepted = player.Go(row, column, 1 + data[k] % 2);
        break;
      case 2:
        accepted = player.Back(row, column);
        break;
      case 3: {
        // A search leaves the position as it found it, all but the priorities.
        player.SetClass(1 + data[k] / 4 % 4, 1 + data[k] / 16 % 3);
        const CPlayer classed = player;
        int32_t best[2];
        player.GetBestPos(best, 1 + data[k] / 64 % 2);
        if (!SameState(classed, player)) std::abort();
        continue;
      }
    }
    if (!accepted && !SameFullState(before, player)) std::abort();
    const std::string mismatch = RecountMismatch(player);
    if (!mismatch.empty()) {
      std::fprintf(stderr, "after operation %zu: %s\n", k / 2, mismatch.c_str());
      std::abort();
    }
  }
  return 0;
}
