// Times the move choice at the classes 3/6, 4/8 and 4/10 on fixed positions, and a placement
// with its removal.
#include <benchmark/benchmark.h>

#include "bench_positions.h"

using namespace orvane::engine;

namespace {

// The search is a template argument, so both searches run through the same loop. Ranges 0, 1 and 2
// are the position's index, the width and the depth.
template <bool (CPlayer::*kSearch)(int32_t*, int32_t)>
void BM_Search(benchmark::State& state) {
  const BenchPosition& position = BenchPositions()[state.range(0)];
  CPlayer player;
  SetUp(player, position);
  player.SetClass(static_cast<int32_t>(state.range(1)), static_cast<int32_t>(state.range(2)));
  state.SetLabel(position.name);
  // The answer is not placed on the board, so the setup stays outside the loop.
  for (auto _ : state) {
    int32_t out[2];
    benchmark::DoNotOptimize((player.*kSearch)(out, position.colourToMove));
  }
}

void BM_GetBestPos(benchmark::State& state) {
  BM_Search<&CPlayer::GetBestPos>(state);
}
void BM_GetBestPosExhaustive(benchmark::State& state) {
  BM_Search<&CPlayer::GetBestPosExhaustive>(state);
}

void AllPositionsAndClasses(benchmark::internal::Benchmark* bench) {
  const int64_t classes[][2] = {{3, 6}, {4, 8}, {4, 10}};
  for (const auto& c : classes) {
    for (int64_t p = 0; p < static_cast<int64_t>(BenchPositions().size()); ++p) {
      // The order must match the ranges BM_Search reads: {1, 4, 8} is midgame25 at 4/8.
      bench->Args({p, c[0], c[1]});
    }
  }
}

BENCHMARK(BM_GetBestPos)->Apply(AllPositionsAndClasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetBestPosExhaustive)->Apply(AllPositionsAndClasses)->Unit(benchmark::kMillisecond);

void BM_GoBack(benchmark::State& state) {
  CPlayer player;
  SetUp(player, BenchPositions()[1]);
  for (auto _ : state) {
    // Cell (10, 10) is empty in midgame25 and completes no five, so Go accepts it each time Back
    // has cleared it.
    player.Go(10, 10, 1);
    player.Back(10, 10);
  }
  benchmark::DoNotOptimize(player.m_cell[10][11].score1);
}

BENCHMARK(BM_GoBack);

}  // namespace

BENCHMARK_MAIN();
